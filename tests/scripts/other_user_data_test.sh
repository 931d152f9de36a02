#!/usr/bin/env bash
# Another user of the machine never gets into the owner's draws: a data
# directory that others can write to or that another user made, and a
# journal, lock or raise socket of another user, stop every program before
# it reads or writes anything, with a message that names the path, says
# what is wrong and how to mend it, and exit code 1. A lock of another user
# is never taken for a running copy. The owner is uid 65534, the other user
# 65533, each run through setpriv.
set -u
build=$1
cli=$build/src/app/zentavo-cli
zentavo=$build/src/app/zentavo
[ "$(id -u)" -eq 0 ] || { echo "SKIP: acting as two users needs root"; exit 77; }
for tool in setpriv flock python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
work=$(mktemp -d)
holder=
finish() {
  [ -z "$holder" ] || kill "$holder" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
chmod 755 "$work"
# A fault of the programs is counted and the test goes on, so that a run
# shows each; a step of the test's own that fails ends it.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
die() { echo "FAIL: $*"; exit 1; }

owner_home=$work/owner
other_home=$work/other
mkdir "$owner_home" "$other_home"
chown 65534:65534 "$owner_home"
chown 65533:65533 "$other_home"
# Homes that others may enter, as Debian made them for years.
chmod 755 "$owner_home" "$other_home"
data=$owner_home/.local/share/zentavo
journal=$data/draws.journal
lock=$data/zentavo.lock
socket=$data/zentavo.socket
# timeout: a program that took the other user's lock for the owner's would
# wait for a display, or for the lock, for good.
as_owner() {
  timeout 20 setpriv --reuid=65534 --regid=65534 --clear-groups \
    env -u XDG_DATA_HOME -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY HOME="$owner_home" "$@"
}
as_other() {
  setpriv --reuid=65533 --regid=65533 --clear-groups \
    env -u XDG_RUNTIME_DIR HOME="$other_home" XDG_DATA_HOME="$other_home/data" "$@"
}

cell() { local n=$1; echo "clientclick:$(( 41 * ((n - 1) / 7) + 79 )),$(( 39 * ((n - 1) % 7) + 158 ))"; }
entry() { local s=""; for n in "$@"; do s="$s $(cell "$n")"; done; echo "$s"; }
owners_draw="button:1006 button:1022 button:1020 $(entry 3 9 17 22 30 41) button:1000"
others_draw="button:1006 button:1022 button:1020 $(entry 1 2 3 4 5 6) button:1000"
printf 'date,n1,n2,n3,n4,n5,n6\r\n1997-03-01,7,8,9,10,11,12\r\n' >"$work/next.csv"
chmod 644 "$work/next.csv"

# Everything a program could change in the data directory.
snapshot() {
  find "$1" -printf '%p %u %m %s %T@\n' 2>/dev/null | sort
  find "$1" -type f -exec sha256sum {} + 2>/dev/null | sort
}

# refuses WHAT MEND COMMAND...: COMMAND ends with 1, names the mend, never
# speaks of another copy, and leaves the data directory as it was.
refuses() {
  local what=$1 mend=$2
  shift 2
  local before
  before=$(snapshot "$watched")
  "$@" >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" -eq 1 ] || fail "$what: $* ended with $status, expected 1: $(cat "$work/err")"
  grep "to mend it:" "$work/err" | grep -qF "$mend" || fail "$what: $* does not say how to mend it: $(cat "$work/err")"
  ! grep -qE "already running|another copy" "$work/err" || fail "$what: $* blames another copy: $(cat "$work/err")"
  [ "$(snapshot "$watched")" = "$before" ] || fail "$what: $* changed the data directory"
  echo "$what: $(head -n 1 "$work/err")"
}

# The owner's draw, saved before anything goes wrong.
as_owner "$cli" render --actions "$owners_draw" "$owner_home/saved.png" 2>"$work/err" ||
  die "the owner's save: $(cat "$work/err")"
as_owner cp -p "$journal" "$owner_home/journal.kept"
owners_draw_held() {
  as_owner "$cli" journal >"$work/listing" 2>&1 || return 1
  grep -q "append 1380 3 9 17 22 30 41 .*: applied" "$work/listing" &&
    grep -q "1 applied, 0 skipped" "$work/listing"
}
owners_draw_held || fail "the owner's draw is not held: $(cat "$work/listing")"
watched=$data
# Parents that others may enter, as a desktop often makes them.
as_owner chmod 755 "$owner_home/.local" "$owner_home/.local/share"

# 1. A data directory that every user can write to, and another user holds
#    a lock of their own in it.
as_owner chmod 777 "$data"
setpriv --reuid=65533 --regid=65533 --clear-groups \
  sh -c 'rm -f "$1" && : >"$1" && chmod 666 "$1" && exec 9<>"$1" && flock -x 9 && exec sleep 600' \
  sh "$lock" &
holder=$!
for _ in $(seq 100); do
  [ "$(stat -c %u "$lock" 2>/dev/null)" = 65533 ] && ! flock -n "$lock" true && break
  sleep 0.1
done
[ "$(stat -c %u "$lock" 2>/dev/null)" = 65533 ] || die "the other user's lock was not made"
for command in "$zentavo" "$cli journal undo" "$cli journal" "$cli report history" \
               "$cli render --actions button:1004 $owner_home/p.png" "$cli import csv $work/next.csv"; do
  # shellcheck disable=SC2086
  refuses "a data directory of mode 0777" "chmod 700 $data" as_owner $command
done
# Mended, the other user's lock is still there and held.
as_owner chmod 700 "$data"
for command in "$zentavo" "$cli journal undo" "$cli render --actions button:1004 $owner_home/p.png"; do
  # shellcheck disable=SC2086
  refuses "a lock of another user" "rm $lock" as_owner $command
done
kill "$holder"
wait "$holder" 2>/dev/null
holder=
as_owner rm "$lock"
# A raise socket of another user's, left from the same time.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$socket"
chown 65533:65533 "$socket"
refuses "a raise socket of another user" "rm $socket" as_owner "$zentavo"
as_owner rm "$socket"
owners_draw_held || fail "after the lock and the socket: $(cat "$work/listing")"
echo "the owner's draw is held"

# 2. Another user renames a journal of their own over the owner's, in a
#    directory that its group can write to.
as_other "$cli" render --actions "$others_draw" "$other_home/saved.png" 2>"$work/err" ||
  die "the other user's save: $(cat "$work/err")"
# Readable by all, so that the owner's programs could replay it.
as_other chmod 644 "$other_home/data/zentavo/draws.journal"
as_owner chmod 770 "$data"
chgrp 65533 "$data"
as_other mv "$other_home/data/zentavo/draws.journal" "$journal" || die "the other user could not plant a journal"
for command in "$cli journal" "$cli report history" "$cli check 1 2 3 4 5 6" "$cli export csv" "$zentavo"; do
  # shellcheck disable=SC2086
  refuses "a data directory of mode 0770" "chmod 700 $data" as_owner $command
done
as_owner chmod 700 "$data"
for command in "$cli journal" "$cli report history" "$cli check 1 2 3 4 5 6" "$cli export csv" \
               "$cli import csv $work/next.csv" "$zentavo"; do
  # shellcheck disable=SC2086
  refuses "a journal of another user" "mv $journal $journal.not-mine" as_owner $command
done
as_owner mv "$journal" "$journal.not-mine"
as_owner cp -p "$owner_home/journal.kept" "$journal"
as_owner chmod 666 "$journal"
refuses "a journal of mode 0666" "chmod 600 $journal" as_owner "$cli" journal
as_owner chmod 600 "$journal"
owners_draw_held || fail "after the planted journal: $(cat "$work/listing")"
echo "the owner's draw is held"

# 3. XDG_DATA_HOME in a sticky shared directory, where another user made
#    the data directory before the owner's first start.
shared=$(mktemp -d)
chmod 1777 "$shared"
as_other mkdir "$shared/zentavo"
as_other chmod 777 "$shared/zentavo"
watched=$shared
for command in "$cli import csv $work/next.csv" "$cli render --actions button:1004 $owner_home/p.png" \
               "$cli journal" "$zentavo"; do
  # shellcheck disable=SC2086
  refuses "a data directory made by another user" "set XDG_DATA_HOME" \
    as_owner env XDG_DATA_HOME="$shared" $command
done
# Where the owner made it, the other user can neither write in it nor
# delete it.
rm -rf "$shared/zentavo"
as_owner env XDG_DATA_HOME="$shared" "$cli" import csv "$work/next.csv" >/dev/null 2>"$work/err" ||
  fail "an import into a fresh shared directory: $(cat "$work/err")"
[ "$(stat -c '%u %a' "$shared/zentavo")" = "65534 700" ] ||
  fail "the data directory was made as $(stat -c '%u %a' "$shared/zentavo")"
as_other rm -rf "$shared/zentavo" 2>/dev/null
as_owner env XDG_DATA_HOME="$shared" "$cli" journal | grep -q "1 applied, 0 skipped" ||
  fail "the imported draw is gone"
rm -rf "$shared"
echo "a data directory that the owner made in a shared directory keeps its draws"
[ "$failures" -eq 0 ] || exit 1
