#!/usr/bin/env bash
# Installs a build under a prefix, as `cmake --install` does, and records
# what it put there for tools/uninstall.sh: every file, and every folder
# that did not exist before.
#
#   tools/install.sh BUILD_DIR PREFIX [cmake --install options]
#
# The record is BUILD_DIR/install-record.txt, one absolute path a line,
# folders ending in a slash; installs under other prefixes keep theirs.
# The files are listed from a trial install into a folder of its own, not
# from CMake's install_manifest.txt, which every cpack run overwrites.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR PREFIX [cmake --install options]" >&2
  exit 2
fi
build=$1
prefix=$(realpath -m "$2")
shift 2
record=$build/install-record.txt

stage=$(mktemp -d "${TMPDIR:-/tmp}/zentavo-stage.XXXXXX")
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" "$@" >/dev/null

new=$stage/record
(cd "$stage$prefix" && find . ! -type d) | sed "s|^\.|$prefix|" >"$new"
# Folders, parents before children; the prefix itself too when it is new.
(cd "$stage$prefix" && find . -type d) | sed "s|^\.|$prefix|" | while read -r dir; do
  [ -e "$dir" ] || echo "$dir/"
done >>"$new"

cmake --install "$build" --prefix "$prefix" "$@"
touch "$record"
LC_ALL=C sort -u "$record" "$new" -o "$record"
