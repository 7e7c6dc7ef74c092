#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A file that is not the pinned dictionary package must be refused before anything is built
# or written, with a message naming the file.
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'not the package\n' >"$work/other.tgz"
if BUILD_DIR="$work/no-build" "$script" "$work/other.tgz" 2>"$work/error"; then
    echo "a different package was accepted"
    exit 1
fi
grep -q "other.tgz: sha256 .* refused" "$work/error" || {
    echo "unexpected message:"
    cat "$work/error"
    exit 1
}
