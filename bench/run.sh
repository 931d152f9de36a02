#!/usr/bin/env bash
# bench/run.sh BUILD_DIR: runs the benchmarks of a Release build (make bench
# builds it first), prints the table of figures with PASS/FAIL against the
# targets, and writes BUILD_DIR/bench/results.json. A missed target is
# reported, not turned into a failed run: one run's medians carry noise.
#
# ZENTAVO_BENCH_REPETITIONS (default 15) and ZENTAVO_BENCH_RUNS (whole-process
# rounds, default 21) trade time for steadier medians.
set -euo pipefail

if [ "$#" -ne 1 ]; then
  echo "usage: bench/run.sh BUILD_DIR" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
cd "$root"

# The peer is Debian's matplotlib, run by Debian's own interpreter: another
# python3 earlier on PATH may lack it or be a different build.
./tools/install-deps.sh python3-matplotlib gnuplot-nox
python=/usr/bin/python3

bench_bin=$build/bench
for tool in zentavo_bench zentavo_process_timer zentavo_minimal_png zentavo_minimal_indexed_png \
  zentavo_rgb_dump zentavo_minimal_window; do
  if [ ! -x "$bench_bin/$tool" ]; then
    echo "bench/run.sh: $bench_bin/$tool is missing; build $1 first (make bench does)" >&2
    exit 1
  fi
done

work=$build/bench/run
rm -rf "$work"
mkdir -p "$work/data" "$work/runtime" "$work/mpl"
chmod 700 "$work/runtime"
# The renders keep their journal and lock here, away from the user's.
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime MPLCONFIGDIR=$work/mpl

# Everything runs on one CPU: a figure and its unit then share the same core
# and cache, however the scheduler would otherwise move the process.
pin=()
if command -v taskset >/dev/null 2>&1; then
  pin=(taskset -c "$(( $(nproc) - 1 ))")
fi

echo "== In-process benchmarks"
"${pin[@]}" "$bench_bin/zentavo_bench" \
  --benchmark_repetitions="${ZENTAVO_BENCH_REPETITIONS:-15}" \
  --benchmark_min_time=0.05 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$work/inprocess.json" --benchmark_out_format=json \
  >"$work/inprocess.txt"
echo "(Google Benchmark's own output: $work/inprocess.txt)"

start_json=()
peer_json=()
list_json=()
sizes_json=()
cli=$build/src/app/zentavo-cli
runs=${ZENTAVO_BENCH_RUNS:-21}
if [ -x "$cli" ]; then
  echo "== Whole processes ($runs interleaved rounds each)"
  # The floors encode the very screen that the render writes: as the RGB
  # file the render wrote before, and as the indexed file it writes now.
  "$cli" render "$work/screen.png"
  "$bench_bin/zentavo_rgb_dump" "$work/screen.png" "$work/screen.rgb"
  "$bench_bin/zentavo_minimal_png" "$work/screen.rgb" "$work/minimal.png"
  "$bench_bin/zentavo_minimal_indexed_png" "$work/screen.rgb" "$work/minimal_indexed.png"
  if cmp -s "$work/screen.png" "$work/minimal_indexed.png"; then
    echo "The minimal indexed writer's PNG is byte for byte the render's."
  else
    echo "note: the minimal indexed writer's PNG differs in its bytes from the render's"
  fi
  "${pin[@]}" "$bench_bin/zentavo_process_timer" --runs "$runs" --warmup 2 --out "$work/start.json" \
    render -- "$cli" render "$work/render.png" ::: \
    minimal_png -- "$bench_bin/zentavo_minimal_png" "$work/screen.rgb" "$work/minimal.png" ::: \
    minimal_indexed_png -- "$bench_bin/zentavo_minimal_indexed_png" "$work/screen.rgb" \
    "$work/minimal_indexed.png"
  start_json=(--start "$work/start.json")

  "$cli" report frequency --period 1 >"$work/frequency.json"
  "${pin[@]}" "$bench_bin/zentavo_process_timer" --runs "$(( (runs + 1) / 2 ))" --warmup 1 \
    --out "$work/peer.json" \
    render_frequency -- "$cli" render --actions "button:1000" "$work/frequency.png" ::: \
    matplotlib -- "$python" "$root/bench/peer/frequency_chart.py" "$work/frequency.json" \
    "$work/matplotlib.png"
  peer_json=(--peer "$work/peer.json")

  # gnuplot is quick enough for as many rounds as the floor.
  "$python" -c 'import json, sys
