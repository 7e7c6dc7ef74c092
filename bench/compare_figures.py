#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the raw measurements of compare.sh into a table of figures with PASS or FAIL per bar.

usage: compare_figures.py RESULTS_DIR ROUNDS
Reads the hyperfine and Google Benchmark JSON files that compare.sh left in RESULTS_DIR,
writes the merged side-by-side figures (JSON and Markdown) and summary.md there, prints the
summary and exits with 1 when a bar fails.
"""

import json
import statistics
import sys
from pathlib import Path

MAX_SCAN_OVER_WC = 2.0
MIN_STYLE_OVER_SCAN = 8.0
# A small document: what a whole process costs beyond `wc -w` on the same file.
MAX_SMALL_OVER_WC_MS = 5.0
MIN_CORPUS_SPEEDUP = 1.7
MAX_PEAK_MIB = 48.0
MAX_ADVERSARIAL_S = 1.0
MAX_DOUBLING = 2.3
SIZES = [500000, 1000000, 2000000, 4000000]


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def side_by_side(results, prefix, rounds):
    """Per-command times of the paired rounds, merged into one hyperfine-style file."""
    times = {}
    for r in range(1, rounds + 1):
        for entry in load_json(results / f"{prefix}-round-{r}.json")["results"]:
            times.setdefault(entry["command"], []).append(entry["times"][0])
    merged = {"results": [{"command": name, "times": t, "median": statistics.median(t),
                           "mean": statistics.fmean(t), "min": min(t), "max": max(t)}
                          for name, t in times.items()]}
    (results / f"{prefix}.json").write_text(json.dumps(merged, indent=2) + "\n")
    lines = ["| Command | Median [ms] | Mean [ms] | Min [ms] | Max [ms] | Runs |",
             "|:---|---:|---:|---:|---:|---:|"]
    for e in merged["results"]:
        lines.append(f"| `{e['command']}` | {e['median'] * 1e3:.1f} | {e['mean'] * 1e3:.1f} | "
                     f"{e['min'] * 1e3:.1f} | {e['max'] * 1e3:.1f} | {len(e['times'])} |")
    (results / f"{prefix}.md").write_text("\n".join(lines) + "\n")
    return times


def hyperfine_medians(path):
    return {e["command"]: e["median"] for e in load_json(path)["results"]}


def step_times(path):
    """Median CPU time in ms of every benchmark family at every size."""
    families = {}
    for b in load_json(path)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        family, _, size = b["run_name"].rpartition("/")
        if not size.isdigit():
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        families.setdefault(family, {})[int(size)] = (b["cpu_time"] * scale,
                                                      b["real_time"] * scale)
    return families


class Report:
    def __init__(self):
        self.lines = []
        self.failed = []

    def add(self, text):
        self.lines.append(text)

    def bar(self, label, value, passed, bar_text):
        verdict = "PASS" if passed else "FAIL"
        if not passed:
            self.failed.append(label)
        self.add(f"| {label} | {value} | {bar_text} | {verdict} |")


def doubling_rows(report, label, times, sizes=SIZES):
    for small, large in zip(sizes, sizes[1:]):
        if small in times and large in times and times[small] > 0:
            ratio = times[large] / times[small]
            report.bar(f"{label}: {small / 1e6:g}M -> {large / 1e6:.6g}M", f"x{ratio:.2f}",
                       ratio <= MAX_DOUBLING, f"<= x{MAX_DOUBLING}")


def main():
    results = Path(sys.argv[1])
    rounds = int(sys.argv[2])
    report = Report()
    load = (results / "load.txt").read_text().split("\n")
    cores = (results / "cores.txt").read_text().strip()
    linking = (results / "linking.txt").read_text().strip()
    report.add(f"Cores: {cores}. Load average (1, 5, 15 min): "
               + "; ".join(line for line in load if line) + f". proselyn-scan: {linking}.")
    report.add("")
    report.add("| Figure | Measured | Bar | Verdict |")
    report.add("|:---|---:|:---|:---|")

    for prefix, title in (("side", "2,000,000 chars (too large: no word lists)"),
                          ("side-wordlists", "1,999,990 chars (word lists built)")):
        times = side_by_side(results, prefix, rounds)
        scan, wc, style = times["proselyn-scan"], times["wc"], times["style"]
        for name in ("proselyn-scan", "wc", "style"):
            report.add(f"| {title}: median `{name}` | "
                       f"{statistics.median(times[name]) * 1e3:.1f} ms | | |")
        over_wc = statistics.median(s / w for s, w in zip(scan, wc))
        over_scan = statistics.median(t / s for t, s in zip(style, scan))
        report.add(f"| {title}: ratio of medians scan/wc, style/scan | "
                   f"x{statistics.median(scan) / statistics.median(wc):.2f}, "
                   f"x{statistics.median(style) / statistics.median(scan):.2f} | | |")
        if prefix != "side":
            # What the word lists add: shown, but the bars are for the text of 2,000,000.
            report.add(f"| {title}: proselyn-scan / wc, style / proselyn-scan (median of "
                       f"{rounds} pairs) | x{over_wc:.2f}, x{over_scan:.2f} | | |")
            continue
        report.bar(f"{title}: proselyn-scan / wc (median of {rounds} pairs)",
                   f"x{over_wc:.2f}", over_wc <= MAX_SCAN_OVER_WC, f"<= x{MAX_SCAN_OVER_WC:g}")
        report.bar(f"{title}: style / proselyn-scan (median of {rounds} pairs)",
                   f"x{over_scan:.2f}", over_scan >= MIN_STYLE_OVER_SCAN,
                   f">= x{MIN_STYLE_OVER_SCAN:g}")

    small = side_by_side(results, "small", rounds)
    extra = statistics.median(s - w for s, w in zip(small["proselyn-scan"], small["wc"]))
    report.add(f"| 1,000 chars: median `proselyn-scan --json`, `wc -w` | "
               f"{statistics.median(small['proselyn-scan']) * 1e3:.1f} ms, "
               f"{statistics.median(small['wc']) * 1e3:.1f} ms | | |")
    report.bar(f"1,000 chars: proselyn-scan - wc (median of {rounds} pairs)",
               f"{extra * 1e3:.1f} ms", extra * 1e3 < MAX_SMALL_OVER_WC_MS,
               f"< {MAX_SMALL_OVER_WC_MS:g} ms")

    corpus = hyperfine_medians(results / "corpus.json")
    corpus.update(hyperfine_medians(results / "corpus-loop.json"))
    megabytes = int((results / "corpus-bytes.txt").read_text()) / 1e6
    for name, label in (("j1", "-j 1"), ("j2", "-j 2"), ("per-file", "one process per file")):
        seconds = corpus[name]
        report.add(f"| corpus of 1,000 x 20,000 chars, {label} | {seconds:.2f} s, "
                   f"{1000 / seconds:.0f} documents/s, {megabytes / seconds:.1f} MB/s | | |")
    speedup = corpus["j1"] / corpus["j2"]
    report.bar("corpus: -j 1 / -j 2 (medians of 5)", f"x{speedup:.2f}",
               speedup >= MIN_CORPUS_SPEEDUP, f">= x{MIN_CORPUS_SPEEDUP:g}")
    corpus_mib = int((results / "corpus-memory.txt").read_text()) / 1024
    report.bar("corpus: peak memory with -j 2 (highest of 3)", f"{corpus_mib:.1f} MiB",
               corpus_mib < MAX_PEAK_MIB, f"< {MAX_PEAK_MIB:g} MiB")

    for line in (results / "memory.txt").read_text().split("\n"):
        if line:
            name, kib, faults = line.split()
            mib = int(kib) / 1024
            report.bar(f"peak memory `proselyn-scan --json` {name}",
                       f"{mib:.1f} MiB, {faults} minor faults",
                       mib < MAX_PEAK_MIB, f"< {MAX_PEAK_MIB:g} MiB")

    for name, median in hyperfine_medians(results / "adversarial.json").items():
        report.bar(f"whole process, {name} (median of 10)", f"{median * 1e3:.0f} ms",
                   median < MAX_ADVERSARIAL_S, f"< {MAX_ADVERSARIAL_S:g} s")

    whole = hyperfine_medians(results / "scaling.json")
    for size in [1000] + SIZES + [1999990]:
        report.add(f"| whole process english-{size} (median of 10) | "
                   f"{whole[f'english-{size}'] * 1e3:.1f} ms | | |")
    doubling_rows(report, "whole process",
                  {size: whole[f"english-{size}"] for size in SIZES})
    # 2,000,000 characters and more skip the word lists, which hides their growth above.
    with_lists = [500000, 1000000, 1999990]
    doubling_rows(report, "whole process, word lists built",
                  {size: whole[f"english-{size}"] for size in with_lists}, with_lists)

    steps_path = results / "steps.json"
    if steps_path.exists():
        for family, times in step_times(steps_path).items():
            cells = ", ".join(f"{cpu:.2f}" for _, (cpu, _) in sorted(times.items()))
            report.add(f"| step {family}: CPU ms at 0.5/1/2/4M (median of 5) | {cells} | | |")
            doubling_rows(report, f"step {family}", {s: cpu for s, (cpu, _) in times.items()})

    report.add("")
    report.add("All bars pass." if not report.failed
               else "FAILED: " + "; ".join(report.failed))
    summary = "\n".join(report.lines) + "\n"
    (results / "summary.md").write_text(summary)
    print(summary, end="")
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
