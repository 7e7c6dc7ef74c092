#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times proselyn-scan as a whole process next to `wc -w` and GNU `style` on the same generated
# documents, measures its peak memory, the worst case for the word lists and how time grows
# with the size of the document, then prints the figures and PASS or FAIL for every bar.
#
# usage: bench/compare.sh [BUILD_DIR] [RESULTS_DIR]
#   BUILD_DIR    a build with the targets proselyn-scan, proselyn-textgen and bench_analysis
#                (default: build)
#   RESULTS_DIR  where the raw measurements and summary.md go (default: BUILD_DIR/bench-results)
# Environment: RUNS (paired rounds, default 20), WARMUP (default 3), SEED (default 42),
#              SKIP_STEPS=1 to leave out the per-step benchmarks.
# Exit status: 0 when every bar passes, 1 when one fails, 2 when something is missing.
set -euo pipefail

build=${1:-build}
results=${2:-$build/bench-results}
runs=${RUNS:-20}
warmup=${WARMUP:-3}
seed=${SEED:-42}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

scan=$build/cli/proselyn-scan
textgen=$build/bench/proselyn-textgen
bench=$build/bench/bench_analysis

die() {
    echo "compare.sh: $*" >&2
    exit 2
}

programs=("$scan" "$textgen")
[[ ${SKIP_STEPS:-0} == 1 ]] || programs+=("$bench")
for program in "${programs[@]}"; do
    [[ -x $program ]] || die "$program: not built (build the targets proselyn-scan," \
        "proselyn-textgen and bench_analysis in $build first)"
done
for tool in hyperfine:hyperfine style:diction wc:coreutils /usr/bin/time:time python3:python3; do
    command -v "${tool%%:*}" >/dev/null || die "${tool%%:*}: not found (Debian package ${tool#*:})"
done

mkdir -p "$results"
results=$(cd "$results" && pwd)
rm -f "$results"/side-round-*.json "$results"/side-wordlists-round-*.json \
    "$results"/small-round-*.json "$results/steps.json"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

loadavg() { cut -d' ' -f1-3 /proc/loadavg; }
echo "load_start $(loadavg)" >"$results/load.txt"
nproc >"$results/cores.txt"
# Whether the program under test loads shared libraries: that is most of a small document's time.
if ldd "$scan" >/dev/null 2>&1; then
    echo "linked against $(ldd "$scan" | grep -c '=>') shared libraries" >"$results/linking.txt"
else
    echo "statically linked" >"$results/linking.txt"
fi

# The documents. 1,999,990 characters is the largest plain text whose word lists are built:
# the ten blanks that the scan appends take 2,000,000 characters past the too-large limit.
sizes=(500000 1000000 2000000 4000000)
echo "generating documents (seed $seed)" >&2
for chars in 1000 "${sizes[@]}" 1999990; do
    "$textgen" --kind english --seed "$seed" --chars "$chars" -o "$work/english-$chars.txt"
done
for chars in 2000000 1999990; do
    "$textgen" --kind adversarial --seed "$seed" --chars "$chars" -o "$work/adversarial-$chars.txt"
done

# Side by side: in every round each program runs once, straight after the others, so that a
# round's figures share whatever else the machine was doing and their ratio is fair.
side_by_side() { # name document
    local name=$1 document=$2 round
    hyperfine -N --style none --warmup "$warmup" --runs 1 \
        "$scan --json $document" "wc -w $document" "style $document" >/dev/null
    for ((round = 1; round <= runs; round++)); do
        hyperfine -N --style none --runs 1 --export-json "$results/$name-round-$round.json" \
            -n proselyn-scan "$scan --json $document" \
            -n wc "wc -w $document" \
            -n style "style $document" >/dev/null
    done
}
echo "side by side: $runs paired rounds on 2,000,000 characters" >&2
side_by_side side "$work/english-2000000.txt"
echo "side by side: $runs paired rounds on 1,999,990 characters (word lists built)" >&2
side_by_side side-wordlists "$work/english-1999990.txt"

echo "small document: $runs paired rounds on 1,000 characters" >&2
side_by_side small "$work/english-1000.txt"

# A corpus: 1,000 documents of 20,000 characters, measured by one process with one worker and
# with two, and by one process per document as a shell loop does it.
echo "corpus: 1,000 documents of 20,000 characters" >&2
mkdir "$work/corpus"
for ((i = 0; i < 1000; i++)); do
    "$textgen" --kind english --seed $((seed + i)) --chars 20000 \
        -o "$work/corpus/doc-$(printf %04d "$i").txt"
done
du -sb "$work/corpus" | cut -f1 >"$results/corpus-bytes.txt"
hyperfine -N --style none --warmup 1 --runs 5 --export-json "$results/corpus.json" \
    -n j1 "$scan --json -j 1 -r $work/corpus" \
    -n j2 "$scan --json -j 2 -r $work/corpus" >/dev/null
hyperfine --style none --runs 3 --export-json "$results/corpus-loop.json" \
    -n per-file "for f in $work/corpus/*.txt; do $scan --json \"\$f\"; done" >/dev/null
peak=0
for run in 1 2 3; do
    : "$run"
    kib=$( { /usr/bin/time -f '%M' "$scan" --json -j 2 -r "$work/corpus" >/dev/null; } 2>&1 | tail -n 1)
    ((kib > peak)) && peak=$kib
done
echo "$peak" >"$results/corpus-memory.txt"

# Peak resident memory in KiB, the highest of five runs, and the minor page faults of that run
# (on a virtual machine a fault can cost far more than the work done on the page).
peak_memory() { # document
    local run peak=0 faults=0 kib minor
    for run in 1 2 3 4 5; do
        : "$run"
        read -r kib minor < <(/usr/bin/time -f '%M %R' "$scan" --json "$1" 2>&1 >/dev/null | tail -n 1)
        if ((kib > peak)); then
            peak=$kib
            faults=$minor
        fi
    done
    echo "$peak $faults"
}
echo "peak memory" >&2
{
    echo "english-2000000 $(peak_memory "$work/english-2000000.txt")"
    echo "english-1999990 $(peak_memory "$work/english-1999990.txt")"
    echo "english-4000000 $(peak_memory "$work/english-4000000.txt")"
    echo "adversarial-1999990 $(peak_memory "$work/adversarial-1999990.txt")"
} >"$results/memory.txt"

echo "adversarial text, whole process" >&2
hyperfine -N --style none --warmup 2 --runs 10 --export-json "$results/adversarial.json" \
    -n adversarial-2000000 "$scan --json $work/adversarial-2000000.txt" \
    -n adversarial-1999990 "$scan --json $work/adversarial-1999990.txt" >/dev/null

echo "scaling, whole process" >&2
scaling=()
# 1,000 characters: what a process costs before the size of the document matters.
for chars in 1000 "${sizes[@]}" 1999990; do
    scaling+=(-n "english-$chars" "$scan --json $work/english-$chars.txt")
done
hyperfine -N --style none --warmup 2 --runs 10 --export-json "$results/scaling.json" \
    "${scaling[@]}" >/dev/null

if [[ ${SKIP_STEPS:-0} != 1 ]]; then
    echo "scaling, per step (bench_analysis, 5 repetitions)" >&2
    "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_out_format=json --benchmark_out="$results/steps.json" >/dev/null
fi

echo "load_end $(loadavg)" >>"$results/load.txt"
python3 "$here/compare_figures.py" "$results" "$runs"
