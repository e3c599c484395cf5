#!/usr/bin/env bash
# Fails when the program includes a header that exists for its tests. Such headers are named
# NameForTests.h, or sit in a folder called internal/; they expose what the tests examine and
# the program has no use for.
#
#   test-hooks.sh SOURCE_ROOT
#
# Every C++ file under SOURCE_ROOT is read, except those under tests/ and the build folders.
# The one include allowed is that of a unit's own header for its tests: folder/Name.cpp may
# include "folder/NameForTests.h", which declares what it defines. Each offending include is
# printed as FILE:LINE:TEXT.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 SOURCE_ROOT" >&2
    exit 2
fi
root=$1
cd "$root"

# FILE:LINE:TEXT of every include of such a header, tests/ and build folders left out.
hits=$(
    grep -rnE \
        --include='*.cpp' --include='*.h' --include='*.cc' --include='*.in' \
        --exclude-dir=build --exclude-dir=.git --exclude-dir=node_modules \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]*(ForTests\.h|(^|/)internal/[^>"]*)[>"]' \
        . || true
)
offenders=$(
    while IFS= read -r hit; do
        [ -n "$hit" ] || continue
        file=${hit#./}
        file=${file%%:*}
        case "$file" in tests/*) continue ;; esac
        header=$(sed -E 's/.*[<"]([^>"]*)[>"].*/\1/' <<<"$hit")
        [ "$header" = "${file%.cpp}ForTests.h" ] && continue
        echo "${hit#./}"
    done <<<"$hits"
)

if [ -n "$offenders" ]; then
    echo "The program includes headers that are for its tests:"
    echo "$offenders"
    exit 1
fi
echo "No file outside tests/ includes a header for the tests but its own unit."
