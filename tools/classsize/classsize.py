#!/usr/bin/env python3
"""How big the program's classes are: lines and members of each class.

A class's size is the lines of its declaration (from `class Name` to its closing
brace) plus the lines of every member defined outside it (`Name::member(...)
{...}` in any source file, from the line that names it to its closing brace).
Its members are the declarations at the top level of its body: each method,
each field statement, each nested type or alias (access labels, Q_OBJECT and
friend lines do not count).

    tools/classsize/classsize.py                    # classes over the limits
    tools/classsize/classsize.py CLogicManager ...  # the named classes
    tools/classsize/classsize.py --lines 800 --members 60 --folder loggers

It reads the files as text (comments and strings stripped), so a macro that
hides braces can mislead it; the figures are for comparing, not for judging.
"""

import argparse
import os
import re
import sys

SOURCE = (".h", ".cpp")
SKIP = ("build", "tests", "bench", "tools", ".git")


def strip(text):
    """Text with comments and string/char literals blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def files(root, folder):
    for base, dirs, names in os.walk(os.path.join(root, folder) if folder else root):
        dirs[:] = [d for d in dirs if not d.startswith(SKIP)]
        for name in names:
            if name.endswith(SOURCE):
                yield os.path.join(base, name)


def matching(text, start):
    """Index just past the brace that closes the one at start."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


CLASS = re.compile(r"^\s*(?:class|struct)\s+(?:\w+\s+)*?(\w+)\s*(?:final\s*)?(?::[^;{]*)?\{", re.M)


def members(body):
    """Top-level declarations of a class body (without its braces)."""
    count, depth, statement = 0, 0, ""
    for c in body:
        if c == "{":
            depth += 1
            statement += c
        elif c == "}":
            depth -= 1
            statement += c
            if depth == 0 and re.search(r"\)\s*(const)?\s*(noexcept)?\s*(override)?\s*(final)?\s*(->[^{]*)?\{", statement):
                count += counts(statement)
                statement = ""
        elif c == ";" and depth == 0:
            count += counts(statement)
            statement = ""
        else:
            statement += c
            if depth == 0 and c == ":" and re.search(r"(public|private|protected|signals|slots)\s*:$", statement):
                statement = ""
    return count


def counts(statement):
    s = statement.strip()
    if not s or s.startswith(("friend", "Q_OBJECT", "Q_")) or s in ("Q_OBJECT",):
        return 0
    s = re.sub(r"^(Q_OBJECT|Q_DISABLE_COPY\([^)]*\))\s*", "", s)
    return 1 if s else 0


def scan(root, folder):
    decls = {}  # name -> (file, lines, members)
    texts = {}
    for path in files(root, folder):
        with open(path, encoding="utf-8", errors="replace") as f:
            texts[path] = strip(f.read())
    for path, text in texts.items():
        if not path.endswith(".h"):
            continue
        for m in CLASS.finditer(text):
            end = matching(text, m.end() - 1)
            lines = text.count("\n", m.start(), end) + 1
            decls.setdefault(m.group(1), (path, lines, members(text[m.end():end - 1])))
    sizes = {}
    for name, (path, lines, count) in decls.items():
        sizes[name] = {"lines": lines, "members": count, "files": {os.path.relpath(path, root)}}
    definition = re.compile(r"\b(\w+)::~?(\w+|operator\S+)\s*\(")
    for path, text in texts.items():
        if not path.endswith(".cpp"):
            continue
        i, depth = 0, 0
        while i < len(text):
            c = text[i]
            if c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
            elif depth == 0:
                m = definition.match(text, i)
                if m and m.group(1) in sizes and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
                    brace = text.find("{", m.end())
                    semi = text.find(";", m.end())
                    if brace >= 0 and (semi < 0 or brace < semi or ":" in text[m.end():brace]):
                        start = text.rfind("\n", 0, i) + 1
                        end = matching(text, brace)
                        entry = sizes[m.group(1)]
                        entry["lines"] += text.count("\n", start, end) + 1
                        entry["files"].add(os.path.relpath(path, root))
                        i = end
                        continue
            i += 1
    return sizes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("classes", nargs="*")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("--folder", default="")
    parser.add_argument("--lines", type=int, default=800)
    parser.add_argument("--members", type=int, default=60)
    args = parser.parse_args()
    root = os.path.normpath(args.root)
    sizes = scan(root, args.folder)
    names = args.classes or sorted(
        (n for n, s in sizes.items() if s["lines"] > args.lines or s["members"] > args.members),
        key=lambda n: -sizes[n]["lines"])
    for name in names:
        if name not in sizes:
            print(f"{name}: not found", file=sys.stderr)
            continue
        s = sizes[name]
        print(f"{name:32} {s['lines']:6} lines {s['members']:4} members {len(s['files']):3} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
