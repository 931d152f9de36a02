#!/usr/bin/env bash
# The browser version in Debian's chromium, driven with Playwright: after
# every step of a tour of windows the canvas must equal, pixel for pixel,
# what `zentavo-cli render` draws for the same actions; a draw entered in the
# page must be found again after a reload; a second tab must take no input;
# Tab in the page must move as the program's Tab does; axe-core must find no
# violation in any window; a CSV upload keeps to the bounds of the import and
# never holds up the page.
# Then the page at the common viewports and pixel ratios, offline, installed
# and updated (app_page.mjs).
#
#   bash web_test.sh BUILD_DIR SOURCE_DIR
#
# It builds the browser version into BUILD_DIR/web-site first. Exit status
# 77 (skipped) when chromium or emscripten is not installed.
set -euo pipefail

build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
cli=$build/src/app/zentavo-cli
font_table=$build/generated/font_table.cc

chromium=$(command -v chromium || true)
if [ -z "$chromium" ]; then
  echo "SKIP: chromium is not installed (Debian package chromium)"
  exit 77
fi
if ! command -v emcmake >/dev/null 2>&1; then
  echo "SKIP: emscripten is not installed (Debian package emscripten)"
  exit 77
fi
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in node npm; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed"
done
[ -x "$cli" ] || fail "$cli has not been built"
[ -f "$font_table" ] || fail "$font_table has not been generated"

work=$(mktemp -d "${TMPDIR:-/tmp}/zentavo-web.XXXXXX")
finish() {
  local status=$?
  if [ "$status" -eq 0 ]; then
    rm -rf "$work"
  else
    echo "The canvases, renders and logs are kept in $work" >&2
  fi
}
trap finish EXIT

# The browser code is held to the native build's warning rule.
werror=$(sed -n 's/^ZENTAVO_WERROR:BOOL=//p' "$build/CMakeCache.txt")
ZENTAVO_WERROR=${werror:-OFF} "$source_dir/web/build.sh" "$font_table" "$build/web" "$build/web-site" \
  >"$work/build.log" 2>&1 ||
  fail "the browser build failed: $(tail -n 30 "$work/build.log")"
wasm_bytes=$(stat -c %s "$build/web-site/zentavo.wasm")
echo "zentavo.wasm: $wasm_bytes bytes"

# The driver and its packages live in the build tree, never in the sources.
driver=$build/web-test
mkdir -p "$driver"
if ! cmp -s "$source_dir/web/test/package-lock.json" "$driver/package-lock.json" ||
   [ ! -d "$driver/node_modules/playwright-core" ]; then
  cp "$source_dir/web/test/package.json" "$source_dir/web/test/package-lock.json" "$driver/"
  (cd "$driver" && npm ci --no-audit --no-fund >"$work/npm.log" 2>&1) ||
    fail "npm ci failed: $(tail -n 30 "$work/npm.log")"
fi
cp "$source_dir"/web/test/*.mjs "$driver/"

ZENTAVO_CHROMIUM=$chromium node "$driver/tour.mjs" "$build/web-site" "$cli" "$work"
ZENTAVO_CHROMIUM=$chromium node "$driver/app_page.mjs" "$build/web-site" "$cli" "$work"
ZENTAVO_CHROMIUM=$chromium node "$driver/upload.mjs" "$build/web-site"
