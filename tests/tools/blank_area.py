#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the area a flat-pattern DXF encloses on one layer, read with ezdxf: the lines
# and arcs are joined at shared end points into a plane graph and the areas of its bounded
# faces are added up, so fold and triangulation lines inside the blank do no harm.
# A line end that lands on another line splits it there.
# Usage: blank_area.py LAYER FILE... ; prints one JSON line per file:
# {"area": A, "faces": [areas of the bounded faces, largest first], "edges": E}.
import json
import math
import sys

import ezdxf


def segments(doc, layer):
    for e in doc.modelspace():
        if e.dxf.layer != layer:
            continue
        if e.dxftype() == "LINE":
            yield True, [(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]
        elif e.dxftype() == "ARC":
            # Fine enough that the chords take less than 1e-7 of the area.
            pts = [(p.x, p.y) for p in e.flattening(sagitta=e.dxf.radius * 1e-8)]
            yield False, pts


def measure(path, layer):
    doc = ezdxf.readfile(path)
    found = list(segments(doc, layer))
    polylines = [pl for _, pl in found]
    xs = [p[0] for pl in polylines for p in pl] or [0]
    ys = [p[1] for pl in polylines for p in pl] or [0]
    size = max(max(xs) - min(xs), max(ys) - min(ys), 1e-12)
    snap = size * 1e-6  # file numbers carry about 7 significant digits at worst

    ids, pos = {}, []

    def vertex(p):
        kx, ky = round(p[0] / snap), round(p[1] / snap)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if (kx + dx, ky + dy) in ids:
                    return ids[(kx + dx, ky + dy)]
        ids[(kx, ky)] = len(pos)
        pos.append(p)
        return ids[(kx, ky)]

    chains = [[vertex(p) for p in pl] for pl in polylines]
    ends = {c[0] for c in chains} | {c[-1] for c in chains}

    def split(a, b):
        # End points lying inside the straight line a-b, in order along it.
        ax, ay = pos[a]
        dx, dy = pos[b][0] - ax, pos[b][1] - ay
        length2 = dx * dx + dy * dy
        inner = []
        for v in ends:
            if v in (a, b) or length2 == 0:
                continue
            t = ((pos[v][0] - ax) * dx + (pos[v][1] - ay) * dy) / length2
            off = abs((pos[v][0] - ax) * dy - (pos[v][1] - ay) * dx) / math.sqrt(length2)
            if 0 < t < 1 and off < 2 * snap:
                inner.append((t, v))
        return [a] + [v for _, v in sorted(inner)] + [b]

    edges = set()
    for (is_line, _), vs in zip(found, chains):
        if is_line:
            vs = split(vs[0], vs[-1])
        for a, b in zip(vs, vs[1:]):
            if a != b:
                edges.add((min(a, b), max(a, b)))

    out = {}
    for a, b in edges:
        out.setdefault(a, []).append(b)
        out.setdefault(b, []).append(a)
    angle = lambda u, v: math.atan2(pos[v][1] - pos[u][1], pos[v][0] - pos[u][0])
    for u in out:
        out[u].sort(key=lambda v: angle(u, v))

    seen, total, faces = set(), 0.0, []
    for a, b in edges:
        for start in ((a, b), (b, a)):
            if start in seen:
                continue
            twice, he = 0.0, start
            while he not in seen:
                seen.add(he)
                u, v = he
                twice += pos[u][0] * pos[v][1] - pos[v][0] * pos[u][1]
                ring = out[v]
                i = ring.index(u)
                he = (v, ring[i - 1])  # next edge clockwise from the way back
            if twice > 0:
                total += twice / 2
                faces.append(twice / 2)
    return {"area": total, "faces": sorted(faces, reverse=True), "edges": len(edges)}


if __name__ == "__main__":
    for path in sys.argv[2:]:
        print(json.dumps(measure(path, sys.argv[1])))
