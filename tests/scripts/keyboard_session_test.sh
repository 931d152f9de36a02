#!/usr/bin/env bash
# Sessions of keys alone against the same sessions with the mouse, through
# zentavo-cli render: the same pictures byte for byte, and a draw entered
# and saved from the keyboard writes the same journal as one entered with
# clicks.
set -u
build=$1
cli=$build/src/app/zentavo-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# render NAME ACTIONS: renders in a home of its own, so each session has its
# own journal.
render() {
  local name=$1 actions=$2
  mkdir -p "$work/$name/run" "$work/$name/home"
  chmod 700 "$work/$name/run"
  XDG_DATA_HOME=$work/$name/data XDG_RUNTIME_DIR=$work/$name/run HOME=$work/$name/home \
    "$cli" render --actions "$actions" "$work/$name.png" || fail "render of $name failed: $actions"
}
same() { cmp -s "$work/$1.png" "$work/$2.png" || fail "$1 and $2 differ"; }
tabs() { local s=""; for _ in $(seq "$1"); do s="$s key:Tab"; done; echo "$s"; }
cell() { local n=$1; echo "clientclick:$(( 41 * ((n - 1) / 7) + 79 )),$(( 39 * ((n - 1) % 7) + 158 ))"; }

# Enter and save the next draw. Main window: 1006 is the ninth button in the
# Tab order; in its calendar 1020 is three Tabs after 1022.
render keys_entry "$(tabs 9) key:Space key:Right $(tabs 3) key:Space \
  key:3 key:Return key:9 key:Return key:1 key:7 key:Return key:2 key:2 key:Return \
  key:3 key:0 key:Return key:4 key:1 key:Return key:Tab key:Space"
render mouse_entry "button:1006 button:1022 button:1020 $(cell 3) $(cell 9) $(cell 17) \
  $(cell 22) $(cell 30) $(cell 41) button:1000"
same keys_entry mouse_entry
journal=data/zentavo/draws.journal
[ -s "$work/keys_entry/$journal" ] || fail "the keyboard session wrote no journal"
cmp -s "$work/keys_entry/$journal" "$work/mouse_entry/$journal" || fail "the journals differ"
grep -q "1380" "$work/keys_entry/$journal" || fail "the journal does not hold draw 1380"

# Choose numbers: conjunction (Conjunction Analyses is the third button),
# then patterns (the sixth).
render keys_numbers "$(tabs 3) key:Space key:Down key:Down key:Plus"
render mouse_numbers "button:1002 clientclick:596,370 clientclick:583,370 clientclick:596,370"
same keys_numbers mouse_numbers
render keys_rows "$(tabs 6) key:Space key:Up key:Minus key:Down"
render mouse_rows "button:1005 clientclick:320,355 clientclick:320,347 clientclick:320,355"
same keys_rows mouse_rows

# Walk the calendar of the frequency chart and open the chart: from 1021,
# six Tabs reach 1020.
render keys_walk "$(tabs 5) key:Space key:PageUp key:Left key:Home key:PageDown key:End key:Left \
  $(tabs 6) key:Space"
render mouse_walk "button:1004 button:1023 button:1021 button:1025 button:1024 button:1026 \
  button:1021 button:1020"
same keys_walk mouse_walk
echo "keyboard sessions match the mouse sessions"
