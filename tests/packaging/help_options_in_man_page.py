#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every option that a program's --help names is described in its manual page.

usage: help_options_in_man_page.py PROGRAM MAN_PAGE

"Described" means it stands in a tag of the page (the line after a .TP), not merely in the
synopsis. Run by CTest against the built program, so a new option without a page entry fails.
"""
import re
import subprocess
import sys

# An option as it is written: "-L", "--json", "--no-linebreak-sentences", not a hyphen inside
# a word such as "Flesch-Kincaid" or "byte-order".
OPTION = re.compile(r"(?<![\w-])(--?[A-Za-z][A-Za-z0-9-]*)")


def help_options(program):
    run = subprocess.run([program, "--help"], capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        sys.exit(f"{program} --help exited with {run.returncode}: {run.stderr.strip()}")
    return set(OPTION.findall(run.stdout))


def plain_roff(line):
    """The text of a roff line without font changes and escapes that only shape the output."""
    line = re.sub(r"\\f(\[[^]]*\]|\(..|.)", "", line)
    line = line.replace("\\-", "-").replace("\\%", "").replace("\\&", "")
    return line


def described_options(page):
    with open(page, encoding="utf-8") as f:
        lines = f.read().splitlines()
    tags = [plain_roff(lines[i + 1]) for i, line in enumerate(lines[:-1]) if line.strip() == ".TP"]
    return {option for tag in tags for option in OPTION.findall(tag)}


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    program, page = sys.argv[1], sys.argv[2]
    in_help = help_options(program)
    if not in_help:
        sys.exit(f"{program} --help names no option: nothing to compare")
    missing = sorted(in_help - described_options(page))
    if missing:
        sys.exit(f"{page} does not describe {', '.join(missing)} (named by {program} --help)")
    print(f"{len(in_help)} options of {program} --help are described in {page}")


if __name__ == "__main__":
    main()
