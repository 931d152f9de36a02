"""Turns the measurements of bench/run.sh into the table of figures: every
figure as a ratio to its unit measured in the same run, checked against its
target. Prints the table (Markdown, so that bench/README.md can keep it) and
writes the figures as JSON.

usage: report.py --inprocess BENCH.json [--start START.json] [--peer PEER.json]
                 [--gnuplot GNUPLOT.json] [--list LIST.json] [--sizes SIZES.json]
                 [--window WINDOW.json] [--web WEB.json] --nproc N --out RESULTS.json
"""
import argparse
import json
import sys

WINDOWS = [
    ("00_main", "Main window"),
    ("01_frequency_analyzer", "Frequency Analyzer"),
    ("02_regression_analyzer", "Regression Analyzer"),
    ("03_conjunction_analyzer", "Conjunction Analyzer"),
    ("04_overdue_chart", "'OVERDUE' Chart"),
    ("05_select_date_chart", "Frequency Chart - Select Date"),
    ("06_patterns", "Patterns"),
    ("07_select_date_entry", "Enter/Change Data - Select Date"),
    ("08_select_date_trend", "Trend Graph Select Date"),
    ("09_skipping_habit_table", "Skipping Habit Table"),
    ("10_random_generator", "Random Numbers Generator"),
    ("11_frequency_chart", "Frequency Chart"),
    ("12_trend_graph", "Trend Graph"),
    ("13_data_entry", "Enter New Data"),
]
ARCHIVE = [
    ("archive/frequency_chart", "Frequency chart figures to the newest draw"),
    ("archive/skipping_all_draws", "Skipping figures, all draws (period 6), numbers 1..42 in turn"),
    ("archive/trend_from_draw_0", "Trend figures from draw 0, numbers 1..42 in turn"),
]
SIZES = (1380, 8000, 32767)
CLICKS = [
    ("click_to_frame/main_to_frequency_analyzer", "Click to frame: main -> Frequency Analyzer"),
    ("click_to_frame/select_date_to_frequency_chart",
     "Click to frame: select date -> Frequency Chart"),
]
RSS_LIMIT_KIB = 16 * 1024


def load_benchmarks(path):
    """Median and coefficient of variation of every benchmark, in ns of CPU."""
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    with open(path) as f:
        data = json.load(f)
    runs = {}
    for b in data["benchmarks"]:
        if b.get("run_type") != "aggregate" or b.get("error_occurred"):
            continue
        entry = runs.setdefault(b["run_name"], {})
        if b["aggregate_name"] == "median":
            entry["median_ns"] = b["cpu_time"] * scale[b["time_unit"]]
            entry["repetitions"] = b.get("repetitions")
        elif b["aggregate_name"] == "cv":
            entry["cv"] = b["cpu_time"]
    return data.get("context", {}), runs


def load_processes(path):
    if not path:
        return {}
    with open(path) as f:
        return {c["name"]: c for c in json.load(f)["commands"]}


def us(ns):
    return f"{ns / 1e3:.1f} us"


class Table:
    def __init__(self):
        self.rows = []
        self.figures = []

    def section(self, title, header):
        self.rows.append(f"\n### {title}\n")
        self.rows.append("| " + " | ".join(header) + " |")
        self.rows.append("|" + "---|" * len(header))

    def row(self, cells):
        self.rows.append("| " + " | ".join(cells) + " |")

    def check(self, name, ratio, target, kind, cells):
        """kind: 'max' (ratio <= target) or 'min' (ratio >= target)."""
        if ratio is None:
            verdict = "MISSING"
        elif kind == "max":
            verdict = "PASS" if ratio <= target else "FAIL"
        else:
            verdict = "PASS" if ratio >= target else "FAIL"
        shown = "-" if ratio is None else f"{ratio:.2f}x"
        bound = ("<= " if kind == "max" else ">= ") + f"{target:g}x"
        self.row(cells + [shown, bound, verdict])
        self.figures.append({"name": name, "ratio": ratio, "target": bound, "result": verdict})


