#!/usr/bin/env bash
# The real window read by a screen reader: inside a D-Bus session of its own
# with the desktop's accessibility bus (at-spi2-core), the program runs under
# Xvfb and accessibility_bus_reader.py reads and drives it through the bus
# as Orca does, checking what it finds against zentavo-cli's renders and
# reports. Then, with no session bus at all, the program starts as before.
#
#   bash accessibility_bus_test.sh BUILD_DIR [SOURCE_DIR]
#
# Exit status 77 (skipped) when Xvfb is not installed.
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
app=$build/src/app/zentavo
cli=$build/src/app/zentavo-cli
compare=$build/tests/tools/xwd_compare
# Debian's pyatspi is for Debian's own interpreter.
python=/usr/bin/python3

source "$here/x_server.sh"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip_without Xvfb
need_tools xdotool dbus-run-session
[ -x /usr/libexec/at-spi-bus-launcher ] || fail "the accessibility bus is missing (Debian package at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (Debian package python3-pyatspi)"
need_built "$app" "$cli" "$compare"

# The session's bus and the accessibility bus it starts are this test's own.
if [ -z "${ZENTAVO_IN_TEST_SESSION:-}" ]; then
  ZENTAVO_IN_TEST_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zentavo-atspi.XXXXXX")
trap finish_x_test EXIT
start_x_server "$work"
for who in app cli; do
  mkdir -p "$work/$who/data" "$work/$who/home" "$work/$who/run"
  chmod 700 "$work/$who/run"
done
app_env=(XDG_DATA_HOME="$work/app/data" HOME="$work/app/home" XDG_RUNTIME_DIR="$work/app/run"
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")

env -u WAYLAND_DISPLAY "${app_env[@]}" SDL_VIDEODRIVER=x11 "$app" >"$work/app.log" 2>&1 &
app_pid=$!
timeout 20 xdotool search --sync --name "Calvoria" >"$work/window" ||
  fail "no window appeared: $(cat "$work/app.log")"
xdotool windowfocus "$(head -n 1 "$work/window")"

"$python" "$here/accessibility_bus_reader.py" "$cli" "$compare" "$screen_file" "$work" \
  "$work/app/data/zentavo/draws.journal" "$app_pid" ||
  fail "the program as a screen reader reads it (its log: $(cat "$work/app.log"))"
# An ended child stays a zombie until it is waited for.
app_ended() {
  [ ! -e "/proc/$app_pid/stat" ] || [ "$(sed 's/^.*) //' "/proc/$app_pid/stat" 2>/dev/null | cut -c1)" = Z ]
}
within 20 app_ended ||
  fail "Exit Program, chosen through the bus, did not end the program"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/app.log")"
[ ! -s "$work/app.log" ] || fail "the program complained on the bus: $(cat "$work/app.log")"
echo "ok: Exit Program through the bus ends the program with status 0, with nothing to say"

# Without a session bus the program starts as before, with nothing to say.
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u WAYLAND_DISPLAY "${app_env[@]}" \
  SDL_VIDEODRIVER=x11 ZENTAVO_EXIT_AFTER_FIRST_FRAME=1 "$app" >"$work/plain.log" 2>&1 ||
  fail "without a bus the program did not show its first frame: $(cat "$work/plain.log")"
[ ! -s "$work/plain.log" ] || fail "without a bus the program says: $(cat "$work/plain.log")"
echo "ok: without a session bus the program starts and says nothing"
