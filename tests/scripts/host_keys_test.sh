#!/usr/bin/env bash
# Ctrl+S and Ctrl+C of the real window under Xvfb: Ctrl+S keeps the screen
# as a PNG in the pictures folder, pixel for pixel what `zentavo-cli render`
# draws for the same actions, and says so in a message; a folder that is gone
# gets a message and no file. Ctrl+C puts the open window's figures on the
# clipboard, the counts that `zentavo-cli report` gives, and over a message
# the message's caption and text.
#
#   bash host_keys_test.sh BUILD_DIR [SOURCE_DIR]
set -euo pipefail

build=$(cd "$1" && pwd)
app=$build/src/app/zentavo
cli=$build/src/app/zentavo-cli
compare=$build/tests/tools/xwd_compare
for tool in Xvfb xdotool xclip pngtopnm python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/zentavo-keys.XXXXXX")
source "$(dirname "$0")/x_server.sh"
trap finish_x_test EXIT
start_x_server "$work"

# xdg-user-dir answers what the test puts in $work/answer.
mkdir -p "$work/bin" "$work/pictures" "$work/home" "$work/data" "$work/run" "$work/cli/run"
chmod 700 "$work/run" "$work/cli/run"
printf '#!/bin/sh\ncat "%s/answer"\n' "$work" >"$work/bin/xdg-user-dir"
chmod +x "$work/bin/xdg-user-dir"
echo "$work/pictures" >"$work/answer"

env -u WAYLAND_DISPLAY PATH="$work/bin:$PATH" XDG_DATA_HOME="$work/data" HOME="$work/home" \
  XDG_RUNTIME_DIR="$work/run" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  SDL_VIDEODRIVER=x11 "$app" >"$work/app.log" 2>&1 &
timeout 20 xdotool search --sync --name "Calvoria" >"$work/window" || fail "no window: $(cat "$work/app.log")"
xdotool windowfocus "$(head -n 1 "$work/window")"

render() {
  XDG_DATA_HOME="$work/cli/data" HOME="$work/cli" XDG_RUNTIME_DIR="$work/cli/run" \
    "$cli" render --actions "$1" "$2" || fail "render of \"$1\" failed"
}
screen_is() {
  render "$1" "$work/expected.png"
  within 10 "$compare" "$screen_file" "$work/expected.png" >"$work/diff.txt" 2>&1 ||
    fail "$2: the screen differs from the render of \"$1\": $(cat "$work/diff.txt")"
}

# Each click only once the screen shows what the one before it did: a slow
# start (a sanitizer build) must not meet a click before its first frame.
screen_is "" "the first frame"
xdotool mousemove 125 316 click 1
screen_is "button:1000" "the frequency window"
actions="button:1000 button:719"
xdotool mousemove 268 454 click 1
screen_is "$actions" "the frequency window over six months"

# Ctrl+S: one complete PNG, named after the window and the time, no
# temporary left; the message over the screen; Return closes it.
xdotool key ctrl+s
within 10 sh -c "ls '$work/pictures' | grep -q 'png$'" || fail "Ctrl+S wrote no picture: $(cat "$work/app.log")"
ls "$work/pictures" >"$work/names"
[ "$(wc -l <"$work/names")" -eq 1 ] || fail "Ctrl+S left more than one file: $(cat "$work/names")"
grep -Eq '^zentavo-frequency-analyzer-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\.png$' "$work/names" ||
  fail "the picture's name is $(cat "$work/names")"
render "$actions" "$work/expected.png"
pngtopnm "$work/pictures/$(cat "$work/names")" >"$work/saved.pnm" || fail "the saved file is no PNG"
pngtopnm "$work/expected.png" | cmp -s - "$work/saved.pnm" || fail "the saved picture differs from the render"
echo "ok: Ctrl+S saved the screen as the render draws it"
within 10 sh -c "! '$compare' '$screen_file' '$work/expected.png' >/dev/null 2>&1" ||
  fail "no message came over the screen"
# Ctrl+C over a message copies the message, as a desktop's message boxes do.
xdotool key ctrl+c
within 10 sh -c "xclip -o -selection clipboard 2>/dev/null | head -n 1 | grep -qx 'Screen Saved'" ||
  fail "Ctrl+C over the message copied: $(xclip -o -selection clipboard 2>/dev/null | head -n 3)"
xclip -o -selection clipboard | grep -qF "The screen was saved as $work/pictures/$(cat "$work/names")" ||
  fail "the copied message lacks its text: $(xclip -o -selection clipboard)"
echo "ok: Ctrl+C over the message copied its caption and text"
xdotool key Return
# A closed dialog leaves the focus as a closed help dialog does.
screen_is "$actions menu:109 key:Return" "Return closes the message"
echo "ok: Ctrl+S says so in a message, Return closes it"

# Ctrl+C: the frequency counts of the past 6 months, as the report gives them.
xdotool key ctrl+c
within 10 sh -c "xclip -o -selection clipboard >'$work/clip.txt' 2>/dev/null && [ -s '$work/clip.txt' ]" ||
  fail "Ctrl+C put nothing on the clipboard"
XDG_DATA_HOME="$work/cli/data" HOME="$work/cli" "$cli" report frequency --period 3 >"$work/report.json"
python3 - "$work/clip.txt" "$work/report.json" <<'PY' || fail "the clipboard text does not hold the report's figures: $(cat "$work/clip.txt")"
import json, sys
lines = open(sys.argv[1]).read().splitlines()
counts = json.load(open(sys.argv[2]))["counts"]
assert lines[0] == "Frequency Analyzer", lines[0]
assert "Period: Past 6 Months (52 draws)" in lines
table = lines[lines.index("Number  Drawn") + 1:][:42]
assert [int(l.split()[0]) for l in table] == list(range(1, 43))
assert [int(l.split()[1]) for l in table] == counts
PY
echo "ok: Ctrl+C put the window's figures on the clipboard"

# A pictures folder that is gone, and a home that is gone: a message, no file.
echo "$work/no-such-folder" >"$work/answer"
rm -rf "$work/home"
xdotool key ctrl+s
within 10 sh -c "! '$compare' '$screen_file' '$work/expected.png' >/dev/null 2>&1" ||
  fail "a failed save showed no message"
xdotool key Return
screen_is "$actions menu:109 key:Return" "Return closes the failure message"
[ ! -e "$work/no-such-folder" ] && [ ! -e "$work/home" ] || fail "a failed save made a folder"
[ "$(ls "$work/pictures" | wc -l)" -eq 1 ] || fail "a failed save wrote into the old folder"
echo "ok: a save that cannot be made says so and writes nothing"
