#!/usr/bin/env bash
# The real window on the displays people have, under Xvfb with the openbox
# window manager (its title bar and borders, and a 32-pixel panel along the
# bottom): at 1366 x 768, 1920 x 1080, 2560 x 1440 and 3840 x 2160 the
# framed window opens inside the work area at the largest whole scale that
# fits it; after a resize, after F11 and after the window manager's own
# fullscreen, the window's inside equals the headless render scaled by the
# largest whole number the size allows, centred on the margin; a click at a
# scaled position presses the button under it. Then --scale, the size the
# user left the window at (kept for the next start, and not used when it no
# longer fits), and fullscreen kept.
#
#   bash window_sizes_test.sh BUILD_DIR [SOURCE_DIR]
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
need_tools xdotool xprop xwininfo pngtopnm pamenlarge pnmpaste ppmmake pnmtopng
need_built "$app" "$cli" "$compare"

work=$(mktemp -d "${TMPDIR:-/tmp}/zentavo-sizes.XXXXXX")
trap finish_x_test EXIT

# The margin around the scaled screen.
margin=rgb:20/20/20
panel=32
cat >"$work/openbox.xml" <<EOF2
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$panel</bottom><left>0</left><right>0</right></margins>
  <keyboard><keybind key="W-f"><action name="ToggleFullscreen"/></keybind></keyboard>
</openbox_config>
EOF2

mkdir -p "$work/cli/data" "$work/cli/home" "$work/cli/run"
chmod 700 "$work/cli/run"
cli_env=(XDG_DATA_HOME="$work/cli/data" HOME="$work/cli/home" XDG_RUNTIME_DIR="$work/cli/run")

app_pid=""
# Each start begins with the screen of a fresh start.
start_app() {
  actions=""
  env -u WAYLAND_DISPLAY XDG_DATA_HOME="$run/data" HOME="$run/home" XDG_RUNTIME_DIR="$run/run" \
    XDG_CONFIG_HOME="$run/config" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    SDL_VIDEODRIVER=x11 "$app" "$@" >>"$run/app.log" 2>&1 &
  app_pid=$!
  find_window --name "Calvoria" ||
    fail "no window appeared: $(cat "$run/app.log")"
}
# Alt+F4 ends the program, which keeps the user's size on its way out.
end_app() {
  xdotool key alt+F4
  local status=0
  wait "$app_pid" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$run/app.log")"
}

# The inside of the window: x, y, width, height on the X screen.
inside() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
has_size() {
  local w h
  read -r _ _ w h < <(inside) && [ "$w" = "$1" ] && [ "$h" = "$2" ]
}
min() { echo $(($1 < $2 ? $1 : $2)); }
# The largest whole scale of the 640 x 480 screen inside w x h, at least 1.
scale_in() {
  local n
  n=$(min $(($1 / 640)) $(($2 / 480)))
  echo $((n < 1 ? 1 : n))
}

# The render of $actions, scaled and centred in a w x h margin.
expected_inside() {
  local w=$1 h=$2 out=$3 n
  n=$(scale_in "$w" "$h")
  env "${cli_env[@]}" "$cli" render --actions "$actions" "$run/render.png" ||
    fail "zentavo-cli render --actions \"$actions\" failed"
  pngtopnm "$run/render.png" | pamenlarge "$n" >"$run/scaled.ppm"
  ppmmake "$margin" "$w" "$h" >"$run/margin.ppm"
  pnmpaste "$run/scaled.ppm" $(((w - 640 * n) / 2)) $(((h - 480 * n) / 2)) "$run/margin.ppm" |
    pnmtopng >"$out"
}
# Compares the window at x y w h with the expected picture of this step.
# The pointer waits in the display's corner, outside the window or on the
# margin of a fullscreen one, where its few pixels are left out; it is put
# there again before every look: on Debian 13 the pointer is moved onto the
# window when it leaves fullscreen, a moment after the window is back.
parked_compare() {
  local x=$1 y=$2 w=$3 h=$4
  xdotool mousemove 0 0
  "$compare" --crop "$x,$y,$w,$h" --ignore "$((-x)),$((-y)),$((64 - x)),$((64 - y))" \
    "$screen_file" "$run/step$step-expected.png" "$run/step$step-screen.png" >"$run/diff.txt" 2>&1
}
step=0
expect_inside() {
  local name=$1 x y w h
  step=$((step + 1))
  read -r x y w h < <(inside)
  expected_inside "$w" "$h" "$run/step$step-expected.png"
  within 10 parked_compare "$x" "$y" "$w" "$h" || {
    tail -n 11 "$run/diff.txt" >&2
    fail "$size, $name ($w x $h at $x,$y): the window differs from the render of \"$actions\" at scale $(scale_in "$w" "$h")"
  }
  echo "ok: $size, $name: $w x $h at scale $(scale_in "$w" "$h")"
}
# A click on screen pixel (sx, sy) at the middle of its scaled block.
click_screen() {
  local sx=$1 sy=$2 x y w h n
  read -r x y w h < <(inside)
  n=$(scale_in "$w" "$h")
  actions="$actions click:$sx,$sy"
  xdotool mousemove $((x + (w - 640 * n) / 2 + sx * n + n / 2)) $((y + (h - 480 * n) / 2 + sy * n + n / 2)) click 1
}

