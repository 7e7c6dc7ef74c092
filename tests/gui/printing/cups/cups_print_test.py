#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""proselyn --print through a real CUPS scheduler of the test's own.

A private cupsd (its own configuration, spool, state and log folders, listening only on a
socket in the test's folder) gets one queue that writes what it receives to a file. The test
prints a sample's report to it by name and checks that a PDF arrives with the report's title and
the expected number of pages, then prints it again with the standard word list chosen in the
settings and checks that the standard figures arrive. Without a scheduler to start (cupsd
missing, not root), the test is skipped with the reason (exit 77).

usage: cups_print_test.py PROSELYN SAMPLE EXPECTED_TITLE EXPECTED_PAGES
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(reason):
    print("skipped: " + reason)
    sys.exit(SKIP)


def wait_until(condition, seconds=30.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.1)
    return False


def main():
    proselyn, sample, expected_title, expected_pages = sys.argv[1:5]
    cupsd = shutil.which("cupsd") or "/usr/sbin/cupsd"
    lpadmin = shutil.which("lpadmin") or "/usr/sbin/lpadmin"
    if not os.path.exists(cupsd) or not os.path.exists(lpadmin):
        skip("no CUPS scheduler installed (packages cups-daemon and cups-client)")
    if os.geteuid() != 0:
        skip("a private CUPS scheduler needs root here")
    if shutil.which("pdfinfo") is None:
        skip("no pdfinfo (package poppler-utils)")

    root = tempfile.mkdtemp(prefix="proselyn-cups-")
    # The scheduler's filters run as the lp user: it must reach the folders and the output.
    os.chmod(root, 0o755)
    for name in ("conf", "spool", "spool/tmp", "cache", "state", "log", "out", "serverbin/backend"):
        os.makedirs(os.path.join(root, name), exist_ok=True)
    # The scheduler's programs are the system's, but for one backend of the test's own that
    # saves what it is given to the file its device URI names.
    for name in os.listdir("/usr/lib/cups"):
        if name != "backend":
            os.symlink(os.path.join("/usr/lib/cups", name), os.path.join(root, "serverbin", name))
    backend = os.path.join(root, "serverbin", "backend", "savefile")
    with open(backend, "w") as f:
        f.write("""#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'file savefile "Unknown" "Saves each job to a file"'
    exit 0
fi
target=${DEVICE_URI#savefile:}
if [ $# -ge 6 ]; then cat "$6" > "$target"; else cat > "$target"; fi
""")
    os.chmod(backend, 0o755)
    os.chmod(os.path.join(root, "out"), 0o777)
    os.chmod(os.path.join(root, "spool/tmp"), 0o1777)
    socket = os.path.join(root, "cups.sock")
    output = os.path.join(root, "out", "report.pdf")
    with open(os.path.join(root, "conf", "cupsd.conf"), "w") as f:
        f.write(f"""Listen {socket}
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
""")
    with open(os.path.join(root, "conf", "cups-files.conf"), "w") as f:
        f.write(f"""RequestRoot {root}/spool
TempDir {root}/spool/tmp
CacheDir {root}/cache
StateDir {root}/state
ErrorLog {root}/log/error_log
AccessLog {root}/log/access_log
PageLog {root}/log/page_log
SystemGroup root
ServerBin {root}/serverbin
""")
    env = dict(os.environ, CUPS_SERVER=socket, QT_QPA_PLATFORM="offscreen")
    env.pop("DISPLAY", None)
    scheduler = subprocess.Popen(
        [cupsd, "-f", "-c", os.path.join(root, "conf", "cupsd.conf"),
         "-s", os.path.join(root, "conf", "cups-files.conf")],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        if not wait_until(lambda: os.path.exists(socket)):
            skip("the CUPS scheduler did not start: " + read(os.path.join(root, "log", "error_log")))
        subprocess.run([lpadmin, "-p", "proselyn-pdf", "-E", "-v", "savefile:" + output,
                        "-m", "raw"], env=env, check=True, capture_output=True)

        # An unknown printer is refused by name, and nothing is printed.
        refused = subprocess.run([proselyn, "--print", "--printer", "no-such-printer", sample],
                                 env=env, capture_output=True, text=True)
        check(refused.returncode == 1, "an unknown printer must fail: %r" % (refused,))
        check("no-such-printer" in refused.stderr, "the message names the printer: " + refused.stderr)

        # A file the window would not open is not printed either.
        log = os.path.join(root, "notes.log")
        with open(log, "w") as f:
            f.write("A log file has words. It is still no document.\n")
        refused = subprocess.run([proselyn, "--print", "--printer", "proselyn-pdf", log],
                                 env=env, capture_output=True, text=True)
        check(refused.returncode == 1, "a .log file must be refused: %r" % (refused,))
        check("notes.log: not a kind of document the program reads" in refused.stderr,
              "the message names the file and the reason: " + refused.stderr)

        printed = subprocess.run([proselyn, "--print", "--printer", "proselyn-pdf", sample],
                                 env=env, capture_output=True, text=True, timeout=120)
        check(printed.returncode == 0, "the print failed: %r" % (printed,))

        def arrived():
            try:
                with open(output, "rb") as f:
                    data = f.read()
            except OSError:
                return False
            return data.startswith(b"%PDF") and data.rstrip().endswith(b"%%EOF")
        if not wait_until(arrived, 60):
            jobs = subprocess.run(["lpstat", "-W", "all", "-o", "-l"], env=env, capture_output=True,
                                  text=True)
            check(False, "no PDF arrived; jobs: %s\n%s" % (jobs.stdout + jobs.stderr,
                                                          read(os.path.join(root, "log", "error_log"))))
        info = subprocess.run(["pdfinfo", output], capture_output=True, text=True).stdout
        fields = dict(line.split(":", 1) for line in info.splitlines() if ":" in line)
        check(fields.get("Title", "").strip() == expected_title,
              "title %r, expected %r" % (fields.get("Title"), expected_title))
        check(fields.get("Pages", "").strip() == expected_pages,
              "pages %r, expected %s" % (fields.get("Pages"), expected_pages))
        print("printed through CUPS: %s, %s pages" % (expected_title, expected_pages))

        # With the standard word list chosen in the settings beside the program, the report
        # holds the standard figures and words (a copy of the program, so that its settings are
        # the test's own).
        if shutil.which("pdftotext") is None:
            skip("no pdftotext (package poppler-utils)")
        folder = os.path.join(root, "standard")
        os.makedirs(folder)
        copy = os.path.join(folder, "proselyn")
        shutil.copy(proselyn, copy)
        with open(os.path.join(folder, "Proselyn.ini"), "wb") as f:
            f.write(b"WordList=Standard\r\n")
        os.remove(output)
        printed = subprocess.run([copy, "--print", "--printer", "proselyn-pdf", sample],
                                 env=env, capture_output=True, text=True, timeout=120)
        check(printed.returncode == 0, "the standard print failed: %r" % (printed,))
        check(wait_until(arrived, 60), "no PDF of the standard report arrived")
        text = subprocess.run(["pdftotext", output, "-"], capture_output=True, text=True).stdout
        for part in ("Standard Counts", "Flesch Reading Ease", "Standard Word Counts A to Z"):
            check(part in text, "the standard report lacks %r:\n%s" % (part, text))
        check("Word Frequency A to Z" not in text, "the standard report has the classic list")
        print("printed the standard report through CUPS")
    finally:
        scheduler.terminate()
        try:
            scheduler.wait(10)
        except subprocess.TimeoutExpired:
            scheduler.kill()
        shutil.rmtree(root, ignore_errors=True)


def read(path):
    try:
        with open(path, errors="replace") as f:
            return f.read()[-2000:]
    except OSError:
        return "(no log)"


def check(condition, message):
    if not condition:
        print("FAILED: " + message)
        sys.exit(1)


if __name__ == "__main__":
    main()
