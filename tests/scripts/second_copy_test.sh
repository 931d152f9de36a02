#!/usr/bin/env bash
# One copy at a time per journal: while the lock beside the journal is
# held, a second zentavo ends at once with exit code 0 before opening any
# window, saying why, and zentavo-cli render and import end with exit code 3 and write
# nothing, whatever XDG_RUNTIME_DIR each of them has. A lock that cannot be
# taken at all lets the program run, but with every save refused; one that
# belongs to another user stops it.
set -u
build=$1
cli=$build/src/app/zentavo-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data HOME=$work/home
mkdir -p "$HOME" "$work/run"
lock=$XDG_DATA_HOME/zentavo/zentavo.lock
journal=$XDG_DATA_HOME/zentavo/draws.journal
command -v flock >/dev/null || { echo "flock is missing"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

# Client points of the numbers 1..42 on the data entry grid.
cell() { local n=$1; echo "clientclick:$(( 41 * ((n - 1) / 7) + 79 )),$(( 39 * ((n - 1) % 7) + 158 ))"; }
save="button:1006 button:1022 button:1020 $(cell 3) $(cell 9) $(cell 17) $(cell 22) $(cell 30) $(cell 41) button:1000"

(
  # This shell holds the lock as a first copy would.
  mkdir -p "$(dirname "$lock")"
  exec 9>"$lock"
  flock -x -n 9 || fail "could not take the lock"

  for runtime in set unset relative; do
    case $runtime in
      set) env=(env XDG_RUNTIME_DIR="$work/run") ;;
      unset) env=(env -u XDG_RUNTIME_DIR) ;;
      relative) env=(env XDG_RUNTIME_DIR=run) ;;
    esac
    # No display at all: a second copy must not even try to open one.
    start=$(date +%s%N)
    DISPLAY= timeout 10 "${env[@]}" "$build/src/app/zentavo"
    status=$?
    elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
    [ "$status" -eq 0 ] || fail "XDG_RUNTIME_DIR $runtime: second zentavo ended with $status, expected 0"
    [ "$elapsed_ms" -le 5000 ] || fail "second zentavo took ${elapsed_ms} ms to end"

    "${env[@]}" "$cli" render --actions "$save" "$work/out.png" 2>"$work/err"
    status=$?
    [ "$status" -eq 3 ] || fail "XDG_RUNTIME_DIR $runtime: render with the lock held ended with $status, expected 3"
    [ ! -e "$work/out.png" ] || fail "render wrote a picture while another copy ran"
    grep -q "another copy" "$work/err" || fail "no clear message: $(cat "$work/err")"

    printf 'date,n1,n2,n3,n4,n5,n6\r\n1997-03-08,1,2,3,4,5,6\r\n' >"$work/next.csv"
    "${env[@]}" "$cli" import csv "$work/next.csv" 2>"$work/err" >/dev/null
    status=$?
    [ "$status" -eq 3 ] || fail "XDG_RUNTIME_DIR $runtime: import with the lock held ended with $status, expected 3"
    [ ! -e "$journal" ] || fail "a journal was written beside a running copy"
  done
) || exit 1
echo "second copies refused, with XDG_RUNTIME_DIR set, unset and relative"

# A lock that cannot be taken: the program runs, says why at the start,
# and saves nothing.
refused() {
  local what=$1
  shift
  "$@" "$cli" render --actions "$save" "$work/out.png" 2>"$work/err"
  grep -q "saves are refused in this run" "$work/err" || fail "$what: the start says: $(cat "$work/err")"
  [ ! -e "$journal" ] || fail "$what: a draw was saved without the lock"
  echo "$what: $(head -n 1 "$work/err")"
}
rm -f "$lock"
ln -s "$work/elsewhere" "$lock"
refused "a symbolic link in the lock's place"
[ ! -e "$work/elsewhere" ] || fail "the lock was made through the link"
rm "$lock"
mkdir "$lock"
refused "a directory in the lock's place"
rmdir "$lock"
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  # A lock of another user's is never this user's to take: the program
  # does not run at all, and says how to mend it.
  chown -R 65534:65534 "$work"
  : >"$lock"
  chown 0:0 "$lock"
  chmod 0600 "$lock"
  rm -f "$work/out.png"
  setpriv --reuid=65534 --regid=65534 --clear-groups "$cli" render --actions "$save" "$work/out.png" \
    2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "a lock of another user: render ended with $status, expected 1"
  grep -q "to mend it: rm $lock" "$work/err" || fail "a lock of another user: $(cat "$work/err")"
  [ ! -e "$journal" ] && [ ! -e "$work/out.png" ] || fail "a lock of another user: something was written"
  echo "a lock of another user: $(head -n 1 "$work/err")"
fi
