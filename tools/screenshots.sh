#!/usr/bin/env bash
# Renders the pictures of the user guide: one PNG for every window a user
# meets, each after the same fixed actions and with the same time of day,
# so a picture changes only when the program does.
#
#   tools/screenshots.sh ZENTAVO-CLI OUT-DIR
#
# The renders run with their own empty data and runtime directories: a
# journal of entered draws on this machine never changes a picture, and the
# lock of a running copy never blocks a render.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 ZENTAVO-CLI OUT-DIR" >&2
  exit 2
fi
cli=$1
out=$2
if [ ! -x "$cli" ]; then
  echo "$0: $cli is not an executable zentavo-cli" >&2
  exit 2
fi

# The time of day, in hundredths of a second, that seeds the random pick.
clock=4321000

# Number 7 is the tested number of the one-number windows: the click at
# client x 144 in the conjunction chart and y 75 in the patterns chart
# both fall on number 7.
# The data entry clicks choose 3, 11, 19, 26, 34 and 40 on the grid.
entry_clicks="clientclick:80,236 clientclick:121,275 clientclick:162,314"
entry_clicks+=" clientclick:203,314 clientclick:244,353 clientclick:285,314"
# From the first draw, 500 + 200 + 10 x 8 draws ahead: draw 780, the last
# start whose trend line runs the full 600 draws to the newest one.
trend_start="menu:403 menu:402"
for _ in 1 2 3 4 5 6 7 8 9 10; do trend_start+=" button:1024"; done

shots=(
  "main-window|"
  "frequency-analyzer|button:1000"
  "regression-analyzer|button:1001 menu:607"
  "conjunction-analyzer|button:1002 clientclick:144,200"
  "overdue-chart|button:1003"
  "frequency-chart-select-date|button:1004 button:1023"
  "frequency-chart|button:1004 button:1023 button:1020"
  "patterns|button:1005 clientclick:300,75"
  "skipping-habit-table|button:1008 menu:607"
  "data-entry-select-date|button:1006 button:1022"
  "data-entry|button:1006 button:1022 button:1020 $entry_clicks"
  "trend-graph-select-date|button:1007 $trend_start"
  "trend-graph|button:1007 $trend_start button:1020 menu:607"
  "random-generator|button:1009"
  "help-dialog|button:1001 menu:110"
)

private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
mkdir -m 700 "$private/data" "$private/run" "$private/png"

# One render makes them all, each picture from a fresh start of the
# program, as a run of its own would.
list=$private/shots
: >"$list"
for shot in "${shots[@]}"; do
  printf '%s\t%s\n' "${shot#*|}" "$private/png/${shot%%|*}.png" >>"$list"
done
if ! XDG_DATA_HOME="$private/data" XDG_RUNTIME_DIR="$private/run" \
    "$cli" render --clock "$clock" --each "$list"; then
  echo "$0: the render failed; line N of its list is the N-th of the shots above" >&2
  exit 1
fi

# Only now touch OUT-DIR, so a failed run leaves the old pictures whole; a
# picture whose window is no longer shot is removed with the rest.
mkdir -p "$out"
rm -f "$out"/*.png
cp "$private"/png/*.png "$out"/
echo "${#shots[@]} pictures in $out"
