#!/usr/bin/python3
# Generates the item-window diagrams of the breech and the reducing breech (SVG in twips,
# 2750 x 2750): the pipes in elevation with their dimension lines, and a framed mark where
# each dimension box sits (the box positions are those of ui/BreechWindows.cpp). Run it to
# regenerate.
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from diagram_common import BW, BH, HEAVY, GEN, AXIS, DIM, OUT, THIN, AngleDiagram as D  # noqa: E402,F401

def unit(a):
    return math.cos(math.radians(a)), -math.sin(math.radians(a))


# ---- breech: n pipes about the junction J --------------------------------------------------------

J = (1375, 1250)
PL, PR = 950, 190  # pipe length and radius on the drawing

# Box positions (left, top) by type: diameter, length, angles 1 ...
BREECH_BOXES = {
    3: [(1125, 2330), (560, 1650), (1890, 1060), (1125, 390)],
    4: [(1125, 2330), (560, 1650), (1620, 1600), (1830, 620), (420, 620)],
    5: [(1125, 2330), (560, 1650), (1654, 1836), (1830, 560), (1125, 300), (440, 560)],
}


def breech(n, angles, name):
    d = D(f"Breech, {n} pipes")
    dirs = [-90]
    for a in angles[:-1]:
        dirs.append(dirs[-1] + a)
    bis = []
    for k in range(n):
        a_prev = angles[k - 1]
        a_next = angles[k]
        u = unit(dirs[k])
        nrm = (-u[1], u[0])
        end = (J[0] + PL * u[0], J[1] + PL * u[1])
        # the mitre corners: where each side line meets the bisector planes
        def side(s, half):
            t = PR / math.tan(math.radians(half))
            return (J[0] + s * PR * nrm[0] + t * u[0], J[1] + s * PR * nrm[1] + t * u[1])
        # nrm points to the side of the next pipe (turning counter-clockwise)
        c_next = side(1, a_next / 2)
        c_prev = side(-1, a_prev / 2)
        e_next = (end[0] + PR * nrm[0], end[1] + PR * nrm[1])
        e_prev = (end[0] - PR * nrm[0], end[1] - PR * nrm[1])
        d.poly([J, c_next, e_next, e_prev, c_prev])
        d.line(J, end, AXIS)
        bis.append(dirs[k] + a_next / 2)
    boxes = BREECH_BOXES[n]
    # diameter across pipe 1's open end, length along it
    y_end = J[1] + PL
    d.dim((J[0] - PR, y_end + 90), (J[0] + PR, y_end + 90))
    d.line((J[0] - PR, y_end + 20), (J[0] - PR, y_end + 160), DIM)
    d.line((J[0] + PR, y_end + 20), (J[0] + PR, y_end + 160), DIM)
    d.dim((J[0] - PR - 120, J[1]), (J[0] - PR - 120, y_end))
    d.line((J[0] - 40, J[1]), (J[0] - PR - 190, J[1]), DIM)
    d.line((J[0] - PR - 40, y_end), (J[0] - PR - 190, y_end), DIM)
    d.label(boxes[0], "D")
    d.label(boxes[1], "L")
    for k in range(n - 1):
        d.arc(J, 330 + 40 * (k % 2), dirs[k] + 6, dirs[k + 1] - 6)
        d.label(boxes[2 + k], f"A{k + 1}")
    d.write(name)


breech(3, [120, 120, 120], "breech_1.svg")
breech(4, [90, 90, 90, 90], "breech_2.svg")
breech(5, [72, 72, 72, 72, 72], "breech_3.svg")


# ---- reducing breech ------------------------------------------------------------------------------

O = (1375, 1500)
TR, TL = 330, 900  # trunk radius and length on the drawing
CR, CL = 190, 1050  # outlet radius and branch length

# Box positions by type: pipe D, cone D (A, B), main length, branch length, angle(s).
REDUCING_BOXES = {
    0: {"D": (1125, 2440), "d": (180, 320), "L": (300, 1900), "B": (1950, 880), "A": (1125, 660)},
    1: {"D": (1125, 2440), "d": (180, 320), "L": (300, 1900), "B": (1950, 880), "A1": (620, 880),
        "A2": (1400, 560)},
    2: {"D": (1125, 2440), "d1": (180, 320), "d2": (2070, 320), "L": (300, 1900), "B": (1950, 880),
        "A1": (620, 880), "A2": (1400, 560)},
}


