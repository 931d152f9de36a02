#!/usr/bin/env bash
# The files the program keeps are its own to read and write whatever the
# umask of the run that made them: a umask that takes the owner's bits
# away must not leave a journal that the next start cannot read (its draws
# would be lost to it) or a lock and a journal that refuse every later
# save. The directory is 0700 and the journal and the lock 0600.
set -u
build=$1
cli=$build/src/app/zentavo-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
# Root reads and writes a file of any mode: the runs must be a user's.
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "setpriv is missing"; exit 77; }
  chown 65534:65534 "$work"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  as_user=()
fi
data=$work/data
dir=$data/zentavo
journal=$dir/draws.journal
run() { "${as_user[@]}" env XDG_DATA_HOME="$data" HOME="$work" bash -c "umask $1; \"\$@\"" - "${@:2}"; }
held() { run 022 "$cli" report history 2>/dev/null | python3 -c "import json,sys; print(json.load(sys.stdin)['draw_count'])"; }
cell() { local n=$1; echo "clientclick:$(( 41 * ((n - 1) / 7) + 79 )),$(( 39 * ((n - 1) % 7) + 158 ))"; }
save="button:1006 button:1022 button:1020 $(cell 3) $(cell 9) $(cell 17) $(cell 22) $(cell 30) $(cell 41) button:1000"
modes() { stat -c '%a' "$dir" "$journal" "$dir/zentavo.lock" | tr '\n' ' '; }

for mask in 0777 0377 0277; do
  rm -rf "$data"
  # The first save makes the directory, the lock and the journal.
  run "$mask" "$cli" render --actions "$save" "$work/first.png" 2>"$work/err" ||
    fail "umask $mask: the first save ended with $?: $(cat "$work/err")"
  [ "$(modes)" = "700 600 600 " ] || fail "umask $mask: modes $(modes)(directory, journal, lock)"
  [ "$(held)" -eq 1381 ] || fail "umask $mask: the confirmed save is not replayed: $(held) draws held"
  # A later run, with the usual umask, saves again.
  run 022 "$cli" render --actions "$save" "$work/second.png" 2>"$work/err" ||
    fail "umask $mask: the next save ended with $?: $(cat "$work/err")"
  [ "$(held)" -eq 1382 ] || fail "umask $mask: $(held) draws held after the next save, expected 1382"
  # An import puts a new journal in place.
  printf 'date,n1,n2,n3,n4,n5,n6\n1997-03-08,1,2,3,4,5,6\n' >"$work/next.csv"
  run "$mask" "$cli" import csv "$work/next.csv" >/dev/null 2>"$work/err" ||
    fail "umask $mask: the import ended with $?: $(cat "$work/err")"
  [ "$(modes)" = "700 600 600 " ] || fail "umask $mask: after the import, modes $(modes)"
  [ "$(held)" -eq 1383 ] || fail "umask $mask: $(held) draws held after the import, expected 1383"
  echo "umask $mask: directory, journal and lock $(modes); every save and the import replay"
done