def in_process(table, runs):
    def median(name):
        return runs.get(name, {}).get("median_ns")

    table.section("Full paint of every window (ratio to one fill of its 638 x 440 client surface)",
                  ["window", "paint", "fill", "paint + compose", "ratio", "target", "result"])
    for slug, title in WINDOWS:
        paint, fill, update = (median(f"{k}/{slug}") for k in ("paint", "fill", "update"))
        ratio = paint / fill if paint and fill else None
        table.check(f"paint/{slug}", ratio, 10, "max",
                    [title, us(paint) if paint else "-", us(fill) if fill else "-",
                     f"{us(update)} ({update / fill:.1f}x)" if update and fill else "-"])

    screen = median("fill/screen")
    table.section("The desktop (ratio to one fill of the 640 x 480 screen, "
                  + (us(screen) if screen else "missing") + ")",
                  ["figure", "time", "ratio", "target", "result"])
    compose = median("compose/three_windows")
    table.check("compose/three_windows", compose / screen if compose and screen else None, 4, "max",
                ["Compose three stacked windows", us(compose) if compose else "-"])
    alone = median("compose/main_window_alone")
    table.row(["Compose the main window alone (no target)", us(alone) if alone else "-",
               f"{alone / screen:.2f}x" if alone and screen else "-", "-", "-"])
    for name, title in CLICKS:
        t = median(name)
        table.check(name, t / screen if t and screen else None, 15, "max",
                    [title, us(t) if t else "-"])

    table.section("Full paint of every window over a synthetic history (32767 draws / 1380 draws)",
                  ["window", "1380 draws", "32767 draws", "growth", "target", "result"])
    for slug, title in WINDOWS:
        short, long = (median(f"paint_draws/{slug}/{n}") for n in (SIZES[0], SIZES[2]))
        table.check(f"paint_draws/{slug}", long / short if short and long else None, 1.2, "max",
                    [title, us(short) if short else "-", us(long) if long else "-"])

    table.section("Archive-based analyses on synthetic histories (growth: 32767 draws / 1380 draws)",
                  ["analysis"] + [f"{n} draws" for n in SIZES] + ["growth", "target", "result"])
    for name, title in ARCHIVE:
        times = [median(f"{name}/{n}") for n in SIZES]
        growth = times[2] / times[0] if times[0] and times[2] else None
        table.check(name, growth, 30, "max",
                    [title] + [us(t) if t else "-" for t in times])


