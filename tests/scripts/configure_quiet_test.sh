#!/usr/bin/env bash
# A configure of the project prints no CMake warning with the release's own
# CMake: a warning there is the first thing a newcomer reads, and the one for
# developers hides the next real one.
set -u
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! cmake -S "$source" -B "$work" -G Ninja >"$work/configure.log" 2>&1; then
  cat "$work/configure.log"
  echo "FAIL: the configure failed"
  exit 1
fi
if grep -q "CMake Warning\|CMake Deprecation Warning" "$work/configure.log"; then
  grep -A8 "CMake Warning\|CMake Deprecation Warning" "$work/configure.log"
  echo "FAIL: the configure warns ($(cmake --version | head -1))"
  exit 1
fi
echo "ok: the configure is quiet ($(cmake --version | head -1))"
