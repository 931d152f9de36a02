"""The layers of src/ as the build links them: each folder includes only
from itself and the folders its targets link, directly or through others,
and every source file is named in a list of its own folder, so that none is
left out of the build unseen. The lists and their links are CMake's own,
as the configure wrote them to zentavo_layers.txt. The platform's core
includes the C++ library alone: the system is its backends' business.

  layers_test.py SRC_DIR LAYERS_TXT"""
import os
import re
import sys


def read_lists(path):
    """(kind, target, folder, sources, links) for each list of the build."""
    lists = []
    for line in open(path):
        if not line.strip():
            continue
        kind, target, folder, sources, links = line.rstrip("\n").split("\t")
        lists.append((kind, target, folder, sources.split(), links.split()))
    return lists


def may_include(lists):
    """Each folder's allowed folders: those of everything its targets link."""
    folder_of = {target: folder for kind, target, folder, _, _ in lists if kind == "layer"}
    links_of = {}
    for _, target, _, _, links in lists:
        links_of.setdefault(target, set()).update(l for l in links if l in folder_of)
    allowed = {}
    for _, target, folder, _, links in lists:
        seen, todo = set(), [l for l in links if l in folder_of]
        while todo:
            name = todo.pop()
            if name in seen:
                continue
            seen.add(name)
            todo.extend(links_of.get(name, ()))
        allowed.setdefault(folder, {folder}).update(folder_of[name] for name in seen)
    return allowed


def main():
    src, layers_txt = sys.argv[1], sys.argv[2]
    lists = read_lists(layers_txt)
    allowed_of = may_include(lists)
    named = {f"{folder}/{source}" for _, _, folder, sources, _ in lists for source in sources}
    faults = []
    for root, _, files in os.walk(src):
        folder = os.path.relpath(root, src).replace(os.sep, "/")
        for name in sorted(files):
            if not name.endswith((".h", ".cc")):
                continue
            path = f"{folder}/{name}"
            if folder not in allowed_of:
                faults.append(f"src/{path}: its folder has no place among the layers")
                continue
            text = open(os.path.join(root, name)).read()
            for number, line in enumerate(text.splitlines(), 1):
                system = re.match(r'\s*#\s*include\s+<([^>]+)>', line)
                if folder == "platform" and system and re.search(r"[./]", system.group(1)):
                    faults.append(f"src/{path}:{number}: includes <{system.group(1)}>, "
                                  "a system header in the platform's core")
                match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if not match or "/" not in match.group(1):
                    continue
                target = os.path.dirname(match.group(1))
                if target not in allowed_of[folder]:
                    faults.append(f"src/{path}:{number}: includes {match.group(1)}, "
                                  f"from a layer above {folder} or beside it")
            if name.endswith(".cc") and path not in named:
                faults.append(f"src/{path}: named in no list of its folder, so it is not built")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"every include keeps to the layers of {len(allowed_of)} folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
