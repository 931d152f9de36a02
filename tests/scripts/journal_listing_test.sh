#!/usr/bin/env bash
# zentavo-cli journal says what a start does, for every kind of thing that
# can stand in the journal's place: it reads with the same code, refuses
# what a start refuses, and holds the same draws. A start never hangs on a
# pipe, never reads an oversized file whole, and names only the first
# skipped lines of a flooded journal.
set -u
build=$1
cli=$build/src/app/zentavo-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data HOME=$work/home
journal=$XDG_DATA_HOME/zentavo/draws.journal
fail() { echo "FAIL: $*"; exit 1; }

good='append 1380 3 9 17 22 30 41 9a7eed94'
target=$work/elsewhere
printf 'zentavo-journal 1\n%s\n' "$good" >"$target"

# What a start holds (report history replays the journal as the program's
# start does) and what the listing says, for the journal as it is now.
# Both must agree, and neither may wait on the file.
compare() {
  local what=$1 expect_problem=$2
  local held listing start_err
  held=$(timeout 20 "$cli" report history 2>"$work/start.err" |
         python3 -c "import json,sys; print(json.load(sys.stdin)['draw_count'])") ||
    fail "$what: the start did not finish ($(cat "$work/start.err"))"
  listing=$(timeout 20 "$cli" journal 2>&1) || fail "$what: the listing did not finish"
  echo "$listing" | tail -n 1 | grep -q "; $held draws held$" ||
    fail "$what: the start holds $held draws, the listing says: $(echo "$listing" | tail -n 1)"
  if [ -n "$expect_problem" ]; then
    grep -q "$expect_problem" "$work/start.err" || fail "$what: the start says $(cat "$work/start.err")"
    echo "$listing" | grep -q "$expect_problem" || fail "$what: the listing says $listing"
    grep -q "saves are refused" "$work/start.err" || fail "$what: the start says $(cat "$work/start.err")"
    echo "$listing" | grep -q "refuses saves" || fail "$what: the listing says $listing"
  fi
  echo "$what: $held draws held; $(echo "$listing" | tail -n 1)"
}

mkdir -p "$(dirname "$journal")"
cp "$target" "$journal"
compare "a sound journal" ""

rm "$journal"
ln -s "$target" "$journal"
compare "a symbolic link" "symbolic link"

rm "$journal"
mkdir "$journal"
compare "a directory" "directory"

rmdir "$journal"
mkfifo "$journal"
compare "a pipe" "not a regular file"

rm "$journal"
truncate -s 1G "$journal"
compare "a 1 GB sparse file" "more than any journal can"
# A start that read it whole would hold a gigabyte.
peak_mib=$(python3 -c "
import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024)" "$cli" report history)
[ "$peak_mib" -lt 256 ] || fail "a 1 GB sparse file: the start grew to $peak_mib MiB"
echo "a 1 GB sparse file: the start peaked at $peak_mib MiB"

rm "$journal"
truncate -s $(( 16 * 1024 * 1024 + 1 )) "$journal"
compare "one byte past the bound" "more than any journal can"

# Unreadable for the user who runs the program.
rm "$journal"
cp "$target" "$journal"
chmod 0200 "$journal"
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  chown -R 65534:65534 "$work"
  as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups env XDG_DATA_HOME="$XDG_DATA_HOME" HOME="$HOME")
  held=$("${as_nobody[@]}" "$cli" report history 2>"$work/start.err" |
         python3 -c "import json,sys; print(json.load(sys.stdin)['draw_count'])")
  listing=$("${as_nobody[@]}" "$cli" journal 2>&1)
  echo "$listing" | grep -q "Permission denied; a start replays nothing of it and refuses saves; $held draws held" ||
    fail "an unreadable file: the start holds $held draws, the listing says $listing"
  grep -q "Permission denied" "$work/start.err" || fail "an unreadable file: the start says $(cat "$work/start.err")"
  echo "an unreadable file: $held draws held; $listing"
  # Root would refuse a data directory that is nobody's.
  chown -R 0:0 "$work"
elif [ "$(id -u)" -ne 0 ]; then
  compare "an unreadable file" "Permission denied"
fi
chmod 0600 "$journal"

# Two megabytes of junk lines: the start names the first 20 and counts the
# rest; the listing names them all.
python3 -c "
import sys
sys.stdout.write('zentavo-journal 1\n' + 'x\n' * 1000000 + '$good\n')" >"$journal"
compare "a flooded journal" ""
warnings=$("$cli" report history 2>&1 >/dev/null | wc -l)
[ "$warnings" -eq 21 ] || fail "a flooded journal: the start printed $warnings warning lines"
"$cli" report history 2>&1 >/dev/null | tail -n 1 | grep -q "and 999980 more lines skipped" ||
  fail "a flooded journal: $("$cli" report history 2>&1 >/dev/null | tail -n 1)"
listed=$("$cli" journal | grep -c "skipped, line")
[ "$listed" -eq 1000000 ] || fail "a flooded journal: the listing names $listed skipped lines"
echo "a flooded journal: 20 warnings named, the rest counted; the listing names all $listed"
