#!/usr/bin/env bash
# Runs the link command it is given, then fails if wasm-opt found a pattern of Asyncify's
# remove list that names no function of the module. The list names functions by their C++
# names; one that went stale (renamed, moved into a namespace) lets Asyncify instrument the
# function after all, which goes unseen but for the module's size, and wasm-opt only warns.
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>"$log"
status=$?
cat "$log" >&2
[ "$status" -eq 0 ] || exit "$status"
if grep -q "non-matching pattern" "$log"; then
    echo "error: ui/web/asyncify-remove.json names functions the module does not have" >&2
    exit 1
fi
