#!/usr/bin/python3
# Generates the item-window diagrams of the tapered bend and the reducing elbow (SVG in
# twips, 2750 x 2750): the item in elevation with its dimension lines, and a framed mark
# where each dimension box sits (the box positions are those of ui/TaperedBendWindow.cpp
# and ui/ElbowReducingWindow.cpp). Run it to regenerate.
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from diagram_common import BW, BH, HEAVY, GEN, AXIS, DIM, THIN, AngleDiagram, polar, along  # noqa: E402,F401


class D(AngleDiagram):
    def leader(self, p, box):
        """A thin line from a dimension to the middle of its box."""
        self.line(p, (box[0] + BW / 2, box[1] + BH / 2), DIM)


def offset_dim(d, p, q, off):
    """A dimension parallel to p-q, off to its left (as seen walking from p to q)."""
    ux, uy = q[0] - p[0], q[1] - p[1]
    n = math.hypot(ux, uy)
    nx, ny = uy / n, -ux / n
    a, b = along(p, (nx, ny), off), along(q, (nx, ny), off)
    for e, f in ((p, a), (q, b)):
        d.line(along(e, (nx, ny), 40 if off > 0 else -40), along(f, (nx, ny), 60 if off > 0 else -60), DIM)
    d.dim(a, b)
    return a, b


# ---- tapered bend ------------------------------------------------------------------------------

def tapered_bend(n, angle, top_box, angle_box):
    """A tapered lobster-back bend about c turning left from its base (at the right, flat
    on the bottom) through `angle` degrees in five pieces, the radius falling from R1 to R2."""
    title = ("Tapered bend, type 1: a 90-degree bend" if n == 1 else "Tapered bend, type 2: a bend of any angle")
    d = D(title + ": base and top diameters, bend radius, number of segments")
    c, rb, R1, R2, pieces = (420, 1900), 1320, 300, 150, 5
    h = angle / (pieces - 1) / 2
    joints = [(2 * k - 1) * h for k in range(1, pieces)]
    radius = lambda a: R1 + (R2 - R1) * a / angle
    sides = []
    for side in (1, -1):
        pts = [(c[0] + rb + side * R1, c[1])]
        pts += [polar(c, (rb + side * radius(j)) / math.cos(math.radians(h)), j) for j in joints]
        pts.append(polar(c, rb + side * R2, angle))
        sides.append(pts)
        d.poly(pts, HEAVY, closed=False)
    d.line(sides[0][0], sides[1][0], HEAVY)
    d.line(sides[0][-1], sides[1][-1], HEAVY)
    for k in range(1, len(joints) + 1):
        d.line(sides[0][k], sides[1][k], THIN)
    centre = [(c[0] + rb, c[1] + 120)] + [polar(c, rb / math.cos(math.radians(h)), j) for j in joints]
    centre.append(polar(c, rb + 0, angle))
    centre.append(along(centre[-1], (-math.sin(math.radians(angle)), -math.cos(math.radians(angle))), 150))
    d.poly(centre, AXIS, closed=False)
    # the base diameter under the base
    d.hdim(c[0] + rb - R1, c[0] + rb + R1, 2000, c[1], c[1])
    d.label((1620, 2040), "D1")
    # the top diameter across the top end, off beyond it
    p, q = sides[1][-1], sides[0][-1]
    a, b = offset_dim(d, p, q, 170)
    d.leader(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), top_box)
    d.label(top_box, "D2")
    # the bend radius, a radial line on to its box
    far = (1680 + BW / 2, 360 + BH)
    d.line(c, far, DIM)
    d.arrowhead(polar(c, rb, math.degrees(math.atan2(c[1] - far[1], far[0] - c[0]))), c)
    d.add(f'<circle cx="{c[0]:.0f}" cy="{c[1]:.0f}" r="22" fill="#0030a0"/>')
    d.label((1680, 360), "R")
    # the angle of the bend about its centre
    d.line(c, (c[0] + rb - R1 - 60, c[1]), DIM)
    d.line(c, polar(c, rb - R2 - 60, angle), DIM)
    d.arc(c, 380, 0, angle)
    if angle_box:
        d.label(angle_box, "A")
    # the number of pieces
    d.label((2160, 60), "N")
    d.write(f"tapered_bend_{n}.svg")


# ---- reducing elbow -----------------------------------------------------------------------------