def processes(table, start, peer, gnuplot, pictures):
    table.section("Whole processes (median wall time of interleaved runs)",
                  ["figure", "time", "against", "ratio", "target", "result"])
    render, floor = start.get("render"), start.get("minimal_png")
    if render and floor:
        table.check("render/minimal_png", render["median_ms"] / floor["median_ms"], 1.0, "max",
                    ["`zentavo-cli render` (main window) vs minimal libpng RGB writer",
                     f"{render['median_ms']:.2f} ms", f"{floor['median_ms']:.2f} ms"])
    else:
        table.check("render/minimal_png", None, 1.0, "max", ["`zentavo-cli render` start", "-", "-"])
    indexed = start.get("minimal_indexed_png")
    if render and indexed:
        table.check("render/minimal_indexed_png", render["median_ms"] / indexed["median_ms"], 1.25,
                    "max", ["`zentavo-cli render` (main window) vs minimal indexed libpng writer",
                            f"{render['median_ms']:.2f} ms", f"{indexed['median_ms']:.2f} ms"])
    else:
        table.check("render/minimal_indexed_png", None, 1.25, "max",
                    ["`zentavo-cli render` vs minimal indexed writer", "-", "-"])
    chart, mpl = peer.get("render_frequency"), peer.get("matplotlib")
    if chart and mpl:
        table.check("matplotlib/render_frequency", mpl["median_ms"] / chart["median_ms"], 30, "min",
                    ["matplotlib peer vs `zentavo-cli render --actions \"button:1000\"`",
                     f"{mpl['median_ms']:.1f} ms", f"{chart['median_ms']:.2f} ms"])
    else:
        table.check("matplotlib/render_frequency", None, 30, "min", ["matplotlib peer", "-", "-"])
    chart_g, gp = gnuplot.get("render_frequency"), gnuplot.get("gnuplot")
    if chart_g and gp:
        table.check("gnuplot/render_frequency", gp["median_ms"] / chart_g["median_ms"], 8, "min",
                    ["gnuplot peer (counts given) vs `zentavo-cli render --actions \"button:1000\"`",
                     f"{gp['median_ms']:.1f} ms", f"{chart_g['median_ms']:.2f} ms"])
    else:
        table.check("gnuplot/render_frequency", None, 8, "min", ["gnuplot peer", "-", "-"])
    one, many = pictures.get("each_210"), pictures.get("runs_210")
    if one and many:
        table.check("runs_210/each_210", many["median_ms"] / one["median_ms"], 3, "min",
                    ["210 regression pictures: 210 runs of `render` vs one `render --each`",
                     f"{many['median_ms']:.0f} ms", f"{one['median_ms']:.0f} ms"])
    else:
        table.check("runs_210/each_210", None, 3, "min", ["210 pictures in one run", "-", "-"])

    table.section("Peak memory (ru_maxrss of the child)", ["process", "peak", "limit", "result"])
    renders = [c for c in (render, chart, chart_g) if c]
    for c in [render, floor, indexed, chart, mpl, chart_g, gp]:
        if c and c not in renders:
            table.row([c["name"], f"{c['max_rss_kib'] / 1024:.1f} MiB", "-", "-"])
    if renders:
        peak = max(c["max_rss_kib"] for c in renders)
        verdict = "PASS" if peak < RSS_LIMIT_KIB else "FAIL"
        table.row(["`zentavo-cli render` (largest of its runs)", f"{peak / 1024:.1f} MiB",
                   "< 16 MiB", verdict])
        table.figures.append({"name": "render/peak_rss_kib", "ratio": peak,
                              "target": f"< {RSS_LIMIT_KIB}", "result": verdict})
    else:
        table.row(["`zentavo-cli render`", "-", "< 16 MiB", "MISSING"])
        table.figures.append({"name": "render/peak_rss_kib", "ratio": None,
                              "target": f"< {RSS_LIMIT_KIB}", "result": "MISSING"})
    peak = one["max_rss_kib"] if one else None
    verdict = "MISSING" if peak is None else "PASS" if peak < RSS_LIMIT_KIB else "FAIL"
    table.row(["`zentavo-cli render --each` (210 pictures)",
               "-" if peak is None else f"{peak / 1024:.1f} MiB", "< 16 MiB", verdict])
    table.figures.append({"name": "each_210/peak_rss_kib", "ratio": peak,
                          "target": f"< {RSS_LIMIT_KIB}", "result": verdict})


def file_sizes(table, sizes):
    """The picture of every window: the RGB file of the earlier writer (the
    minimal RGB writer's, byte for byte what render wrote before) against
    the indexed file render writes now."""
    table.section("File sizes of the guide's pictures (RGB as written before vs indexed now)",
                  ["picture", "RGB", "indexed", "indexed / RGB", "target", "result"])
    if not sizes:
        table.check("sizes", None, 1 / 3, "max", ["every window's picture", "-", "-"])
        return
    for name in sorted(sizes):
        rgb, indexed = sizes[name]["rgb"], sizes[name]["indexed"]
        ratio = indexed / rgb
        verdict = "PASS" if ratio <= 1 / 3 else "FAIL"
        table.row([name, f"{rgb} B", f"{indexed} B", f"{ratio:.3f}", "<= 0.333", verdict])
        table.figures.append({"name": f"size/{name}", "ratio": ratio, "target": "<= 1/3",
                              "result": verdict})
    rgb = sum(v["rgb"] for v in sizes.values())
    indexed = sum(v["indexed"] for v in sizes.values())
    table.row(["all", f"{rgb} B", f"{indexed} B", f"{indexed / rgb:.3f}", "-", "-"])


