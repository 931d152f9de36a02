#!/usr/bin/env bash
# zentavo-cli render never writes its picture over the journal, the lock or
# the raise socket's place, by whatever path they are named, and its exit
# code tells what happened to the saves it made: a bad action anywhere in
# the list stops it before any save (exit 2), a save that fails ends it with
# exit 1 and says why on standard error.
set -u
build=$1
cli=$build/src/app/zentavo-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No XDG_RUNTIME_DIR: the lock lives beside the journal.
unset XDG_RUNTIME_DIR
export XDG_DATA_HOME=$work/data HOME=$work/home
mkdir -p "$HOME"
dir=$XDG_DATA_HOME/zentavo
journal=$dir/draws.journal
lock=$dir/zentavo.lock
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

held() { "$cli" report history 2>/dev/null | python3 -c "import json,sys; print(json.load(sys.stdin)['draw_count'])"; }
cell() { local n=$1; echo "clientclick:$(( 41 * ((n - 1) / 7) + 79 )),$(( 39 * ((n - 1) % 7) + 158 ))"; }
entry() { local s=""; for n in "$@"; do s="$s $(cell "$n")"; done; echo "$s"; }
save="button:1006 button:1022 button:1020 $(entry 3 9 17 22 30 41) button:1000"

# A render that saves, into the journal's own path before there is a
# journal: refused before the save.
"$cli" render --actions "$save" "$journal" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "render into the journal's path ended with $status, expected 2"
grep -q "is the program's own file" "$work/err" || fail "no clear message: $(cat "$work/err")"
[ -e "$journal" ] && fail "a refused render saved a draw"

# A link to where the first save makes the journal: refused before the save.
ln -s "$journal" "$work/future.png"
"$cli" render --actions "$save" "$work/future.png" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "render into a link to the journal's path ended with $status, expected 2"
grep -q "leads to no file" "$work/err" || fail "no clear message: $(cat "$work/err")"
[ -e "$journal" ] && fail "a render into a link to the journal's path saved a draw"
rm "$work/future.png"

# Two entered draws, then every name of the journal and of the lock.
printf 'date,n1,n2,n3,n4,n5,n6\n1997-03-01,1,2,3,4,5,6\n1997-03-05,7,8,9,10,11,12\n' >"$work/two.csv"
"$cli" import csv "$work/two.csv" >/dev/null || fail "the import ended with $?"
[ -e "$lock" ] || fail "no lock file at $lock"
before=$(cksum <"$journal")
ln -s "$journal" "$work/link.png"
ln "$journal" "$work/hard.png"
mkdir "$work/sub"
for target in "$journal" "$dir/../zentavo/draws.journal" "$dir/./draws.journal" "$work/link.png" \
              "$work/hard.png" "$lock" "$work/sub/../data/zentavo/zentavo.lock" "../data/zentavo/draws.journal" \
              "$dir/zentavo.socket"; do
  (cd "$work/sub" && "$cli" render --actions "button:1000" "$target" 2>"$work/err")
  status=$?
  [ "$status" -eq 2 ] || fail "render into $target ended with $status, expected 2"
  grep -q "is the program's own file" "$work/err" || fail "$target: no clear message: $(cat "$work/err")"
  [ "$(cksum <"$journal")" = "$before" ] || fail "render into $target changed the journal"
done
(cd "$dir" && "$cli" render draws.journal 2>/dev/null)
[ $? -eq 2 ] || fail "render into draws.journal from its own directory was not refused"
[ "$(cksum <"$journal")" = "$before" ] || fail "the journal changed"
[ "$(held)" -eq 1382 ] || fail "$(held) draws held after the refused renders, expected 1382"
[ -z "$(find "$dir" "$work" -maxdepth 1 -name '.*.??????')" ] || fail "temporary files were left"

# A bad action after a save: nothing is saved.
"$cli" render --actions "$save button:4242" "$work/out.png" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "a bad action after a save ended with $status, expected 2"
grep -q "button 4242" "$work/err" || fail "no clear message: $(cat "$work/err")"
[ "$(cksum <"$journal")" = "$before" ] || fail "the save before a bad action was made"
[ -e "$work/out.png" ] && fail "a picture was written for a bad action list"

# A save that the journal refuses (no journal header): exit 1, the reason on
# standard error, and the picture of the screen as the user saw it.
mv "$journal" "$work/kept.journal"
printf 'not a journal\n' >"$journal"
"$cli" render --actions "$save" "$work/refused.png" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "a refused save ended with $status, expected 1"
grep -q "draw 1380 could not be saved in $journal" "$work/err" || fail "no clear message: $(cat "$work/err")"
[ -s "$work/refused.png" ] || fail "no picture after a refused save"
[ "$(cat "$journal")" = "not a journal" ] || fail "the refused journal was written"
mv "$work/kept.journal" "$journal"

# Standard output sent to a file, named by a link as /dev/stdout names it:
# the picture lands in that file, and the link stays a link.
ln -s /proc/self/fd/1 "$work/stdout"
"$cli" render "$work/stdout" >"$work/shell.png" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "render into a link to standard output ended with $status: $(cat "$work/err")"
[ "$(head -c 4 "$work/shell.png" | tail -c 3)" = PNG ] || fail "the file behind standard output holds no picture"
[ -L "$work/stdout" ] || fail "the link to standard output was replaced by a file"
"$cli" render "$work/stdout" | cmp -s - "$work/shell.png" || fail "render into a pipe differs"

# A render that saves for real still says nothing and ends with 0.
"$cli" render --actions "$save" "$work/saved.png" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "a sound save ended with $status: $(cat "$work/err")"
[ "$(held)" -eq 1383 ] || fail "$(held) draws held after a sound save, expected 1383"

[ "$failures" -eq 0 ] || exit 1
echo "render targets and exit codes hold"
