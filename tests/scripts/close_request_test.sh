#!/usr/bin/env bash
# The window manager's close request (openbox's own Alt+F4, which the
# program never sees as a key) on the real window under Xvfb: with numbers
# chosen in Enter New Data and not saved, a question appears, pixel for pixel
# the render of "host:close"; Cancel keeps the numbers, Save stores the draw
# in the journal and ends the program, Discard ends it without them. With
# nothing unsaved the request does as Exit Program does; with a dialog open
# it closes the dialog. SIGTERM, as at logout, ends the program at once.
#
#   bash close_request_test.sh BUILD_DIR [SOURCE_DIR]
#
# Exit status 77 (skipped) when Xvfb or openbox is not installed.
set -euo pipefail

build=$(cd "$1" && pwd)
app=$build/src/app/zentavo
cli=$build/src/app/zentavo-cli
compare=$build/tests/tools/xwd_compare

source "$(dirname "$0")/x_server.sh"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip_without Xvfb openbox
need_tools xdotool xprop
need_built "$app" "$cli" "$compare"

work=$(mktemp -d "${TMPDIR:-/tmp}/zentavo-close.XXXXXX")
trap finish_x_test EXIT
start_x_server "$work"

# Undecorated windows at the origin, so that the X screen is the program's,
# and Alt+F4 bound to openbox's Close, as in its default configuration.
cat >"$work/openbox.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><keepBorder>no</keepBorder></theme>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
  <applications>
    <application class="*">
      <decor>no</decor>
      <position force="yes"><x>0</x><y>0</y></position>
    </application>
  </applications>
</openbox_config>
EOF
start_openbox "$work/openbox.log" --config-file "$work/openbox.xml"

mkdir -p "$work/cli/data" "$work/cli/home" "$work/cli/run"
chmod 700 "$work/cli/run"

# start NAME: the program in a home of its own; sets app_pid, window and
# journal, and clears the actions.
start() {
  local home=$work/$1
  mkdir -p "$home/data" "$home/home" "$home/run"
  chmod 700 "$home/run"
  journal=$home/data/zentavo/draws.journal
  env -u WAYLAND_DISPLAY XDG_DATA_HOME="$home/data" HOME="$home/home" XDG_RUNTIME_DIR="$home/run" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=x11 \
    "$app" >"$work/$1.log" 2>&1 &
  app_pid=$!
  find_window --pid "$app_pid" --name "Calvoria" ||
    fail "$1: no window appeared: $(cat "$work/$1.log")"
  xdotool windowactivate "$window" 2>/dev/null || true
  focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }
  within 10 focused || fail "$1: the window did not get the focus"
  xdotool mousemove 639 479
  actions=""
  # No key before the first frame, which a slow start (a sanitizer build)
  # could otherwise meet.
  expect_screen "$1: the first frame"
}

# The pointer is parked in the corner, where only a few pixels of its
# picture show, and those are left out.
expect_screen() {
  XDG_DATA_HOME="$work/cli/data" HOME="$work/cli/home" XDG_RUNTIME_DIR="$work/cli/run" \
    "$cli" render --actions "$actions" "$work/expected.png" || fail "zentavo-cli render failed"
  within 10 "$compare" --ignore 630,470,640,480 "$screen_file" "$work/expected.png" \
    "$work/screen.png" >"$work/diff.txt" 2>&1 || {
    cat "$work/diff.txt" >&2
    fail "$1: the screen differs from the render of \"$actions\""
  }
  echo "ok: $1"
}
# press WORD KEY: the key as the render names it and as xdotool does.
press() {
  actions="$actions $1"
  xdotool key "$2"
}
running() { kill -0 "$app_pid" 2>/dev/null; }
ended() {
  local status=0
  within 20 sh -c "! kill -0 $app_pid 2>/dev/null" || fail "$1: the program did not end"
  wait "$app_pid" || status=$?
  [ "$status" -eq 0 ] || fail "$1: the program ended with status $status: $(cat "$work/$2.log")"
  echo "ok: $1"
}
close_by_window_manager() {
  actions="$actions host:close"
  xdotool key alt+F4
}
tabs() { for _ in $(seq "$1"); do press key:Tab Tab; done; }

# Enter New Data for the next draw: the ninth main button, "1 Draw Ahead"
# (Right), three Tabs to "Enter/Change Data".
open_entry() {
  tabs 9
  press key:Space space
  press key:Right Right
  tabs 3
  press key:Space space
  expect_screen "$1: Enter New Data is open"
}
type_numbers() {
  local n digit
  for n in "$@"; do
    for digit in $(echo "$n" | grep -o .); do press "key:$digit" "$digit"; done
    press key:Return Return
  done
}

# --- Nothing unsaved: the request ends the program at once.
start idle
close_by_window_manager
ended "idle: with nothing unsaved the window manager's close ends the program" idle

# --- A help dialog open: the request closes it, the program stays.
start help
press key:F10 F10
press key:Return Return
press key:Return Return  # the first item: About
expect_screen "help: a dialog is open"
close_by_window_manager
expect_screen "help: the window manager's close closes the dialog"
running || fail "help: the program ended"
close_by_window_manager
ended "help: then it ends the program" help

# --- Cancel, then Save.
start save
open_entry save
type_numbers 7 42
expect_screen "save: 7 and 42 chosen"
close_by_window_manager
expect_screen "save: the window manager's close asks, the focus on Cancel"
press key:Return Return
expect_screen "save: Cancel keeps the numbers"
running || fail "save: the program ended on Cancel"
[ ! -e "$journal" ] || fail "save: Cancel wrote the journal"
type_numbers 3 9 17 22
expect_screen "save: six numbers chosen"
close_by_window_manager
expect_screen "save: the question offers Save"
press key:Tab Tab
press key:Space space
ended "save: Save ends the program" save
grep -q '^append 1380 3 7 9 17 22 42 ' "$journal" ||
  fail "save: the journal does not hold the draw: $(cat "$journal" 2>/dev/null)"
echo "ok: save: the draw is in the journal"

# --- Discard.
start discard
open_entry discard
type_numbers 5 12 19 26 33 40
close_by_window_manager
expect_screen "discard: the question"
press key:Tab Tab
press key:Tab Tab
press key:Space space
ended "discard: Discard ends the program" discard
[ ! -e "$journal" ] || ! grep -q '^append' "$journal" || fail "discard: a draw was saved: $(cat "$journal")"
echo "ok: discard: nothing was saved"

# --- Logout: the session ends the program with SIGTERM and leaves no time
# to ask. It ends at once; the numbers not saved are not kept, and the
# journal is as the last save left it.
start logout
open_entry logout
type_numbers 5 12 19 26 33 40
expect_screen "logout: six numbers chosen"
kill -TERM "$app_pid"
ended "logout: SIGTERM ends the program without asking" logout
[ ! -e "$journal" ] || ! grep -q '^append' "$journal" || fail "logout: a draw was saved: $(cat "$journal")"
echo "ok: logout: nothing was saved"
