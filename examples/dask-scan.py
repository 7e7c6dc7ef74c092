#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures a corpus with proselyn-scan on the workers of a Dask cluster.

The file list is cut into shards in its own order; each shard is one proselyn-scan process on
a worker, and the outputs are joined in shard order, so that the result is what one direct run
prints (the CSV header once). Errors are passed on to standard error, and the exit status is
that of proselyn-scan's own (1 when a document failed).

Without --scheduler, a cluster of worker processes on this machine is started and stopped.
With --scheduler, the workers of that cluster run the shards: each needs proselyn-scan on its
PATH (or --scan) and the files under the same paths, as on a shared folder.

Needs Dask's distributed scheduler (Debian package python3-distributed).
"""

import argparse
import logging
import subprocess
import sys


def scan_shard(scan, options, paths):
    """Runs on a worker: one proselyn-scan process over one shard."""
    try:
        done = subprocess.run([scan, *options, "-j", "1", "--", *paths], capture_output=True)
    except OSError as error:
        return 127, b"", f"dask-scan.py: cannot run {scan}: {error.strerror}\n".encode()
    return done.returncode, done.stdout, done.stderr


def merge(form, outputs):
    """Joins the shards' outputs; a CSV keeps the header of the first shard only."""
    merged = bytearray()
    header = None
    for out in outputs:
        if form == "--csv":
            first, sep, rest = out.partition(b"\n")
            if header is None:
                header = first
            elif first == header:
                out = rest
        merged += out
    return bytes(merged)


def shards_of(paths, count):
    """Cuts the list into at most count runs of consecutive paths of near-equal size."""
    count = max(1, min(count, len(paths)))
    size, extra = divmod(len(paths), count)
    shards, start = [], 0
    for i in range(count):
        end = start + size + (1 if i < extra else 0)
        shards.append(paths[start:end])
        start = end
    return shards


def read_list(name):
    stream = sys.stdin.buffer if name == "-" else open(name, "rb")
    with stream:
        return [line.decode("utf-8", "surrogateescape") for line in stream.read().split(b"\n") if line]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("files", nargs="*", metavar="FILE", help="documents to measure")
    parser.add_argument("--files-from", metavar="LIST",
                        help="also read file names from LIST, one a line ('-': standard input)")
    form = parser.add_mutually_exclusive_group()
    form.add_argument("--json", dest="form", action="store_const", const="--json")
    form.add_argument("--csv", dest="form", action="store_const", const="--csv")
    parser.add_argument("-s", "--standard", action="store_true",
                        help="add the standard measurement (proselyn-scan --standard)")
    parser.add_argument("--scheduler", metavar="ADDRESS",
                        help="a running scheduler, for example tcp://node1:8786")
    parser.add_argument("--workers", type=int, default=2, metavar="N",
                        help="worker processes of the local cluster (default: 2)")
    parser.add_argument("--shards", type=int, metavar="N",
                        help="proselyn-scan processes in all (default: four per worker)")
    parser.add_argument("--scan", default="proselyn-scan", metavar="PROGRAM",
                        help="the proselyn-scan to run on the workers")
    args = parser.parse_args()
    form = args.form or "--json"
    options = [form, "--standard"] if args.standard else [form]

    paths = list(args.files)
    if args.files_from:
        paths += read_list(args.files_from)
    if not paths:
        parser.error("no files given")

    from distributed import Client, LocalCluster

    if args.scheduler:
        client = Client(args.scheduler)
        cluster = None
        workers = max(1, len(client.scheduler_info()["workers"]))
    else:
        cluster = LocalCluster(n_workers=args.workers, threads_per_worker=1, processes=True,
                               host="127.0.0.1", dashboard_address=None,
                               silence_logs=logging.ERROR)
        client = Client(cluster)
        workers = args.workers
    try:
        shards = shards_of(paths, args.shards or 4 * workers)
        futures = client.map(scan_shard, [args.scan] * len(shards), [options] * len(shards),
                             shards, pure=False)
        results = client.gather(futures)
    finally:
        client.close()
        if cluster is not None:
            cluster.close()

    status = 0
    for code, _, err in results:
        sys.stderr.buffer.write(err)
        if code != 0:
            status = max(status, code if code > 0 else 1)
    sys.stdout.buffer.write(merge(form, [out for _, out, _ in results]))
    return status


if __name__ == "__main__":
    sys.exit(main())
