#!/usr/bin/env python3
"""The class-size tool counts a class's forwards in a column of their own and
leaves them out of its members. Skipped (77) where Universal Ctags is missing."""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "..", "tools", "classsize", "classsize.py")

if not shutil.which("ctags"):
    print("no ctags: skipped")
    sys.exit(77)


def columns_of(root, names):
    command = [sys.executable, TOOL, "--root", root, "app"]
    for name in names:
        command += ["--class", name]
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    print(out)
    header = out.splitlines()[0].split()
    rows = (line.split() for line in out.splitlines()[1:])
    return {row[0]: dict(zip(header, row)) for row in rows if row and row[0] in names}


with tempfile.TemporaryDirectory() as root:
    os.mkdir(os.path.join(root, "app"))
    shutil.copy(os.path.join(HERE, "Owner.h"), os.path.join(root, "app"))
    columns = columns_of(root, ["COwner"])["COwner"]
    # OnSave and Show; Commands, ShowWindow, Count, Refresh, Twice, Doubled and
    # the two fields are members.
    assert columns["forwards"] == "2", columns
    assert columns["members"] == "8", columns

# A member handing its call to a part of its own class: the class's own
# operation while callers cannot reach the part any other way, a forward when
# they can. Each case: the class's body after `public:`, and whether Go is a
# forward.
PART = """
class CPart
{
public:
    void Change(int value);
    int Read() const;
    CPart& Other();
    QList<CPart*>& Items();
};

class CDerivedPart : public CPart
{
};
"""
CASES = [
    ("CByValue", "void Go(int v) { m_part.Change(v); }\nprivate:\n CPart m_part;", False),
    ("CByOwningPointer", "void Go(int v) { m_part->Change(v); }\nprivate:\n std::unique_ptr<CPart> m_part;", False),
    ("CReadOnlyOutChanged", "const CPart& Part() const { return m_part; }\n"
     "void Go(int v) { m_part.Change(v); }\nprivate:\n CPart m_part;", False),
    ("CPublicField", "void Go(int v) { m_part.Change(v); }\n CPart m_part;", True),
    ("CHandedOut", "CPart& Part() { return m_part; }\nvoid Go(int v) { m_part.Change(v); }\nprivate:\n CPart m_part;", True),
    ("CHandedOutProtected", "void Go(int v) { m_part.Change(v); }\nprotected:\n"
     " CPart* Part() { return &m_part; }\nprivate:\n CPart m_part;", True),
    ("CReadOnlyOutRead", "const CPart& Part() const { return m_part; }\n"
     "int Go() const { return m_part.Read(); }\nprivate:\n CPart m_part;", True),
    ("CCopyOutRead", "CPart Part() const { return m_part; }\n"
     "int Go() const { return m_part.Read(); }\nprivate:\n CPart m_part;", True),
    ("CHandedOutInSource", "CPart& Part();\nvoid Go(int v) { m_part.Change(v); }\nprivate:\n CPart m_part;", True),
    ("CAnotherOwners", "void Go(int v) { m_part.Change(v); }\nprivate:\n CPart& m_part;", True),
    ("CAnotherOwnersPointer", "void Go(int v) { m_part->Change(v); }\nprivate:\n CPart* m_part;", True),
    ("CThroughThePart", "void Go(int v) { m_part.Other().Change(v); }\nprivate:\n CPart m_part;", True),
    # Through another owner to what it is a container of: not a forward.
    ("CIntoAnotherOwnersList", "void Go(CPart* p) { m_part.Items().append(p); }\nprivate:\n CPart& m_part;", False),
    ("CIntoAnInheritedList", "void Go(CPart* p) { m_part.Items().append(p); }\nprivate:\n CDerivedPart& m_part;", False),
    # A call on what the caller gave: a forward for an object of the program,
    # not for a library's (a dialog run modally).
    ("CGivenPart", "void Go(CPart& part, int v) { part.Change(v); }", True),
    ("CGivenDialog", "int Go(QDialog& dialog) { return dialog.exec(); }", False),
]
# The accessor of CHandedOutInSource, over several lines in its source file.
SOURCE = """
#include "Cases.h"

CPart& CHandedOutInSource::Part()
{
    return m_part;
}
"""

with tempfile.TemporaryDirectory() as root:
    os.mkdir(os.path.join(root, "app"))
    with open(os.path.join(root, "app", "Cases.h"), "w") as header:
        header.write("#pragma once\n#include <QDialog>\n#include <QList>\n#include <memory>\n" + PART)
        for name, body, _ in CASES:
            header.write(f"\nclass {name}\n{{\npublic:\n{body}\n}};\n")
    with open(os.path.join(root, "app", "Cases.cpp"), "w") as source:
        source.write(SOURCE)
    found = columns_of(root, [name for name, _, _ in CASES])
    wrong = [(name, found.get(name, {}).get("forwards"), forward)
             for name, _, forward in CASES if found.get(name, {}).get("forwards") != str(int(forward))]
    assert not wrong, f"(class, forwards counted, Go is a forward): {wrong}"
