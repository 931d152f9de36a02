#!/usr/bin/env bash
# The pictures of the user guide are the program as it is now: a fresh
# render with tools/screenshots.sh gives the committed docs/screenshots/
# pixel for pixel (the bytes follow the PNG writer's settings, which may
# change; the pixels are what a reader sees), no committed picture is left over from a window no longer
# shot, and the README shows every picture and only pictures that exist.
set -u
build=$1
source=$2
cli=$build/src/app/zentavo-cli
compare=$build/tests/tools/png_compare
committed=$source/docs/screenshots
if [ ! -x "$cli" ]; then echo "zentavo-cli is not built in $build"; exit 1; fi
if [ ! -x "$compare" ]; then echo "png_compare is not built in $build"; exit 1; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! bash "$source/tools/screenshots.sh" "$cli" "$work/fresh" >"$work/log" 2>&1; then
  echo "tools/screenshots.sh failed:"; cat "$work/log"; exit 1
fi

stale=0
failed=0
for fresh in "$work"/fresh/*.png; do
  name=$(basename "$fresh")
  if [ ! -e "$committed/$name" ]; then
    echo "docs/screenshots/$name is missing"; stale=1
  elif ! "$compare" "$fresh" "$committed/$name" >"$work/compare" 2>&1; then
    echo "docs/screenshots/$name differs from a fresh render:"; cat "$work/compare"; stale=1
  fi
done
for old in "$committed"/*.png; do
  [ -e "$old" ] || continue
  name=$(basename "$old")
  if [ ! -e "$work/fresh/$name" ]; then
    echo "docs/screenshots/$name is no longer rendered"; stale=1
  fi
done

shown=$(grep -oE 'docs/screenshots/[A-Za-z0-9_.-]+\.png' "$source/README.md" | sort -u)
if [ -z "$shown" ]; then echo "the README shows no picture"; failed=1; fi
for fresh in "$work"/fresh/*.png; do
  name=docs/screenshots/$(basename "$fresh")
  if ! grep -qxF "$name" <<<"$shown"; then echo "the README does not show $name"; failed=1; fi
done
for path in $shown; do
  if [ ! -e "$source/$path" ]; then echo "the README shows $path, which does not exist"; failed=1; fi
done

if [ "$stale" -ne 0 ]; then echo "run 'make screenshots' and commit docs/screenshots/"; exit 1; fi
if [ "$failed" -ne 0 ]; then exit 1; fi
echo "$(ls "$work"/fresh/*.png | wc -l) pictures match; the README shows $(echo "$shown" | wc -l)"
