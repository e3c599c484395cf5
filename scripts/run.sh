#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
exec "$root/build/default/app/quenvoria"
