#!/usr/bin/env bash
# zentavo-cli's fixed contract: every report prints JSON of its shape, and a
# bad subcommand, option, value or action ends with a message and exit code 2
# without writing anything.
set -u
cli=$1/src/app/zentavo-cli
source "$(dirname "$0")/private_home.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Each report with the keys other tools rely on.
while IFS='|' read -r args keys; do
  out=$($cli report $args 2>"$work/err") || { fail "report $args: exit $? $(cat "$work/err")"; continue; }
  echo "$out" | python3 -c "
import json, sys
d = json.loads(sys.stdin.read())
missing = [k for k in sys.argv[1].split() if k not in d]
by_number = [k for k in ('counts', 'scores', 'heights') if k in d and len(d[k]) != 42]
sys.exit('missing %s, wrong length %s' % (missing, by_number) if missing or by_number else 0)" "$keys" \
    || fail "report $args: shape"
done <<'CASES'
history|draw_count draws
dates --from 0 --to 3|dates
frequency --period 2|period counts minimum maximum scale step
regression --number 7|number periods
conjunction --number 7 --period 3|number period counts drawn high low scale step
overdue|scores range scale heights
frequency-chart --draw 0|draw counts high low scale step
trend --draw 779 --number 5|draw number span last span_text end_date_text points
skipping --number 42 --period 6|number period histogram open_gap
patterns|columns
regression --number=7|number periods
conjunction --number=7 --period 3|number period counts drawn high low scale step
dates --from=0 --to=3|dates
CASES

# An option's value after "=" is the same request as the value as a word.
[ "$($cli report trend --draw=779 --number=5)" = "$($cli report trend --draw 779 --number 5)" ] ||
  fail "report trend --draw=779 --number=5 differs from the spaced form"

# --help and --version answer on standard output.
while IFS='|' read -r args expected; do
  out=$($cli $args 2>"$work/err") || fail "$args: exit $?"
  [[ "$out" == *"$expected"* ]] || fail "$args printed '$out'"
  [ -s "$work/err" ] && fail "$args said '$(cat "$work/err")' on standard error"
done <<CASES
--help|usage: zentavo-cli render
--version|zentavo-cli $(sed -n 's/^project(zentavo VERSION \([0-9.]*\).*/\1/p' "$2/CMakeLists.txt")
CASES

# check: the keys of its JSON, and its table saying plainly what past
# matches are worth.
out=$("$cli" check 7 12 19 25 33 41 --from 700 --to 900 2>"$work/err") || fail "check: exit $? $(cat "$work/err")"
echo "$out" | python3 -c "
import json, sys
d = json.loads(sys.stdin.read())
ok = (d['ticket'] == [7, 12, 19, 25, 33, 41] and d['from'] == 700 and d['to'] == 900
      and len(d['matches']) == 7 and len(d['expected']) == 7 and sum(d['matches']) == d['draws']
      and all(set(h) >= {'index', 'date', 'numbers', 'matched'} for h in d['hits']))
sys.exit(0 if ok else 'shape: %s' % d)" || fail "check: shape"
"$cli" check 41 33 25 19 12 7 --format text | grep -q "Past matches do not change the next draw's chances" \
  || fail "check --format text: no word on chances"

# Bad requests: exit 2, a message, nothing written.
while read -r line; do
  [ -z "$line" ] && continue
  rm -f "$work/out.png"
  eval "set -- $line"
  "$cli" "$@" >"$work/stdout" 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "'$line' ended with $status, expected 2"
  [ -s "$work/err" ] || fail "'$line' said nothing on standard error"
  [ -e "$work/out.png" ] && fail "'$line' wrote a picture"
done <<CASES
bogus
report
report bogus
report frequency --period 6
report frequency --period x
report frequency
report regression --number 0
report regression --number 43
report conjunction --number 7 --period 0
report skipping --number 7 --period 7
report frequency-chart --draw 1380
report trend --draw -1 --number 3
report overdue --number 3
report dates --from 0
report patterns --period 1
report frequency --period 2 extra
render
render --actions "button:1000" "$work/out.png" "$work/second.png"
render --actions "wave:1" "$work/out.png"
render --actions "button:4242" "$work/out.png"
render --actions "menu:9999" "$work/out.png"
render --actions "click:640,10" "$work/out.png"
render --actions "key:Insert" "$work/out.png"
render --clock -5 "$work/out.png"
render --frobnicate "$work/out.png"
journal extra
check
check 1 2 3 4 5
check 1 2 3 4 5 6 7
check 1 2 3 4 5 5
check 1 2 3 4 5 43
check 0 2 3 4 5 6
check 1 2 3 4 5 x
check 1 2 3 4 5 6 --from 10 --to 5
check 1 2 3 4 5 6 --from 1380
check 1 2 3 4 5 6 --to -1
check 1 2 3 4 5 6 --from
check 1 2 3 4 5 6 --format xml
check 1 2 3 4 5 6 --period 1
report regression --number 7 --number 8
report regression --number=7 --number=7
report regression --num 7
report regression --number=
report regression --number
report overdue --stats=yes
report frequency --period 1 --stats --stats
report frequency -p 1
render --client --client "$work/out.png"
render --actions=wave:1 "$work/out.png"
render --clock=x "$work/out.png"
--bogus
CASES

[ "$failures" -eq 0 ] || exit 1
echo "contract holds"
