#!/usr/bin/env bash
# No folder of src/ includes from a layer above it, and no source is left
# out of the build, by the lists and links CMake configured. A stray source
# whose base name some other folder's list holds is caught by the check and
# stops the configure.
set -u
build=$1
source=$2
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
check="$source/tests/scripts/layers_test.py"
python3 "$check" "$source/src" "$build/zentavo_layers.txt" || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source/CMakeLists.txt" "$source/cmake" "$source/src" "$source/tools" "$source/data" "$work/"
# app/cli/report_table.cc is listed; history/report_table.cc, which keeps to
# its layer, is not.
printf '#include "history/draw_history.h"\n' >"$work/src/history/report_table.cc"
if python3 "$check" "$work/src" "$build/zentavo_layers.txt" >"$work/log"; then
  echo "an unlisted src/history/report_table.cc passed the check"; exit 1
fi
grep -q "^src/history/report_table.cc: named in no list" "$work/log" ||
  { echo "the check did not name the unlisted source:"; cat "$work/log"; exit 1; }
if cmake -S "$work" -B "$work/build" -G Ninja -DBUILD_TESTING=OFF >"$work/configure" 2>&1; then
  echo "the configure went on with an unlisted src/history/report_table.cc"; exit 1
fi
grep -q "src/history/report_table.cc is named in no list" "$work/configure" ||
  { echo "the configure stopped without naming the unlisted source:"; cat "$work/configure"; exit 1; }
echo "an unlisted source of a listed base name fails the check and stops the configure"
