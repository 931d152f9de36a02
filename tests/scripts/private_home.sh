# Sourced by the scripts that run the programs from outside: a folder of the
# test's own, removed at exit, with the data, runtime and home folders in it,
# so that no run touches the user's journal or lock. Sets work and journal.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run HOME=$work/home
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
journal=$XDG_DATA_HOME/zentavo/draws.journal
