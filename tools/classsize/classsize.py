#!/usr/bin/env python3
"""The size of the project's classes: lines and members.

For each class defined in a header of the source folders it counts
  lines   = the lines of its declaration (from "class X" to its closing brace)
            plus the lines of every member defined outside it ("X::name(...)
            { ... }" in any source file, from the line that names it to the
            closing brace of its body);
  members = the member names its declaration introduces (functions, fields,
            enumerations, nested types and using-declarations, each name once;
            constructors and destructors count, signals and slots too);
  files   = the source files that define its members.
A class is "big" when it has more than 800 lines or more than 60 members.

  tools/classsize/classsize.py [--all] [--root DIR] [CLASS...]

Without names it lists the big classes; with names it lists those classes; with
--all every class. The counting is textual (comments and string literals are
blanked first), good for the order of a size, not for a compiler's precision.
"""

import argparse
import os
import re
import sys

SOURCE_FOLDERS = ["core", "sensors", "loggerapi", "loggers", "drawing", "windowbase", "setup", "graph",
                  "analysis", "views", "sharing", "video", "shell"]
BIG_LINES = 800
BIG_MEMBERS = 60


def blank_comments_and_strings(text):
    """The text with comments, string and character literals replaced by spaces (newlines kept)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + re.sub(r"[^\n]", " ", text[i + 1:j - 1]) + c if j - i >= 2 else text[i:j])
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def matching_brace(text, open_at):
    """The index of the brace that closes the one at open_at, or -1."""
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    return -1


CLASS_RE = re.compile(r"^\s*(?:class|struct)\s+(?:Q_DECL_EXPORT\s+)?(\w+)\s*(?:final\s*)?(?::[^;{]*)?\{", re.M)


def member_names(body):
    """The names a class body declares at its own level."""
    names = set()
    depth = 0
    level = []
    for c in body:
        if c == "{":
            depth += 1
            if depth == 1:
                level.append(";")
        elif c == "}":
            depth -= 1
        elif depth == 0:
            level.append(c)
    for statement in "".join(level).split(";"):
        statement = re.sub(r"\b(public|protected|private|signals|Q_SIGNALS|slots|Q_SLOTS)\s*(slots\s*)?:", " ",
                           statement).strip()
        if not statement or statement.startswith(("Q_OBJECT", "friend", "static_assert", "Q_")):
            continue
        function = re.search(r"(~?\w+|operator\s*\S+)\s*\(", statement)
        if function and "=" not in statement.split("(")[0]:
            names.add(function.group(1))
            continue
        nested = re.match(r"(?:enum(?:\s+class)?|class|struct|union)\s+(\w+)", statement)
        if nested:
            names.add(nested.group(1))
            continue
        alias = re.match(r"using\s+(\w+)", statement)
        if alias:
            names.add(alias.group(1))
            continue
        for declarator in statement.split(","):
            field = re.search(r"(\w+)\s*(?:\[[^\]]*\])?\s*(?:=.*|\{.*\})?$", declarator.strip())
            if field:
                names.add(field.group(1))
    return names


def scan(root):
    classes = {}  # name -> {"decl": lines, "members": set, "files": set, "defs": lines}
    texts = {}
    for folder in SOURCE_FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    path = os.path.join(dirpath, name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        texts[os.path.relpath(path, root)] = blank_comments_and_strings(f.read())
    for path, text in texts.items():
        if not path.endswith(".h"):
            continue
        for match in CLASS_RE.finditer(text):
            open_at = match.end() - 1
            close_at = matching_brace(text, open_at)
            if close_at < 0:
                continue
            entry = classes.setdefault(match.group(1), {"decl": 0, "members": set(), "files": set(), "defs": 0})
            entry["decl"] += text.count("\n", match.start(), close_at) + 1
            entry["members"] |= member_names(text[open_at + 1:close_at])
            entry["files"].add(path)
    definition = re.compile(r"\b(\w+)::(~?\w+|operator\s*[^\s(]+)\s*\([^;{]*?\)[^;{]*?\{", re.S)
    for path, text in texts.items():
        for match in definition.finditer(text):
            entry = classes.get(match.group(1))
            if entry is None:
                continue
            close_at = matching_brace(text, match.end() - 1)
            if close_at < 0:
                continue
            start = text.rfind("\n", 0, match.start()) + 1
            entry["defs"] += text.count("\n", start, close_at) + 1
            entry["files"].add(path)
    return classes


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("names", nargs="*")
    parser.add_argument("--all", action="store_true")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    args = parser.parse_args()
    classes = scan(os.path.abspath(args.root))
    rows = []
    for name, entry in classes.items():
        lines = entry["decl"] + entry["defs"]
        members = len(entry["members"])
        big = lines > BIG_LINES or members > BIG_MEMBERS
        if (args.names and name in args.names) or (not args.names and (args.all or big)):
            rows.append((lines, members, len(entry["files"]), name, big))
    rows.sort(reverse=True)
    print(f"{'lines':>6} {'members':>7} {'files':>5}  class")
    for lines, members, files, name, big in rows:
        print(f"{lines:6d} {members:7d} {files:5d}  {name}{'  (big)' if big else ''}")
    if not args.names:
        print(f"{sum(1 for r in rows if r[4])} classes over {BIG_LINES} lines or {BIG_MEMBERS} members")
    return 0


if __name__ == "__main__":
    sys.exit(main())
