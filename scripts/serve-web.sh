#!/usr/bin/env bash
# Builds the web site (preset web) and serves it on 127.0.0.1 with nginx and the site's server
# configuration until Ctrl-C. QUENVORIA_WEB_PORT chooses the port (default 8080).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
export NODE_PATH=/usr/share/nodejs

bash scripts/install-deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web --target site
port=${QUENVORIA_WEB_PORT:-8080}
# Where the build put the online test below the site's root.
test_path=$(<build/web/online-test-path.txt)
echo "The site: http://127.0.0.1:$port/  (the online test: http://127.0.0.1:$port/$test_path)"
exec bash packaging/web/serve-site.sh build/web/site build/web/quenvoria-site.conf "$port"
