#!/usr/bin/env bash
# Installs the Debian packages a make target needs, only when some are
# missing. apt-get update runs once, before the install.
#
#   tools/install-deps.sh [GROUP | PACKAGE]...
#
# A GROUP is what one target needs (run, cli, test, web, package, bench,
# fuzz); any other word is a package name. No words at all means every group.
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
fuzz=("${run[@]}" clang libclang-rt-14-dev)

words=("$@")
[ "${#words[@]}" -gt 0 ] || words=(test web package bench fuzz)
packages=()
for word in "${words[@]}"; do
  case "$word" in
    run | cli | test | web | package | bench | fuzz)
      declare -n group="$word"
      packages+=("${group[@]}")
      unset -n group
      ;;
    *) packages+=("$word") ;;
  esac
done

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

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo)
else
  echo "error: these Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root (apt-get install ${missing[*]}) or run this as a user with sudo." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
