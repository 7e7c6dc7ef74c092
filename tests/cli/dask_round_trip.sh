#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual's Dask example (docs/manual/scan.md), examples/dask-scan.py, with a local cluster
# of worker processes: its merged JSON and CSV must be what one direct run prints, with the
# same errors and a failing status when a document fails. Exits 77 (a CTest skip) where Dask's distributed
# scheduler is not installed.
#
# usage: dask_round_trip.sh PROSELYN_SCAN EXAMPLE FILE...
set -euo pipefail

scan=$1
example=$2
shift 2
fail() {
    echo "dask_round_trip.sh: $*" >&2
    exit 1
}
# A Python of its own (pyenv, a virtual environment) may come first on PATH without Debian's
# modules.
python=
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import distributed' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[[ -n $python ]] || {
    echo "SKIP: Dask's distributed scheduler is not installed (Debian package python3-distributed)"
    exit 77
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C
# The workers' spill folders and any configuration Dask writes stay in the temp folder.
export TMPDIR=$work HOME=$work/home DASK_TEMPORARY_DIRECTORY=$work
mkdir "$HOME"
printf '%s\n' "$@" "$work/missing.txt" >"$work/files"
(($# >= 8)) || fail "give at least eight documents, so that there are several shards"

# A form is one or more options, split at blanks.
for form in --json --csv "--csv --standard"; do
    direct=0
    # shellcheck disable=SC2086
    xargs -d '\n' "$scan" $form -j 1 <"$work/files" >"$work/direct.out" 2>"$work/direct.err" ||
        direct=$?
    spread=0
    # shellcheck disable=SC2086
    "$python" "$example" $form --workers 2 --shards 5 --scan "$scan" --files-from "$work/files" \
        >"$work/spread.out" 2>"$work/spread.err" || spread=$?
    [[ -s $work/direct.out ]] || fail "$form: the direct run printed nothing"
    if ! cmp -s "$work/direct.out" "$work/spread.out"; then
        diff "$work/direct.out" "$work/spread.out" | head -n 20 >&2
        fail "$form: Dask's merged output and the direct run differ"
    fi
    while read -r line; do
        grep -qxF -- "$line" "$work/spread.err" || fail "$form: error not passed on: $line"
    done <"$work/direct.err"
    [[ -s $work/direct.err && $direct -ne 0 && $spread -eq 1 ]] ||
        fail "$form: a missing file must fail both runs (direct $direct, Dask $spread)"
done
echo "$# files over Dask's worker processes: the merged output and a direct run agree"
