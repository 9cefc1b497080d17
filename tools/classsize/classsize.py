#!/usr/bin/env python3
"""Lists the C++ classes that have grown too big to read in one sitting.

A class's size is counted from Universal Ctags' tags (Debian: universal-ctags):
  lines   = the lines of its declaration (class ... { ... };) plus the lines of
            every member function defined outside it, in any file;
  members = the distinct names declared in its body: functions, slots,
            signals and fields (overloads count once; nested types, enums and
            their values do not count).
  forwards = the members that only hand a call on (see is_forward): a name
            kept for another owner's operation, which a reader need not hold;
            they are not counted among the members. A member that hands its
            call to a private part of its own class, which callers cannot
            reach any other way, is the class's own operation, not a forward
            (see own_part).
A class is listed when it passes either limit (800 lines, 60 members by
default), or always when it is named with --class.

  tools/classsize/classsize.py                    # every folder of the program
  tools/classsize/classsize.py graph views        # these folders
  tools/classsize/classsize.py --class CGraphWindow --class CTableWindow

The ratchet: tools/classsize/ceiling.txt holds every class over the limits
with the size it had when the file was written, which it may not pass. CI
runs the check; a class that shrank lowers its ceiling, and one that dropped
under the limits leaves the file, so that it cannot grow back unseen.

  tools/classsize/classsize.py --check            # fails on a class grown, or a ceiling above its class
  tools/classsize/classsize.py --lower-ceiling    # lowers the ceilings to the classes' sizes, never raises one
  tools/classsize/classsize.py --write-ceiling    # today's sizes as the ceiling (a merge's own)
"""

import argparse
import json
import os
import re
import subprocess
import sys
from collections import defaultdict

# Folders that are not the program: tests, benchmarks, tools and build output
# (build folders are also any whose name starts with "build").
SKIPPED = {"tests", "bench", "tools", "build", "build-asan", ".git", "translations", "Help"}
CEILING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ceiling.txt")
TOOL = "tools/classsize/classsize.py"
MEMBER_KINDS = {"function", "prototype", "member", "slot", "signal"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def source_files(root, folders):
    tops = folders or sorted(d for d in os.listdir(root)
                             if os.path.isdir(os.path.join(root, d)) and d not in SKIPPED
                             and not d.startswith("build"))
    for top in tops:
        for base, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED)
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(base, name), root)


def read_tags(root, files):
    command = ["ctags", "--output-format=json", "--languages=C++", "--language-force=C++",
               "--c++-kinds=+p-l", "--fields=+neKSZai", "--fields-C++=+{properties}",
               "--extras=-q", "-o", "-"]
    try:
        out = subprocess.run(command + list(files), cwd=root, check=True,
                             capture_output=True, text=True).stdout
    except FileNotFoundError:
        sys.exit("classsize: needs Universal Ctags (apt-get install universal-ctags)")
    for line in out.splitlines():
        tag = json.loads(line)
        if tag.get("_type") == "tag":
            yield tag


IDENT = r"[A-Za-z_]\w*"
# The whole body of a forward: `[return] object.name(arguments);`, the object
# reached through members and accessors, or `[return] name(arguments);`.
CALL = re.compile(r"^(?:return\s+)?(?:this->)?(?P<chain>(?:" + IDENT + r"(?:\(\))?(?:\.|->))*)"
                  r"(?P<name>" + IDENT + r")\s*\((?P<args>.*)\)\s*;$", re.S)