counts = json.load(open(sys.argv[1]))["counts"]
print("\n".join(f"{n} {c}" for n, c in enumerate(counts, 1)))' "$work/frequency.json" \
    >"$work/frequency.dat"
  "${pin[@]}" "$bench_bin/zentavo_process_timer" --runs "$runs" --warmup 2 \
    --out "$work/gnuplot.json" \
    render_frequency -- "$cli" render --actions "button:1000" "$work/frequency.png" ::: \
    gnuplot -- /usr/bin/gnuplot -e "counts='$work/frequency.dat'; out='$work/gnuplot.png'" \
    "$root/bench/peer/frequency_chart.gp"
  peer_json+=(--gnuplot "$work/gnuplot.json")

  # 210 pictures of the regression window: numbers 1..42, each after one of
  # the five period buttons of the Frequency Analyzer (the regression
  # window draws all five periods, so a number's five pictures are alike),
  # in one `render --each` and in 210 runs of `render`, one a line, as a
  # script would make them.
  echo "== 210 pictures: one run against 210 runs"
  mkdir -p "$work/list"
  : >"$work/list.txt"
  for number in $(seq 42); do
    for period in 717 718 719 720 721; do
      printf 'button:1000 button:%d button:1013 button:1001 menu:%d\t%s\n' "$period" \
        "$(( 600 + number ))" "$work/list/$number-$period.png" >>"$work/list.txt"
    done
  done
  cat >"$work/runs.sh" <<'RUNS'
while IFS=$'\t' read -r actions out; do
  "$1" render --actions "$actions" "$out" || exit 1
