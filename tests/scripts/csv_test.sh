#!/usr/bin/env bash
# zentavo-cli export csv and import csv, from outside: the same rows again
# are refused, two rows added to an export show in every analysis, every
# fault is named by its line and writes nothing, and no import runs while
# another copy holds the lock.
set -u
build=$1
cli=$build/src/app/zentavo-cli
source "$(dirname "$0")/private_home.sh"
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
command -v flock >/dev/null || { echo "flock is missing"; exit 77; }

fail() { echo "$*"; exit 1; }

"$cli" export csv >"$work/export.csv" || fail "export ended with $?"
head -n 1 "$work/export.csv" | cmp -s - <(printf 'index,date,weekday,n1,n2,n3,n4,n5,n6\r\n') ||
  fail "the first line is not the header with its CRLF"
[ "$(wc -l <"$work/export.csv")" -eq 1381 ] || fail "the export does not hold 1380 draws"

# The same rows again: all held already, which a script may run safely.
"$cli" import csv "$work/export.csv" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "import of the export itself ended with $status, expected 0: $(cat "$work/err")"
grep -q "nothing to add" "$work/out" || fail "no clear message: $(cat "$work/out")"
[ ! -e "$journal" ] || fail "an import with nothing to add wrote the journal"

# What is not a CSV file of draws is named for what it is, and nothing is
# read past a bound: a directory, a pipe, an endless device, a huge file.
mkfifo "$work/fifo"
truncate -s 17M "$work/huge.csv"
while IFS='|' read -r file message; do
  timeout 20 "$cli" import csv "$file" >/dev/null 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "import of $file ended with $status, expected 2"
  grep -qF "$message" "$work/err" || fail "import of $file: no message '$message' in: $(cat "$work/err")"
  grep -q "nothing was imported" "$work/err" || fail "import of $file: not told that nothing was imported"
done <<CASES
$work|it is a directory, not a regular file
$work/fifo|it is a pipe (FIFO), not a regular file
/dev/zero|it is a device, not a regular file
$work/huge.csv|it is larger than 16 MiB
$work/missing.csv|no such file
CASES
[ ! -e "$journal" ] || fail "a refused file wrote the journal"

report() { "$cli" report "$@" 2>/dev/null; }
report frequency-chart --draw 1379 >"$work/chart_before.json" || fail "report failed"

# Two new draws added to the export, the second with its numbers unsorted,
# saved as a spreadsheet saves "CSV UTF-8": behind a byte order mark.
{ printf '\xef\xbb\xbf'; cat "$work/export.csv"; } >"$work/added.csv"
printf '1380,1997-03-01,Saturday,3,9,17,22,30,41\r\n1381,1997-03-05,Wednesday,40,2,11,29,5,36\r\n' >>"$work/added.csv"
"$cli" import csv "$work/added.csv" >"$work/out" 2>"$work/err" || fail "import ended with $?: $(cat "$work/err")"
[ "$(grep -c '^append ' "$journal")" -eq 2 ] || fail "the journal does not hold the two draws"

for r in "history" "frequency --period 5" "frequency --period 5 --stats" "regression --number 9" \
         "conjunction --number 30 --period 5" "overdue --stats" "frequency-chart --draw 1381" \
         "trend --draw 1380 --number 41" "skipping --number 36 --period 5" \
         "skipping --number 17 --period 6 --stats" "patterns"; do
  name=$(echo "$r" | tr ' ' '_')
  report $r >"$work/$name.json" || fail "report $r failed"
done
python3 - "$work" <<'PY' || exit 1
import json, sys
work = sys.argv[1]
def load(name): return json.load(open(f"{work}/{name}.json"))
new = [[3, 9, 17, 22, 30, 41], [2, 5, 11, 29, 36, 40]]
errors = []
def check(ok, what):
    if not ok: errors.append(what)

