"""The two-year frequency bar chart drawn with matplotlib, the tool a user
would reach for without the analyzer: 42 bars, one per number, from the
counts that `zentavo-cli report frequency --period 1` prints, written as a
640 x 480 PNG.

usage: /usr/bin/python3 frequency_chart.py REPORT.json OUT.png
"""
import json
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (the backend comes first)


def main(report_path, out_path):
    with open(report_path) as f:
        counts = json.load(f)["counts"]
    numbers = list(range(1, len(counts) + 1))
    fig = plt.figure(figsize=(6.4, 4.8), dpi=100)
    ax = fig.add_subplot()
    ax.bar(numbers, counts, width=0.6, color="blue")
    ax.set_xticks(numbers)
    ax.tick_params(axis="x", labelsize=6)
    ax.set_xlim(0.4, len(counts) + 0.6)
    ax.set_ylim(max(min(counts) - 1, 0), max(counts) + 1)
    ax.set_title("Frequency Analyzer - last 2 years")
    ax.set_xlabel("Number")
    ax.set_ylabel("Times drawn")
    fig.savefig(out_path, dpi=100)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: frequency_chart.py REPORT.json OUT.png")
    main(sys.argv[1], sys.argv[2])