done <"$2"
RUNS
  "${pin[@]}" "$bench_bin/zentavo_process_timer" --runs "${ZENTAVO_BENCH_LIST_RUNS:-5}" --warmup 1 \
    --out "$work/list.json" \
    each_210 -- "$cli" render --each "$work/list.txt" ::: \
    runs_210 -- /bin/bash "$work/runs.sh" "$cli" "$work/list.txt"
  list_json=(--list "$work/list.json")

  # The picture of every window, as the RGB file the render wrote before
  # (the minimal RGB writer's, byte for byte) and as the indexed file now.
  echo "== File sizes of every window's picture"
  ./tools/screenshots.sh "$cli" "$work/guide" >/dev/null
  for picture in "$work"/guide/*.png; do
    "$bench_bin/zentavo_rgb_dump" "$picture" "$work/guide.rgb"
    "$bench_bin/zentavo_minimal_png" "$work/guide.rgb" "$work/guide-rgb.png"
    printf '%s %s %s\n' "$(basename "$picture" .png)" "$(stat -c %s "$work/guide-rgb.png")" \
      "$(stat -c %s "$picture")"
  done | "$python" -c 'import json, sys
print(json.dumps({n: {"rgb": int(r), "indexed": int(i)} for n, r, i in map(str.split, sys.stdin)}))' \
    >"$work/sizes.json"
  sizes_json=(--sizes "$work/sizes.json")
else
  echo "== Whole processes: skipped, $cli is not built"
fi

window_json=()
xvfb_pid=""
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true' EXIT
app=$build/src/app/zentavo
if [ -x "$app" ] && command -v Xvfb >/dev/null 2>&1; then
  echo "== Start-up of the real window under Xvfb ($runs interleaved rounds)"
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do grep -q '[0-9]' "$work/display" && break; sleep 0.1; done
  # Both programs end right after presenting their first frame: the time is
  # exec to that frame, teardown included on both sides. The program runs
  # twice: without a session bus, and in a session whose accessibility bus
  # is up (started by the warm-up runs), as on a desktop with a screen
  # reader's bus, where it joins the bus before its first frame.
  session=()
  on_bus=()
  if command -v dbus-run-session >/dev/null 2>&1 && [ -x /usr/libexec/at-spi-bus-launcher ]; then
    session=(dbus-run-session --)
    on_bus=(::: zentavo_on_bus -- /usr/bin/env -u WAYLAND_DISPLAY ZENTAVO_EXIT_AFTER_FIRST_FRAME=1
      "$app")
  fi
  DISPLAY=":$(tr -dc '0-9' <"$work/display")" SDL_VIDEODRIVER=x11 \
    "${session[@]}" "${pin[@]}" "$bench_bin/zentavo_process_timer" --runs "$runs" --warmup 2 \
    --out "$work/window.json" \
    zentavo -- /usr/bin/env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
    ZENTAVO_EXIT_AFTER_FIRST_FRAME=1 "$app" ::: \
    minimal_window -- /usr/bin/env -u WAYLAND_DISPLAY "$bench_bin/zentavo_minimal_window" \
    "${on_bus[@]}" 2>"$work/window-session.log" || { cat "$work/window-session.log" >&2; exit 1; }
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  window_json=(--window "$work/window.json")
else
  echo "== Start-up of the real window: skipped (zentavo not built or Xvfb missing)"
fi

web_json=()
chromium=$(command -v chromium || true)
font_table=$build/generated/font_table.cc
if [ -n "$chromium" ] && command -v emcmake >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 &&
   [ -f "$font_table" ]; then
  echo "== The browser: page load to first frame ($runs interleaved rounds)"
  "$root/web/build.sh" "$font_table" "$build/web" "$build/web-site" >"$work/web-build.log" 2>&1 ||
    { tail -n 30 "$work/web-build.log" >&2; exit 1; }
  # The floor: the same three kinds of file, an empty module in the .wasm.
  mkdir -p "$work/minimal-site"
  cp "$root/bench/peer/minimal_page.html" "$work/minimal-site/index.html"
  cp "$root/bench/peer/minimal_page.js" "$work/minimal-site/"
  printf '\0asm\1\0\0\0' >"$work/minimal-site/empty.wasm"
  # The web test's driver, installed in the build tree as the test installs it.
  driver=$build/web-bench
  mkdir -p "$driver"
  if ! cmp -s "$root/web/test/package-lock.json" "$driver/package-lock.json" ||
     [ ! -d "$driver/node_modules/playwright-core" ]; then
    cp "$root/web/test/package.json" "$root/web/test/package-lock.json" "$driver/"
    (cd "$driver" && npm ci --no-audit --no-fund >"$work/npm.log" 2>&1) ||
      { tail -n 30 "$work/npm.log" >&2; exit 1; }
  fi
  cp "$root/web/test/site_server.mjs" "$root/bench/web_first_frame.mjs" "$driver/"
  ZENTAVO_CHROMIUM=$chromium node "$driver/web_first_frame.mjs" "$runs" "$work/web.json" \
    zentavo="$build/web-site" minimal_page="$work/minimal-site"
  web_json=(--web "$work/web.json")
else
  echo "== The browser: skipped (chromium, emscripten, npm or $font_table missing)"
fi

echo "== Figures"
"$python" "$root/bench/report.py" --inprocess "$work/inprocess.json" "${start_json[@]}" \
  "${peer_json[@]}" "${list_json[@]}" "${sizes_json[@]}" "${window_json[@]}" "${web_json[@]}" --nproc "$(nproc)" --out "$build/bench/results.json"
echo "(written to $build/bench/results.json)"
