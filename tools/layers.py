#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that src/ folders include only their own and lower layers, and prints the layer diagram.
#
# The layer list comes from the build (src/CMakeLists.txt, FRUSTIK_LAYERS), bottom first; layers
# of one rank are written "a,b" and may not include each other.
#
#   layers.py check   --layers "util;geometry;..." SRC_DIR   fails on an include pointing up
#   layers.py diagram --layers "util;geometry;..." SRC_DIR   prints the diagram with real includes
#   layers.py compare --layers "..." SRC_DIR FILE             fails when FILE lacks that diagram

import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([A-Za-z0-9_]+)/[^"]+"', re.MULTILINE)
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def parse_layers(text):
    ranks = [[name for name in item.split(",") if name] for item in text.split(";") if item]
    rank_of = {name: i for i, names in enumerate(ranks) for name in names}
    return ranks, rank_of


def includes(src, rank_of):
    """Yields (file, line number, including layer, included layer) for every folder include."""
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        layer = path.relative_to(src).parts[0]
        if layer not in rank_of:
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            if target in rank_of:
                line = text.count("\n", 0, match.start()) + 1
                yield path.relative_to(src), line, layer, target


def check(src, rank_of):
    errors = []
    for path, line, layer, target in includes(src, rank_of):
        if target != layer and rank_of[target] >= rank_of[layer]:
            errors.append(f"{path}:{line}: layer '{layer}' includes '{target}', "
                          f"which is not below it")
    folders = {p.name for p in src.iterdir() if p.is_dir()}
    for folder in sorted(folders - set(rank_of)):
        errors.append(f"{folder}/: a folder of src/ that is in no layer")
    return errors


def diagram(src, ranks, rank_of):
    uses = {name: set() for names in ranks for name in names}
    for _, _, layer, target in includes(src, rank_of):
        if target != layer:
            uses[layer].add(target)
    width = max(len(" | ".join(names)) for names in ranks)
    lines = [f"    {'layer':<{width}}  -> the layers its sources include"]
    for names in reversed(ranks):
        below = sorted({t for n in names for t in uses[n]}, key=lambda t: (-rank_of[t], t))
        label = " | ".join(names)
        lines.append(f"    {label:<{width}}  -> {' '.join(below) if below else '(nothing)'}")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("command", choices=["check", "diagram", "compare"])
    parser.add_argument("--layers", required=True)
    parser.add_argument("src", type=pathlib.Path)
    parser.add_argument("file", type=pathlib.Path, nargs="?")
    args = parser.parse_args()
    ranks, rank_of = parse_layers(args.layers)

    if args.command == "check":
        errors = check(args.src, rank_of)
        for error in errors:
            print(error, file=sys.stderr)
        return 1 if errors else 0

    text = diagram(args.src, ranks, rank_of)
    if args.command == "diagram":
        sys.stdout.write(text)
        return 0
    if args.file is None or text not in args.file.read_text(encoding="utf-8"):
        print(f"{args.file}: the layer diagram is out of date; it should read:\n{text}",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
