#!/usr/bin/env bash
# A second start brings the running copy to the front: under Xvfb with a
# window manager (openbox), a second zentavo says on standard error that the
# analyzer is already running and ends with 0, and the first copy's window
# becomes the active one, on top of another program's window, and mapped
# again when it was minimized. The socket it listens on is private, and
# neither a socket nor a symbolic link left at its path stops the next start.
#
#   bash raise_window_test.sh BUILD_DIR [SOURCE_DIR]
#
# Exit status 77 (skipped) when Xvfb is not installed.
set -euo pipefail

build=$(cd "$1" && pwd)
app=$build/src/app/zentavo

source "$(dirname "$0")/x_server.sh"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip_without Xvfb
need_tools xdotool openbox
need_built "$app"

work=$(mktemp -d "${TMPDIR:-/tmp}/zentavo-raise.XXXXXX")
trap finish_x_test EXIT

# The X server here is larger than start_x_server's, for a second program's
# window beside ours.

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
within 20 grep -q '[0-9]' "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
start_openbox "$work/openbox.log" --sm-disable

# Two copies with folders of their own: "first" is the copy that is asked to
# come to the front, "other" a program whose window stands over it.
for who in first other; do
  mkdir -p "$work/$who/data" "$work/$who/home" "$work/$who/run"
  chmod 700 "$work/$who/run"
done
# The environment of who's copies; as in real_window_test.sh, the X
# libraries' own leaks at exit are not ours to judge.
folders_of() {
  local who=$1
  folders=(-u WAYLAND_DISPLAY XDG_DATA_HOME="$work/$who/data" HOME="$work/$who/home"
    XDG_RUNTIME_DIR="$work/$who/run" SDL_VIDEODRIVER=x11
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
}

window_of() { xdotool search --all --pid "$1" --name Calvoria 2>/dev/null | head -n 1; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
is_viewable() { xdotool search --all --onlyvisible --pid "$2" --name Calvoria 2>/dev/null | grep -qx "$1"; }
is_unmapped() { ! is_viewable "$@"; }

# Starts a copy in who's folders; sets started_pid and started_window.
start() {
  local who=$1
  folders_of "$who"
  env "${folders[@]}" "$app" >>"$work/$who.log" 2>&1 &
  started_pid=$!
  within 30 window_of "$started_pid" >/dev/null || fail "no window of $who: $(cat "$work/$who.log")"
  started_window=$(window_of "$started_pid")
  within 20 is_active "$started_window" || fail "the new window of $who did not become active"
}

second_start() {
  local what=$1 status=0
  folders_of first
  env "${folders[@]}" timeout 20 "$app" >"$work/second.out" 2>"$work/second.err" || status=$?
  [ "$status" -eq 0 ] || fail "$what: the second start ended with $status"
  grep -q "zentavo: the analyzer is already running" "$work/second.err" ||
    fail "$what: the second start said '$(cat "$work/second.err")'"
}

start first
first_pid=$started_pid first_window=$started_window
# Beside the lock, wherever that is kept.
socket=$(find "$work/first" -name zentavo.socket -type s)
[ -n "$socket" ] || fail "the running copy has no socket in its folders"
mode=$(stat -c %a "$socket")
[ "$mode" = 600 ] || fail "the socket has mode $mode, not 600"

# Another program's window over the first.
start other
second_start "under another window"
within 20 is_active "$first_window" || fail "the first window did not become active"
# The window manager says which window is active and how they are stacked in
# two properties, one a moment after the other.
on_top() {
  local stacking
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING)
  [ "$(printf '0x%x' "$1")" = "${stacking##*, }" ]
}
within 10 on_top "$first_window" ||
  fail "the first window is not on top: $(xprop -root _NET_CLIENT_LIST_STACKING)"
echo "ok: a second start raises the first window over another"

# Minimized.
xdotool windowminimize "$first_window"
within 20 is_unmapped "$first_window" "$first_pid" || fail "the first window did not minimize"
second_start "minimized"
within 20 is_viewable "$first_window" "$first_pid" || fail "the minimized window was not restored"
within 20 is_active "$first_window" || fail "the restored window did not become active"
echo "ok: a second start restores the minimized first window"

# A copy that crashed leaves its socket; the next start replaces it, and a
# symbolic link there is removed, never followed.
kill -9 "$first_pid"
wait "$first_pid" 2>/dev/null || true
[ -S "$socket" ] || fail "a killed copy left no socket: the case below proves nothing"
start first
second_start "after a crash"
echo "ok: a socket left by a crashed copy does not stop the next start"
kill "$started_pid"
wait "$started_pid" 2>/dev/null || true
[ -e "$socket" ] && fail "the socket stayed after the program ended"
echo "kept" >"$work/target"
ln -s "$work/target" "$socket"
start first
[ -S "$socket" ] && [ ! -L "$socket" ] || fail "the symbolic link was not replaced by the socket"
[ "$(cat "$work/target")" = kept ] || fail "the link's target was touched"
second_start "over a symbolic link"
echo "ok: a symbolic link at the socket's path is replaced, its target left alone"
