#!/usr/bin/python3
# Generates the diagrams of the round-to-round and offset cylinder windows (SVG in twips,
# 2750 x 2750), with the drawing helpers of make_diagrams.py (importing it regenerates
# the round items' diagrams unchanged). A framed mark sits where each dimension box is
# placed. Run it to regenerate.
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_diagrams import D, HEAVY, THIN, DASH, AXIS, DIM, GEN, hdim, vdim  # noqa: E402


def rotated_dim(d, p, q, offset):
    """Dimension parallel to p-q, moved by `offset` along its left-hand normal (screen)."""
    ux, uy = q[0] - p[0], q[1] - p[1]
    n = math.hypot(ux, uy)
    nx, ny = uy / n, -ux / n
    a = (p[0] + nx * offset, p[1] + ny * offset)
    b = (q[0] + nx * offset, q[1] + ny * offset)
    s = 1 if offset > 0 else -1
    d.ext((p[0] + nx * s * 40, p[1] + ny * s * 40), (a[0] + nx * s * 60, a[1] + ny * s * 60))
    d.ext((q[0] + nx * s * 40, q[1] + ny * s * 40), (b[0] + nx * s * 60, b[1] + ny * s * 60))
    d.dim(a, b)


def transition(d, base_l, base_r, top_a, top_b, steps=4):
    """Outline of a transition from the base line to the top line, with generators."""
    d.poly([base_l, top_a, top_b, base_r], HEAVY, closed=True)
    for k in range(1, steps):
        f = k / steps
        pb = (base_l[0] + f * (base_r[0] - base_l[0]), base_l[1] + f * (base_r[1] - base_l[1]))
        pt = (top_a[0] + f * (top_b[0] - top_a[0]), top_a[1] + f * (top_b[1] - top_a[1]))
        d.line(pb, pt, GEN)


def inclined_top(c, half, rise_left_deg):
    a = math.radians(rise_left_deg)
    return (c[0] - half * math.cos(a), c[1] - half * math.sin(a)), (c[0] + half * math.cos(a), c[1] + half * math.sin(a))


def top_angle(d, c, tl, rise_left_deg):
    """The angle between the horizontal and the top plane, at the top centre, on the left."""
    d.line((c[0] - 60, c[1]), (c[0] - 860, c[1]), DIM)
    ux, uy = tl[0] - c[0], tl[1] - c[1]
    n = math.hypot(ux, uy)
    d.line(tl, (c[0] + ux / n * 860, c[1] + uy / n * 860), DASH)
    d.arc(c, 760, 180, 180 + rise_left_deg)


# ================================ Round to Round ==============================================

def round_to_round():
    yb = 2100

    d = D("Round to round, type 1: base and top diameters, height of the top centre, top plane angle")
    cx = 1375
    c = (cx, 800)
    tl, tr = inclined_top(c, 450, 15)
    bl, br = (cx - 800, yb), (cx + 800, yb)
    d.line((cx, 250), (cx, 2250), AXIS)
    transition(d, bl, br, tl, tr)
    hdim(d, bl[0], br[0], 2300, yb, yb)
    rotated_dim(d, tl, tr, 200)
    vdim(d, c[1], yb, 400, c[0], bl[0])
    top_angle(d, c, tl, 15)
    d.label((1125, 2360), "D"); d.label((1950, 420), "d"); d.label((60, 1330), "H"); d.label((160, 300), "A")
    d.write("round_to_round_1.svg")

    d = D("Round to round, type 2: the top centre offset from the base axis")
    ax = 1250
    c = (1650, 800)
    tl, tr = inclined_top(c, 400, 15)
    bl, br = (ax - 800, yb), (ax + 800, yb)
    d.line((ax, 330), (ax, 2250), AXIS)
    d.line((c[0], 330), (c[0], 1000), AXIS)
    transition(d, bl, br, tl, tr)
    hdim(d, bl[0], br[0], 2300, yb, yb)
    rotated_dim(d, tl, tr, 200)
    vdim(d, c[1], yb, 400, c[0], bl[0])
    d.dim((ax, 380), (c[0], 380))
    top_angle(d, c, tl, 15)
    d.label((1000, 2360), "D"); d.label((2150, 420), "d"); d.label((60, 1330), "H")
    d.label((1200, 40), "X"); d.label((160, 300), "A")
    d.write("round_to_round_2.svg")

    d = D("Round to round, type 3: the top plane upright, offset from the base axis")
    ax, xt = 1100, 2000
    c = (xt, 900)
    ta, tb = (xt, 500), (xt, 1300)
    bl, br = (ax - 700, yb), (ax + 700, yb)
    d.line((ax, 330), (ax, 2250), AXIS)
    d.line((xt - 700, c[1]), (xt + 120, c[1]), AXIS)
    transition(d, bl, br, ta, tb)
    d.line(tb, (xt, yb), DASH)
    d.line(br, (xt, yb), DASH)
    d.poly([(xt - 130, yb), (xt - 130, yb - 130), (xt, yb - 130)], THIN)
    hdim(d, bl[0], br[0], 2300, yb, yb)
    vdim(d, ta[1], tb[1], 2300, xt, xt)
    vdim(d, c[1], yb, 250, xt - 700, bl[0])
    d.dim((ax, 380), (xt, 380))
    d.ext((xt, 440), (xt, 470))
    d.label((850, 2360), "D"); d.label((2190, 760), "d"); d.label((60, 1330), "H"); d.label((1300, 40), "X")
    d.write("round_to_round_3.svg")


