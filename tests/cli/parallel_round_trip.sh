#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Spreading a corpus with GNU parallel gives what one direct run gives: the same JSON lines and
# CSV rows in the same order (once the repeated CSV headers are dropped), the same errors and a
# failing status when one document fails. "-S :" goes through parallel's remote-login path with
# the local machine as the one login, as a run over several machines would.
#
# usage: parallel_round_trip.sh PROSELYN_SCAN FOLDER...
set -euo pipefail

scan=$1
shift
command -v parallel >/dev/null || {
    echo "parallel_round_trip.sh: parallel not found (Debian package parallel)" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

# Every fixture, some of which cannot be scanned, and one that is missing.
find "$@" -type f -print0 | sort -z >"$work/files"
printf '%s\0' "$work/missing.txt" >>"$work/files"
count=$(tr -cd '\0' <"$work/files" | wc -c)
((count >= 10)) || { echo "only $count fixtures found in $*" >&2; exit 1; }

compare() { # label: compares direct.* with spread.*
    if ! cmp -s "$work/direct.out" "$work/spread.out"; then
        echo "$1: the outputs differ" >&2
        diff "$work/direct.out" "$work/spread.out" | head -n 20 >&2
        exit 1
    fi
    if ! cmp -s "$work/direct.err" "$work/spread.err"; then
        echo "$1: the errors differ" >&2
        diff "$work/direct.err" "$work/spread.err" | head -n 20 >&2
        exit 1
    fi
    [[ $2 -ne 0 && $3 -ne 0 ]] || {
        echo "$1: a missing file must fail both runs (direct $2, spread $3)" >&2
        exit 1
    }
    [[ -s $work/direct.out ]] || { echo "$1: no output at all" >&2; exit 1; }
}

direct=0
xargs -0 "$scan" --json -j 1 <"$work/files" >"$work/direct.out" 2>"$work/direct.err" || direct=$?
spread=0
parallel --will-cite -0 -k -S : -n 8 "$scan" --json -j 1 <"$work/files" \
    >"$work/spread.out" 2>"$work/spread.err" || spread=$?
compare json "$direct" "$spread"

# The standard measurement travels with the option like any other.
for standard in "" --standard; do
    direct=0
    xargs -0 "$scan" --csv $standard <"$work/files" >"$work/direct.out" 2>"$work/direct.err" ||
        direct=$?
    spread=0
    parallel --will-cite -0 -k -S : -n 8 "$scan" --csv $standard <"$work/files" \
        >"$work/spread.csv" 2>"$work/spread.err" || spread=$?
    awk 'NR == 1 { header = $0; print; next } $0 != header' "$work/spread.csv" >"$work/spread.out"
    compare "csv $standard" "$direct" "$spread"
done
echo "$count files: parallel and a direct run agree"
