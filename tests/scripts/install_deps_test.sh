#!/usr/bin/env bash
# What tools/install-deps.sh does for a user who is not root: with sudo it
# says which packages it installs and why, then asks through plain sudo
# (which asks for the password the ordinary way); with no sudo, or when sudo
# or apt-get fails, it prints the exact command for root and exits 1. A
# stand-in sudo records how it was called; nothing is installed.
set -u
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The runs must be a user's: as root the script installs without sudo.
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "setpriv is missing"; exit 77; }
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  as_user=()
fi
cp "$source/tools/install-deps.sh" "$work/"
# A PATH of the tools the script uses, without sudo.
mkdir "$work/bin"
for tool in bash env id dpkg-query grep sed cat; do
  ln -s "$(command -v $tool)" "$work/bin/$tool" || fail "no $tool"
done
chmod -R a+rX "$work"
chmod a+w "$work"
missing=zentavo-test-no-such-package
run() { "${as_user[@]}" env -i PATH="$1" HOME="$work" bash "$work/install-deps.sh" "${@:2}" >"$work/out" 2>&1; }
# sudo_that EXIT: a sudo that records its arguments and exits EXIT.
sudo_that() {
  rm -rf "$work/sudo-bin" "$work/sudo.log"; mkdir "$work/sudo-bin"
  printf '#!/bin/bash\necho "$*" >>%s/sudo.log\nexit %s\n' "$work" "$1" >"$work/sudo-bin/sudo"
  chmod a+rx "$work/sudo-bin" "$work/sudo-bin/sudo"
}

# Nothing missing: nothing said, sudo never called.
sudo_that 0
run "$work/sudo-bin:$work/bin" bash; rc=$?
[ $rc -eq 0 ] || fail "nothing missing: exit $rc: $(cat "$work/out")"
[ -s "$work/out" ] && fail "nothing missing, yet it said: $(cat "$work/out")"
[ -e "$work/sudo.log" ] && fail "nothing missing, yet sudo was called: $(cat "$work/sudo.log")"

# No sudo at all: the command for root, and exit 1.
run "$work/bin" $missing; rc=$?
[ $rc -eq 1 ] || fail "no sudo: exit $rc, not 1: $(cat "$work/out")"
grep -q "sudo is not installed" "$work/out" || fail "no sudo: not said: $(cat "$work/out")"
grep -qx "  apt-get update && apt-get install --no-install-recommends $missing" "$work/out" ||
  fail "no sudo: the command for root is not given: $(cat "$work/out")"

# sudo that works: one line of what and why, then plain sudo (never -n,
# which would refuse where a password is asked).
sudo_that 0
run "$work/sudo-bin:$work/bin" run $missing; rc=$?
[ $rc -eq 0 ] || fail "sudo that works: exit $rc: $(cat "$work/out")"
grep -q "needed to build and run the analyzer: .*$missing" "$work/out" ||
  fail "the packages and why are not said: $(cat "$work/out")"
grep -q "may ask for your password" "$work/out" || fail "the password is not announced: $(cat "$work/out")"
expected="env DEBIAN_FRONTEND=noninteractive apt-get update -qq
env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing"
[ "$(cat "$work/sudo.log")" = "$expected" ] || fail "sudo was called as: $(cat "$work/sudo.log")"

# sudo that refuses (a wrong password, a user not in group sudo): the
# command for root, and exit 1.
sudo_that 1
run "$work/sudo-bin:$work/bin" $missing; rc=$?
[ $rc -eq 1 ] || fail "sudo refused: exit $rc, not 1: $(cat "$work/out")"
grep -q "apt-get install --no-install-recommends $missing" "$work/out" ||
  fail "sudo refused: the command for root is not given: $(cat "$work/out")"
echo "ok"