def start_up(table, window, web):
    table.section("Start-up (median of interleaved runs)",
                  ["figure", "time", "against", "ratio", "target", "result"])
    app, floor = window.get("zentavo"), window.get("minimal_window")
    if app and floor:
        table.check("window/first_frame", app["median_ms"] / floor["median_ms"], 1.5, "max",
                    ["Real window under Xvfb, exec to first frame presented, vs a minimal SDL2 "
                     "window", f"{app['median_ms']:.1f} ms", f"{floor['median_ms']:.1f} ms"])
    else:
        table.check("window/first_frame", None, 1.5, "max", ["Real window start-up", "-", "-"])
    on_bus = window.get("zentavo_on_bus")
    if app and on_bus:
        table.check("window/first_frame_on_bus", on_bus["median_ms"] / app["median_ms"], 1.1, "max",
                    ["Real window with the accessibility bus up vs without a session bus",
                     f"{on_bus['median_ms']:.1f} ms", f"{app['median_ms']:.1f} ms"])
    else:
        table.check("window/first_frame_on_bus", None, 1.1, "max",
                    ["Real window start-up on the accessibility bus", "-", "-"])
    sites = {s["name"]: s for s in web.get("sites", [])}
    page, empty = sites.get("zentavo"), sites.get("minimal_page")
    if page and empty:
        table.check("web/first_frame", page["median_ms"] / empty["median_ms"], 1.5, "max",
                    ["Browser, page load to first frame, vs a page with an empty WebAssembly "
                     "module", f"{page['median_ms']:.1f} ms", f"{empty['median_ms']:.1f} ms"])
        kib = page["wasm_gzip_bytes"] / 1024
        verdict = "PASS" if kib <= 100 else "FAIL"
        table.row(["`zentavo.wasm` gzipped (-9)", f"{kib:.1f} KiB", "-", "-", "<= 100 KiB",
                   verdict])
        table.figures.append({"name": "web/wasm_gzip_bytes", "ratio": page["wasm_gzip_bytes"],
                              "target": "<= 102400", "result": verdict})
        if "all_wasm_gzip_bytes" in page:
            table.row(["Every `.wasm` of the page gzipped (-9), the CSV check's worker too",
                       f"{page['all_wasm_gzip_bytes'] / 1024:.1f} KiB", "-", "-", "-", "-"])
    else:
        table.check("web/first_frame", None, 1.5, "max", ["Browser start-up", "-", "-"])
        table.row(["`zentavo.wasm` gzipped", "-", "-", "-", "<= 100 KiB", "MISSING"])
        table.figures.append({"name": "web/wasm_gzip_bytes", "ratio": None,
                              "target": "<= 102400", "result": "MISSING"})


def load_json(path):
    if not path:
        return {}
    with open(path) as f:
        return json.load(f)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--inprocess", required=True)
    p.add_argument("--start")
    p.add_argument("--peer")
    p.add_argument("--gnuplot")
    p.add_argument("--list")
    p.add_argument("--sizes")
    p.add_argument("--window")
    p.add_argument("--web")
    p.add_argument("--nproc", required=True, type=int)
    p.add_argument("--out", required=True)
    args = p.parse_args()

    context, runs = load_benchmarks(args.inprocess)
    table = Table()
    reps = next((r.get("repetitions") for r in runs.values() if r.get("repetitions")), "?")
    load = ", ".join(f"{x:.1f}" for x in context.get("load_avg", [])) or "?"
    table.rows.append(f"Machine: {args.nproc} cores (nproc), {context.get('mhz_per_cpu', '?')} MHz, "
                      f"load average {load} at the start; in-process figures are medians of "
                      f"{reps} repetitions of CPU time.")
    in_process(table, runs)
    processes(table, load_processes(args.start), load_processes(args.peer),
              load_processes(args.gnuplot), load_processes(args.list))
    file_sizes(table, load_json(args.sizes))
    start_up(table, load_processes(args.window), load_json(args.web))
    print("\n".join(table.rows))

    verdicts = [f["result"] for f in table.figures]
    missed = [f["name"] for f in table.figures if f["result"] != "PASS"]
    print(f"\n{verdicts.count('PASS')} of {len(verdicts)} targets met.")
    if missed:
        print("Not met: " + ", ".join(missed))
        print("(one run's medians: a miss by a small margin may be noise; run again to tell)")
    with open(args.out, "w") as f:
        json.dump({"nproc": args.nproc, "context": context, "figures": table.figures,
                   "benchmarks": runs}, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    sys.exit(main())
