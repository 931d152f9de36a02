#!/usr/bin/env bash
# Installs the build into an empty prefix and checks what a desktop and a
# user find there: the two programs, the desktop entry (valid, and naming a
# program and an icon that were installed), the icon at three sizes drawn
# pixel for pixel from the program's icon art, the AppStream metadata (valid,
# naming the desktop entry and every screenshot of the user guide), the
# manual pages and the package documents. Then the installed zentavo-cli
# renders, with folders of its own, and must draw what the built one draws;
# and uninstalling leaves the prefix as it was.
#
#   bash install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

source "$source/tests/scripts/kept_on_failure.sh"
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need pngtopnm netpbm
need pnmenlarge netpbm
need pnmmargin netpbm
need readelf binutils

kept_on_failure "The installed tree and the pictures" zentavo-install

prefix=$work/prefix
mkdir "$prefix"
"$source/tools/install.sh" "$build" "$prefix" >"$work/install.log" 2>&1 ||
  fail "tools/install.sh failed: $(cat "$work/install.log")"

# --- Every file, and no other.
expected_files=(
  bin/zentavo
  bin/zentavo-cli
  share/applications/zentavo.desktop
  share/doc/zentavo/changelog.Debian.gz
  share/doc/zentavo/copyright
  share/icons/hicolor/128x128/apps/zentavo.png
  share/icons/hicolor/32x32/apps/zentavo.png
  share/icons/hicolor/48x48/apps/zentavo.png
  share/man/man1/zentavo-cli.1.gz
  share/metainfo/example.c_seed_8d7483f9.zentavo.metainfo.xml
  share/man/man1/zentavo.1.gz
)
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$work/files"
printf '%s\n' "${expected_files[@]}" | LC_ALL=C sort >"$work/expected-files"
diff -u "$work/expected-files" "$work/files" >&2 || fail "the installed files differ from the list (- expected, + installed)"
for program in zentavo zentavo-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
echo "ok: every file is installed, and nothing else"

# The installed programs load their libraries from the system, never from
# the build tree.
for program in zentavo zentavo-cli; do
  missing=$(ldd "$prefix/bin/$program" | grep 'not found' || true)
  [ -z "$missing" ] || fail "bin/$program needs libraries that are not there: $missing"
  if readelf -d "$prefix/bin/$program" | grep -E 'RPATH|RUNPATH' | grep -qF "$build"; then
    fail "bin/$program looks for libraries in the build tree"
  fi
done
echo "ok: the installed programs find their libraries without the build tree"

# --- The desktop entry.
entry=$prefix/share/applications/zentavo.desktop
desktop-file-validate "$entry" >"$work/validate.log" 2>&1 ||
  fail "desktop-file-validate: $(cat "$work/validate.log")"
[ ! -s "$work/validate.log" ] || fail "desktop-file-validate warns: $(cat "$work/validate.log")"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Name)" = "Calvoria 'Zentavo' Lottery Analyzer" ] || fail "the entry's Name is '$(key Name)'"
exec_program=$(key Exec | cut -d' ' -f1)
[ -x "$prefix/bin/$exec_program" ] || fail "the entry runs '$exec_program', which is not in bin/"
icon_name=$(key Icon)
[ -f "$prefix/share/icons/hicolor/32x32/apps/$icon_name.png" ] ||
  fail "the entry's icon '$icon_name' is not in the icon theme"
echo "ok: the desktop entry is valid and names the installed program and icon"

# --- The AppStream metadata. Without the network: the screenshots' addresses
# are checked for form, not fetched.
metainfo=$prefix/share/metainfo/example.c_seed_8d7483f9.zentavo.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"
! grep -q '^[EW]: ' "$work/appstream.log" || fail "appstreamcli validate warns: $(cat "$work/appstream.log")"
element() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo"; }
[ "$(element id).metainfo.xml" = "$(basename "$metainfo")" ] || fail "the metainfo file is not named after its id $(element id)"
[ "$(element launchable)" = "$(basename "$entry")" ] ||
  fail "the metainfo launches '$(element launchable)', not the installed $(basename "$entry")"
