#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Exits non-zero on any failure.
# First the Windows program: builds the 32-bit program that ships (windows-x86) and the 64-bit
# build with its tests (windows-x64), and runs those tests under Wine. Then the Linux program
# and its tests, whose packaging tests also check both Windows programs. Then builds the Linux
# program again with AddressSanitizer and UndefinedBehaviorSanitizer and runs its tests once
# more (all but the one that installs the Debian package into the system). Between the two, the
# web site (preset web) and its tests.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh program tests windows web
command -v npm >/dev/null || bash scripts/install-deps.sh npm

windows_start=$SECONDS
for preset in windows-x86 windows-x64; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
done
ctest --preset windows-x64
echo "Windows builds and tests took $((SECONDS - windows_start)) s"

cmake --preset default
cmake --build --preset default
ctest --preset default

# The web site: the core and the controller as WebAssembly, their tests under node and the
# page's tests in chromium against the site served by nginx.
web_start=$SECONDS
export NODE_PATH=/usr/share/nodejs
(cd tests/ui/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
cmake --preset web
cmake --build --preset web
ctest --preset web
echo "Web build and tests took $((SECONDS - web_start)) s"

if [ "${QUENVORIA_SKIP_SANITIZERS:-0}" != 1 ]; then
    cmake --preset asan
    cmake --build --preset asan
    ctest --preset asan
fi
