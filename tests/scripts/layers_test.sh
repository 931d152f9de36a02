#!/usr/bin/env bash
# No folder of src/ includes from a layer above it, and no source is left
# out of the build.
set -u
source=$2
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
python3 "$source/tests/scripts/layers_test.py" "$source/src"
