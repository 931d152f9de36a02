#!/usr/bin/env bash
# The real program as a window of a host desktop: under Xvfb with the
# openbox window manager, the window carries the program icon
# (_NET_WM_ICON, the same pixels and alpha as the installed 32 x 32 icon);
# the main window's minimize box iconifies it (WM_STATE Iconic,
# _NET_WM_STATE_HIDDEN), and when the window manager shows it again, from
# our box or its own, the screen equals the render of a minimize and a
# restore and takes input again.
#
#   bash host_window_test.sh BUILD_DIR [SOURCE_DIR]
#
# Exit status 77 (skipped) when Xvfb or openbox is not installed.
set -euo pipefail

build=$(cd "$1" && pwd)
app=$build/src/app/zentavo
cli=$build/src/app/zentavo-cli
compare=$build/tests/tools/xwd_compare
icon_png=$build/data/icons/32x32/zentavo.png

source "$(dirname "$0")/x_server.sh"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip_without Xvfb openbox
need_tools xdotool xprop pngtopnm
need_built "$app" "$cli" "$compare" "$icon_png"

work=$(mktemp -d "${TMPDIR:-/tmp}/zentavo-host.XXXXXX")
trap finish_x_test EXIT
start_x_server "$work"

# Undecorated windows at the origin, so that the X screen is the program's.
cat >"$work/openbox.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><keepBorder>no</keepBorder></theme>
  <applications>
    <application class="*">
      <decor>no</decor>
      <position force="yes"><x>0</x><y>0</y></position>
    </application>
  </applications>
</openbox_config>
EOF
start_openbox "$work/openbox.log" --config-file "$work/openbox.xml"

for who in app cli; do
  mkdir -p "$work/$who/data" "$work/$who/home" "$work/$who/run"
  chmod 700 "$work/$who/run"
done
env -u WAYLAND_DISPLAY XDG_DATA_HOME="$work/app/data" HOME="$work/app/home" \
  XDG_RUNTIME_DIR="$work/app/run" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  SDL_VIDEODRIVER=x11 "$app" >"$work/app.log" 2>&1 &
window=$(timeout 20 xdotool search --sync --name "Calvoria" | head -n 1) ||
  fail "no window appeared: $(cat "$work/app.log")"

window_state() { xprop -id "$window" WM_STATE | sed -n 's/.*window state: //p'; }
is_state() { [ "$(window_state)" = "$1" ]; }
hidden() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
within 20 is_state Normal || fail "openbox does not manage the window (WM_STATE '$(window_state)')"

# --- The icon: width, height, then one 0xAARRGGBB word per pixel. The
# program gives its window the icon once the window exists, so the window
# manager, like this test, may see the window a moment before its icon.
read_icon() {
  xprop -id "$window" -f _NET_WM_ICON 32x ' $0+' _NET_WM_ICON | cut -d' ' -f2- | tr -d ' ' |
    tr ',' '\n' >"$work/window-icon"
  [ "$(head -n 2 "$work/window-icon" | xargs)" = "0x20 0x20" ]
}
within 10 read_icon ||
  fail "_NET_WM_ICON is not a 32 x 32 icon: $(head -c 200 "$work/window-icon")"
# The installed icon's pixels as the same words.
samples() { pnmtopnm -plain | tail -n +4 | tr -s ' \t\n' '\n\n\n' | sed '/^$/d'; }
pngtopnm "$icon_png" | samples | paste - - - >"$work/rgb"
pngtopnm -alpha "$icon_png" | samples >"$work/alpha"
paste "$work/alpha" "$work/rgb" | awk '{ printf "0x%x\n", $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }' \
  >"$work/expected-icon"
tail -n +3 "$work/window-icon" | cmp -s - "$work/expected-icon" ||
  fail "_NET_WM_ICON is not the 32 x 32 icon of the icon theme"
echo "ok: _NET_WM_ICON is the program icon, clear outside the ball"

# --- The screen. The pointer is parked in the corner, where only a few
# pixels of its picture show, and those are left out.
actions=""
expect_screen() {
  local name=$1
  xdotool mousemove 639 479
  env XDG_DATA_HOME="$work/cli/data" HOME="$work/cli/home" XDG_RUNTIME_DIR="$work/cli/run" \
    "$cli" render --actions "$actions" "$work/expected.png" || fail "zentavo-cli render failed"
  within 10 "$compare" --ignore 630,470,640,480 "$screen_file" "$work/expected.png" \
    "$work/screen.png" >"$work/diff.txt" 2>&1 || {
    cat "$work/diff.txt" >&2
    fail "$name: the screen differs from the render of \"$actions\""
  }
  echo "ok: $name"
}
click() {
  actions="$actions click:$2,$3"
  xdotool mousemove "$2" "$3" click 1
  expect_screen "$1"
}
iconified() { is_state Iconic && hidden; }
shown() { is_state Normal && ! hidden; }

expect_screen "first frame"
xdotool mousemove 635 8 click 1  # the main window's minimize box
within 10 iconified ||
  fail "the minimize box did not iconify the window (WM_STATE '$(window_state)', $(xprop -id "$window" _NET_WM_STATE))"
echo "ok: the minimize box iconifies the host window"
xdotool windowactivate "$window" 2>/dev/null || true
within 10 shown || fail "the window was not shown again (WM_STATE '$(window_state)')"
# The render restores with a click on the desktop icon.
actions="click:635,8 click:20,440"
expect_screen "activated again, the main window is restored"
click "it takes input again" 125 316
click "Exit" 580 454

# The minimize box held down a while before it is let go: the window is
# iconified only then, so the release is not lost with the window's
# mapping, and the first click after the window comes back acts.
xdotool mousemove 635 8 mousedown 1
sleep 0.3
xdotool mouseup 1
within 10 iconified || fail "the minimize box held and let go did not iconify the window"
xdotool windowactivate "$window" 2>/dev/null || true
within 10 shown || fail "the window was not shown again (WM_STATE '$(window_state)')"
actions="$actions click:635,8 click:20,440"
click "the first click after the minimize box was held acts" 125 316
click "Exit" 580 454

xdotool windowminimize "$window"
within 10 iconified || fail "openbox did not iconify the window"
xdotool windowmap "$window"
within 10 shown || fail "the window was not mapped again (WM_STATE '$(window_state)')"
actions="$actions click:635,8 click:20,440"
expect_screen "iconified and mapped by the window manager, the main window is restored"
click "it takes input again" 145 351

# A click on the window while another program has the focus brings it
# forward and acts too: the window manager hands over the focus just before
# the press, and the press must not be dropped for following it.
xmessage "another program" >"$work/xmessage.log" 2>&1 &
other_pid=$!
other=$(timeout 20 xdotool search --sync --class Xmessage | head -n 1) ||
  fail "the other program's window did not appear: $(cat "$work/xmessage.log")"
focus_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
within 10 focus_on "$other" || fail "the other program's window did not take the focus"
actions="$actions click:318,453"
xdotool mousemove 318 453 click 1
within 10 focus_on "$window" || fail "the click did not give the window the focus"
kill "$other_pid"
expect_screen "a click that gives the window the focus acts too (Number UP)"
