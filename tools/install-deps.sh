#!/usr/bin/env bash
# Installs the Debian packages a make target needs, only when some are
# missing. apt-get update runs once, before the install.
#
#   tools/install-deps.sh [GROUP | PACKAGE]...
#
# A GROUP is what one target needs (run, cli, test, web, package, bench,
# fuzz, includes); any other word is a package name. No words at all means
# every group. As root it installs them; otherwise through sudo,
# which asks for the password the ordinary way; with no sudo it prints the
# command for root and exits 1.
#
#   tools/install-deps.sh --list GROUP   prints the packages of one group
set -euo pipefail

# Building and running the program: compiler, build tools, the libraries it
# links and the font its glyphs are made from.
run=(cmake ninja-build g++ pkg-config make libsdl2-dev libpng-dev libfreetype-dev xfonts-base)
# D-Bus, for the accessibility bus that screen readers listen on.
run+=(libsystemd-dev)
# zentavo-cli as well: its statistics need Boost's distributions.
cli=("${run[@]}" libboost-math-dev)
# Every test: the real window under Xvfb with a window manager, the browser
# version in chromium driven from Node.js, the install and package checks.
test=("${cli[@]}" libgtest-dev libgmock-dev
  xvfb xdotool xclip x11-utils openbox python3
  dbus at-spi2-core python3-pyatspi
  desktop-file-utils lintian netpbm dpkg-dev file
  appstream e2fsprogs
  emscripten chromium nodejs npm)
web=("${run[@]}" emscripten python3)
package=("${cli[@]}" dpkg-dev file)
bench=("${cli[@]}" libbenchmark-dev python3-matplotlib)
# The real window's start-up on the accessibility bus.
bench+=(dbus at-spi2-core)
# The fuzz targets need clang's libFuzzer and sanitizer runtimes: the
# release's default clang, whichever version that is.
fuzz=("${run[@]}" clang libclang-rt-dev)
# The include check of CI: include-what-you-use over every source.
includes=(iwyu python3)

# Why each group is wanted, for the line said before installing.
declare -A purpose=(
  [run]="to build and run the analyzer"
  [cli]="to build zentavo-cli"
  [test]="to build and run every test"
  [web]="to build the browser version"
  [package]="to build the Debian package"
  [bench]="to run the benchmarks"
  [fuzz]="to build and run the fuzz targets"
  [includes]="to check the includes of every source"
)
is_group() { [[ -n "${purpose[$1]:-}" ]]; }

# --list GROUP prints the packages of one group, one line, for the README's
# table and its test.
if [ "${1:-}" = --list ]; then
  is_group "${2:-}" || { echo "usage: $0 --list GROUP" >&2; exit 2; }
  declare -n group="$2"
  echo "${group[*]}"
  exit 0
fi

words=("$@")
[ "${#words[@]}" -gt 0 ] || words=(test web package bench fuzz includes)
packages=()
reasons=()
for word in "${words[@]}"; do
  if is_group "$word"; then
    declare -n group="$word"
    packages+=("${group[@]}")
    unset -n group
    reasons+=("${purpose[$word]}")
  else
    packages+=("$word")
  fi
done
[ "${#reasons[@]}" -gt 0 ] || reasons=("for this command")

installed() {
  case "$1" in
    # A Node.js from elsewhere (one that bundles its own npm) does as well as
    # Debian's; installing Debian's npm over it can conflict.
    nodejs) command -v node >/dev/null 2>&1 && return 0 ;;
    npm) command -v npm >/dev/null 2>&1 && return 0 ;;
  esac
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for p in "${packages[@]}"; do
  if ! installed "$p" && [[ " ${missing[*]} " != *" $p "* ]]; then
    missing+=("$p")
  fi
done
[ "${#missing[@]}" -eq 0 ] && exit 0

why=$(IFS=';'; echo "${reasons[*]}" | sed 's/;/, /g')
for_root="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
give_up() {
  echo "error: $1" >&2
  echo "Install the packages as root, then run this again:" >&2
  echo "  $for_root" >&2
  exit 1
}
echo "These Debian packages are needed $why: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  # The ordinary way: sudo asks for the password when it needs one.
  echo "Installing them with sudo, which may ask for your password."
  as_root=(sudo)
else
  give_up "sudo is not installed, so they cannot be installed from here."
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq ||
  give_up "apt-get update failed."
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
  give_up "apt-get install failed."
