#!/usr/bin/env bash
# With no display to show it on, or a window SDL cannot make, zentavo ends
# at once with exit code 1 and a message, and leaves neither its lock held
# nor its socket behind; only a driver without a screen that the user names
# in SDL_VIDEODRIVER keeps it running. --help and --version answer without
# a window or the lock.
set -u
build=$1
app=$build/src/app/zentavo
source "$(dirname "$0")/private_home.sh"
# Under the sanitizers the X and D-Bus libraries that SDL loads report leaks
# of their own at exit (see real_window_test.sh).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
command -v flock >/dev/null || { echo "flock is missing"; exit 77; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

lock_is_free() {
  [ ! -e "$XDG_RUNTIME_DIR/zentavo.lock" ] || flock -n "$XDG_RUNTIME_DIR/zentavo.lock" true
}

# A display number with no X server behind it.
free_display=4711
while [ -e "/tmp/.X11-unix/X$free_display" ]; do free_display=$((free_display + 1)); done

# Environment | what stderr must say. A copy that runs on unseen is ended
# by the timeout (status 124) and fails the case.
while IFS='|' read -r environment said; do
  eval "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $environment timeout 20 \"\$app\"" \
    >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "[$environment] ended with $status, expected 1"
  grep -q "$said" "$work/err" || fail "[$environment] said '$(cat "$work/err")', not '$said'"
  lock_is_free || fail "[$environment] left the lock held"
  [ -e "$XDG_RUNTIME_DIR/zentavo.socket" ] && fail "[$environment] left its socket behind"
done <<CASES
|no display to open the window on
DISPLAY=:$free_display|no display to open the window on
WAYLAND_DISPLAY=zentavo-test-none|no display to open the window on
SDL_VIDEODRIVER=no-such-driver|cannot start SDL: .*no-such-driver
CASES

# A display where SDL cannot make the window (asked for a visual the X
# server does not have): exit 1 with SDL's word on it.
if command -v Xvfb >/dev/null 2>&1; then
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 200); do grep -q '[0-9]' "$work/display" && break; sleep 0.1; done
  DISPLAY=":$(tr -dc '0-9' <"$work/display")" SDL_VIDEODRIVER=x11 \
    SDL_VIDEO_X11_WINDOW_VISUALID=0x7777 timeout 20 "$app" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "a window SDL cannot make: ended with $status, expected 1"
  grep -q "cannot open a window: ." "$work/err" || fail "a window SDL cannot make: '$(cat "$work/err")'"
  lock_is_free || fail "a window SDL cannot make: the lock stayed held"
else
  echo "Xvfb is not installed: the case of a window SDL cannot make is left out"
fi

# Named by the user, the drivers without a screen run the program until
# it is ended (here by the timeout).
for driver in offscreen dummy; do
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=$driver timeout 2 "$app" 2>"$work/err"
  status=$?
  [ "$status" -eq 124 ] || fail "SDL_VIDEODRIVER=$driver ended with $status: $(cat "$work/err")"
done

# Answers that need no window: on standard output, exit 0, with the lock
# held by another copy as well.
exec 9>"$XDG_RUNTIME_DIR/zentavo.lock"
flock -x -n 9 || { echo "could not take the lock"; exit 1; }
version=$(sed -n 's/^project(zentavo VERSION \([0-9.]*\).*/\1/p' "$2/CMakeLists.txt")
while IFS='|' read -r words expected; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$app" $words 2>"$work/err")
  status=$?
  [ "$status" -eq 0 ] || fail "zentavo $words ended with $status"
  [[ "$out" == $expected* ]] || fail "zentavo $words printed '$out'"
  [ -s "$work/err" ] && fail "zentavo $words said '$(cat "$work/err")' on standard error"
done <<CASES
--version|zentavo $version
--help|usage: zentavo
CASES
grep -q -- "--scale N" <(env -u DISPLAY -u WAYLAND_DISPLAY "$app" --help) ||
  fail "zentavo --help does not name --scale"
for words in "--bogus" "--version=2" "-x" "extra" "--scale" "--scale 0" "--scale 17" "--scale 2x" \
  "--scale -1" "--scale 99999999999"; do
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$app" $words >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "zentavo $words ended with $status, expected 2"
  grep -q "usage: zentavo" "$work/err" || fail "zentavo $words gave no usage on standard error"
  [ -s "$work/out" ] && fail "zentavo $words wrote on standard output"
done

[ "$failures" -eq 0 ] || exit 1
echo "no display, no window"
