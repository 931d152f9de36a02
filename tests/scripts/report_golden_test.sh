#!/usr/bin/env bash
# Every report keeps its values while the code under it moves: the figures
# and statistics of a fixed list of requests against the recorded ones. A
# report the list does not ask for fails it.
set -u
build=$1
source=$2
cli=$build/src/app/zentavo-cli
if [ ! -x "$cli" ]; then echo "zentavo-cli is not built in $build"; exit 1; fi
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
check=$source/tests/scripts/report_golden.py
golden=$source/tests/scripts/report_golden.jsonl.gz
python3 "$check" "$cli" "$golden" || exit 1

# The same program naming one more report, with statistics, than the list
# asks for.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo '#!/usr/bin/env bash'
  echo "\"$cli\" \"\$@\" 2> >(sed -e 's/, patterns)/, patterns, lucky)/' \\"
  echo "  -e 's/ and regression;/, regression and lucky;/' >&2)"
} >"$work/zentavo-cli"
chmod +x "$work/zentavo-cli"
if python3 "$check" "$work/zentavo-cli" "$golden" >"$work/out"; then
  echo "a report that the list does not ask for passed"; exit 1
fi
for gap in "report lucky: no request" "report lucky --stats --format text: no request"; do
  grep -q "^$gap" "$work/out" || { echo "'$gap' was not said:"; cat "$work/out"; exit 1; }
done
