#!/usr/bin/python3
# Generates the item-window diagrams of the offset cone (SVG in twips, 2750 x 2750): the
# frustum in elevation with its dimension lines, and a framed mark where each dimension box
# sits. Run it to regenerate.
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from diagram_common import BW, BH, HEAVY, GEN, AXIS, DIM, OUT, Diagram  # noqa: E402,F401

class D(Diagram):
    pass


def frustum(d, cb, R, yb, ct, r, yt):
    """The elevation of the frustum (base centre cb, top centre ct) with three generators."""
    for f in (-0.6, 0.0, 0.6):
        d.line((cb + f * R, yb), (ct + f * r, yt), GEN)
    d.poly([(ct - r, yt), (cb - R, yb), (cb + R, yb), (ct + r, yt)])


def offset_cone():
    # Type 1: base diameter below, top diameter above, height at the right, and at the very
    # top the offset between the centre lines of the base and the top.
    d = D("Offset cone, type 1: base diameter, top diameter, cutting plane height, offset")
    cb, R, yb = 1100, 750, 2050
    ct, r, yt = 1750, 380, 1000
    d.line((cb, 100), (cb, 2200), AXIS)
    d.line((ct, 100), (ct, 1150), AXIS)
    frustum(d, cb, R, yb, ct, r, yt)
    d.hdim(cb - R, cb + R, 2362, yb, yb)
    d.hdim(ct - r, ct + r, 622, yt, yt)
    d.vdim(yt, yb, 2400, ct + r, cb + R)
    d.dim((cb, 202), (ct, 202))
    d.label((780, 2220), "D"); d.label((1620, 480), "d"); d.label((2160, 1440), "h"); d.label((1200, 60), "e")
    d.write("offset_cone_1.svg")

    # Type 2: the right-hand side stands vertical (a right angle at its foot, whose "90" the
    # window writes in a label); base diameter below, top diameter above, height at the left.
    d = D("Offset cone, type 2: base diameter, top diameter, cutting plane height; the right side vertical")
    cb, R, yb = 1300, 800, 2050
    r, yt = 450, 550
    ct = cb + R - r
    d.line((cb, 1300), (cb, 2200), AXIS)
    d.line((ct, 400), (ct, 900), AXIS)
    frustum(d, cb, R, yb, ct, r, yt)
    d.right_angle((cb + R, yb), 260)
    d.hdim(cb - R, cb + R, 2362, yb, yb)
    d.hdim(ct - r, ct + r, 202, yt, yt)
    d.vdim(yt, yb, 310, ct - r, cb - R)
    d.label((1020, 2220), "D"); d.label((1320, 60), "d"); d.label((60, 1140), "h")
    d.write("offset_cone_2.svg")


offset_cone()
