#!/usr/bin/env python3
"""Reads a DXF of flat patterns with ezdxf and reports each outline of layer 1 (the cutting
lines): its extent, whether it has no loose end, and the seam-to-seam width. Prints a JSON list."""
import json
import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    lines = [e for e in doc.modelspace() if e.dxftype() == "LINE" and e.dxf.layer == "1"]
    key = lambda p: (round(p[0], 4), round(p[1], 4))
    parent = {}

    def find(a):
        while parent.setdefault(a, a) != a:
            parent[a] = parent[parent[a]]
            a = parent[a]
        return a

    for e in lines:
        a, b = key(e.dxf.start), key(e.dxf.end)
        parent[find(a)] = find(b)
    groups = {}
    for e in lines:
        groups.setdefault(find(key(e.dxf.start)), []).append(e)
    out = []
    for group in groups.values():
        degree = {}
        xs, ys = [], []
        for e in group:
            for p in (e.dxf.start, e.dxf.end):
                degree[key(p)] = degree.get(key(p), 0) + 1
                xs.append(p[0])
                ys.append(p[1])
        out.append({
            "lines": len(group),
            # No loose end: every end point meets another line (pieces sharing a cut meet
            # three lines at its ends).
            "closed": all(d >= 2 for d in degree.values()),
            "width": max(xs) - min(xs),
            "height": max(ys) - min(ys),
            "min_x": min(xs),
        })
    out.sort(key=lambda o: o["min_x"])
    print(json.dumps(out))


if __name__ == "__main__":
    main(sys.argv[1])