def reducing(dtype, name, angA, angB):
    d = D(f"Reducing breech, type {dtype + 1}")
    # trunk
    yb = O[1] + TL
    d.line((O[0] - TR, O[1] + 200), (O[0] - TR, yb))
    d.line((O[0] + TR, O[1] + 200), (O[0] + TR, yb))
    d.line((O[0] - TR, yb), (O[0] + TR, yb))
    d.line((O[0], O[1] - 200), (O[0], yb + 80), AXIS)
    # branches: axis at the given angle from the vertical, outlet square to it; the outer
    # generator ends on the trunk's side, the two inner ones at the crotch where they meet
    inner = []
    for ang, s in ((angA, -1), (angB, 1)):
        a = 90 - s * ang  # direction measured counter-clockwise from +x
        u = unit(a)
        n = (-u[1], u[0])  # screen normal: to the left of the axis for the right branch
        tip = (O[0] + CL * u[0], O[1] + CL * u[1])
        side = s  # the normal's sign that points away from the other branch
        outer_o = (tip[0] + side * CR * n[0], tip[1] + side * CR * n[1])
        inner_o = (tip[0] - side * CR * n[0], tip[1] - side * CR * n[1])
        outer_b = (O[0] + side * TR * n[0], O[1] + side * TR * n[1])
        inner_b = (O[0] - side * TR * n[0], O[1] - side * TR * n[1])
        # the outer generator to the trunk's side line x = O.x + s * TR
        xs = O[0] + s * TR
        t = (xs - outer_o[0]) / (outer_b[0] - outer_o[0])
        heel = (xs, outer_o[1] + t * (outer_b[1] - outer_o[1]))
        d.line(outer_o, inner_o)
        d.line(outer_o, heel)
        d.line((xs, heel[1]), (xs, O[1] + 200))
        inner.append((inner_o, inner_b))
        d.line(O, (tip[0] + 80 * u[0], tip[1] + 80 * u[1]), AXIS)
    (p1, q1), (p2, q2) = inner
    den = (q1[0] - p1[0]) * (q2[1] - p2[1]) - (q1[1] - p1[1]) * (q2[0] - p2[0])
    t = ((p2[0] - p1[0]) * (q2[1] - p2[1]) - (p2[1] - p1[1]) * (q2[0] - p2[0])) / den
    crotch = (p1[0] + t * (q1[0] - p1[0]), p1[1] + t * (q1[1] - p1[1]))
    d.line(p1, crotch)
    d.line(p2, crotch)
    boxes = REDUCING_BOXES[dtype]
    d.dim((O[0] - TR, yb + 110), (O[0] + TR, yb + 110))
    d.label(boxes["D"], "D")
    d.dim((O[0] - TR - 150, O[1]), (O[0] - TR - 150, yb))
    d.label(boxes["L"], "L")
    # branch length along the right branch
    ub = unit(90 - angB)
    nb = (-ub[1], ub[0])
    p0 = (O[0] + (TR + 170) * nb[0], O[1] + (TR + 170) * nb[1])
    d.dim(p0, (p0[0] + CL * ub[0], p0[1] + CL * ub[1]))
    d.label(boxes["B"], "B")
    if "d" in boxes:
        d.label(boxes["d"], "d")
    else:
        d.label(boxes["d1"], "d1")
        d.label(boxes["d2"], "d2")
    if "A" in boxes:
        d.arc(O, 520, 90 - angB, 90 + angA)
        d.label(boxes["A"], "A")
    else:
        d.arc(O, 620, 90, 90 + angA)
        d.arc(O, 760, 90 - angB, 90)
        d.label(boxes["A1"], "A1")
        d.label(boxes["A2"], "A2")
    d.write(name)


reducing(0, "reducing_breech_1.svg", 30, 30)
reducing(1, "reducing_breech_2.svg", 25, 35)
reducing(2, "reducing_breech_3.svg", 25, 35)
