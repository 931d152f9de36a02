#!/usr/bin/env bash
# Entered draws last: saves made by one process are there for the next, in
# every analysis; and a process killed (SIGKILL) at any moment while it saves
# loses no save it confirmed and changes nothing else.
set -u
build=$1
cli=$build/src/app/zentavo-cli
source "$(dirname "$0")/private_home.sh"
fail() { echo "FAIL: $*"; exit 1; }

# Client points of the numbers 1..42 on the data entry grid.
cell() { local n=$1; echo "clientclick:$(( 41 * ((n - 1) / 7) + 79 )),$(( 39 * ((n - 1) % 7) + 158 ))"; }
entry() { local s=""; for n in "$@"; do s="$s $(cell "$n")"; done; echo "$s"; }

draw_of() { # index -> its six numbers from the history report, as "a b c d e f"
  "$cli" report history | python3 -c "
import json, sys
d = json.load(sys.stdin)['draws'][$1]['numbers']
print(' '.join(map(str, d)))"
}

# 1. Append the next draw, then correct the draw before it (row 207, the
#    former newest draw), in one run; then read both back from new processes.
append="button:1006 button:1022 button:1020 $(entry 3 9 17 22 30 41) button:1000"
correct="button:1021 button:1020 $(entry 19 20 28 29 30 36) $(entry 1 2 4 8 16 32) button:1000 button:1013"
"$cli" render --actions "$append $correct" "$work/after.png" || fail "render with saves failed"
count=$("$cli" report history | python3 -c "import json,sys; print(json.load(sys.stdin)['draw_count'])")
[ "$count" = 1381 ] || fail "draw count after the append is $count, expected 1381"
[ "$(draw_of 1380)" = "3 9 17 22 30 41" ] || fail "appended draw reads $(draw_of 1380)"
[ "$(draw_of 1379)" = "1 2 4 8 16 32" ] || fail "corrected draw 1379 reads $(draw_of 1379)"
# Every analysis reads the stored draws: the patterns' newest column is the
# appended draw, the frequency chart to the newest draw counts it.
newest=$("$cli" report patterns | python3 -c "import json,sys; print(' '.join(map(str, json.load(sys.stdin)['columns'][-1])))")
[ "$newest" = "3 9 17 22 30 41" ] || fail "patterns' newest column is $newest"
"$cli" report frequency-chart --draw 1380 >/dev/null || fail "the frequency chart does not reach the appended draw"
"$cli" journal | grep -q "2 applied, 0 skipped; 1381 draws held" || fail "journal listing: $("$cli" journal)"

# 2. Kill savers at random moments. A run that ended by itself confirmed all
#    its saves; a killed run may have made any prefix of them. Every save
#    has numbers of its own (the run in the first, the save in the second),
#    so the held draws must be, run after run, exactly each finished run's
#    saves and a prefix of each killed run's: a confirmed save missing, a
#    save of a run replayed out of its place or twice, fails.
rm -rf "$XDG_DATA_HOME"
per_run=4
runs=30
statuses=""
RANDOM=7
for run in $(seq $runs); do
  saves="button:1006"
  for k in $(seq $per_run); do
    saves="$saves button:1022 button:1020 $(entry "$run" $(( 30 + k )) 36 40 41 42) button:1000"
  done
  "$cli" render --actions "$saves" "$work/run.png" 2>/dev/null &
  pid=$!
  sleep "0.0$(( RANDOM % 10 ))$(( RANDOM % 10 ))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid"
  statuses="$statuses $?"
done
listing=$("$cli" journal)
summary=$("$cli" report history | python3 -c "
import json, sys
statuses = [int(s) for s in '$statuses'.split()]
d = json.load(sys.stdin)
draws = d['draws']
assert d['draw_count'] == len(draws)
held = [tuple(row['numbers']) for row in draws[1380:]]
at = 0
confirmed = 0
for run, status in enumerate(statuses, 1):
    made = 0
    while at < len(held) and made < $per_run and held[at] == (run, 31 + made, 36, 40, 41, 42):
        at += 1
        made += 1
    if status == 0:
        confirmed += $per_run
        assert made == $per_run, 'run %d confirmed its saves, but %d are held' % (run, made)
assert at == len(held), 'draw %d holds %s, which no save made in its place' % (1380 + at, held[at])
print('%d saves attempted, %d confirmed, %d held' % ($per_run * len(statuses), confirmed, len(held)))
") || fail "the held draws are not the confirmed saves and prefixes of the killed runs"
# Built-in draws are untouched.
[ "$(draw_of 1379)" = "19 20 28 29 30 36" ] || fail "draw 1379 changed to $(draw_of 1379)"
echo "crash runs: $summary"
echo "$listing" | tail -1