# Arguments that hand on what the caller gave: the object itself, or who sent
# the call (sender()).
HANDED_ON = re.compile(r"^(?:this|\*this|" + IDENT + r"\(\))$")
CAST = re.compile(r"^(?:static_cast|qobject_cast|dynamic_cast|std::move)\s*(?:<[^<>]*>)?\s*\((.*)\)$", re.S)
# What holds another object of the program: a pointer, a reference or one of
# these wrappers around it.
HOLDER = re.compile(r"^(?:QPointer|QScopedPointer|std::unique_ptr|std::shared_ptr|std::weak_ptr)\s*<(.*)>$")
# What holds a part of its own: the object itself, or a pointer that owns it.
OWNER = re.compile(r"^(?:QScopedPointer|std::unique_ptr)\s*<(.*)>$")
# An accessor's whole body: hands a field out (itself, its address, or what
# its owning pointer holds).
HANDS_OUT = re.compile(r"^return\s+[&*]?\s*(?:this->)?(?P<field>" + IDENT + r")(?:\.get\(\)|\.data\(\))?\s*;$")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def split_top(text):
    """Splits at the commas that are not inside brackets."""
    parts, depth, current = [], 0, ""
    for ch in text:
        depth += ch in "([{<"
        depth -= ch in ")]}>"
        if ch == "," and depth == 0:
            parts.append(current)
            current = ""
        else:
            current += ch
    if current.strip():
        parts.append(current)
    return [p.strip() for p in parts]


def parameter_types(signature):
    """The parameters' names, each with its declared type."""
    inner = signature[signature.find("(") + 1:signature.rfind(")")]
    types = {}
    for parameter in split_top(inner):
        declared = parameter.split("=")[0].strip()
        found = re.search(r"(" + IDENT + r")\s*(?:\[\])?$", declared)
        if found:
            types[found.group(1)] = declared[:found.start()].strip()
    return types


def parameter_names(signature):
    return set(parameter_types(signature))


def body_of(lines, first, last):
    """The text between a function's outer braces, comments removed."""
    text = strip_comments("\n".join(lines[first - 1:last]))
    depth = 0
    for i, ch in enumerate(text):
        depth += ch == "("
        depth -= ch == ")"
        if ch == "{" and depth == 0:
            return text[i + 1:text.rfind("}")].strip()
    return None


class ClassFacts:
    def __init__(self):
        self.members = set()
        self.fields = {}  # name -> type
        self.returns = {}  # member function -> the type it returns
        self.overrides = set()
        self.private = set()  # members declared private (and nowhere else)
        self.changing = set()  # member functions with an overload that is not const
        self.handed_out = {}  # field -> True when a non-private member hands it out to change
        self.world = {}  # every class's facts, by the class's own name
        self.bases = []  # the classes it derives from, by their own names

    def lookup(self, name, kind):
        """The type of a field ("fields") or what an accessor returns
        ("returns"), of this class or of a base; None when neither has it."""
        seen, todo = set(), [self]
        while todo:
            fact = todo.pop(0)
            if id(fact) in seen:
                continue
            seen.add(id(fact))
            if name in getattr(fact, kind):
                return getattr(fact, kind)[name]
            todo += [self.world[b] for b in fact.bases if b in self.world]
        return None


def body_text(tag, lines_of):
    """A function's body: from its file when lines_of is given, else from the
    one line ctags keeps (enough for an accessor written on one line)."""
    if lines_of is not None and "end" in tag:
        return body_of(lines_of(tag["path"]), tag["line"], tag["end"])
    pattern = tag.get("pattern", "")
    text = strip_comments(pattern[2:-2] if pattern.startswith("/^") else pattern)
    if "{" not in text or not text.rstrip().endswith("}"):
        return None
    return text[text.find("{") + 1:text.rfind("}")].strip()


