#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs each for FUZZ_SECONDS seconds
# (default 60) from the checked-in seeds. New inputs go to the build
# directory, never into fuzz/corpus. FUZZ_RUN=0 only builds.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${FUZZ_BUILD_DIR:-$source_dir/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-4}

instrument="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# The libraries (preset "fuzz") get the same sanitizers and coverage hooks
# without libFuzzer's main; the fuzzers link it. The font generator runs
# during the build: leaks of FreeType at its exit are not ours to judge.
export ASAN_OPTIONS=detect_leaks=0
cmake -S "$source_dir" --preset fuzz -B "$build_dir" >/dev/null
# The layers from the top down, the order the linker takes them in.
layers=(system analyses dateselect shell resources platform history)
cmake --build "$build_dir" -j "$jobs" --target "${layers[@]/#/zentavo_}"

libs=()
for layer in "${layers[@]}"; do libs+=("$build_dir/src/libzentavo_$layer.a"); done
for target in actions journal csv; do
  clang++ -std=c++17 -O1 -g $instrument -fsanitize=fuzzer -I"$source_dir/src" -I"$source_dir" \
    "$source_dir/fuzz/${target}_fuzzer.cc" "${libs[@]}" -o "$build_dir/${target}_fuzzer"
done
echo "fuzzers in $build_dir"

[ "${FUZZ_RUN:-1}" = 0 ] && exit 0
unset ASAN_OPTIONS
for target in actions journal csv; do
  work="$build_dir/corpus/$target"
  mkdir -p "$work"
  echo "== ${target}_fuzzer for ${seconds}s"
  # Long inputs from the start: each one pays for a program start.
  "$build_dir/${target}_fuzzer" -max_total_time="$seconds" -max_len=4096 -len_control=0 -print_final_stats=1 \
    -artifact_prefix="$build_dir/${target}-" "$work" "$source_dir/fuzz/corpus/$target"
done