def line_cross(p, u, q, v):
    """Where the line p + t*u meets the line q + s*v."""
    det = u[0] * (-v[1]) - u[1] * (-v[0])
    t = ((q[0] - p[0]) * (-v[1]) - (q[1] - p[1]) * (-v[0])) / det
    return along(p, u, t)


def reducing_elbow(n, A, boxes):
    title = ("Reducing elbow, type 1: a right-angle elbow" if n == 1
             else "Reducing elbow, type 2: an elbow of any angle between its legs")
    d = D(title + ": large and small diameters, length 1, length 2" + ("" if n == 1 else ", angle"))
    base, mitre, L1, L2, R, r = (900, 2300), (900, 1100), 1200, 1300 if n == 2 else 1500, 250, 120
    L = L1 + L2
    rad = lambda s: R + (r - R) * s / L
    up = (0, -1)
    # leg 2's direction as seen: the angle A between the legs, turned to the right
    out = (math.sin(math.radians(A)), math.cos(math.radians(A)))
    end = along(mitre, out, L2)
    nrm = (out[1], -out[0])  # to the left of leg 2 (the outer side)
    # the sides of the cone of each leg: leg 1 from the base, leg 2 towards the end
    l_left = ((base[0] - R, base[1]), (-(R - rad(L1)) / L1, -1))
    l_right = ((base[0] + R, base[1]), ((R - rad(L1)) / L1, -1))
    e_outer = along(end, nrm, r)
    e_inner = along(end, nrm, -r)
    m_outer_ref = along(mitre, nrm, rad(L1))
    m_inner_ref = along(mitre, nrm, -rad(L1))
    outer = line_cross(l_left[0], l_left[1], e_outer, (m_outer_ref[0] - e_outer[0], m_outer_ref[1] - e_outer[1]))
    inner = line_cross(l_right[0], l_right[1], e_inner, (m_inner_ref[0] - e_inner[0], m_inner_ref[1] - e_inner[1]))
    d.poly([l_left[0], outer, e_outer, e_inner, inner, l_right[0]], HEAVY)
    d.line(outer, inner, HEAVY)
    for f in (0.3, 0.7):
        d.line(along(l_left[0], (l_right[0][0] - l_left[0][0], 0), f),
               along(outer, (inner[0] - outer[0], inner[1] - outer[1]), f), GEN)
        d.line(along(outer, (inner[0] - outer[0], inner[1] - outer[1]), f),
               along(e_outer, (e_inner[0] - e_outer[0], e_inner[1] - e_outer[1]), f), GEN)
    d.line((base[0], base[1] + 60), mitre, AXIS)
    d.line(mitre, along(end, out, 120), AXIS)
    # the large diameter under the large end
    d.hdim(base[0] - R, base[0] + R, 2420, base[1], base[1])
    d.leader((base[0] + R + 70, 2420), boxes[0])
    d.label(boxes[0], "D1")
    # the small diameter beyond the small end
    far = 170
    p, q = along(e_outer, out, far), along(e_inner, out, far)
    for e, f in ((e_outer, p), (e_inner, q)):
        d.line(along(e, out, 40), along(f, out, 60), DIM)
    d.dim(p, q)
    d.leader(((p[0] + q[0]) / 2 + out[0] * 20, (p[1] + q[1]) / 2 + out[1] * 20), boxes[1])
    d.label(boxes[1], "D2")
    # length 1 left of leg 1, from the large end to the mitre point
    d.vdim(base[1], mitre[1], 560, base[0] - R, mitre[0] - 30)
    d.label(boxes[2], "L1")
    # length 2 beside leg 2, from the mitre point to the small end
    a, b = offset_dim(d, mitre, end, 500)
    d.leader(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), boxes[3])
    d.label(boxes[3], "L2")
    # the angle between the legs
    d.arc(mitre, 650, -90, 90 - A)
    if len(boxes) > 4:
        d.label(boxes[4], "A")
    d.write(f"reducing_elbow_{n}.svg")


if __name__ == "__main__":
    tapered_bend(1, 90, (120, 680), None)
    tapered_bend(2, 70, (360, 600), (120, 1980))
    reducing_elbow(1, 90, [(1200, 2280), (2160, 1560), (40, 1560), (1400, 240)])
    reducing_elbow(2, 120, [(1200, 2280), (2160, 1080), (40, 1560), (1150, 420), (1500, 1650)])