element image | sed 's|.*/||' | LC_ALL=C sort >"$work/metainfo-screenshots"
(cd "$source/docs/screenshots" && ls -- *.png | LC_ALL=C sort) >"$work/guide-screenshots"
diff -u "$work/guide-screenshots" "$work/metainfo-screenshots" >&2 ||
  fail "the metainfo's screenshots are not those of docs/screenshots (- guide, + metainfo)"
echo "ok: the AppStream metadata is valid and names the desktop entry and the guide's screenshots"

# --- The icons. The expected pictures come straight from the art's text and
# palette, enlarged and padded by netpbm, not by the program's own code. The
# expected alpha is clear on each row of the art up to its first and from
# its last pixel of another colour than the ground (the ball is round, so
# this is all the ground outside it), and opaque in between.
art=$source/src/resources/program_icon_art.cc
palette=$source/src/resources/pixel_art.h
awk '
  FNR == NR {
    if (match($0, /\{\x27.\x27, \{[0-9]+, [0-9]+, [0-9]+\}\}/)) {
      entry = substr($0, RSTART, RLENGTH)
      key = substr(entry, 3, 1)
      gsub(/[^0-9,]/, "", entry)
      split(substr(entry, 2), rgb, ",")
      color[key] = rgb[1] " " rgb[2] " " rgb[3]
    }
    next
  }
  /kRows\[/ { in_rows = 1; next }
  in_rows && /^};/ { in_rows = 0 }
  in_rows && match($0, /"[^"]*"/) { rows[++height] = substr($0, RSTART + 1, RLENGTH - 2) }
  END {
    width = length(rows[1])
    print "P3"; print width, height; print 255
    print "P2" > alpha_file; print width, height > alpha_file; print 255 > alpha_file
    for (y = 1; y <= height; y++) {
      match(rows[y], /[^.].*[^.]/)
      for (x = 1; x <= width; x++) {
        k = substr(rows[y], x, 1)
        if (!(k in color)) { print "no colour for key " k > "/dev/stderr"; exit 1 }
        print color[k]
        print (RSTART > 0 && x >= RSTART && x < RSTART + RLENGTH ? 255 : 0) > alpha_file
      }
    }
  }' alpha_file="$work/art-alpha.pgm" "$palette" "$art" >"$work/art.ppm" ||
  fail "could not read the icon art from $art"
ground=$(sed -n 4p "$work/art.ppm" | awk '{ printf "rgb:%02x/%02x/%02x", $1, $2, $3 }')

# The pixels of a picture, one number per line, header included.
samples() { pnmtopnm -plain | tr -s ' \t\n' '\n\n\n' | sed '/^$/d'; }
samples <"$work/art.ppm" >"$work/expected-32"
pnmenlarge 4 "$work/art.ppm" | samples >"$work/expected-128"
pnmmargin -color "$ground" 8 "$work/art.ppm" | samples >"$work/expected-48"
samples <"$work/art-alpha.pgm" >"$work/expected-alpha-32"
pnmenlarge 4 "$work/art-alpha.pgm" | samples >"$work/expected-alpha-128"
pnmmargin -black 8 "$work/art-alpha.pgm" | samples >"$work/expected-alpha-48"
for size in 32 48 128; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/zentavo.png
  how=$([ "$size" = 48 ] && echo "centred" || echo "enlarged $((size / 32)) times")
  pngtopnm "$png" 2>"$work/pngtopnm.log" | samples >"$work/icon-$size" ||
    fail "the ${size}x$size icon is no PNG: $(cat "$work/pngtopnm.log")"
  cmp -s "$work/expected-$size" "$work/icon-$size" || fail "the ${size}x$size icon is not the icon art $how"
  pngtopnm -alpha "$png" 2>"$work/pngtopnm.log" | samples >"$work/icon-alpha-$size" ||
    fail "the ${size}x$size icon has no alpha channel: $(cat "$work/pngtopnm.log")"
  cmp -s "$work/expected-alpha-$size" "$work/icon-alpha-$size" ||
    fail "the ${size}x$size icon's alpha is not clear exactly outside the ball $how"
  # Header (4 numbers), then rows: the first and last sample of the first
  # and last rows.
  corners=$(awk -v n="$size" 'NR == 5 || NR == 4 + n || NR == 5 + n * (n - 1) || NR == 4 + n * n' \
    "$work/icon-alpha-$size" | xargs)
  [ "$corners" = "0 0 0 0" ] || fail "the ${size}x$size icon's corners have alpha $corners, not 0"
