#!/usr/bin/env bash
# Builds the browser version into a static folder of three files
# (index.html, zentavo.js, zentavo.wasm) with Debian's emscripten:
#
#   web/build.sh FONT_TABLE TREE_DIR OUT_DIR
#
# FONT_TABLE is the generated/font_table.cc of a native build (the browser
# build has no FreeType to make it); TREE_DIR holds the emscripten build
# tree, kept between runs so that a rebuild compiles only what changed.
# ZENTAVO_WERROR=ON in the environment makes warnings errors.
set -euo pipefail

if [ "$#" -ne 3 ]; then
  echo "usage: web/build.sh FONT_TABLE TREE_DIR OUT_DIR" >&2
  exit 2
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
font_table=$(realpath "$1")
tree=$(realpath -m "$2")
out=$3

command -v emcmake >/dev/null 2>&1 || {
  echo "web/build.sh: emcmake not found (Debian package emscripten)" >&2
  exit 1
}
[ -f "$font_table" ] || {
  echo "web/build.sh: $font_table not found: build the native target zentavo_font_table first" >&2
  exit 1
}

# Debian's emscripten optimizes its JavaScript with Debian's node-acorn,
# which a Node from elsewhere finds only through NODE_PATH.
for modules in /usr/share/nodejs /usr/lib/nodejs; do
  if [ -d "$modules/acorn" ]; then
    export NODE_PATH=${NODE_PATH:+$NODE_PATH:}$modules
    break
  fi
done

# A tree configured from web/ alone, as it once was, cannot take the top
# folder as its source.
if grep -qs '^CMAKE_HOME_DIRECTORY:INTERNAL=.*/web$' "$tree/CMakeCache.txt"; then
  rm -rf "$tree"
fi
emcmake cmake -S "$source_dir" --preset web -B "$tree" \
  -DZENTAVO_FONT_TABLE="$font_table" -DZENTAVO_WERROR="${ZENTAVO_WERROR:-OFF}" >/dev/null
cmake --build "$tree" -j "${JOBS:-2}"

mkdir -p "$out"
cp "$source_dir/src/app/web/index.html" "$tree/zentavo.js" "$tree/zentavo.wasm" "$out/"
echo "The browser version is in $out"
