#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Exits non-zero on any failure.
# Then builds again with AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests
# once more (all but the one that installs the Debian package into the system).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
ctest --preset default

if [ "${QUENVORIA_SKIP_SANITIZERS:-0}" != 1 ]; then
    cmake --preset asan
    cmake --build --preset asan
    ctest --preset asan
fi