def learn(tags, lines_of=None):
    facts = defaultdict(ClassFacts)
    access = defaultdict(set)  # (class, member) -> the access it is declared with
    bodies = []
    for tag in tags:
        if tag.get("kind") in ("class", "struct") and tag.get("inherits"):
            name = (tag["scope"] + "::" + tag["name"]) if tag.get("scope") else tag["name"]
            facts[name].bases = [re.sub(r"<.*", "", b).split("::")[-1].strip()
                                 for b in split_top(tag["inherits"])]
        owner = tag.get("scope")
        if not owner or tag.get("scopeKind") not in ("class", "struct"):
            continue
        fact = facts[owner]
        fact.members.add(tag["name"])
        type_text = tag.get("typeref", "").replace("typename:", "").strip()
        if tag.get("kind") == "member":
            fact.fields[tag["name"]] = type_text
        elif tag.get("kind") in ("function", "prototype"):
            fact.returns[tag["name"]] = type_text
            if "const" not in tag.get("properties", "").split(","):
                fact.changing.add(tag["name"])
        if "override" in tag.get("properties", ""):
            fact.overrides.add(tag["name"])
        if tag.get("access"):
            access[(owner, tag["name"])].add(tag["access"])
        if tag.get("kind") == "function":
            bodies.append(tag)
    for (owner, name), kinds in access.items():
        if kinds == {"private"}:
            facts[owner].private.add(name)
    for tag in bodies:
        fact = facts[tag["scope"]]
        if tag["name"] in fact.private or not access[(tag["scope"], tag["name"])]:
            continue
        found = HANDS_OUT.match(body_text(tag, lines_of) or "")
        if found and found.group("field") in fact.fields:
            returned = tag.get("typeref", "").replace("typename:", "").strip()
            # A const reference, a pointer to const or a copy lets callers read it only.
            to_change = bool(re.search(r"[&*]", returned)) and not returned.startswith("const ")
            field = found.group("field")
            fact.handed_out[field] = fact.handed_out.get(field, False) or to_change
    world = {}
    for name, fact in facts.items():
        world.setdefault(name.split("::")[-1], fact)
    for fact in facts.values():
        fact.world = world
    return facts


def program_object(type_text, classes):
    """The field holds one of the program's own objects (not a container, not a
    Qt or library object, not a form's generated widgets)."""
    held = re.sub(r"\bconst\b|[*&]", " ", type_text).strip()
    while HOLDER.match(held):
        held = re.sub(r"\bconst\b|[*&]", " ", HOLDER.match(held).group(1)).strip()
    if "<" in held or held.startswith("Ui::"):
        return False
    return held.split("::")[-1] in classes


def held_class(type_text):
    """The name of the class a field, parameter or accessor's answer holds."""
    held = re.sub(r"\bconst\b|[*&]", " ", type_text).strip()
    while HOLDER.match(held):
        held = re.sub(r"\bconst\b|[*&]", " ", HOLDER.match(held).group(1)).strip()
    return held.split("::")[-1]


def reaches_another_owner(chain, fact, classes, parameters):
    """The call goes to another object of the program: the object the chain
    ends at, followed through the fields and accessors of the classes on the
    way as far as they are known."""
    steps = re.split(r"\.|->", chain)[:-1]
    first = steps[0]
    if first.endswith("()"):
        accessor = first[:-2]
        if accessor not in fact.returns:
            return True  # a global accessor: anything
        type_text = fact.returns[accessor]
    elif first in parameters:
        type_text = parameters[first]
    elif first in fact.fields:
        type_text = fact.fields[first]
    else:
        return True  # a global object
    for step in steps[1:]:
        on = fact.world.get(held_class(type_text))
        if not program_object(type_text, classes) or on is None:
            break
        found = on.lookup(step.rstrip("()"), "returns" if step.endswith("()") else "fields")
        if found is None:
            break
        type_text = found
    return program_object(type_text, classes)


def own_part(chain, name, fact):
    """The call goes to a private part of the class itself that callers cannot
    reach any other way: one step to a private field that holds the object (by
    value, or through a QScopedPointer or std::unique_ptr), which no public or
    protected member hands out, or hands out only to read (a const reference,
    a pointer to const or a copy) while the call named is not const."""
    steps = re.split(r"\.|->", chain)[:-1]
    if len(steps) != 1 or steps[0] not in fact.fields or steps[0] not in fact.private:
        return False
    held = re.sub(r"\bconst\b", " ", fact.fields[steps[0]]).strip()
    if OWNER.match(held):
        held = OWNER.match(held).group(1).strip()
    if re.search(r"[*&]", held):
        return False  # points at an object that another owner hands out
    if steps[0] not in fact.handed_out:
        return True
    if fact.handed_out[steps[0]]:
        return False
    part = fact.world.get(held_class(held))
    return part is not None and name in part.changing


