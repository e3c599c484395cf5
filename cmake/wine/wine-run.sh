#!/bin/sh
# Runs a Windows program with 64-bit Wine in the build folder's own Wine prefix, on the private
# X display of the running test session (see wine-session.sh).
# Usage: wine-run.sh STATE-FOLDER PROGRAM.exe [ARGUMENTS...]
# 64-bit Wine is called directly: the "wine" wrapper would pick the 32-bit loader for a 32-bit
# program, and this machine's kernel runs no 32-bit code.
set -eu
state=$(cd "$1" && pwd)
shift
. "$(dirname "$0")/wine-environment.sh"
exec "$wine_bin/wine64" "$@"
