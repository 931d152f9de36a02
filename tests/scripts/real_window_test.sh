#!/usr/bin/env bash
# The real program in a real X window: it runs under its own Xvfb, is clicked
# and keyed with xdotool, and after every step the X screen must equal,
# pixel for pixel, what `zentavo-cli render` draws for the same actions.
# It also checks that the idle program uses no CPU and that it ends with
# status 0 on Alt+F4 and on SDL's quit event.
#
#   bash real_window_test.sh BUILD_DIR [SOURCE_DIR]
#
# (CTest passes the source folder to every script; this one needs only the
# built programs.)
# Exit status 77 (skipped) when Xvfb is not installed.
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
skip_without Xvfb
need_tools xdotool
need_built "$app" "$cli" "$compare"

work=$(mktemp -d "${TMPDIR:-/tmp}/zentavo-window.XXXXXX")
app_pid=""
trap finish_x_test EXIT
start_x_server "$work"

# The program's files and lock live in the test's own folders; the
# renderer gets folders of its own so that it never meets the running copy.
for who in app cli; do
  mkdir -p "$work/$who/data" "$work/$who/home" "$work/$who/run"
  chmod 700 "$work/$who/run"
done
# Under the sanitizers the X and D-Bus libraries that SDL loads report leaks
# of their own at exit, some from modules already unloaded: leak checks of
# our code are the unit tests' job, so the real program runs without them.
app_env=(XDG_DATA_HOME="$work/app/data" HOME="$work/app/home" XDG_RUNTIME_DIR="$work/app/run"
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
cli_env=(XDG_DATA_HOME="$work/cli/data" HOME="$work/cli/home" XDG_RUNTIME_DIR="$work/cli/run")

start_app() {
  env -u WAYLAND_DISPLAY "${app_env[@]}" SDL_VIDEODRIVER=x11 "$app" >>"$work/app.log" 2>&1 &
  app_pid=$!
  timeout 20 xdotool search --sync --name "Calvoria" >"$work/window" ||
    fail "no window appeared: $(cat "$work/app.log")"
  # No window manager: give the window the keyboard explicitly.
  xdotool windowfocus "$(head -n 1 "$work/window")"
}

# --- Steps: each adds actions; the screen must come to equal their render.
actions=""
step_count=0
ignored=()
expect_screen() {
  local name=$1
  step_count=$((step_count + 1))
  local expected=$work/step$step_count-expected.png
  local actual=$work/step$step_count-screen.png
  env "${cli_env[@]}" "$cli" render --actions "$actions" "$expected" ||
    fail "zentavo-cli render --actions \"$actions\" failed"
  if ! within 10 "$compare" "${ignored[@]}" "$screen_file" "$expected" "$actual" >"$work/diff.txt" 2>&1; then
    cat "$work/diff.txt" >&2
    fail "step $step_count ($name): the screen differs from the render of \"$actions\""
  fi
  echo "ok: step $step_count ($name)"
}
click() {
  local name=$1 x=$2 y=$3
  actions="$actions click:$x,$y"
  xdotool mousemove "$x" "$y" click 1
  expect_screen "$name"
}
press() {
  local name=$1 xkey=$2 word=$3
  actions="$actions key:$word"
  xdotool key "$xkey"
  expect_screen "$name"
}

cpu_ticks() {
  # utime + stime, fields 14 and 15 (counted after the command's name).
  sed 's/^.*) //' "/proc/$app_pid/stat" | awk '{ print $12 + $13 }'
}

# An ended child stays a zombie until it is waited for.
app_ended() {
  [ ! -e "/proc/$app_pid/stat" ] || [ "$(sed 's/^.*) //' "/proc/$app_pid/stat" | cut -c1)" = Z ]
}

# Waits for the program to end and checks its status.
expect_exit_zero() {
  local how=$1
  within 20 app_ended || fail "the program did not end on $how"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status on $how: $(cat "$work/app.log")"
  echo "ok: $how ends the program with status 0"
}

start_app
expect_screen "first frame"
# Screen points: the main window's client area starts at (1, 39), and each
# analysis window covers it exactly.
click "Frequency Analyses" 125 316
click "6 Months" 268 454
click "Help on the menu bar" 620 29
click "first Help item" 560 48
press "Return closes the dialog" Return Return
press "F10 opens the menu bar" F10 F10
press "Escape leaves it" Escape Escape
click "Exit" 580 454
press "Alt alone opens the menu bar" alt Alt
press "Escape leaves it again" Escape Escape
press "Tab moves the focus to the next button" Tab Tab
press "keypad Enter presses it" KP_Enter Return
# "Exit" of either window that the press may have opened.
click "Exit" 528 454

# A tour of every analysis window: open it, act in it, close it.
click "Regression Analyses" 145 351
click "Number UP" 320 454
click "Exit" 528 454
click "Conjunction Analyses" 165 386
click "a click on the chart picks its number" 201 239
click "Exit" 580 454
click "'OVERDUE' Chart" 185 421
click "Exit" 320 454
click "Frequency Chart" 205 456
click "8 Draws Back" 86 409
click "View Chart" 474 379
click "Exit of the chart" 509 455
click "Exit" 474 439
click "Patterns" 514 316
click "a click on a row indicates its number" 301 139
click "Exit" 320 454
click "Skipping Habit Table" 494 351
click "Number UP redraws the table" 320 454
click "Exit" 528 454
click "Archives and Trend Analyses" 474 386
click "1 Draw Ahead" 236 369
click "View Graph" 474 379
click "Number UP" 320 454
click "Exit of the graph" 528 454
click "Exit" 474 439
click "Enter New or Change Old Data" 454 421
click "Enter/Change Data" 474 379
click "a number toggled off" 80 197
click "Exit without Saving" 493 435
click "Exit" 474 439
# The random pick comes from each program's own clock: its boxes are left
# out, the rest of the window is compared.
ignored=(--ignore 7,47,634,422)
click "Random Generator" 434 456
click "Generate New Random Numbers" 213 450
ignored=()
click "Exit" 525 450

actions="$actions drag:320,10,360,50"
xdotool mousemove 320 10 mousedown 1 mousemove 360 50 mouseup 1
expect_screen "caption drag"

before=$(cpu_ticks)
sleep 2
after=$(cpu_ticks)
# One clock tick of slack for the read itself.
[ $((after - before)) -le 1 ] ||
  fail "the idle program used $((after - before)) clock ticks of CPU in two seconds"
echo "ok: the idle program uses no CPU"

xdotool key alt+F4
expect_exit_zero "Alt+F4"

# A closed window's quit event: SDL sends the one that its close button
# sends when the process gets SIGTERM (no window manager draws the button).
start_app
actions=""
expect_screen "first frame after a restart"
kill -TERM "$app_pid"
expect_exit_zero "SDL's quit event"

# The start-up benchmark's run: the program presents its first frame and
# ends by itself, with status 0.
env -u WAYLAND_DISPLAY "${app_env[@]}" SDL_VIDEODRIVER=x11 ZENTAVO_EXIT_AFTER_FIRST_FRAME=1 \
  "$app" >>"$work/app.log" 2>&1 &
app_pid=$!
expect_exit_zero "ZENTAVO_EXIT_AFTER_FIRST_FRAME"
