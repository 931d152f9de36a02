#!/usr/bin/env python3
"""Fails when a source uses a standard C++ header that it does not include.

A file may lean on the project's own headers for a standard one (a header
whose declarations use std::vector includes <vector> for its users), never
on what another standard or third-party header happens to include: those
change between compilers (GCC 14 dropped many that GCC 12 made), so a file
that builds here may not build there. include-what-you-use says which
standard headers each file uses; this keeps the ones that neither the file
nor any project header it includes names.

  tools/check_includes.py BUILD_DIR   (BUILD_DIR holds compile_commands.json)
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

# Uses that never need their own include: <initializer_list> comes with
# every container and <string> by the standard's own rule, allocators and
# reverse iterators are parts of a container's interface that IWYU names on
# their own, so are the character traits of a string_view's comparisons, and
# IWYU takes a template parameter of type std::array for a
# use of <tuple>'s forward declaration of it.
IMPLIED = {"initializer_list": {"initializer_list"},
           "memory": {"allocator_traits<>::value_type", "allocator"},
           "iterator": {"reverse_iterator"},
           "string": {"char_traits"},
           "tuple": {"array"}}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
SUGGESTION = re.compile(r"#include <([^>]+)>\s*// for (.*)")


def iwyu_command(entry):
    args = shlex.split(entry["command"])
    kept, skip = [], False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c":
            kept.append(arg)
    return ["include-what-you-use", "-Xiwyu", "--no_fwd_decls"] + kept


def run_iwyu(entry):
    done = subprocess.run(iwyu_command(entry), cwd=entry["directory"],
                          capture_output=True, text=True)
    return done.stderr


class Includes:
    """The standard headers a file names, itself or through project headers."""

    def __init__(self, search_dirs):
        self.search_dirs = search_dirs
        self.own = {}

    def _read(self, path):
        if path not in self.own:
            standard, project = set(), []
            try:
                text = open(path, encoding="utf-8").read()
            except OSError:
                text = ""
            for kind, name in INCLUDE.findall(text):
                if kind == "<":
                    standard.add(name)
                    continue
                for base in [os.path.dirname(path)] + self.search_dirs:
                    candidate = os.path.normpath(os.path.join(base, name))
                    if os.path.isfile(candidate):
                        project.append(candidate)
                        break
            self.own[path] = (standard, project)
        return self.own[path]

    def reached(self, path):
        seen, pending, standard = set(), [path], set()
        while pending:
            current = pending.pop()
            if current in seen:
                continue
            seen.add(current)
            names, project = self._read(current)
            standard |= names
            pending += project
        return standard


def implied(header, use):
    # IWYU cuts long reasons short with "...".
    if use.endswith("..."):
        return any(name.startswith(use[:-3]) for name in IMPLIED.get(header, ()))
    return use in IMPLIED.get(header, ())


def missing_headers(report, includes):
    faults = []
    for block in re.findall(r"^(\S+) should add these lines:\n(.*?)\n\n", report, re.M | re.S):
        path, body = block
        for header, reason in SUGGESTION.findall(body):
            if "." in header or header.startswith("bits/"):
                continue  # C and system headers are not the standard library's
            if all(implied(header, use.strip()) for use in reason.split(",")):
                continue
            if header not in includes.reached(path):
                faults.append((path, header, reason))
    return faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    entries = [e for e in json.load(open(os.path.join(build, "compile_commands.json")))
               if e["file"].endswith(".cc") and e["file"].startswith(source + "/")
               and not e["file"].startswith(build + "/")]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        reports = list(pool.map(run_iwyu, entries))
    search = [os.path.join(source, d) for d in ("src", "tests", "tests/system", "tests/app", "")]
    includes = Includes(search)
    faults = sorted({f for report in reports for f in missing_headers(report, includes)})
    for path, header, reason in faults:
        print(f"{os.path.relpath(path, source)}: include <{header}> (for {reason})")
    print(f"{len(entries)} sources checked, {len(faults)} missing standard includes")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