# Openbox's frame around the window: left, right, top, bottom.
frame() { xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
work_area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4; }
has_frame() { [ -n "$(frame | tr -dc '0-9')" ]; }

first_size_fits() {
  local ax ay aw ah fl fr ft fb n x y w h
  read -r ax ay aw ah < <(work_area)
  [ "$ah" -eq $((${size#*x} - panel)) ] || fail "$size: the panel is not out of the work area ($aw x $ah)"
  within 10 has_frame || fail "$size: openbox did not frame the window"
  read -r fl fr ft fb < <(frame)
  n=$(scale_in $((aw - fl - fr)) $((ah - ft - fb)))
  within 10 has_size $((640 * n)) $((480 * n)) ||
    fail "$size: the window is $(inside | cut -d' ' -f3-), not the $((640 * n)) x $((480 * n)) of scale $n"
  read -r x y w h < <(inside)
  if ((x - fl < ax || y - ft < ay || x + w + fr > ax + aw || y + h + fb > ay + ah)); then
    fail "$size: the framed window ($((x - fl)),$((y - ft)) $((w + fl + fr)) x $((h + ft + fb))) is not inside the work area $ax,$ay $aw x $ah"
  fi
  # Smaller than the screen, the window would cut off its lowest buttons.
  # The program sets the limit once the window exists: it may come a
  # moment after the window.
  refuses_small() { xprop -id "$window" WM_NORMAL_HINTS | grep -q "minimum size: 640 by 480"; }
  within 10 refuses_small ||
    fail "$size: the window does not refuse sizes below 640 x 480: $(xprop -id "$window" WM_NORMAL_HINTS)"
  echo "ok: $size: the framed window fits the work area at scale $n"
}

fullscreen_and_back() {
  local how=$1 key=$2 w h
  read -r _ _ w h < <(inside)
  xdotool key "$key"
  within 10 has_size "${size%x*}" "${size#*x}" || fail "$size: $how did not make the window fullscreen"
  expect_inside "fullscreen by $how"
  xdotool key "$key"
  within 10 has_size "$w" "$h" || fail "$size: $how did not bring the window back to $w x $h: $(inside), $(xprop -id "$window" _NET_WM_STATE)"
  expect_inside "back from fullscreen by $how"
}

start_display() {
  size=$1
  run=$work/$size
  mkdir -p "$run/data" "$run/home" "$run/run" "$run/config"
  chmod 700 "$run/run"
  start_x_server "$run" "$size"
  start_openbox "$run/openbox.log" --config-file "$work/openbox.xml"
}
stop_display() {
  kill "$openbox_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$openbox_pid" "$xvfb_pid" 2>/dev/null || true
}

for size in 1366x768 1920x1080 2560x1440 3840x2160; do
  start_display "$size"
  start_app
  first_size_fits
  expect_inside "first frame"
  width=${size%x*} height=${size#*x}
  xdotool windowsize "$window" $((width * 3 / 4)) $((height * 3 / 4))
  within 10 has_size $((width * 3 / 4)) $((height * 3 / 4)) || fail "$size: xdotool windowsize did not resize"
  expect_inside "resized"
  click_screen 125 316
  expect_inside "a click at the scaled position presses the button"
  fullscreen_and_back F11 F11
  fullscreen_and_back "the window manager" super+f
  end_app
  grep -qx "size $((width * 3 / 4)) $((height * 3 / 4))" "$run/config/zentavo/window.conf" ||
    fail "$size: the size the user left was not kept: $(cat "$run/config/zentavo/window.conf" 2>&1)"
  if [ "$size" = 1920x1080 ]; then
    settings=$run/config/zentavo/window.conf
    start_app
    within 10 has_size 1440 810 || fail "the remembered size was not used: $(inside)"
    echo "ok: the remembered 1440 x 810 is used at the next start"
    end_app
    # One run at another scale, and the choice stays.
    cp "$settings" "$run/kept"
    start_app --scale 1
    within 10 has_size 640 480 || fail "--scale 1 did not open 640 x 480: $(inside)"
    expect_inside "--scale 1"
    end_app
    cmp -s "$settings" "$run/kept" || fail "--scale 1 for one run replaced the user's size"
    echo "ok: --scale 1 opens 640 x 480 and leaves the remembered size"
    # A size that no longer fits the work area is not used.
    printf 'zentavo-window 1\nsize 1900 1060\nfullscreen no\n' >"$settings"
    start_app
    first_size_fits
    end_app
    echo "ok: a remembered size too large for the work area is not used"
    # Fullscreen is kept too.
    start_app
    xdotool key F11
    within 10 has_size 1920 1080 || fail "F11 did not make the window fullscreen"
    end_app
    grep -qx "fullscreen yes" "$settings" || fail "fullscreen was not kept: $(cat "$settings")"
    start_app
    within 10 has_size 1920 1080 || fail "the window did not start fullscreen: $(inside)"
    expect_inside "started fullscreen"
    end_app
    echo "ok: fullscreen is kept for the next start"
  fi
  stop_display
done
