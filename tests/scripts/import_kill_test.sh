#!/usr/bin/env bash
# An import of many draws is all or nothing: imports of tens of thousands of
# rows killed (SIGKILL) at random moments, over a journal that holds entered
# draws already, leave every time either all of their draws held or none,
# the entered draws kept as they were, and no skipped line.
set -u
build=$1
cli=$build/src/app/zentavo-cli
source "$(dirname "$0")/private_home.sh"
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

# Two draws entered before, kept in a journal of their own.
printf 'date,n1,n2,n3,n4,n5,n6\n1997-03-01,1,2,3,4,5,6\n1997-03-05,7,8,9,10,11,12\n' >"$work/two.csv"
"$cli" import csv "$work/two.csv" >/dev/null || fail "the first import ended with $?"
cp "$journal" "$work/base.journal"
first=1382

rows=30000
# The rows take their dates from the program's own schedule.
"$cli" report dates --from $first --to $((first + rows - 1)) >"$work/dates.json" ||
  fail "report dates ended with $?"
python3 - "$work/dates.json" "$work/rows.csv" <<'PY'
import json, random, sys
dates = json.load(open(sys.argv[1]))["dates"]
rng = random.Random(17)
with open(sys.argv[2], "w", newline="") as out:
    out.write("date,n1,n2,n3,n4,n5,n6\r\n")
    for d in dates:
        numbers = rng.sample(range(1, 43), 6)
        out.write("%04d-%02d-%02d,%s\r\n" % (d["year"], d["month"], d["day"], ",".join(map(str, numbers))))
PY

held() { "$cli" report history 2>/dev/null | python3 -c "import json,sys; print(json.load(sys.stdin)['draw_count'])"; }

# One import to its end tells how long one takes.
start=$(date +%s%N)
"$cli" import csv "$work/rows.csv" >/dev/null || fail "the import ended with $?"
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$(held)" -eq $((first + rows)) ] || fail "the finished import holds $(held) draws"

# Kill imports at moments spread over one and a half times that, each
# beginning again from the two entered draws.
RANDOM=17
all=0
none=0
for run in $(seq 40); do
  cp "$work/base.journal" "$journal"
  "$cli" import csv "$work/rows.csv" >/dev/null 2>&1 &
  pid=$!
  delay=$(( RANDOM % (took * 3 / 2 + 1) ))
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  count=$(held)
  case "$count" in
    "$first") none=$((none + 1)) ;;
    $((first + rows))) all=$((all + 1)) ;;
    *) fail "run $run, killed after ${delay} ms: $count draws held, neither $first nor $((first + rows))" ;;
  esac
  cmp -s -n "$(stat -c %s "$work/base.journal")" "$work/base.journal" "$journal" ||
    fail "run $run: the entered draws' records changed"
  "$cli" journal | tail -1 | grep -q " 0 skipped;" || fail "run $run: the journal lists skipped lines"
done
echo "one import of $rows rows took ${took} ms; 40 killed runs: $all wholly held, $none not at all"
