#!/usr/bin/env bash
# Sets of Lighthouse runs (lighthouse.sh) with every language's page in turn, each run on an
# idle machine: the blocking time on the simulated phone is the machine's own task times
# multiplied, so a run that starts while anything else is busy says little of the page. Run by
# hand, like lighthouse.sh; the reports stay in report-dir, one folder a run.
#   bash bench/web/lighthouse-sets.sh [rounds] [report-dir]
# Before each run the machine is left alone for 25 s, then until its processors have been at
# least 97 % idle over 5 s. Each run prints one line: round, page, how idle, and the summary.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
rounds=${1:-5}
reports=${2:-$root/build/web/lighthouse-sets}
# The test's default address for the first language of the list (the default one), then each
# other language's own page beside it.
pages=()
while IFS='|' read -r tag _; do
    tag=${tag//[[:space:]]/}
    if [ ${#pages[@]} -eq 0 ]; then pages+=(""); else pages+=("$tag.html"); fi
done < <(grep -v '^#' "$root/ui/web/texts/languages.txt" | grep -v '^[[:space:]]*$')

# The share of the processors' time spent idle over five seconds, in per cent.
idle_share() {
    local a b
    read -r -a a < <(head -n 1 /proc/stat)
    sleep 5
    read -r -a b < <(head -n 1 /proc/stat)
    local total=0 idle=$((b[4] + b[5] - a[4] - a[5])) i
    for i in 1 2 3 4 5 6 7 8; do total=$((total + b[i] - a[i])); done
    echo $((100 * idle / total))
}

wait_until_idle() {
    sleep 25
    local share
    until share=$(idle_share) && [ "$share" -ge 97 ]; do :; done
    echo "$share"
}

mkdir -p "$reports"
for round in $(seq 1 "$rounds"); do
    for page in "${pages[@]}"; do
        name=${page:-default}
        share=$(wait_until_idle)
        summary=$(bash "$root/bench/web/lighthouse.sh" "$reports/$name-$round" "$page" | tail -n 3)
        echo "$round $name idle $share %: ${summary//$'\n'/ }"
    done
done
