#!/usr/bin/env bash
# The README's table of commands names exactly the packages that
# tools/install-deps.sh installs for each of them.
set -u
source=$2
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
python3 - "$source" <<'PY'
import re, subprocess, sys
source = sys.argv[1]
groups = {"make run": "run", "make test": "test", "make bench": "bench", "make web": "web",
          "make package": "package", "make fuzz": "fuzz", "make check-includes": "includes"}
def listed(group):
    out = subprocess.run([f"{source}/tools/install-deps.sh", "--list", group],
                         capture_output=True, text=True, check=True).stdout
    return set(out.split())
rows = {}
for line in open(f"{source}/README.md", encoding="utf-8"):
    cells = [c.strip() for c in line.strip().strip("|").split("|")]
    if len(cells) != 3:
        continue
    commands = re.findall(r"`(make [a-z-]+)`", cells[0])
    if commands:
        rows[commands[-1]] = cells[2]
def packages(cell):
    named = set()
    for span in re.findall(r"`([^`]+)`", re.sub(r"\([^)]*\)", "", cell)):
        named |= packages(rows[span]) if span in rows else set(span.split())
    return named
faults = []
for command, group in groups.items():
    if command not in rows:
        faults.append(f"{command}: no row in the README's table")
        continue
    table, script = packages(rows[command]), listed(group)
    if table != script:
        faults.append(f"{command}: README only {sorted(table - script)}, script only {sorted(script - table)}")
for fault in faults:
    print("FAIL:", fault)
sys.exit(1 if faults else 0)
PY
