#!/usr/bin/python3
"""Reads a DXF file with ezdxf's strict reader and prints what it found as one JSON line:
{"counts": {"LINE": {"CutLayer": 2}, ...}, "meshes": 0, "vertices": 0, "audit_errors": 0}
counts: entities of the model space by type and layer; meshes: polylines that are 3-D polygon
meshes; vertices: the vertices of all polylines. Exits non-zero when the file cannot be read."""

import json
import sys


def main(argv):
    if len(argv) != 2:
        print("usage: dxf_check.py FILE", file=sys.stderr)
        return 2
    try:
        import ezdxf
        doc = ezdxf.readfile(argv[1])
    except Exception as exc:  # any refusal of the reader is a failed check
        print("read error: %s: %s" % (type(exc).__name__, exc))
        return 1
    counts = {}
    meshes = 0
    vertices = 0
    for e in doc.modelspace():
        kind = e.dxftype()
        layer = e.dxf.get("layer", "")
        counts.setdefault(kind, {})
        counts[kind][layer] = counts[kind].get(layer, 0) + 1
        if kind == "POLYLINE":
            vertices += len(e.vertices)
            if e.get_mode() == "AcDbPolygonMesh":
                meshes += 1
    auditor = doc.audit()
    print(json.dumps({"counts": counts, "meshes": meshes, "vertices": vertices,
                      "audit_errors": len(auditor.errors)}))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
