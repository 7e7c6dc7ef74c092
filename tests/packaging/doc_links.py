#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every relative link and image of the project's Markdown files reaches a file, and every
#anchor a heading of its target, so that moving a page or a screenshot cannot leave a reader
at a dead end.

usage: doc_links.py SOURCE_FOLDER
"""
import os
import re
import sys
from pathlib import Path

# Documents that are test input or samples, not documentation, and what a build makes.
SKIPPED_FOLDERS = {"fuzz", "samples", "tests", "dist"}
# [text](target) and ![alt](target), the text over one or more lines; a target ends at a blank
# or the closing parenthesis.
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
FENCE = re.compile(r"^(```|~~~)")


def markdown_files(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(
            f for f in subfolders if f not in SKIPPED_FOLDERS and not f.startswith((".", "build"))
        )
        yield from (Path(folder) / name for name in sorted(files) if name.endswith(".md"))


def prose(path):
    """The file's text with fenced code blocks blanked out, lines kept where they were."""
    fenced = False
    lines = []
    for line in path.read_text(encoding="utf-8").splitlines():
        fence = FENCE.match(line.strip())
        if fence:
            fenced = not fenced
        lines.append("" if fenced or fence else line)
    return "\n".join(lines)


def anchor_of(heading):
    """The anchor GitHub gives a heading: lower case, punctuation dropped, blanks to hyphens."""
    text = re.sub(r"`", "", heading.strip().lower())
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    return {anchor_of(h) for h in re.findall(r"^#{1,6}\s+(.*)$", prose(path), re.MULTILINE)}


def without_inline_code(text):
    """Inline code blanked out, its line breaks kept, since a link written there is no link."""
    return re.sub(r"`[^`]*`", lambda code: re.sub(r"[^\n]", " ", code.group()), text)


def faults_of(path):
    text = without_inline_code(prose(path))
    for link in LINK.finditer(text):
        target = link.group(1)
        number = text.count("\n", 0, link.start()) + 1
        if re.match(r"^[a-z][a-z0-9+.-]*:", target):
            continue  # an address on the web or mail: not ours to check
        file_part, _, anchor = target.partition("#")
        linked = (path.parent / file_part).resolve() if file_part else path
        if not linked.exists():
            yield f"{path}:{number}: {target}: no such file"
        elif anchor and linked.suffix == ".md" and anchor not in anchors(linked):
            yield f"{path}:{number}: {target}: no heading #{anchor} in {linked.name}"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    root = Path(sys.argv[1]).resolve()
    faults = [fault for path in markdown_files(root) for fault in faults_of(path)]
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
