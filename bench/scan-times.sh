#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Times whole proselyn-scan processes on the generated English text of 1,960,000 characters,
# the largest common case whose word lists are built: `--json` and `-s --json`, each against
# its bar, and side by side with another build of proselyn-scan when one is given.
#
#   bench/scan-times.sh [BUILD_DIR] [OTHER_PROSELYN_SCAN]
#
# BUILD_DIR (default build) holds cli/proselyn-scan and bench/proselyn-textgen. RUNS (default
# 20) sets the runs of each command, SEED (default 42) the document. The figure is hyperfine's
# median of the runs; the ratio is the other build's median over this one's, measured in the
# same call, one straight after the other.
set -eu

build=${1:-build}
other=${2:-}
runs=${RUNS:-20}
seed=${SEED:-42}
scan=$build/cli/proselyn-scan
textgen=$build/bench/proselyn-textgen

for tool in hyperfine python3; do
    command -v "$tool" >/dev/null || { echo "scan-times: $tool is needed" >&2; exit 2; }
done
[ -x "$scan" ] && [ -x "$textgen" ] || {
    echo "scan-times: build $scan and $textgen first" >&2
    exit 2
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
doc=$work/english-1960000.txt
"$textgen" --kind english --chars 1960000 --seed "$seed" -o "$doc"

# name, options, bar in ms
for row in "json|--json|25" "standard|-s --json|60"; do
    name=${row%%|*}
    rest=${row#*|}
    options=${rest%|*}
    bar=${rest#*|}
    set -- "$scan $options $doc"
    [ -n "$other" ] && set -- "$@" "$other $options $doc"
    hyperfine -N --style none --warmup 3 --runs "$runs" --export-json "$work/$name.json" "$@" \
        >/dev/null
    python3 - "$work/$name.json" "$options" "$bar" "$other" <<'EOF'
import json, statistics, sys
path, options, bar, other = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4]
results = json.load(open(path))["results"]
medians = [statistics.median(r["times"]) * 1000 for r in results]
verdict = "PASS" if medians[0] <= bar else "FAIL"
line = f"proselyn-scan {options}: {medians[0]:.1f} ms (bar {bar:.0f} ms: {verdict})"
if other:
    line += f"; other build {medians[1]:.1f} ms, x{medians[1] / medians[0]:.2f}"
print(line)
EOF
done
