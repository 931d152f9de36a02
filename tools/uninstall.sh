#!/usr/bin/env bash
# Removes what tools/install.sh put under a prefix: the files it recorded,
# then the folders it made, where they are empty. Nothing else is touched,
# so a folder that holds other files stays.
#
#   tools/uninstall.sh BUILD_DIR PREFIX
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR PREFIX" >&2
  exit 2
fi
build=$1
prefix=$(realpath -m "$2")
record=$build/install-record.txt

under_prefix() { [ "$1" = "$prefix/" ] || [ "${1#"$prefix"/}" != "$1" ]; }
mine=$(mktemp "${TMPDIR:-/tmp}/zentavo-uninstall.XXXXXX")
trap 'rm -f "$mine"' EXIT
if [ -f "$record" ]; then
  while read -r path; do
    if under_prefix "$path"; then echo "$path"; fi
  done <"$record" >"$mine"
fi
if [ ! -s "$mine" ]; then
  echo "Nothing was installed under $prefix from $build."
  exit 0
fi

grep -v '/$' "$mine" | while read -r file; do
  rm -f -- "$file"
done
# Children before parents; rmdir leaves a folder that still holds something.
grep '/$' "$mine" | LC_ALL=C sort -r | while read -r dir; do
  rmdir -- "$dir" 2>/dev/null || true
done
grep -vxF -f "$mine" "$record" >"$record.rest" || true
mv "$record.rest" "$record"
[ -s "$record" ] || rm -f "$record"
echo "Removed from $prefix what was installed there."
