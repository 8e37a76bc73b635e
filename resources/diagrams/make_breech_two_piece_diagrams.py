#!/usr/bin/python3
# Generates the item-window diagrams of the two-piece reducing breeches (SVG in twips,
# 2750 x 2750): the angle top and the parallel top in elevation, each piece cut back to the
# middle plane, with a framed mark where each dimension box sits (the positions of
# ui/BreechTwoPieceWindows.cpp), and the "More" page: the top circles in plan, on the
# centre line or flush with one side of the pipe. Run it to regenerate.
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from diagram_common import BW, BH, HEAVY, GEN, AXIS, DIM, OUT, AngleDiagram as D  # noqa: E402,F401

O = (1375, 2150)   # pipe centre on the drawing
PR, CR = 520, 250  # pipe and top radius on the drawing

# Box positions (left, top): pipe D, cone d, third and fourth dimension.
ANGLE_BOXES = [(1125, 2350), (2150, 420), (2230, 1300), (1125, 1000)]
PARALLEL_BOXES = [(1125, 2350), (2240, 420), (20, 1450), (1125, 250)]


def pieces(d, centres, normals):
    """Both pieces: top edge, outer generator to the pipe, inner generator cut at the middle."""
    d.line((O[0] - PR, O[1]), (O[0] + PR, O[1]))
    for (cx, cy), (nx, ny), s in zip(centres, normals, (1, -1)):
        outer = (cx + s * CR * nx, cy + s * CR * ny)
        inner = (cx - s * CR * nx, cy - s * CR * ny)
        d.line(outer, inner)
        d.line(outer, (O[0] + s * PR, O[1]))
        foot = (O[0] - s * PR, O[1])
        t = (O[0] - inner[0]) / (foot[0] - inner[0])
        cut = (O[0], inner[1] + t * (foot[1] - inner[1]))
        d.line(inner, cut)
        d.line(O, (cx, cy), AXIS)
        d.line(foot, cut, GEN)
    d.line((O[0], O[1] + 120), (O[0], 300), AXIS)


def angle_top():
    d = D("Reducing breech, two pieces, angle top")
    L, a = 1400, math.radians(30)
    cA = (O[0] + L * math.sin(a), O[1] - L * math.cos(a))
    cB = (O[0] - L * math.sin(a), O[1] - L * math.cos(a))
    pieces(d, [cA, cB], [(math.cos(a), math.sin(a)), (math.cos(a), -math.sin(a))])
    b = ANGLE_BOXES
    d.hdim(O[0] - PR, O[0] + PR, O[1] + 130, O[1], O[1])
    d.label(b[0], "D")
    # the top's diameter, beyond piece A's top
    n = (math.cos(a), math.sin(a))
    u = (math.sin(a), -math.cos(a))
    off = 160
    p0 = (cA[0] - CR * n[0] + off * u[0], cA[1] - CR * n[1] + off * u[1])
    p1 = (cA[0] + CR * n[0] + off * u[0], cA[1] + CR * n[1] + off * u[1])
    d.dim(p0, p1)
    d.label(b[1], "d")
    # the cone length along piece A's axis, outside its outer side
    q = 680
    d.dim((O[0] + q * n[0], O[1] + q * n[1]), (cA[0] + q * n[0], cA[1] + q * n[1]))
    d.label(b[2], "L")
    d.arc(O, 820, 60, 120)
    d.label(b[3], "A")
    d.write("breech_two_piece_angle.svg")


def parallel_top():
    d = D("Reducing breech, two pieces, parallel top")
    H, half = 1250, 650
    cA = (O[0] + half, O[1] - H)
    cB = (O[0] - half, O[1] - H)
    pieces(d, [cA, cB], [(1, 0), (1, 0)])
    b = PARALLEL_BOXES
    d.hdim(O[0] - PR, O[0] + PR, O[1] + 130, O[1], O[1])
    d.label(b[0], "D")
    d.hdim(cA[0] - CR, cA[0] + CR, cA[1] - 150, cA[1], cA[1])
    d.label(b[1], "d")
    d.vdim(cB[1], O[1], 180, O[0] - PR, cB[0] - CR)
    d.label(b[2], "H")
    d.hdim(cB[0], cA[0], cA[1] - 330, cA[1], cA[1])
    d.label(b[3], "C")
    d.write("breech_two_piece_parallel.svg")


def plan_page():
    d = D("Reducing breech, two pieces: top circles in plan")
    c = (1375, 1600)
    r, t = 650, 280
    d.add(f'<circle cx="{c[0]}" cy="{c[1]}" r="{r}" {HEAVY}/>')
    d.add(f'<circle cx="{c[0]}" cy="{c[1]}" r="{t}" {GEN} stroke-dasharray="60,40"/>')
    d.add(f'<circle cx="{c[0]}" cy="{c[1] + r - t}" r="{t}" {HEAVY}/>')
    d.line((c[0] - r - 150, c[1]), (c[0] + r + 150, c[1]), AXIS)
    d.line((c[0], c[1] - r - 150), (c[0], c[1] + r + 150), AXIS)
    d.write("breech_two_piece_more.svg")


angle_top()
parallel_top()
plan_page()
