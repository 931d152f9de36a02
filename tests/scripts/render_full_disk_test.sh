#!/usr/bin/env bash
# Failures of the disk under zentavo-cli render, made for real on a small
# tmpfs: on a full disk the good picture already there stays whole and the
# render ends with exit 1 and a message; a save into a read-only directory
# ends with exit 1 and the reason on standard error. Needs root for mount.
set -u
build=$1
cli=$build/src/app/zentavo-cli
work=$(mktemp -d)
small=$work/small
mkdir -p "$small"
mount -t tmpfs -o size=256k tmpfs "$small" 2>/dev/null || { rm -rf "$work"; echo "cannot mount a tmpfs"; exit 77; }
trap 'umount "$small"; rm -rf "$work"' EXIT
unset XDG_RUNTIME_DIR
export XDG_DATA_HOME=$work/data HOME=$work/home
mkdir -p "$HOME"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A good picture, then the disk filled to the last byte.
"$cli" render "$small/out.png" || fail "the first render ended with $?"
cp "$small/out.png" "$work/good.png"
dd if=/dev/zero of="$small/filler" bs=4k 2>/dev/null
dd if=/dev/zero of="$small/filler" bs=1 oflag=append conv=notrunc 2>/dev/null
"$cli" render --actions "button:1004 button:1020" "$small/out.png" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "render onto a full disk ended with $status, expected 1"
grep -q "No space left on device" "$work/err" || fail "no clear message: $(cat "$work/err")"
cmp -s "$small/out.png" "$work/good.png" || fail "the good picture was damaged"
[ "$(ls -A "$small" | sort | tr '\n' ' ')" = "filler out.png " ] || fail "files left: $(ls -A "$small")"
rm -f "$small/filler"

# A save into a read-only directory.
mkdir -p "$small/data"
mount -o remount,ro "$small" || fail "cannot make the tmpfs read-only"
cell() { local n=$1; echo "clientclick:$(( 41 * ((n - 1) / 7) + 79 )),$(( 39 * ((n - 1) % 7) + 158 ))"; }
save="button:1006 button:1022 button:1020"
for n in 3 9 17 22 30 41; do save="$save $(cell "$n")"; done
XDG_DATA_HOME=$small/data "$cli" render --actions "$save button:1000" "$work/ro.png" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "a save into a read-only directory ended with $status, expected 1"
grep -q "draw 1380 could not be saved in $small/data/zentavo/draws.journal" "$work/err" ||
  fail "no clear message: $(cat "$work/err")"
[ -s "$work/ro.png" ] || fail "no picture after the failed save"
mount -o remount,rw "$small"

[ "$failures" -eq 0 ] || exit 1
echo "render on a full disk and a read-only one behaves"
