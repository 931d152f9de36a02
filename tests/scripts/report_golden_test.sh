#!/usr/bin/env bash
# Every report keeps its values while the code under it moves: the figures
# and statistics of a fixed list of requests against the recorded ones.
set -u
build=$1
source=$2
cli=$build/src/app/zentavo-cli
if [ ! -x "$cli" ]; then echo "zentavo-cli is not built in $build"; exit 1; fi
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
python3 "$source/tests/scripts/report_golden.py" "$cli" "$source/tests/scripts/report_golden.jsonl.gz"
