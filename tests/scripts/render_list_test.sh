#!/usr/bin/env bash
# render --each makes the pictures of a list in one run, each as a run of
# its own would make it: from a fresh start, with the draws saved for the
# pictures before it read back from the journal. A bad list makes nothing;
# a line that fails stops the run there, the pictures before it whole, and
# nothing of any line half written.
set -u
build=$1
cli=$build/src/app/zentavo-cli
compare=$build/tests/tools/png_compare
source "$(dirname "$0")/private_home.sh"
fail() { echo "FAIL: $*"; exit 1; }
[ -x "$compare" ] || fail "png_compare is not built in $build"

# Client points of the numbers 1..42 on the data entry grid.
cell() { local n=$1; echo "clientclick:$(( 41 * ((n - 1) / 7) + 79 )),$(( 39 * ((n - 1) % 7) + 158 ))"; }
entry() { local s=""; for n in "$@"; do s="$s $(cell "$n")"; done; echo "$s"; }

# The second and fourth lines save a draw each (the next draw after the
# newest one they find); the pictures after them show those draws, as
# separate runs would.
save="button:1006 button:1022 button:1020 $(entry 3 9 17 22 30 41) button:1000"
lines=(
  "button:1001 menu:607"
  "$save"
  "button:1005"
  "$save"
  "button:1004 button:1023 button:1020"
  ""
)
mkdir -p "$work/one" "$work/each"
: >"$work/list"
for i in "${!lines[@]}"; do
  printf '%s\t%s\n' "${lines[$i]}" "$work/each/$i.png" >>"$work/list"
done
printf '\n' >>"$work/list"  # an empty line is passed over

# Separate runs, one picture each, over a journal of their own.
for i in "${!lines[@]}"; do
  "$cli" render --clock 4321000 --actions "${lines[$i]}" "$work/one/$i.png" ||
    fail "separate run $i failed"
done
separate_journal=$(cat "$journal")
rm -rf "$XDG_DATA_HOME"

"$cli" render --clock 4321000 --each "$work/list" || fail "render --each failed"
for i in "${!lines[@]}"; do
  out=$("$compare" "$work/one/$i.png" "$work/each/$i.png") ||
    fail "picture $i (${lines[$i]}) differs from its separate run: $out"
done
[ "$(cat "$journal")" = "$separate_journal" ] || fail "the journal differs from the separate runs'"
"$cli" journal | grep -q "2 applied, 0 skipped; 1382 draws held" || fail "journal: $("$cli" journal)"

# A bad line anywhere: nothing is made, nothing saved, the message names it.
rm -rf "$XDG_DATA_HOME" "$work/each"
mkdir -p "$work/each"
printf '%s\t%s\n' "$save" "$work/each/a.png" "button:1000" "$work/each/b.png" >"$work/bad"
printf 'button:1000 frobnicate\t%s\n' "$work/each/c.png" >>"$work/bad"
"$cli" render --each "$work/bad" 2>"$work/err"
status=$?
[ "$status" = 2 ] || fail "a bad word in a list exits $status, expected 2"
grep -q "$work/bad line 3: " "$work/err" || fail "the message does not name line 3: $(cat "$work/err")"
[ -z "$(ls "$work/each")" ] || fail "a bad list wrote $(ls "$work/each")"
[ ! -e "$journal" ] || fail "a bad list saved a draw"
printf 'button:1000\n' >"$work/notab"
"$cli" render --each "$work/notab" 2>"$work/err"
[ $? = 2 ] && grep -q "line 1: give the actions, one tab" "$work/err" ||
  fail "a line without its tab: $(cat "$work/err")"

# A line that cannot be carried out (the frequency window has no button
# 1000): the picture before it is whole, that line and the later ones are
# not written, a file already at a later line's place is as it was.
echo "kept" >"$work/each/c.png"
printf '%s\t%s\n' "button:1000" "$work/each/a.png" "button:1000 button:1000" "$work/each/b.png" \
  "button:1003" "$work/each/c.png" >"$work/fails"
"$cli" render --each "$work/fails" 2>"$work/err"
status=$?
[ "$status" = 2 ] || fail "a failing line exits $status, expected 2"
grep -q "$work/fails line 2: " "$work/err" || fail "the message does not name line 2: $(cat "$work/err")"
"$cli" render --actions "button:1000" "$work/a.png" || fail "separate run of line 1 failed"
"$compare" "$work/a.png" "$work/each/a.png" >/dev/null || fail "line 1's picture is not whole"
[ ! -e "$work/each/b.png" ] || fail "the failing line wrote its picture"
[ "$(cat "$work/each/c.png")" = kept ] || fail "a later line's file was touched"
[ -z "$(find "$work/each" -name '*.png.*')" ] || fail "a temporary was left: $(ls "$work/each")"

# A picture that cannot be written (its folder is missing): exit code 1,
# the line named, the picture before it whole; the one after it, made while
# that write was under way, is whole or as it was, never half written.
rm -f "$work/each"/*
echo "kept" >"$work/each/c.png"
printf '%s\t%s\n' "button:1000" "$work/each/a.png" "button:1003" "$work/no/such/folder/b.png" \
  "button:1009" "$work/each/c.png" >"$work/unwritable"
"$cli" render --clock 4321000 --each "$work/unwritable" 2>"$work/err"
status=$?
[ "$status" = 1 ] || fail "an unwritable picture exits $status, expected 1"
grep -q "$work/unwritable line 2: .*the picture was not written" "$work/err" ||
  fail "the message does not name line 2: $(cat "$work/err")"
"$compare" "$work/a.png" "$work/each/a.png" >/dev/null || fail "line 1's picture is not whole"
if [ "$(cat "$work/each/c.png")" != kept ]; then
  "$cli" render --clock 4321000 --actions "button:1009" "$work/c.png"
  "$compare" "$work/c.png" "$work/each/c.png" >/dev/null 2>&1 ||
    fail "line 3's file is neither as it was nor a whole picture"
fi
[ -z "$(find "$work/each" -name '.*')" ] || fail "a temporary was left: $(ls -a "$work/each")"

# Pictures written side by side each get the mode a run of its own gives
# them under the user's umask (the writer reads the umask by setting it).
mkdir -p "$work/modes"
: >"$work/many"
for i in $(seq 60); do printf '\t%s\n' "$work/modes/$i.png" >>"$work/many"; done
(umask 027 && "$cli" render --each "$work/many") || fail "a list of 60 main windows failed"
modes=$(stat -c %a "$work"/modes/*.png | sort | uniq -c | tr -s ' ')
[ "$modes" = " 60 640" ] || fail "under umask 027 the pictures have modes$modes"

# --each takes its actions and files from the list alone.
"$cli" render --each "$work/list" --actions "button:1000" 2>/dev/null
[ $? = 2 ] || fail "--each with --actions is not refused"
"$cli" render --each "$work/list" "$work/x.png" 2>/dev/null
[ $? = 2 ] || fail "--each with an output file is not refused"
"$cli" render --each "$work/missing" 2>"$work/err"
[ $? = 2 ] && grep -q "$work/missing" "$work/err" || fail "a missing list: $(cat "$work/err")"
echo "render --each: pictures as separate runs make them; bad lists and failing lines stop cleanly"
