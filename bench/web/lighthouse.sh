#!/usr/bin/env bash
# Lighthouse (mobile preset, its simulated throttling) on the online test, served by nginx with
# the site's configuration on 127.0.0.1, and the bytes transferred before the first plate is
# painted. A benchmark, run by hand; not part of the test command.
#   bash bench/web/lighthouse.sh [report-dir] [page]
# `page` is a language's page beside the online test's address (en.html, zh-Hant.html); without
# it, the test's own address, in a browser that prefers Simplified Chinese as the program's
# users' phones do, so that it shows its default language without going elsewhere.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
reports=${1:-$root/build/web/lighthouse}
page=${2:-}
mkdir -p "$reports"
export NODE_PATH=/usr/share/nodejs CHROME_PATH=/usr/bin/chromium
(cd "$root/bench/web" && npm ci --no-audit --no-fund >/dev/null)
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
bash "$root/packaging/web/serve-site.sh" "$root/build/web/site" "$root/build/web/quenvoria-site.conf" \
    "$port" &
server=$!
trap 'kill "$server"; wait "$server" 2>/dev/null || true' EXIT
sleep 1

# Where the web build put the online test below the site's root.
address="http://127.0.0.1:$port/$(<"$root/build/web/online-test-path.txt")$page"
lighthouse=("$root/bench/web/node_modules/.bin/lighthouse" "$address" --quiet
    --chrome-flags="--headless=new --no-sandbox --disable-gpu --lang=zh-CN --accept-lang=zh-CN")
# The scores, with Lighthouse's simulated throttling (its mobile preset as it is).
"${lighthouse[@]}" --only-categories=performance,accessibility,best-practices \
    --output=json --output=html --output-path="$reports/online-test"
# The same throttling applied in the browser, so that the times of the requests are those of a
# slow phone and show what arrives before the first plate is painted.
"${lighthouse[@]}" --only-categories=performance --throttling-method=devtools --save-assets \
    --output=json --output-path="$reports/online-test-devtools.report.json"
node "$root/bench/web/summary.js" "$reports/online-test.report.json" \
    "$reports/online-test-devtools.report.json" "$reports/online-test-devtools.report-0.trace.json"
