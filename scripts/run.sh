#!/usr/bin/env bash
# Installs what building and running the program needs, builds the program alone (no tests,
# no tools) and starts it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh program
cmake --preset program
cmake --build --preset program
exec "$root/build/program/app/quenvoria"
