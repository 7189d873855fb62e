#!/usr/bin/python3
"""Reads a DXF for cutting with ezdxf's strict reader, audits it, and prints one JSON object:
ok, version, insunits, measurement, audit errors and fixes, and per layer the closed and open
polylines with their area and length (true arcs from the bulges, as ezdxf converts them).
Exit status 0 when read and audited without error, 1 otherwise, 2 when ezdxf is missing."""
import json
import math
import sys

try:
    import ezdxf
    from ezdxf.math import bulge_to_arc
except ImportError:
    print(json.dumps({"ok": False, "error": "ezdxf missing"}))
    sys.exit(2)


def polyline_measure(e):
    pts = list(e.get_points("xyb"))
    n = len(pts)
    area = 0.0
    length = 0.0
    stretches = n if e.closed else n - 1
    for i in range(stretches):
        x1, y1, b = pts[i]
        x2, y2, _ = pts[(i + 1) % n]
        area += (x1 * y2 - x2 * y1) / 2
        if b == 0:
            length += math.hypot(x2 - x1, y2 - y1)
        else:
            center, start, end, radius = bulge_to_arc((x1, y1), (x2, y2), b)
            sweep = (end - start) % (2 * math.pi)
            length += radius * sweep
            seg = radius * radius * (sweep - math.sin(sweep)) / 2
            area += seg if b > 0 else -seg
    return area, length


def main():
    path = sys.argv[1]
    out = {"ok": False, "file": path}
    try:
        doc = ezdxf.readfile(path)
    except Exception as exc:  # a strict reader's refusal is the finding
        out["error"] = "%s: %s" % (type(exc).__name__, exc)
        print(json.dumps(out))
        return 1
    auditor = doc.audit()
    out["version"] = doc.dxfversion
    out["insunits"] = doc.header.get("$INSUNITS", None)
    out["measurement"] = doc.header.get("$MEASUREMENT", None)
    out["audit_errors"] = [str(e.message) for e in auditor.errors]
    out["audit_fixes"] = [str(e.message) for e in auditor.fixes]
    layers = {}
    types = {}
    for e in doc.modelspace():
        types[e.dxftype()] = types.get(e.dxftype(), 0) + 1
        if e.dxftype() != "LWPOLYLINE":
            continue
        area, length = polyline_measure(e)
        layers.setdefault(e.dxf.layer, []).append(
            {"closed": bool(e.closed), "area": area, "length": length, "vertices": len(e)})
    out["layers"] = layers
    out["entity_types"] = types
    out["table_layers"] = sorted(l.dxf.name for l in doc.layers)
    out["ok"] = not auditor.has_errors
    print(json.dumps(out))
    return 0 if out["ok"] else 1


if __name__ == "__main__":
    sys.exit(main())
