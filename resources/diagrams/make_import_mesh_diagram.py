#!/usr/bin/python3
# Generates the imported-mesh window's diagram (SVG in twips, 2750 x 2750): a two-row
# polygon mesh strip in a pictorial view, its two rows heavy, the rulings between them thin,
# the first and the last vertex of each row marked. The top band is left clear for the two
# import buttons. Run it to regenerate.
import math, os, sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))

HEAVY = 'stroke="#000000" stroke-width="30" fill="none" stroke-linejoin="round" stroke-linecap="round"'
RULE = 'stroke="#606060" stroke-width="12" fill="none" stroke-dasharray="60,40"'
MARK = 'fill="#0030a0" stroke="none"'
TEXT = 'font-family="Arial" font-size="150" fill="#0030a0"'

N = 7
row1, row2 = [], []
for i in range(N):
    t = i / (N - 1)
    x = 350 + 2000 * t
    # a strip that bends through a quarter turn along its length
    a = t * math.pi / 2
    row1.append((x, 1400 - 250 * math.sin(a)))
    row2.append((x - 200 * math.cos(a) + 100, 2350 - 300 * math.sin(a) - 150 * t))

parts = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2750 2750" width="2750" height="2750">',
         '<title>Imported mesh: a polygon mesh of two rows of N vertices</title>',
         '<rect x="0" y="0" width="2750" height="2750" fill="#ffffff"/>']
for p, q in zip(row1, row2):
    parts.append(f'<line x1="{p[0]:.0f}" y1="{p[1]:.0f}" x2="{q[0]:.0f}" y2="{q[1]:.0f}" {RULE}/>')
for row in (row1, row2):
    pts = " ".join(f"{x:.0f},{y:.0f}" for x, y in row)
    parts.append(f'<polyline points="{pts}" {HEAVY}/>')
    for x, y in row:
        parts.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="36" {MARK}/>')
parts.append(f'<text x="{row1[0][0] - 80:.0f}" y="{row1[0][1] - 110:.0f}" {TEXT}>Row 1</text>')
parts.append(f'<text x="{row2[0][0] - 80:.0f}" y="{row2[0][1] + 220:.0f}" {TEXT}>Row 2</text>')
parts.append(f'<text x="{row1[-1][0] - 120:.0f}" y="{row1[-1][1] - 110:.0f}" {TEXT}>N</text>')
parts.append('</svg>')

with open(os.path.join(OUT, "imported_mesh_1.svg"), "w") as f:
    f.write("\n".join(parts) + "\n")
