#!/usr/bin/env bash
# Builds the browser version into a static folder with Debian's emscripten:
# the page (index.html), its glue (zentavo.js) and module (zentavo.wasm),
# the worker that checks an uploaded CSV file (zentavo-csv-check.js and
# zentavo-csv-check.wasm), the web app manifest with its icons, and the
# service worker that keeps them for starts without a network.
#
#   web/build.sh FONT_TABLE TREE_DIR OUT_DIR
#
# FONT_TABLE is the generated/font_table.cc of a native build (the browser
# build has no FreeType to make it); the icons are drawn by the same native
# build's gen_icons. TREE_DIR holds the emscripten build tree, kept between
# runs so that a rebuild compiles only what changed.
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
gen_icons=$(dirname "$(dirname "$font_table")")/data/gen_icons
[ -x "$gen_icons" ] || {
  echo "web/build.sh: $gen_icons not found: build the native target gen_icons first" >&2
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
page=$source_dir/src/app/web
cp "$page/index.html" "$page/manifest.webmanifest" "$tree/zentavo.js" "$tree/zentavo.wasm" \
  "$tree/zentavo-csv-check.js" "$tree/zentavo-csv-check.wasm" "$out/"
for size in 32 192 512; do
  "$gen_icons" "$size" "$out/icon-$size.png"
done
# The cache of the service worker is named after the content of the build,
# so that a new build is a new cache and the same build the same one.
build_id=$(cd "$out" && cat index.html manifest.webmanifest zentavo.js zentavo.wasm zentavo-csv-check.* icon-*.png |
  sha256sum | cut -c1-16)
sed "s/@ZENTAVO_BUILD@/$build_id/" "$page/service-worker.js" >"$out/service-worker.js"
echo "The browser version is in $out"
