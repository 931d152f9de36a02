#!/usr/bin/env bash
# Draw dates past February 2100, which has 28 days: a journal grows the
# history to draw 12139 (April 7, 2100); export csv, report dates and import
# csv must all agree with the real calendar, as Python's datetime keeps it.
set -u
build=$1
cli=$build/src/app/zentavo-cli
source "$(dirname "$0")/private_home.sh"
mkdir -p "$XDG_DATA_HOME/zentavo"
chmod 700 "$XDG_DATA_HOME/zentavo"
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }

fail() { echo "$*"; exit 1; }

# The real date of a draw, stepped along the schedule from its first draw:
# weekly on Saturdays to index 62, then Wednesdays and Saturdays.
cat >"$work/real_dates.py" <<'PY'
import datetime
def real_dates(last):
    day = datetime.date(1983, 5, 7)
    dates = [day]
    for index in range(1, last + 1):
        step = 7 if index <= 62 else 3 if day.weekday() == 2 else 4
        day += datetime.timedelta(days=step)
        dates.append(day)
    return dates
PY

python3 - "$journal" <<'PY'
import random, sys, zlib
rng = random.Random(2100)
with open(sys.argv[1], "w") as f:
    f.write("zentavo-journal 1\n")
    for index in range(1380, 12140):
        body = "append %d %s" % (index, " ".join(map(str, sorted(rng.sample(range(1, 43), 6)))))
        f.write("%s %08x\n" % (body, zlib.crc32(body.encode())))
PY
chmod 600 "$journal"

"$cli" export csv >"$work/export.csv" 2>"$work/err" || fail "export ended with $?: $(cat "$work/err")"
"$cli" report dates --from 12100 --to 12140 >"$work/dates.json" 2>"$work/err" ||
  fail "report dates ended with $?: $(cat "$work/err")"
python3 - "$work" <<'PY' || exit 1
import csv, json, sys
sys.path.insert(0, sys.argv[1])
from real_dates import real_dates
work = sys.argv[1]
dates = real_dates(12140)
errors = []
rows = list(csv.reader(open(f"{work}/export.csv", newline="")))[1:]
if len(rows) != 12140:
    errors.append(f"the export holds {len(rows)} draws, not 12140")
for row in rows:
    index = int(row[0])
    real = dates[index]
    if row[1:3] != [real.isoformat(), real.strftime("%A")]:
        errors.append(f"export: draw {index} is {row[1]} {row[2]}, really {real} {real:%A}")
for d in json.load(open(f"{work}/dates.json"))["dates"]:
    real = dates[d["index"]]
    text = f"{real:%A} {real:%B} {real.day:2d}, {real.year}"
    if d["DrawDateText"] != text:
        errors.append(f"report dates: draw {d['index']} is '{d['DrawDateText']}', really '{text}'")
for e in errors[:10]:
    print(e)
sys.exit(1 if errors else 0)
PY

# The export read back holds nothing new, and every row passes its checks.
before=$(cksum <"$journal")
"$cli" import csv "$work/export.csv" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "import of the export itself ended with $status, expected 0"
grep -q "nothing to add" "$work/out" "$work/err" || fail "the export was not read back as held: $(cat "$work/err")"
[ "$(grep -c '^line ' "$work/err")" -eq 0 ] || fail "rows of the export were refused: $(head -3 "$work/err")"
[ "$(cksum <"$journal")" = "$before" ] || fail "an import with nothing to add wrote the journal"

# The next draw on its real date is added.
printf 'date,n1,n2,n3,n4,n5,n6\r\n2100-04-10,4,8,15,16,23,42\r\n' >"$work/next.csv"
"$cli" import csv "$work/next.csv" >/dev/null 2>"$work/err" ||
  fail "the draw of Saturday April 10, 2100 was refused: $(cat "$work/err")"
tail -n 1 "$journal" | grep -q '^append 12140 4 8 15 16 23 42 ' || fail "draw 12140 is not in the journal"
echo "dates past 2100 follow the real calendar"
