#!/usr/bin/env bash
# Builds the Debian package of the build tree with CPack and checks it as
# Debian would: the control fields, dependencies that name exactly the
# packages of the shared libraries the programs load, the file list with
# owners and modes, the same bytes when packed again, and lintian without
# errors. Lintian's warnings are printed, not failed on.
#
#   bash package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

source "$source/tests/scripts/kept_on_failure.sh"
need cpack cmake
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need dpkg-parsechangelog dpkg-dev
need file file
need readelf binutils
need lintian lintian

kept_on_failure "The package and the logs" zentavo-package

# Packed as `make package` packs, with no SOURCE_DATE_EPOCH of the caller's.
pack() { env -u SOURCE_DATE_EPOCH "$source/tools/package.sh" "$build" "$1"; }
packed_at=$(date +%s)
pack "$work/out" >"$work/cpack.log" 2>&1 || fail "tools/package.sh failed: $(cat "$work/cpack.log")"
shopt -s nullglob
debs=("$work"/out/*.deb)
shopt -u nullglob
[ "${#debs[@]}" -eq 1 ] || fail "cpack made ${#debs[@]} .deb files, not one: $(cat "$work/cpack.log")"
deb=${debs[0]}

# --- The same commit gives the same bytes, packed again at another time,
# and every time in the package is the last commit's.
clock_moved() { [ "$(date +%s)" -gt "$packed_at" ]; }
until clock_moved; do sleep 0.2; done
pack "$work/again" >"$work/cpack-again.log" 2>&1 || fail "tools/package.sh failed: $(cat "$work/cpack-again.log")"
cmp "$deb" "$work/again/$(basename "$deb")" >&2 || fail "two packs of one build differ"
if commit_time=$(git -C "$source" log -1 --format=%ct 2>/dev/null); then
  dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time | awk '{ print $4 "T" $5 }' | LC_ALL=C sort -u \
    >"$work/times"
  expected_time=$(date -u -d "@$commit_time" +%Y-%m-%dT%H:%M:%S)
  [ "$(cat "$work/times")" = "$expected_time" ] ||
    fail "the files' times are $(xargs <"$work/times"), not the last commit's $expected_time"
  echo "ok: packed twice, the same bytes; every file dated $expected_time, the last commit's time"
else
  echo "ok: packed twice, the same bytes (not a git checkout: the commit's time is not checked)"
fi

# --- Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
[ "$(field Package)" = zentavo ] || fail "Package is '$(field Package)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)', not $arch"
version=$(field Version)
[ "${version%-*}" = "$project_version" ] || fail "Version $version is not the project's $project_version"
[ "$version" != "${version%-*}" ] || fail "Version $version has no Debian revision"
[ "$(basename "$deb")" = "zentavo_${version}_$arch.deb" ] || fail "the package file is named $(basename "$deb")"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>\ ]+@[^@\>\ ]+\>$ ]] ||
  fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
[ "$(field Section)" = math ] || fail "Section is '$(field Section)'"
[ "$(field Priority)" = optional ] || fail "Priority is '$(field Priority)'"
description=$(field Description)
synopsis=$(head -n 1 <<<"$description")
[ -n "$synopsis" ] && [ "${#synopsis}" -le 80 ] || fail "the description's first line is '$synopsis'"
[ "$(wc -l <<<"$description")" -gt 2 ] || fail "the description has no long part"
echo "ok: control fields (zentavo $version, $arch)"

# --- File list: every file, owned by root, with the usual modes.
dpkg-deb -c "$deb" >"$work/contents"
awk '$1 !~ /^d/ { sub(/^\.\//, "/", $6); print $6 }' "$work/contents" | LC_ALL=C sort >"$work/files"
LC_ALL=C sort >"$work/expected-files" <<'EOF'
/usr/bin/zentavo
/usr/bin/zentavo-cli
/usr/share/applications/zentavo.desktop
/usr/share/doc/zentavo/changelog.Debian.gz
/usr/share/doc/zentavo/copyright
/usr/share/icons/hicolor/128x128/apps/zentavo.png
/usr/share/icons/hicolor/32x32/apps/zentavo.png
/usr/share/icons/hicolor/48x48/apps/zentavo.png
/usr/share/man/man1/zentavo-cli.1.gz
/usr/share/metainfo/example.c_seed_8d7483f9.zentavo.metainfo.xml
/usr/share/man/man1/zentavo.1.gz
EOF
diff -u "$work/expected-files" "$work/files" >&2 || fail "the package's files differ from the list (- expected, + packed)"
awk '$2 != "root/root" { print "owner " $2 ": " $6 }
     $1 ~ /^d/ && $1 != "drwxr-xr-x" { print "mode " $1 ": " $6 }
     $1 ~ /^-/ && $6 ~ /\/usr\/bin\// && $1 != "-rwxr-xr-x" { print "mode " $1 ": " $6 }
     $1 ~ /^-/ && $6 !~ /\/usr\/bin\// && $1 != "-rw-r--r--" { print "mode " $1 ": " $6 }' \
  "$work/contents" >"$work/bad-modes"
[ ! -s "$work/bad-modes" ] || fail "unusual owners or modes: $(cat "$work/bad-modes")"
echo "ok: the file list, owners and modes"

# --- Dependencies: exactly the packages that hold the shared libraries the
# two programs load, found here with readelf and dpkg -S, not with the
# shlibs files that CPack's dpkg-shlibdeps reads.
dpkg-deb -x "$deb" "$work/root"
# The package of a file, whichever side of the /usr merge dpkg knows it by.
owner_of() {
  local path=$1 real
  real=$(readlink -f "$path")
  for candidate in "$path" "$real" "${path#/usr}" "/usr$path" "${real#/usr}" "/usr$real"; do
    dpkg -S "$candidate" 2>/dev/null | grep -v '^diversion' | head -n 1 | cut -d: -f1 && return 0
  done
  return 1
}
for program in zentavo zentavo-cli; do
  binary=$work/root/usr/bin/$program
  file -b "$binary" | grep -q ', stripped' || fail "/usr/bin/$program is not stripped"
  ldd "$binary" >"$work/ldd-$program"
  readelf -d "$binary" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' |
    while read -r soname; do
      # ldd names the dynamic loader by its path alone, without "=>".
      path=$(awk -v name="$soname" '$1 == name && $2 == "=>" { print $3 }
        $1 ~ ("/" name "$") { print $1 }' "$work/ldd-$program")
      [ -n "$path" ] || { echo "FAIL: $program loads $soname, which is not found" >&2; exit 1; }
      owner_of "$path" || { echo "FAIL: no installed package holds $path" >&2; exit 1; }
    done
done | LC_ALL=C sort -u >"$work/expected-depends"
field Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | sed '/^$/d' | LC_ALL=C sort -u >"$work/depends"
diff -u "$work/expected-depends" "$work/depends" >&2 ||
  fail "Depends ($(field Depends)) does not name the packages of the loaded libraries (- expected, + declared)"
# SDL2 and libpng by the package of the library the window loads, whatever
# the release calls it (libpng16-16 on Debian 12, libpng16-16t64 on 13),
# with the lowest version that dpkg-shlibdeps found the binary needs.
for soname in libSDL2-2.0.so.0 libpng16.so.16; do
  path=$(awk -v name="$soname" '$1 == name && $2 == "=>" { print $3 }' "$work/ldd-zentavo")
  [ -n "$path" ] || fail "zentavo does not load $soname"
  library=$(owner_of "$path") || fail "no installed package holds $path"
  field Depends | tr ',' '\n' | grep -Eq "^ *$library \(>= [^)]+\)$" ||
    fail "Depends ($(field Depends)) does not name $library with a lowest version"
done
echo "ok: Depends: $(field Depends)"

# --- The changelog agrees with the package.
zcat "$work/root/usr/share/doc/zentavo/changelog.Debian.gz" >"$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
changelog_source=$(dpkg-parsechangelog -l "$work/changelog" -S Source)
[ "$changelog_version" = "$version" ] || fail "the changelog is for $changelog_version, the package is $version"
[ "$changelog_source" = zentavo ] || fail "the changelog is for the package $changelog_source"
echo "ok: the changelog is for zentavo $version"

# --- Lintian: errors fail, warnings and notes are shown.
lintian_status=0
lintian --allow-root --tag-display-limit 0 --display-info "$deb" >"$work/lintian.log" 2>&1 ||
  lintian_status=$?
if grep -q '^E: ' "$work/lintian.log"; then
  cat "$work/lintian.log" >&2
  fail "lintian reports errors"
fi
[ "$lintian_status" -eq 0 ] || fail "lintian ended with status $lintian_status: $(cat "$work/lintian.log")"
echo "lintian's warnings and notes:"
grep '^[WIP]: ' "$work/lintian.log" || echo "(none)"
echo "ok: lintian reports no errors"