def is_forward(tag, lines, fact, classes):
    """A member that only hands its call on: its whole body is one call that
    passes nothing but its own parameters (or itself, or its sender) to another
    object of the program (the object its chain of fields and accessors ends
    at; one the caller gave counts by its declared type), or to another member
    of its own class. Overrides (a host interface's operations), constructors
    and operators are not, nor is a call to a private part of its own
    (own_part): that is the only route to the part, not a second one."""
    name = tag["name"]
    owner = tag.get("scope", "").split("::")[-1]
    if tag.get("kind") != "function" or "end" not in tag or name in fact.overrides \
            or name in (owner, "~" + owner) or name.startswith("operator"):
        return False
    body = body_of(lines, tag["line"], tag["end"])
    call = CALL.match(body or "")
    if not call or body.count(";") != 1:
        return False
    if call.group("name") in ("get", "data") and not call.group("args").strip():
        return False  # hands a held object out: an accessor
    if call.group("chain"):
        if own_part(call.group("chain"), call.group("name"), fact):
            return False
        parameters = parameter_types(tag.get("signature", "()"))
        if not reaches_another_owner(call.group("chain"), fact, classes, parameters):
            return False
    elif call.group("name") not in fact.members or call.group("name") == name:
        return False  # a free function, a base class's, or an overload
    parameters = parameter_names(tag.get("signature", "()"))
    for argument in split_top(call.group("args")):
        while CAST.match(argument):
            argument = CAST.match(argument).group(1).strip()
        if argument not in parameters and not HANDED_ON.match(argument):
            return False
    return True


def measure(tags, lines_of):
    tags = list(tags)
    facts = learn(tags, lines_of)
    classes = {tag["name"] for tag in tags if tag.get("kind") in ("class", "struct")}
    declarations = {}  # class name -> (path, first line, last line)
    members = defaultdict(set)
    forwards = defaultdict(set)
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
                if is_forward(tag, lines_of(tag["path"]), facts[owner], classes):
                    forwards[owner].add(tag["name"])
    sizes = {}
    for name, (path, first, last) in declarations.items():
        lines = last - first + 1
        for dpath, dfirst, dlast in definitions[name]:
            inside = dpath == path and first <= dfirst <= last
            if not inside:
                lines += dlast - dfirst + 1
        files = {path} | {d[0] for d in definitions[name]}
        sizes[name] = (lines, len(members[name] - forwards[name]), len(forwards[name]), len(files))
    return sizes


def over_gate(sizes, lines, members):
    """The classes over the limits: name -> (lines, members)."""
    return {n: (size[0], size[1]) for n, size in sizes.items() if size[0] > lines or size[1] > members}


def read_ceiling(path):
    ceiling = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if fields and not fields[0].startswith("#"):
                ceiling[fields[0]] = (int(fields[1]), int(fields[2]))
    return ceiling


def write_ceiling(path, ceiling, lines, members):
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"# The classes over {lines} lines or {members} members, each with the lines and\n"
                f"# members it may not pass (tools/classsize/classsize.py --check, in CI).\n"
                f"# Lowered by {TOOL} --lower-ceiling; written whole by\n"
                f"# {TOOL} --write-ceiling.\n")
        for name in sorted(ceiling, key=lambda n: (-ceiling[n][0], n)):
            f.write(f"{name} {ceiling[name][0]} {ceiling[name][1]}\n")


def check(sizes, ceiling, lines, members):
    """The faults of the sizes against the ceiling, one line each."""
    over = over_gate(sizes, lines, members)
    grown, above = [], []
    for name, (l, m) in sorted(over.items()):
        if name not in ceiling:
            grown.append(f"{name}: {l} lines, {m} members: over {lines} lines or {members} members, "
                         f"and not in the ceiling")
            continue
        cl, cm = ceiling[name]
        if l > cl or m > cm:
            grown.append(f"{name}: {l} lines, {m} members: grew past its ceiling of {cl} lines, {cm} members")
        elif l < cl or m < cm:
            above.append(f"{name}: {l} lines, {m} members: its ceiling of {cl} lines, {cm} members is above it")
    for name in sorted(set(ceiling) - set(over)):
        if name in sizes:
            above.append(f"{name}: {sizes[name][0]} lines, {sizes[name][1]} members: under the limits, "
                         f"still in the ceiling")
        else:
            above.append(f"{name}: no longer in the program, still in the ceiling")
    faults = []
    if grown:
        faults += ["A class over the size limits may not grow: move a part out into a small owner of its own."]
        faults += ["  " + g for g in grown]
    if above:
        faults += [f"The ceiling is above what the classes are now; lower it with {TOOL} --lower-ceiling"]
        faults += ["  " + a for a in above]
    return faults