history = load("history")
draws = [d["numbers"] for d in history["draws"]]
check(history["draw_count"] == 1382 and draws[-2:] == new, "history: the two draws are not the newest")
check(history["draws"][-1]["date"].startswith("Wednesday March  5, 1997"), "history: the date of draw 1381")
last12 = draws[-12:]
counts = [sum(n in d for d in last12) for n in range(1, 43)]
check(load("frequency_--period_5")["counts"] == counts, "frequency: counts of the last 12 draws")
check(load("frequency_--period_5_--stats")["stats"]["counts"] == counts, "frequency stats: counts")
reg = load("regression_--number_9")["periods"][4]
check(round(reg["my"] * 12) == sum(9 in d for d in last12), "regression: frequency of 9 in 6 weeks")
conj = load("conjunction_--number_30_--period_5")
check(conj["drawn"] == sum(30 in d for d in last12), "conjunction: draws holding 30")
check(conj["counts"][40] == sum(30 in d and 41 in d for d in last12), "conjunction: 30 beside 41")
over = load("overdue_--stats")["stats"]
for n in range(1, 43):
    gap = 0 if n in new[1] else 1 if n in new[0] else None
    if gap is not None: check(over["gaps"][n - 1] == gap, f"overdue: gap of {n}")
before = json.load(open(f"{work}/chart_before.json"))["counts"]
chart = load("frequency-chart_--draw_1381")["counts"]
check(chart == [before[n - 1] + sum(n in d for d in new) for n in range(1, 43)], "frequency chart")
trend = load("trend_--draw_1380_--number_41")
check(trend["span"] == 2 and trend["points"][1][1] < trend["points"][0][1], "trend: 41 drawn in 1380")
skip = load("skipping_--number_36_--period_5")
check(skip["open_gap"] is None, "skipping: 36 drawn in the newest draw")
skip_stats = load("skipping_--number_17_--period_6_--stats")["stats"]
check(skip_stats["open_gap"] == 1, "skipping stats: 17 drawn one draw ago")
check(load("patterns")["columns"][-2:] == new, "patterns: the newest columns")
for e in errors: print(e)
sys.exit(1 if errors else 0)
PY

# Every fault names its line, and nothing is written.
before=$(cksum <"$journal")
next=$'1382,1997-03-08,Saturday'
faulty() {  # name, rows after the header, expected message
  printf 'index,date,weekday,n1,n2,n3,n4,n5,n6\r\n%b' "$2" >"$work/$1.csv"
  "$cli" import csv "$work/$1.csv" 2>"$work/err"
  local status=$?
  [ "$status" -eq 2 ] || fail "$1: import ended with $status, expected 2"
  grep -qF "$3" "$work/err" || fail "$1: no message '$3' in: $(cat "$work/err")"
  grep -q "nothing was imported" "$work/err" || fail "$1: not told that nothing was imported"
  [ "$(cksum <"$journal")" = "$before" ] || fail "$1: the journal changed"
}
faulty skipped $'1383,1997-03-12,Wednesday,1,2,3,4,5,6\r\n' \
  "line 2: the draws must go on from those held: the first row must be a held draw or the next draw to add, draw 1382 of 1997-03-08 (Saturday)"
faulty bad_month "$next,1,2,3,4,5,6"$'\r\n1383,1997-13-12,Wednesday,1,2,3,4,5,6\r\n' \
  "line 3: '1997-13-12' is not a date in the form YYYY-MM-DD"
faulty bad_date "$next,1,2,3,4,5,6"$'\r\n1383,12/03/1997,Wednesday,1,2,3,4,5,6\r\n' \
  "line 3: '12/03/1997' is not a date in the form YYYY-MM-DD"
faulty order "$next,1,2,3,4,5,6"$'\r\n1384,1997-03-15,Saturday,1,2,3,4,5,6\r\n' \
  "line 3: the date is out of order: this row should be draw 1383 of 1997-03-12 (Wednesday)"
faulty repeated "$next,1,2,3,4,5,6"$'\r\n'"1383,1997-03-12,Wednesday,7,8,9,9,10,11"$'\r\n' \
  "line 3: number 9 is repeated"
