#!/usr/bin/env bash
# Packs a build as the Debian package zentavo_VERSION_ARCH.deb with CPack.
#
#   tools/package.sh BUILD_DIR OUT_DIR
#
# The same commit gives the same bytes: every time in the package is
# SOURCE_DATE_EPOCH, which is the last commit's time unless it is set.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR OUT_DIR" >&2
  exit 2
fi
build=$(realpath "$1")
out=$(realpath -m "$2")
source_dir=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  if SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) &&
    [ -n "$SOURCE_DATE_EPOCH" ]; then
    export SOURCE_DATE_EPOCH
  else
    unset SOURCE_DATE_EPOCH
    echo "$0: not a git checkout and SOURCE_DATE_EPOCH is not set:" \
      "the package carries the time of this run" >&2
  fi
fi
mkdir -p "$out"
cd "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