def lowered(sizes, ceiling, lines, members):
    """The ceiling lowered to the classes' sizes (never raised): a class under
    the limits, or gone, leaves it."""
    over = over_gate(sizes, lines, members)
    return {n: (min(c[0], over[n][0]), min(c[1], over[n][1])) for n, c in ceiling.items() if n in over}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folders", nargs="*", help="top folders to read (default: all of the program)")
    parser.add_argument("--class", dest="classes", action="append", default=[],
                        help="always list this class")
    parser.add_argument("--lines", type=int, default=800)
    parser.add_argument("--members", type=int, default=60)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    ratchet = parser.add_mutually_exclusive_group()
    ratchet.add_argument("--check", action="store_true", help="check every folder against the ceiling file")
    ratchet.add_argument("--lower-ceiling", action="store_true", help="lower the ceiling file to the sizes")
    ratchet.add_argument("--write-ceiling", action="store_true", help="write today's sizes as the ceiling")
    parser.add_argument("--ceiling", default=CEILING, help="the ceiling file (default: %(default)s)")
    args = parser.parse_args()

    root = os.path.abspath(args.root)
    read = {}

    def lines_of(path):
        if path not in read:
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                read[path] = source.read().split("\n")
        return read[path]

    ratcheting = args.check or args.lower_ceiling or args.write_ceiling
    if ratcheting and args.folders:
        parser.error("the ceiling is of every folder of the program")
    sizes = measure(read_tags(root, source_files(root, args.folders)), lines_of)
    if args.write_ceiling:
        over = over_gate(sizes, args.lines, args.members)
        write_ceiling(args.ceiling, over, args.lines, args.members)
        print(f"{len(over)} classes in {os.path.relpath(args.ceiling)}")
        return
    if args.check or args.lower_ceiling:
        if not os.path.exists(args.ceiling):
            sys.exit(f"classsize: no ceiling file {args.ceiling} (write it with {TOOL} --write-ceiling)")
        ceiling = read_ceiling(args.ceiling)
        if args.lower_ceiling:
            ceiling = lowered(sizes, ceiling, args.lines, args.members)
            write_ceiling(args.ceiling, ceiling, args.lines, args.members)
            print(f"{len(ceiling)} classes in {os.path.relpath(args.ceiling)}")
            # Lowering lets no class that grew through.
            faults = check(sizes, ceiling, args.lines, args.members)
        else:
            faults = check(sizes, ceiling, args.lines, args.members)
        if faults:
            print("\n".join(faults))
            sys.exit(1)
        print(f"{len(ceiling)} classes over {args.lines} lines or {args.members} members, none past its ceiling")
        return
    listed = sorted((n for n, (lines, count, _, _) in sizes.items()
                     if n in args.classes or lines > args.lines or count > args.members),
                    key=lambda n: (-sizes[n][0], n))
    over = 0
    print(f"{'class':32} {'lines':>6} {'members':>8} {'forwards':>9} {'files':>6}")
    for name in listed:
        lines, count, forwarded, files = sizes[name]
        big = lines > args.lines or count > args.members
        over += big
        print(f"{name:32} {lines:6} {count:8} {forwarded:9} {files:6}{'  over' if big else ''}")
    for name in args.classes:
        if name not in sizes:
            print(f"{name:32} not found")
    print(f"{over} classes over {args.lines} lines or {args.members} members")


if __name__ == "__main__":
    main()
