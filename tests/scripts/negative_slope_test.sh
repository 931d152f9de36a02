#!/usr/bin/env bash
# report regression writes a negative slope with its "-" however close to
# zero it rounds: two corrections in the journal give number 26 a two-year
# Sxy of exactly -1.5, so 1000·b is about -0.002.
set -u
build=$1
cli=$build/src/app/zentavo-cli
source "$(dirname "$0")/private_home.sh"
mkdir -p "$XDG_DATA_HOME/zentavo"
chmod 700 "$XDG_DATA_HOME/zentavo"
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }

fail() { echo "$*"; exit 1; }

printf '%s\n' "zentavo-journal 1" "correct 1172 5 7 10 15 23 26 5008f325" \
  "correct 1376 7 14 26 32 33 38 7d7d6ba1" >"$journal"
chmod 600 "$journal"
"$cli" report regression --number 26 >"$work/26.json" 2>"$work/err" ||
  fail "report regression ended with $?: $(cat "$work/err")"
python3 - "$work/26.json" <<'PY' || exit 1
import json, sys
two_years = json.load(open(sys.argv[1]))["periods"][0]
errors = []
if abs(two_years["Sxy"] + 1.5) > 1e-9:
    errors.append(f"Sxy is {two_years['Sxy']}, not -1.5: the journal was not replayed")
if two_years["texts"]["factor"] != "  -0.00":
    errors.append(f"the factor reads '{two_years['texts']['factor']}', not '  -0.00'")
for e in errors:
    print(e)
sys.exit(1 if errors else 0)
PY
echo "a tiny negative slope keeps its sign"
