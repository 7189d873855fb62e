#!/usr/bin/env python3
# The manual page of frustik-cli against the program: the same options, controls and settings,
# the exit codes it documents, examples that run, and no complaint from groff.
#   manpage_test.py FRUSTIK_CLI MANPAGE
import re
import subprocess
import sys
import tempfile
from pathlib import Path

cli, manpage = str(Path(sys.argv[1]).resolve()), Path(sys.argv[2])
failures = []


def fail(text):
    failures.append(text)


def sections(roff):
    """Section name -> its lines, by .SH."""
    out, name = {}, None
    for line in roff.splitlines():
        if line.startswith(".SH "):
            name = line[4:].strip().strip('"')
            out[name] = []
        elif name:
            out[name].append(line)
    return out


def tagged(lines):
    """The tag line of each .TP paragraph, with roff's escaped minus made plain."""
    return [lines[i + 1].replace("\\-", "-") for i, l in enumerate(lines[:-1]) if l == ".TP"]


def listed(what):
    r = subprocess.run([cli, "--list-names", what], capture_output=True, text=True)
    if r.returncode != 0 or not r.stdout.strip():
        sys.exit(f"{cli} --list-names {what} failed: {r.stderr}")
    return set(r.stdout.split())


roff = manpage.read_text()
sec = sections(roff)
for required in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "CONTROLS", "SETTINGS",
                 "EXIT STATUS", "EXAMPLES"):
    if required not in sec:
        fail(f"no {required} section")

# Controls and settings are listed one a paragraph as ".TP" then ".B Name".
for what, section in (("controls", "CONTROLS"), ("settings", "SETTINGS")):
    in_page = {t.split()[1] for t in tagged(sec.get(section, [])) if t.startswith(".B ")}
    program = listed(what)
    for name in sorted(program - in_page):
        fail(f"{section}: {name} is accepted by frustik-cli but not described")
    for name in sorted(in_page - program):
        fail(f"{section}: {name} is described but frustik-cli refuses it")

in_page = set()
for tag in tagged(sec.get("OPTIONS", [])):
    in_page |= set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", tag))
program = listed("options")
for name in sorted(program - in_page):
    fail(f"OPTIONS: {name} is missing")
for name in sorted(in_page - program):
    fail(f"OPTIONS: {name} is not an option of frustik-cli")

codes = {t.split()[1] for t in tagged(sec.get("EXIT STATUS", [])) if t.startswith(".B ")}
if codes != {"0", "1", "2"}:
    fail(f"EXIT STATUS documents {sorted(codes)}, frustik-cli uses 0, 1 and 2")

# Every example is run as written, in an empty folder that holds only the part file the
# second one opens.
examples, block = [], None
for line in sec.get("EXAMPLES", []):
    if line == ".nf":
        block = []
    elif line == ".fi" and block is not None:
        examples.append(" ".join(block).replace("\\-", "-").replace(" \\e ", " "))
        block = None
    elif block is not None:
        block.append(line.strip())
if len(examples) < 2:
    fail(f"{len(examples)} examples, two wanted")
with tempfile.TemporaryDirectory() as tmp:
    data = ["--data-dir", str(Path(tmp) / "data")]
    subprocess.run([cli, *data, "--set", "TabControl2=1", "--set", "SquareWidth=500",
                    "--set", "SquareLength=400", "--set", "SquareHeight=250",
                    "--set", "SquareTopDiameter=300", "--setting", "Units=2",
                    "--save", "hood.cone"], cwd=tmp, capture_output=True, check=True)
    for example in examples:
        words = example.split()
        if words[0] != "frustik-cli" or "\\" in example:
            fail(f"example is not one frustik-cli command: {example}")
            continue
        r = subprocess.run([cli, *data, *words[1:]], cwd=tmp, capture_output=True, text=True)
        if r.returncode != 0:
            fail(f"example exits with {r.returncode}: {example}\n{r.stderr}")

# groff's own warnings (-ww) are what man and lintian show a user as broken formatting.
r = subprocess.run(["groff", "-man", "-ww", "-z", "-Tutf8", str(manpage)],
                   capture_output=True, text=True)
if r.returncode != 0 or r.stderr:
    fail(f"groff: {r.stderr}")

for f in failures:
    print(f"{manpage.name}: {f}")
sys.exit(1 if failures else 0)
