#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The files that integrate Proselyn with the desktop pass their validators and agree.

usage: check_packaging_files.py VERSION PACKAGING_FOLDER

- the desktop entry passes desktop-file-validate without errors, warnings or hints;
- the AppStream metadata passes appstreamcli validate --no-net;
- the manual pages format with groff -ww without a warning;
- the release in the metadata, the manual pages and the Debian changelog is VERSION;
- the desktop entry, the metadata and the icons use one application id, and each hicolor PNG
  has the size its folder names.
"""
import re
import struct
import subprocess
import sys
from pathlib import Path

APP_ID = "org.proselyn.Proselyn"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def run(*command):
    try:
        return subprocess.run(command, capture_output=True, text=True, timeout=120)
    except FileNotFoundError:
        sys.exit(f"{command[0]} is missing: install the packages in deps/debian-packages.txt")


def png_size(path):
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    version, folder = sys.argv[1], Path(sys.argv[2])
    faults = []

    desktop = folder / f"{APP_ID}.desktop"
    result = run("desktop-file-validate", str(desktop))
    if result.returncode != 0 or result.stdout.strip() or result.stderr.strip():
        faults.append(f"desktop-file-validate: {result.stdout}{result.stderr}".strip())
    entry = desktop.read_text(encoding="utf-8")
    if f"\nIcon={APP_ID}\n" not in entry:
        faults.append(f"{desktop.name}: Icon is not {APP_ID}")

    metainfo = folder / f"{APP_ID}.metainfo.xml"
    result = run("appstreamcli", "validate", "--no-net", str(metainfo))
    if result.returncode != 0:
        faults.append(f"appstreamcli validate: {result.stdout}{result.stderr}".strip())
    metadata = metainfo.read_text(encoding="utf-8")
    if f"<id>{APP_ID}</id>" not in metadata or f">{APP_ID}.desktop</launchable>" not in metadata:
        faults.append(f"{metainfo.name}: its id or launchable is not {APP_ID}")
    release = re.search(r'<release version="([^"]+)"', metadata)
    if not release or release.group(1) != version:
        faults.append(f"{metainfo.name}: newest release is not {version}")

    for page in sorted((folder / "man").glob("*.1")):
        result = run("groff", "-ww", "-z", "-man", str(page))
        if result.returncode != 0 or result.stderr.strip():
            faults.append(f"groff on {page.name}: {result.stderr}".strip())
        title = page.read_text(encoding="utf-8").split("\n", 1)[0]
        if f'"Proselyn {version}"' not in title:
            faults.append(f"{page.name}: .TH does not name Proselyn {version}")

    changelog = (folder / "debian" / "changelog").read_text(encoding="utf-8")
    if not changelog.startswith(f"proselyn ({version}) "):
        faults.append(f"debian/changelog: newest entry is not {version}")

    for size in ICON_SIZES:
        png = folder / "icons" / "hicolor" / f"{size}x{size}" / "apps" / f"{APP_ID}.png"
        if not png.is_file():
            faults.append(f"{png}: missing (run packaging/icons/render-pngs)")
        elif png_size(png) != (size, size):
            faults.append(f"{png}: is {png_size(png)}, not {size} x {size}")
    if not (folder / "icons" / "hicolor" / "scalable" / "apps" / f"{APP_ID}.svg").is_file():
        faults.append(f"the scalable {APP_ID}.svg is missing")

    if faults:
        sys.exit("\n".join(faults))
    print("desktop entry, metadata, manual pages and icons are valid and agree")


if __name__ == "__main__":
    main()
