#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times proselyn-scan over a corpus of many small documents with 1, 2, 16 and 1024 workers
# (-j), so that a cost per worker or per hand-over between threads shows: more workers than
# cores must cost next to nothing. Besides the wall-clock time it reports the processor time
# and the context switches, which a busy machine disturbs far less.
#
# usage: bench/workers.sh [BUILD_DIR]
#   BUILD_DIR  a build with the target proselyn-scan (default: build)
# Environment: DOCUMENTS (default 20000), JOBS (default "1 2 16 1024"), RUNS (default 3;
#              the figures are the medians).
set -euo pipefail

build=${1:-build}
documents=${DOCUMENTS:-20000}
jobs=${JOBS:-1 2 16 1024}
runs=${RUNS:-3}
scan=$build/cli/proselyn-scan
[[ -x $scan ]] || {
    echo "workers.sh: $scan: not built" >&2
    exit 2
}
[[ -x /usr/bin/time ]] || {
    echo "workers.sh: /usr/bin/time: not found (Debian package time)" >&2
    exit 2
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
# Small documents of a few sentences each, in folders of a thousand.
python3 - "$work/corpus" "$documents" <<'PY'
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
words = "the cat sat on a mat and saw two dogs run far away from home at dusk".split()
for i in range(count):
    sub = os.path.join(folder, f"{i // 1000:03d}")
    os.makedirs(sub, exist_ok=True)
    text = " ".join(words[(i + k) % len(words)] for k in range(40)) + ". Done at last.\n"
    with open(os.path.join(sub, f"doc-{i:06d}.txt"), "w") as f:
        f.write(text * (1 + i % 3))
PY

echo "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) at the start, $documents documents," \
    "median of $runs runs"
echo
echo "| -j | wall [s] | user [s] | system [s] | voluntary context switches | involuntary |"
echo "|---:|---:|---:|---:|---:|---:|"
"$scan" --csv -r -j 2 "$work/corpus" >/dev/null # the corpus into the page cache
for j in $jobs; do
    : >"$work/times"
    for ((run = 0; run < runs; run++)); do
        /usr/bin/time -a -o "$work/times" -f "%e %U %S %w %c" \
            "$scan" --csv -r -j "$j" "$work/corpus" >/dev/null
    done
    python3 - "$j" "$work/times" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[2]) if line.strip()]
median = [statistics.median(float(r[k]) for r in rows) for k in range(5)]
print(f"| {sys.argv[1]} | {median[0]:.2f} | {median[1]:.2f} | {median[2]:.2f} | "
      f"{int(median[3]):,} | {int(median[4]):,} |")
PY
done
