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

with tempfile.TemporaryDirectory() as root:
    os.mkdir(os.path.join(root, "app"))
    shutil.copy(os.path.join(HERE, "Owner.h"), os.path.join(root, "app"))
    out = subprocess.run([sys.executable, TOOL, "--root", root, "--class", "COwner", "app"],
                         check=True, capture_output=True, text=True).stdout
    print(out)
    header = out.splitlines()[0].split()
    row = next(line.split() for line in out.splitlines() if line.startswith("COwner "))
    columns = dict(zip(header, row))
    # OnSave and Show; Commands, ShowWindow, Count, Refresh, Twice, Doubled and
    # the two fields are members.
    assert columns["forwards"] == "2", columns
    assert columns["members"] == "8", columns
