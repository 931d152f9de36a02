"""The layers of src/ as the build links them: each folder includes only
from itself and the folders under it, and every source file is named in a
CMakeLists.txt, so that none is left out of the build unseen.

  layers_test.py SRC_DIR"""
import os
import re
import sys

# What each folder may include besides itself; a folder's list holds the
# whole of what lies under it.
BASE = ["platform"]
CORE = BASE + ["history", "resources"]
WINDOWS = CORE + ["shell", "dateselect", "analyses"]
MAY_INCLUDE = {
    "platform": [],
    "platform/headless": BASE,
    "platform/png": BASE,
    "platform/sdl": BASE,
    "platform/atspi": BASE,
    "platform/web": BASE,
    "history": [],
    "resources": BASE,
    "shell": CORE,
    "dateselect": CORE + ["shell"],
    "analyses": CORE + ["shell", "dateselect"],
    "system": WINDOWS,
    "statistics": WINDOWS,
    "app/support": WINDOWS + ["system", "platform/png"],
    "app/cli": WINDOWS + ["system", "statistics", "app/support", "platform/headless",
                          "platform/png"],
    # The browser takes the CSV checks of zentavo-cli as they stand.
    "app/web": WINDOWS + ["system", "platform/web", "app/cli"],
    "app": WINDOWS + ["system", "app/support", "platform/sdl", "platform/atspi"],
}


def main():
    src = sys.argv[1]
    faults = []
    listed = ""
    for root, _, files in os.walk(src):
        if "CMakeLists.txt" in files:
            listed += open(os.path.join(root, "CMakeLists.txt")).read()
    for root, _, files in os.walk(src):
        folder = os.path.relpath(root, src).replace(os.sep, "/")
        for name in sorted(files):
            if not name.endswith((".h", ".cc")):
                continue
            path = f"{folder}/{name}"
            if folder not in MAY_INCLUDE:
                faults.append(f"src/{path}: its folder has no place among the layers")
                continue
            allowed = set(MAY_INCLUDE[folder]) | {folder}
            text = open(os.path.join(root, name)).read()
            for number, line in enumerate(text.splitlines(), 1):
                match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if not match or "/" not in match.group(1):
                    continue
                target = os.path.dirname(match.group(1))
                if target not in allowed:
                    faults.append(f"src/{path}:{number}: includes {match.group(1)}, "
                                  f"from a layer above {folder} or beside it")
            if name.endswith(".cc") and not re.search(rf"(^|[\s/]){re.escape(name)}(\s|\))",
                                                      listed):
                faults.append(f"src/{path}: named in no CMakeLists.txt, so it is not built")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"every include keeps to the layers of {len(MAY_INCLUDE)} folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
