"""The figures of zentavo-cli report for a fixed list of requests, against
the values recorded in report_golden.jsonl.gz before the code last moved.

  report_golden.py CLI GOLDEN          compare (exit 1 on any difference)
  report_golden.py CLI GOLDEN --write  record the current program's values

JSON is compared as parsed values in their order, so a change of spacing
passes and a change of any integer, text, key or key order fails, as does an
integer turned real; reals agree within a few units in the last place, the
most that another compiler or libm moves a result computed the same way.
Text reports are compared byte for byte. A report the program offers, or a
report's statistics, that the list asks for in no request fails before
anything is compared: a new report needs its values."""
import gzip
import json
import math
import os
import re
import subprocess
import sys
import tempfile

NUMBERS = range(1, 43)
DRAWS = [0, 1, 2, 100, 207, 208, 209, 500, 739, 740, 741, 1000, 1171, 1172, 1378, 1379]
TREND_NUMBERS = [1, 7, 13, 36, 37, 42]


def Requests():
    yield ["history"]
    for first, last in [(0, 1380), (1375, 1400), (32700, 32767), (5, 3)]:
        yield ["dates", "--from", str(first), "--to", str(last)]
    for p in range(1, 6):
        yield ["frequency", "--period", str(p)]
    for n in NUMBERS:
        yield ["regression", "--number", str(n)]
        for p in range(1, 6):
            yield ["conjunction", "--number", str(n), "--period", str(p)]
        for p in range(1, 7):
            yield ["skipping", "--number", str(n), "--period", str(p)]
    yield ["overdue"]
    yield ["patterns"]
    for i in DRAWS:
        yield ["frequency-chart", "--draw", str(i)]
        for n in TREND_NUMBERS:
            yield ["trend", "--draw", str(i), "--number", str(n)]
    # The statistics, in both forms, for a spread of every selection.
    stats = [["overdue"]]
    stats += [["frequency", "--period", str(p)] for p in range(1, 6)]
    stats += [["frequency-chart", "--draw", str(i)] for i in DRAWS]
    for n in [1, 7, 22, 42]:
        stats.append(["regression", "--number", str(n)])
        stats += [["conjunction", "--number", str(n), "--period", str(p)] for p in range(1, 6)]
        stats += [["skipping", "--number", str(n), "--period", str(p)] for p in range(1, 7)]
    for request in stats:
        yield request + ["--stats"]
        yield request + ["--stats", "--format", "json"]
        yield request + ["--stats", "--format", "text"]


# How far apart two reals may be, in units in the last place of the larger.
ULPS = 16


def Same(recorded, now):
    if type(recorded) is not type(now):
        return False
    if isinstance(recorded, float):
        if math.isnan(recorded) or math.isinf(recorded):
            return repr(recorded) == repr(now)
        return abs(recorded - now) <= ULPS * math.ulp(max(abs(recorded), abs(now)))
    if isinstance(recorded, dict):
        return (list(recorded) == list(now) and
                all(Same(recorded[key], now[key]) for key in recorded))
    if isinstance(recorded, list):
        return len(recorded) == len(now) and all(map(Same, recorded, now))
    return recorded == now


def Run(cli, request, env):
    done = subprocess.run([cli, "report"] + request, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        return {"exit": done.returncode, "stderr": done.stderr}
    if "text" in request:
        return {"text": done.stdout}
    return {"json": json.loads(done.stdout)}


def Offered(cli, env):
    """The reports the program names, and those of them with statistics,
    from its own messages."""
    asked = subprocess.run([cli, "report"], env=env, capture_output=True, text=True).stderr
    reports = re.search(r"say which report \(([^)]*)\)", asked).group(1).split(", ")
    misuse = subprocess.run([cli, "report", "history", "--stats"], env=env, capture_output=True,
                            text=True).stderr
    with_stats = re.search(r"--stats is for (.*); ", misuse)
    return reports, re.split(r", | and ", with_stats.group(1)) if with_stats else []


def Uncovered(cli, env):
    reports, with_stats = Offered(cli, env)
    requests = list(Requests())
    gaps = [f"report {r}: no request" for r in reports if not any(q[0] == r for q in requests)]
    for r in with_stats:
        for form in (["--stats"], ["--stats", "--format", "json"], ["--stats", "--format", "text"]):
            if not any(q[0] == r and q[-len(form):] == form and "--format" not in q[:-len(form)]
                       for q in requests):
                gaps.append(f"report {r} {' '.join(form)}: no request")
    return gaps


def main():
    cli, golden = sys.argv[1], sys.argv[2]
    write = sys.argv[3:] == ["--write"]
    with tempfile.TemporaryDirectory() as home:
        # No journal: the built-in history alone.
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"))
        gaps = Uncovered(cli, env)
        for gap in gaps:
            print(f"{gap} in report_golden.py, so its values are never checked")
        if gaps:
            return 1
        results = [{"request": r, "result": Run(cli, r, env)} for r in Requests()]
    if write:
        with gzip.open(golden, "wt") as out:
            for line in results:
                out.write(json.dumps(line) + "\n")
        print(f"{len(results)} reports recorded")
        return 0
    with gzip.open(golden, "rt") as recorded_file:
        recorded = [json.loads(line) for line in recorded_file]
    expected = {json.dumps(r["request"]): r["result"] for r in recorded}
    differ = 0
    for line in results:
        key = json.dumps(line["request"])
        if key not in expected:
            print(f"report {' '.join(line['request'])}: not recorded")
            differ += 1
        elif not Same(expected[key], line["result"]):
            print(f"report {' '.join(line['request'])}: differs from the recorded values")
            differ += 1
    if len(recorded) != len(results):
        print(f"{len(recorded)} reports recorded, {len(results)} asked")
        differ += 1
    if differ:
        return 1
    print(f"{len(results)} reports match the recorded values")
    return 0


if __name__ == "__main__":
    sys.exit(main())
