#!/usr/bin/env bash
# A journal never grows past the size a start reads: a save or an import
# that would take it there is refused and says why, and the draws saved
# before it still replay. A save that brings it to the bound exactly is
# confirmed and replays.
set -u
build=$1
cli=$build/src/app/zentavo-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data HOME=$work/home
journal=$XDG_DATA_HOME/zentavo/draws.journal
bound=$(( 16 * 1024 * 1024 ))
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

held() { "$cli" report history 2>/dev/null | python3 -c "import json,sys; print(json.load(sys.stdin)['draw_count'])"; }
cell() { local n=$1; echo "clientclick:$(( 41 * ((n - 1) / 7) + 79 )),$(( 39 * ((n - 1) % 7) + 158 ))"; }
save="button:1006 button:1022 button:1020 $(cell 3) $(cell 9) $(cell 17) $(cell 22) $(cell 30) $(cell 41) button:1000"
record_bytes=$(printf 'append 1381 3 9 17 22 30 41 00000000\n' | wc -c)

# One entered draw, then one skipped line that leaves room below the bound
# for exactly one more record, less the given bytes.
journal_with_room_less() {
  local short=$1
  rm -rf "$XDG_DATA_HOME"
  "$cli" render --actions "$save" "$work/first.png" || fail "the first save ended with $?"
  python3 -c "
import sys
path, room = sys.argv[1], int(sys.argv[2])
size = len(open(path, 'rb').read())
with open(path, 'ab') as f:
    f.write(b'#' * (room - size - 1) + b'\n')" "$journal" $(( bound - record_bytes + short ))
  [ "$(held)" -eq 1381 ] || fail "the padded journal holds $(held) draws, expected 1381"
}

journal_with_room_less 0
"$cli" render --actions "$save" "$work/fits.png" 2>"$work/err" || fail "a save that fits ended with $?: $(cat "$work/err")"
[ "$(stat -c %s "$journal")" -eq "$bound" ] || fail "the journal is $(stat -c %s "$journal") bytes, expected $bound"
[ "$(held)" -eq 1382 ] || fail "a save up to the bound: $(held) draws held, expected 1382"
echo "a save that fills the journal to $bound bytes is confirmed and replays"

journal_with_room_less 1
before=$(cksum <"$journal")
"$cli" render --actions "$save" "$work/past.png" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "a save past the bound ended with $status, expected 1"
grep -q "past the 16 MiB that a start reads" "$work/err" || fail "no clear message: $(cat "$work/err")"
[ "$(cksum <"$journal")" = "$before" ] || fail "a save past the bound wrote to the journal"
[ "$(held)" -eq 1381 ] || fail "after a refused save: $(held) draws held, expected 1381"
echo "a save one byte past the bound: $(grep -o 'the journal would grow.*' "$work/err" | head -n 1)"

# Two-digit numbers: a longer record than the save's, which did not fit.
printf 'date,n1,n2,n3,n4,n5,n6\n1997-03-05,10,20,30,31,32,42\n' >"$work/one.csv"
"$cli" import csv "$work/one.csv" >/dev/null 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "an import past the bound ended with $status, expected 1"
grep -q "past the 16 MiB that a start reads; nothing was imported" "$work/err" || fail "no clear message: $(cat "$work/err")"
[ "$(cksum <"$journal")" = "$before" ] || fail "an import past the bound changed the journal"
[ "$(held)" -eq 1381 ] || fail "after a refused import: $(held) draws held, expected 1381"
echo "an import past the bound is refused; the journal is unchanged"
