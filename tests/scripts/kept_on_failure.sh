# Sourced by the install and package tests: fail and need end the test with
# a message, and kept_on_failure DESCRIPTION NAME makes the work folder, which
# is removed when the test passes and kept, and said, when it fails.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
need() {
  command -v "$1" >/dev/null 2>&1 || fail "$1 is not installed (Debian package $2)"
}
kept_on_failure() {
  kept_description=$1
  work=$(mktemp -d "${TMPDIR:-/tmp}/$2.XXXXXX")
  trap finish EXIT
}
finish() {
  local status=$?
  if [ "$status" -eq 0 ]; then
    rm -rf "$work"
  else
    echo "$kept_description are kept in $work" >&2
  fi
}