# ================================ Offset cylinder =============================================

R = 380
PLAN_Y = 650
XL, XR = 1050, 1550          # plan centres: base (left) and top (right)
YB, YT = 2350, 1550           # elevation: base and top lines


def plan(d):
    """Two equal circles, the part of the base circle under the top one dashed."""
    h = math.sqrt(R * R - ((XR - XL) / 2) ** 2)
    xm = (XL + XR) / 2
    p_up, p_dn = (xm, PLAN_Y - h), (xm, PLAN_Y + h)
    d.path(f"M{p_up[0]:.0f},{p_up[1]:.0f} A{R},{R} 0 1 0 {p_dn[0]:.0f},{p_dn[1]:.0f}")
    d.path(f"M{p_up[0]:.0f},{p_up[1]:.0f} A{R},{R} 0 0 1 {p_dn[0]:.0f},{p_dn[1]:.0f}", DASH)
    d.add(f'<circle cx="{XR}" cy="{PLAN_Y}" r="{R}" {HEAVY}/>')
    d.dim((XR - R, PLAN_Y), (XR + R, PLAN_Y))


def elevation(d):
    d.poly([(XL - R, YB), (XR - R, YT), (XR + R, YT), (XL + R, YB)], HEAVY, closed=True)
    d.line((XL, YB + 100), (XR, YT - 100), AXIS)
    for f in (-0.5, 0.5):
        d.line((XL + f * R, YB), (XR + f * R, YT), GEN)


def offset_cylinder():
    d = D("Offset cylinder, type 1: diameter, height, offset of the top centre")
    plan(d)
    elevation(d)
    vdim(d, YT, YB, 2440, XR + R, XL + R)
    d.ext((XL, PLAN_Y + 60), (XL, 1220))
    d.ext((XR, PLAN_Y + 60), (XR, 1220))
    d.dim((XL, 1150), (XR, 1150))
    d.label((1300, 420), "D"); d.label((2190, 1820), "H"); d.label((1050, 1200), "X")
    d.write("offset_cylinder_1.svg")

    d = D("Offset cylinder, type 2: diameter, angle and length of the axis")
    plan(d)
    elevation(d)
    rotated_dim(d, (XL, YB), (XR, YT), 450)
    d.line((XL + R, YB), (XL + 900, YB), DIM)
    ang = math.degrees(math.atan2(YT - YB, XR - XL))
    d.arc((XL, YB), 520, ang, 0)
    d.label((1300, 420), "D"); d.label((1600, 2060), "A"); d.label((660, 1570), "L")
    d.write("offset_cylinder_2.svg")


round_to_round()
offset_cylinder()
