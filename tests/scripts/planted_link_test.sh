#!/usr/bin/env bash
# zentavo-cli render never follows a symbolic link that another user owns
# in a directory that others share (sticky, or writable by all), as the
# kernel would not follow it for an open: the file it leads to is left as
# it was, and the link too. A link of the user's own, or of the directory's
# owner, or one in a directory that only its owner writes, still has its
# target replaced. The owner is uid 65534, the other user 65533.
set -u
build=$1
cli=$build/src/app/zentavo-cli
[ "$(id -u)" -eq 0 ] || { echo "SKIP: acting as two users needs root"; exit 77; }
command -v setpriv >/dev/null || { echo "SKIP: setpriv is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

owner_home=$work/owner
mkdir "$owner_home"
chown 65534:65534 "$owner_home"
as_user() {
  local uid=$1
  shift
  setpriv --reuid="$uid" --regid="$uid" --clear-groups env HOME="$owner_home" "$@"
}
png_signature=$(printf '\211PNG' | od -An -tx1)
is_png() { [ "$(head -c 4 "$1" | od -An -tx1)" = "$png_signature" ]; }

# case LINK_OWNER DIRECTORY_OWNER DIRECTORY_MODE WHERE EXPECT: a link
# owned by LINK_OWNER in a fresh directory of DIRECTORY_OWNER and
# DIRECTORY_MODE leads to a file of the owner's; the owner renders to
# the link itself (WHERE=name) or to a file through it (WHERE=through).
# EXPECT is "followed" or "refused".
case_number=0
link_case() {
  local link_owner=$1 directory_owner=$2 mode=$3 where=$4 expect=$5
  case_number=$((case_number + 1))
  local shared=$work/shared$case_number target=$owner_home/target$case_number
  mkdir "$shared"
  chown "$directory_owner:$directory_owner" "$shared"
  chmod "$mode" "$shared"
  as_user 65534 sh -c 'echo "a file of the owner" >"$1"' sh "$target"
  local link out
  if [ "$where" = name ]; then
    link=$shared/picture.png
    out=$link
    ln -s "$target" "$link"
  else
    link=$shared/home
    out=$link/target$case_number
    ln -s "$owner_home" "$link"
  fi
  chown -h "$link_owner:$link_owner" "$link"
  local what="a link of uid $link_owner in a directory of uid $directory_owner, mode $mode ($where)"
  as_user 65534 "$cli" render --actions button:1004 "$out" 2>"$work/err"
  local status=$?
  [ -L "$link" ] || fail "$what: the link is gone"
  if [ "$expect" = refused ]; then
    [ "$status" -eq 1 ] || fail "$what: render ended with $status, expected 1"
    [ "$(cat "$target")" = "a file of the owner" ] || fail "$what: the owner's file was replaced"
    grep -q "symbolic link of another user" "$work/err" || fail "$what: the message is: $(cat "$work/err")"
  else
    [ "$status" -eq 0 ] || fail "$what: render ended with $status: $(cat "$work/err")"
    is_png "$target" || fail "$what: the file the link leads to was not replaced"
  fi
  echo "$what: $expect"
}

# In a sticky directory that every user writes to, as /tmp.
link_case 65533 0 1777 name refused
link_case 65533 0 1777 through refused
link_case 65534 0 1777 name followed
link_case 0 0 1777 name followed
# Sticky alone, or writable by all alone, is a directory that others share.
link_case 65533 0 0777 name refused
link_case 65533 65533 1775 name followed
link_case 65532 65533 1775 name refused
# A directory that only its owner writes: that owner's links are followed.
link_case 65533 65533 0755 name followed
link_case 65533 65533 0755 through followed
[ "$failures" -eq 0 ] || exit 1