faulty outside "$next,1,2,3,4,5,43"$'\r\n' "line 2: number 43 is outside 1..42"
faulty fields "$next,1,2,3,4,5"$'\r\n' "line 2: 8 fields, but the header has 9"
faulty held $'1381,1997-03-05,Wednesday,1,2,3,4,5,6\r\n' "line 2: draw 1381 of 1997-03-05 (Wednesday) is held with other numbers"
faulty nul "$next,1"'\x00zz,2,3,4,5,6'$'\r\n' "line 2: byte 0x00 at column 27 is not text (a NUL)"
faulty control "$next,1,2,3,4,5,6"'\x00\x01\x02'$'\r\n' "line 2: byte 0x00 at column 37 is not text (a NUL)"

# Thirty faulty rows: the first twenty are named, the rest counted.
{ printf 'date,n1,n2,n3,n4,n5,n6\r\n'; for i in $(seq 30); do printf 'x,1,2,3,4,5,6\r\n'; done; } >"$work/many.csv"
"$cli" import csv "$work/many.csv" 2>"$work/err"
[ $? -eq 2 ] || fail "thirty faulty rows were not refused"
[ "$(grep -c "is not a date" "$work/err")" -eq 20 ] || fail "not twenty faults named: $(cat "$work/err")"
grep -q "and 10 more faults" "$work/err" || fail "the other faults are not counted: $(cat "$work/err")"

# The rows of the last import once more: nothing to add, exit code 0.
"$cli" import csv "$work/added.csv" >"$work/out" 2>"$work/err" ||
  fail "the same import again ended with $?: $(cat "$work/err")"
grep -q "nothing to add: every row is a draw held already; 1382 draws held" "$work/out" ||
  fail "no clear message: $(cat "$work/out")"
[ "$(cksum <"$journal")" = "$before" ] || fail "an import with nothing to add changed the journal"

# While another copy runs, even a sound file is refused with exit code 3.
printf 'date,n1,n2,n3,n4,n5,n6\r\n1997-03-08,1,2,3,4,5,6\r\n' >"$work/next.csv"
(
  exec 9>"$XDG_DATA_HOME/zentavo/zentavo.lock"
  flock -x -n 9 || exit 4
  "$cli" import csv "$work/next.csv" 2>"$work/err"
)
status=$?
[ "$status" -eq 3 ] || fail "import with the lock held ended with $status, expected 3"
grep -q "another copy" "$work/err" || fail "no clear message: $(cat "$work/err")"
[ "$(cksum <"$journal")" = "$before" ] || fail "an import ran beside another copy"
"$cli" import csv "$work/next.csv" >/dev/null 2>&1 || fail "the sound file was refused once the lock was free"
[ "$(grep -c '^append ' "$journal")" -eq 3 ] || fail "the third draw was not added"

# A journal that a start refuses holds draws that no one can read: an
# export of the rest would look like a whole backup, so there is none.
mv "$journal" "$work/kept.journal"
for refused in directory link header; do
  case $refused in
    directory) mkdir "$journal" ;;
    link) ln -s "$work/kept.journal" "$journal" ;;
    header) printf 'not a journal\n' >"$journal" ;;
  esac
  "$cli" export csv >"$work/refused.csv" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "export with a refused journal ($refused) ended with $status, expected 1"
  [ ! -s "$work/refused.csv" ] || fail "export with a refused journal ($refused) wrote $(wc -l <"$work/refused.csv") lines"
  grep -q "nothing was exported" "$work/err" || fail "no clear message: $(cat "$work/err")"
  rm -rf "$journal"
done
mv "$work/kept.journal" "$journal"

# The statistics as text, and a format that does not exist.
"$cli" report frequency --period 1 --stats --format text 2>/dev/null | grep -q "Chi-square" ||
  fail "no text report"
"$cli" report frequency --period 1 --stats --format xml >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown format was accepted"
echo "csv export and import behave"
