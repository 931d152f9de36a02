#!/usr/bin/env bash
# zentavo-cli journal undo and the Delete key of the data entry calendar,
# from outside: the newest entered draw goes and says which, the journal
# replays without it, a built-in draw is never removed, nothing runs beside
# another copy, and an undo killed (SIGKILL) at any moment leaves the draw
# either removed or held, never half of a record.
set -u
build=$1
cli=$build/src/app/zentavo-cli
source "$(dirname "$0")/private_home.sh"
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
command -v flock >/dev/null || { echo "flock is missing"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
held() { "$cli" report history 2>/dev/null | python3 -c "import json,sys; print(json.load(sys.stdin)['draw_count'])"; }
undo() { "$cli" journal undo >"$work/out" 2>"$work/err"; }

# No entered draw: refused, exit 2, no journal made.
undo
[ $? -eq 2 ] || fail "an undo of the built-in history ended with $?, expected 2"
grep -q "1379 (Wednesday February 26, 1997), is built in" "$work/err" || fail "no clear message: $(cat "$work/err")"
[ ! -e "$journal" ] || fail "a refused undo made a journal"

printf 'date,n1,n2,n3,n4,n5,n6\n1997-03-01,1,2,3,4,5,6\n1997-03-05,7,8,9,10,11,12\n' >"$work/two.csv"
"$cli" import csv "$work/two.csv" >/dev/null || fail "the import ended with $?"

# The newest goes first, and says which.
undo || fail "journal undo ended with $?: $(cat "$work/err")"
grep -qx "removed draw 1381 (Wednesday March 5, 1997): 7 8 9 10 11 12; 1381 draws held" "$work/out" ||
  fail "journal undo said: $(cat "$work/out")"
[ "$(held)" -eq 1381 ] || fail "after the undo $(held) draws are held"
tail -n 1 "$journal" | grep -q '^remove 1381 7 8 9 10 11 12 ' || fail "the journal ends with $(tail -n 1 "$journal")"
"$cli" journal | tail -n 1 | grep -q "3 applied, 0 skipped; 1381 draws held" || fail "the journal lists $("$cli" journal)"

# While another copy runs, nothing is removed: exit 3.
before=$(cksum <"$journal")
(
  exec 9>"$XDG_DATA_HOME/zentavo/zentavo.lock"
  flock -x -n 9 || exit 4
  undo
)
status=$?
[ "$status" -eq 3 ] || fail "journal undo with the lock held ended with $status, expected 3"
grep -q "another copy" "$work/err" || fail "no clear message: $(cat "$work/err")"
[ "$(cksum <"$journal")" = "$before" ] || fail "an undo ran beside another copy"

# The Delete key in the data entry calendar, then Remove: draw 1380 goes too.
"$cli" render --actions "button:1006 key:Delete button:2" "$work/window.png" ||
  fail "the render of the undo ended with $?"
[ "$(held)" -eq 1380 ] || fail "after the undo in the window $(held) draws are held"
tail -n 1 "$journal" | grep -q '^remove 1380 1 2 3 4 5 6 ' || fail "the journal ends with $(tail -n 1 "$journal")"

# Now only built-in draws are held: the next undo is refused and writes nothing.
before=$(cksum <"$journal")
undo
[ $? -eq 2 ] || fail "an undo of a built-in draw ended with $?, expected 2"
[ "$(cksum <"$journal")" = "$before" ] || fail "a refused undo changed the journal"

# Kill -9: many entered draws make the undo's start take a while; kills
# land at moments spread over one and a half runs. After each the draw is
# held or removed, the entered draws before it are untouched, and the next
# undo removes exactly one more.
rows=20000
"$cli" report dates --from 1380 --to $((1380 + rows - 1)) >"$work/dates.json" || fail "report dates ended with $?"
python3 - "$work/dates.json" "$work/rows.csv" <<'PY'
import json, random, sys
dates = json.load(open(sys.argv[1]))["dates"]
rng = random.Random(23)
with open(sys.argv[2], "w") as out:
    out.write("date,n1,n2,n3,n4,n5,n6\n")
    for d in dates:
        out.write("%04d-%02d-%02d,%s\n" % (d["year"], d["month"], d["day"], ",".join(map(str, rng.sample(range(1, 43), 6)))))
PY
rm -f "$journal"
"$cli" import csv "$work/rows.csv" >/dev/null || fail "the import of $rows rows ended with $?"
cp "$journal" "$work/base.journal"
start=$(date +%s%N)
undo || fail "the timed undo ended with $?"
took=$(( ($(date +%s%N) - start) / 1000000 ))
full=$((1380 + rows))
RANDOM=23
removed=0
kept=0
for run in $(seq 30); do
  cp "$work/base.journal" "$journal"
  "$cli" journal undo >/dev/null 2>&1 &
  pid=$!
  delay=$(( RANDOM % (took * 3 / 2 + 1) ))
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  count=$(held)
  case "$count" in
    "$full") kept=$((kept + 1)) ;;
    $((full - 1))) removed=$((removed + 1)) ;;
    *) fail "run $run, killed after ${delay} ms: $count draws held, neither $full nor $((full - 1))" ;;
  esac
  cmp -s -n "$(stat -c %s "$work/base.journal")" "$work/base.journal" "$journal" ||
    fail "run $run: the records before the undo changed"
  undo || fail "run $run: the next undo ended with $?: $(cat "$work/err")"
  [ "$(held)" -eq $((count - 1)) ] || fail "run $run: the next undo left $(held) draws, not $((count - 1))"
  "$cli" journal | tail -n 1 | grep -q " 0 skipped;" || fail "run $run: the journal lists skipped lines"
done
echo "one undo over $rows entered draws took ${took} ms; 30 killed: $removed removed, $kept held"
