#!/usr/bin/env python3
"""Lists the C++ classes that have grown too big to read in one sitting.

A class's size is counted from Universal Ctags' tags (Debian: universal-ctags):
  lines   = the lines of its declaration (class ... { ... };) plus the lines of
            every member function defined outside it, in any file;
  members = the distinct names declared in its body: functions, slots,
            signals and fields (overloads count once; nested types, enums and
            their values do not count).
A class is listed when it passes either limit (800 lines, 60 members by
default), or always when it is named with --class.

  tools/classsize/classsize.py                    # every folder of the program
  tools/classsize/classsize.py graph views        # these folders
  tools/classsize/classsize.py --class CGraphWindow --class CTableWindow
"""

import argparse
import json
import os
import subprocess
import sys
from collections import defaultdict

# Folders that are not the program: tests, benchmarks, tools and build output.
SKIPPED = {"tests", "bench", "tools", "build", "build-asan", ".git", "translations", "Help"}
MEMBER_KINDS = {"function", "prototype", "member", "slot", "signal"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def source_files(root, folders):
    tops = folders or sorted(d for d in os.listdir(root)
                             if os.path.isdir(os.path.join(root, d)) and d not in SKIPPED)
    for top in tops:
        for base, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED)
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(base, name), root)


def read_tags(root, files):
    command = ["ctags", "--output-format=json", "--languages=C++", "--language-force=C++",
               "--c++-kinds=+p-l", "--fields=+neKSZ", "--extras=-q", "-o", "-"]
    try:
        out = subprocess.run(command + list(files), cwd=root, check=True,
                             capture_output=True, text=True).stdout
    except FileNotFoundError:
        sys.exit("classsize: needs Universal Ctags (apt-get install universal-ctags)")
    for line in out.splitlines():
        tag = json.loads(line)
        if tag.get("_type") == "tag":
            yield tag


def measure(tags):
    declarations = {}  # class name -> (path, first line, last line)
    members = defaultdict(set)
    definitions = defaultdict(list)  # class name -> [(path, first, last)]
    for tag in tags:
        kind = tag.get("kind")
        if kind in ("class", "struct") and "scope" not in tag and "end" in tag:
            name = tag["name"]
            span = (tag["path"], tag["line"], tag["end"])
            # A forward declaration has no body; keep the longest declaration.
            if name not in declarations or span[2] - span[1] > declarations[name][2] - declarations[name][1]:
                declarations[name] = span
        owner = tag.get("scope")
        if kind in MEMBER_KINDS and owner and tag.get("scopeKind") in ("class", "struct"):
            members[owner].add(tag["name"])
            if kind == "function" and "end" in tag:
                definitions[owner].append((tag["path"], tag["line"], tag["end"]))
    sizes = {}
    for name, (path, first, last) in declarations.items():
        lines = last - first + 1
        for dpath, dfirst, dlast in definitions[name]:
            inside = dpath == path and first <= dfirst <= last
            if not inside:
                lines += dlast - dfirst + 1
        files = {path} | {d[0] for d in definitions[name]}
        sizes[name] = (lines, len(members[name]), len(files))
    return sizes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folders", nargs="*", help="top folders to read (default: all of the program)")
    parser.add_argument("--class", dest="classes", action="append", default=[],
                        help="always list this class")
    parser.add_argument("--lines", type=int, default=800)
    parser.add_argument("--members", type=int, default=60)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    args = parser.parse_args()

    root = os.path.abspath(args.root)
    sizes = measure(read_tags(root, source_files(root, args.folders)))
    listed = sorted((n for n, (lines, count, _) in sizes.items()
                     if n in args.classes or lines > args.lines or count > args.members),
                    key=lambda n: (-sizes[n][0], n))
    over = 0
    print(f"{'class':32} {'lines':>6} {'members':>8} {'files':>6}")
    for name in listed:
        lines, count, files = sizes[name]
        big = lines > args.lines or count > args.members
        over += big
        print(f"{name:32} {lines:6} {count:8} {files:6}{'  over' if big else ''}")
    for name in args.classes:
        if name not in sizes:
            print(f"{name:32} not found")
    print(f"{over} classes over {args.lines} lines or {args.members} members")


if __name__ == "__main__":
    main()
