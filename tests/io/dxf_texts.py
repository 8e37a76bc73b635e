#!/usr/bin/python3
"""Reads a DXF file with ezdxf's strict reader and prints, in UTF-8, the code page ezdxf
read it in and then every TEXT of the model space with its DXF escapes \\U+XXXX decoded,
one per line:
encoding cp1252
TEXT<tab>layer<tab>text
Exits non-zero when the file cannot be read."""

import sys


def main(argv):
    if len(argv) != 2:
        print("usage: dxf_texts.py FILE", file=sys.stderr)
        return 2
    try:
        import ezdxf
        from ezdxf.lldxf.encoding import decode_dxf_unicode
        doc = ezdxf.readfile(argv[1])
    except Exception as exc:  # any refusal of the reader is a failed check
        print("read error: %s: %s" % (type(exc).__name__, exc))
        return 1
    lines = ["encoding %s" % doc.encoding]
    for e in doc.modelspace():
        if e.dxftype() == "TEXT":
            lines.append("TEXT\t%s\t%s" % (decode_dxf_unicode(e.dxf.layer), decode_dxf_unicode(e.dxf.text)))
    sys.stdout.buffer.write(("\n".join(lines) + "\n").encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