done
echo "ok: the icons are the art at 32, centred at 48 and enlarged four times at 128, clear outside the ball"

# --- The manual pages are compressed roff for the right sections.
for page in man1/zentavo.1 man1/zentavo-cli.1; do
  gz=$prefix/share/man/$page.gz
  gzip -t "$gz" || fail "$page.gz is not gzip"
  section=${page##*.}
  name=$(basename "$page" ".$section" | tr 'a-z' 'A-Z' | sed 's/-/\\\\-/g')
  zcat "$gz" | grep -q "^\.TH $name $section " || fail "$page.gz does not start a page $name($section)"
done
echo "ok: the manual pages are there"

# --- The installed renderer, with folders of its own, draws what the built
# one draws.
for who in installed built; do
  mkdir -p "$work/$who/data" "$work/$who/home" "$work/$who/run"
  chmod 700 "$work/$who/run"
done
render() {
  local who=$1 program=$2 out=$3
  shift 3
  env -i PATH=/usr/bin:/bin XDG_DATA_HOME="$work/$who/data" HOME="$work/$who/home" \
    XDG_RUNTIME_DIR="$work/$who/run" "$program" render --clock 0 "$@" "$out"
}
actions="button:1004 button:1023 button:1020"
render installed "$prefix/bin/zentavo-cli" "$work/installed-main.png" ||
  fail "the installed zentavo-cli render failed"
render installed "$prefix/bin/zentavo-cli" "$work/installed-chart.png" --actions "$actions" ||
  fail "the installed zentavo-cli render --actions \"$actions\" failed"
render built "$build/src/app/zentavo-cli" "$work/built-main.png"
render built "$build/src/app/zentavo-cli" "$work/built-chart.png" --actions "$actions"
for picture in main chart; do
  # Width and height, the first two fields of the header chunk.
  size=$(od -An -tu4 --endian=big -j16 -N8 "$work/installed-$picture.png" | xargs)
  [ "$size" = "640 480" ] || fail "the installed render of $picture is $size, not 640 480"
  cmp -s "$work/installed-$picture.png" "$work/built-$picture.png" ||
    fail "the installed and the built zentavo-cli draw $picture differently"
done
cmp -s "$work/installed-main.png" "$work/installed-chart.png" &&
  fail "the render after \"$actions\" equals the first screen"
[ -z "$(ls -A "$work/installed/home")" ] || fail "the render wrote into HOME: $(ls -A "$work/installed/home")"
echo "ok: the installed zentavo-cli renders 640 x 480 screens equal to the built one's"

# --- Uninstalling removes exactly what the install put there: the files and
# the folders it made, even after a second install over the first, and
# leaves alone another program's file in a folder that both use.
"$source/tools/uninstall.sh" "$build" "$prefix" >"$work/uninstall.log" 2>&1 ||
  fail "tools/uninstall.sh failed: $(cat "$work/uninstall.log")"
[ -d "$prefix" ] || fail "uninstalling removed the prefix, which was there before"
[ -z "$(ls -A "$prefix")" ] || fail "uninstalling left $(cd "$prefix" && find . | sed 1d | xargs)"
shared=$work/shared
mkdir -p "$shared/share/applications"
echo "[Desktop Entry]" >"$shared/share/applications/other.desktop"
(cd "$shared" && find . | LC_ALL=C sort) >"$work/shared-before"
for round in 1 2; do
  "$source/tools/install.sh" "$build" "$shared" >"$work/install.log" 2>&1 ||
    fail "tools/install.sh failed: $(cat "$work/install.log")"
done
"$source/tools/uninstall.sh" "$build" "$shared" >"$work/uninstall.log" 2>&1 ||
  fail "tools/uninstall.sh failed: $(cat "$work/uninstall.log")"
(cd "$shared" && find . | LC_ALL=C sort) >"$work/shared-after"
diff -u "$work/shared-before" "$work/shared-after" >&2 ||
  fail "after an install, a second one and an uninstall the prefix is not as it was (- before, + after)"
echo "ok: uninstalling leaves the prefix as it was before the install"
