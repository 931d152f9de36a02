# Pieces that the scripts of the real window source: the tools they need,
# waiting for a condition, an X server and a window manager of their own.
# fail must be defined before any of them is called.

# The Debian package of each tool the scripts use.
package_of() {
  case $1 in
    Xvfb) echo xvfb ;;
    xprop | xwininfo) echo x11-utils ;;
    pngtopnm | pnmtopng | pamenlarge | pnmpaste | ppmmake) echo netpbm ;;
    dbus-run-session) echo dbus ;;
    *) echo "$1" ;;
  esac
}

# Ends the test as skipped (77) when a tool is not installed.
skip_without() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 && continue
    echo "SKIP: $tool is not installed (Debian package $(package_of "$tool"))"
    exit 77
  done
}

# Fails the test when a tool is not installed.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (Debian package $(package_of "$tool"))"
  done
}

# Fails the test when a program or file has not been built.
need_built() {
  local file
  for file in "$@"; do
    [ -e "$file" ] || fail "$file has not been built"
  done
}

# Runs "$@" until it succeeds, for about $1 seconds at most.
within() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# Starts Xvfb on the first free display with a screen kept as an XWD file,
# 640 x 480 unless $2 gives another size (WIDTHxHEIGHT), and sets xvfb_pid,
# DISPLAY and screen_file. $1 is the test's folder; fail must be defined.
start_x_server() {
  local work=$1 size=${2:-640x480}
  mkdir -p "$work/fb"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -fbdir "$work/fb" -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  within 20 grep -q '[0-9]' "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
  screen_file=$work/fb/Xvfb_screen0
}

# For trap ... EXIT: ends every program the test started in the background
# (the X server, a window manager, the programs under test), then removes
# the test's folder $work when the test passed and keeps it, to look at,
# when it failed.
finish_x_test() {
  local status=$?
  local started
  started=$(jobs -p)
  if [ -n "$started" ]; then kill $started 2>/dev/null || true; fi
  wait 2>/dev/null || true
  if [ "$status" -eq 0 ]; then
    rm -rf "$work"
  else
    echo "The screens, renders and logs are kept in $work" >&2
  fi
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts openbox with the arguments after $1, its output in the file $1, and
# waits until it manages the display; sets openbox_pid.
start_openbox() {
  local log=$1
  shift
  openbox "$@" >"$log" 2>&1 &
  openbox_pid=$!
  within 20 wm_running || fail "openbox did not start: $(cat "$log")"
}

# Sets window to the first window that `xdotool search --sync` finds with
# the arguments given, within 20 seconds. A search that meets a window being
# destroyed, such as one of a program that has just ended, fails with
# BadWindow; it is made again, up to three times.
find_window() {
  local try
  for try in 1 2 3; do
    window=$(timeout 20 xdotool search --sync "$@" 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
  done
  return 1
}
