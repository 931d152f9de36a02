#!/usr/bin/env bash
# One copy at a time: while the lock is held, a second zentavo ends at once
# with exit code 0 before opening any window, saying why, and zentavo-cli
# render ends with exit code 3 and writes nothing.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run HOME=$work/home
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
command -v flock >/dev/null || { echo "flock is missing"; exit 77; }

# This script holds the lock as a first copy would.
exec 9>"$XDG_RUNTIME_DIR/zentavo.lock"
flock -x -n 9 || { echo "could not take the lock"; exit 1; }

# No display at all: a second copy must not even try to open one.
start=$(date +%s%N)
DISPLAY= timeout 10 "$build/src/app/zentavo" 2>"$work/err"
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
if [ "$status" -ne 0 ]; then echo "second zentavo ended with $status, expected 0"; exit 1; fi
if [ "$elapsed_ms" -gt 5000 ]; then echo "second zentavo took ${elapsed_ms} ms to end"; exit 1; fi
grep -qx "zentavo: the analyzer is already running" "$work/err" ||
  { echo "second zentavo said: $(cat "$work/err")"; exit 1; }

"$build/src/app/zentavo-cli" render "$work/out.png" 2>"$work/err"
status=$?
if [ "$status" -ne 3 ]; then echo "render with the lock held ended with $status, expected 3"; exit 1; fi
if [ -e "$work/out.png" ]; then echo "render wrote a picture while another copy ran"; exit 1; fi
grep -q "another copy" "$work/err" || { echo "no clear message: $(cat "$work/err")"; exit 1; }
if [ -e "$XDG_DATA_HOME/zentavo/draws.journal" ]; then echo "a journal was written"; exit 1; fi
echo "second copies refused"
