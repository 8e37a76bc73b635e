#!/usr/bin/python3
# Generates the diagrams of the Pipe to Cone and Cyclone (Cone) windows (SVG in twips,
# 2750 x 2750), with the drawing helpers of make_diagrams.py (importing it regenerates the
# round items' diagrams unchanged). Each side view comes twice: with the cone drawn solid
# and the pipe dashed (the cone piece chosen), and the other way round. The plan views
# show the offset of the pipe's axis. A framed mark sits where each dimension box is
# placed. Run it to regenerate.
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_diagrams import D, HEAVY, DASH, AXIS, DIM, GEN, hdim, vdim  # noqa: E402


def cone_outline(d, cx, yb, R, yt, r, style, gens=True):
    """A truncated cone in side view: base half-width R at yb, top half-width r at yt."""
    d.poly([(cx - R, yb), (cx - r, yt), (cx + r, yt), (cx + R, yb)], style, closed=True)
    if gens:
        for f in (-0.5, 0.0, 0.5):
            d.line((cx + f * R, yb), (cx + f * r, yt), GEN)


def side_x(cx, yb, R, yt, r, y, side=1):
    """The cone's silhouette at height y."""
    return cx + side * (R + (r - R) * (yb - y) / (yb - yt))


def curve(d, pts, style):
    d.poly(pts, style)


# ================================ Pipe to Cone ================================================

CX, YB, RB, YT, RT = 1000, 2150, 800, 700, 330


def horizontal(piece):
    cone_style, pipe_style = (HEAVY, DASH) if piece == "cone" else (DASH, HEAVY)
    d = D(f"Pipe to cone, type 1: horizontal pipe, the {piece} piece drawn solid")
    ya, a, xe = 1450, 190, 2550
    d.line((CX, 280), (CX, 2250), AXIS)
    d.line((CX - 200, ya), (xe + 100, ya), AXIS)
    cone_outline(d, CX, YB, RB, YT, RT, cone_style)
    top, bot = ya - a, ya + a
    xt, xb = side_x(CX, YB, RB, YT, RT, top), side_x(CX, YB, RB, YT, RT, bot)
    d.poly([(xt, top), (xe, top), (xe, bot), (xb, bot)], pipe_style)
    xm = side_x(CX, YB, RB, YT, RT, ya)
    curve(d, [(xt, top), (xm - 70, ya), (xb, bot)], pipe_style)
    hdim(d, CX - RB, CX + RB, 2330, YB, YB)
    hdim(d, CX - RT, CX + RT, 560, YT, YT)
    vdim(d, YT, YB, 130, CX - RT, CX - RB)
    vdim(d, top, bot, 2660, xe, xe)
    vdim(d, ya, YB, 1450, xm + 60, CX + RB)
    hdim(d, CX, xe, 140, 280, top)
    d.label((1020, 2220), "D1"); d.label((1000, 420), "D2"); d.label((2160, 1200), "D3")
    d.label((0, 1320), "H1"); d.label((1440, 0), "L"); d.label((1000, 1560), "C")
    d.write(f"pipe_to_cone_1_{piece}.svg")


def vertical(piece):
    cone_style, pipe_style = (HEAVY, DASH) if piece == "cone" else (DASH, HEAVY)
    d = D(f"Pipe to cone, type 2: vertical pipe, the {piece} piece drawn solid")
    xp, a, yf = 1560, 150, 520
    d.line((CX, 280), (CX, 2250), AXIS)
    d.line((xp, 330), (xp, 2250), AXIS)
    cone_outline(d, CX, YB, RB, YT, RT, cone_style)

    def meet(x):  # height where the vertical line x meets the cone's right side
        return YB - (YB - YT) * (RB - (x - CX)) / (RB - RT)

    yl, yr = meet(xp - a), meet(xp + a)
    d.poly([(xp - a, yl), (xp - a, yf), (xp + a, yf), (xp + a, yr)], pipe_style)
    curve(d, [(xp - a, yl), (xp, (yl + yr) / 2 + 60), (xp + a, yr)], pipe_style)
    hdim(d, CX - RB, CX + RB, 2330, YB, YB)
    hdim(d, CX - RT, CX + RT, 600, YT, YT)
    hdim(d, xp - a, xp + a, 400, yf, yf)
    vdim(d, YT, YB, 130, CX - RT, CX - RB)
    vdim(d, yf, YB, 2450, xp + a, CX + RB)
    d.dim((CX, 160), (xp, 160))
    d.label((1020, 2220), "D1"); d.label((1000, 420), "D2"); d.label((1620, 420), "D3")
    d.label((0, 1320), "H1"); d.label((2160, 1320), "L"); d.label((1320, 0), "C")
    d.write(f"pipe_to_cone_2_{piece}.svg")


def angled(piece):
    cone_style, pipe_style = (HEAVY, DASH) if piece == "cone" else (DASH, HEAVY)
    d = D(f"Pipe to cone, type 3: pipe at an angle above the horizontal, the {piece} piece drawn solid")
    th = math.radians(35)
    ys, a, length = 1750, 170, 1500
    ux, uy = math.cos(th), -math.sin(th)
    nx, ny = -uy, ux
    start = (CX, ys)
    end = (CX + ux * length, ys + uy * length)
    d.line((CX, 280), (CX, 2250), AXIS)
    d.line((CX - ux * 120, ys - uy * 120), (end[0] + ux * 100, end[1] + uy * 100), AXIS)
    cone_outline(d, CX, YB, RB, YT, RT, cone_style)

    def on_side(p):  # where the pipe generator through p meets the cone's right side
        lo, hi = 0.0, length
        for _ in range(60):
            m = (lo + hi) / 2
            x, y = p[0] + ux * m, p[1] + uy * m
            if x < side_x(CX, YB, RB, YT, RT, y):
                lo = m
            else:
                hi = m
        return (p[0] + ux * lo, p[1] + uy * lo)

    g1 = (start[0] - nx * a, start[1] - ny * a)
    g2 = (start[0] + nx * a, start[1] + ny * a)
    h1, h2 = on_side(g1), on_side(g2)
    e1 = (g1[0] + ux * length, g1[1] + uy * length)
    e2 = (g2[0] + ux * length, g2[1] + uy * length)
    d.poly([h1, e1, e2, h2], pipe_style)
    mid = on_side(start)
    curve(d, [h1, (mid[0] - 60, mid[1]), h2], pipe_style)
    hdim(d, CX - RB, CX + RB, 2330, YB, YB)
    hdim(d, CX - RT, CX + RT, 600, YT, YT)
    vdim(d, YT, YB, 130, CX - RT, CX - RB)
    vdim(d, ys, YB, 1300, CX + 60, CX + RB)
    off = 260
    d.dim((start[0] - nx * off, start[1] - ny * off), (end[0] - nx * off, end[1] - ny * off))
    d.dim((e1[0] + nx * 40, e1[1] + ny * 40), (e2[0] - nx * 40, e2[1] - ny * 40))
    d.line((CX, ys), (CX + 1000, ys), DIM)
    d.arc((CX, ys), 850, -35, 0)
    d.label((1020, 2220), "D1"); d.label((1020, 420), "D2"); d.label((2200, 780), "D3")
    d.label((0, 1320), "H1"); d.label((960, 0), "L"); d.label((1020, 1620), "C"); d.label((2160, 1620), "A")
    d.write(f"pipe_to_cone_3_{piece}.svg")


def plan(name, title, vertical_pipe):
    """Plan view: the cone's circles and generators, the pipe from above, the offset."""
    d = D(title)
    c = (1150, 1450)
    d.add(f'<circle cx="{c[0]}" cy="{c[1]}" r="{RB}" {HEAVY}/>')
    d.add(f'<circle cx="{c[0]}" cy="{c[1]}" r="{RT}" {HEAVY}/>')
    for k in range(8):
        t = k * math.pi / 4
        d.line((c[0] + RT * math.cos(t), c[1] + RT * math.sin(t)), (c[0] + RB * math.cos(t), c[1] + RB * math.sin(t)),
               GEN)
    d.line((c[0] - RB - 100, c[1]), (c[0] + RB + 300, c[1]), AXIS)
    e, a = 300, 170
    yp = c[1] - e
    if vertical_pipe:
        xp = c[0] + 540
        d.add(f'<circle cx="{xp}" cy="{yp}" r="{a}" {HEAVY}/>')
        d.line((xp, yp - a - 120), (xp, c[1] + 120), AXIS)
        d.line((xp - a - 120, yp), (xp + a + 400, yp), AXIS)
        vdim(d, yp, c[1], 2450, xp + a, c[0] + RB)
    else:
        xs = c[0] + math.sqrt(RT ** 2 - 0) * 0.3
        d.poly([(xs, yp - a), (2650, yp - a), (2650, yp + a), (xs, yp + a)], HEAVY)
        d.line((c[0] - 100, yp), (2700, yp), AXIS)
        vdim(d, yp, c[1], 2450, 2650, c[0] + RB)
    d.label((2160, 1080), "E")
    d.write(name)


def pipe_to_cone():
    for piece in ("cone", "pipe"):
        horizontal(piece)
        vertical(piece)
        angled(piece)
    plan("pipe_to_cone_1_plan.svg", "Pipe to cone, type 1: plan view, the offset of the pipe's axis", False)
    plan("pipe_to_cone_2_plan.svg", "Pipe to cone, type 2: plan view, the offset of the pipe's axis", True)
    plan("pipe_to_cone_3_plan.svg", "Pipe to cone, type 3: plan view, the offset of the pipe's axis", False)


# ================================ Cyclone (Cone) ==============================================

def cyclone(piece):
    cone_style, pipe_style = (HEAVY, DASH) if piece == "trunk" else (DASH, HEAVY)
    d = D(f"Cyclone (cone): wide end at the top, tangential inlet, the {piece} drawn solid")
    cx, yt, R, yb, r = 1000, 330, 780, 1800, 260
    # the cone upside down: the wide end is the "base" of cone_outline at the top
    d.line((cx, 200), (cx, 1950), AXIS)
    cone_outline(d, cx, yt, R, yb, r, cone_style)
    ya, a, xe = 920, 170, 2550
    top, bot = ya - a, ya + a

    def right(y):
        return cx + R + (r - R) * (y - yt) / (yb - yt)

    d.poly([(right(top), top), (xe, top), (xe, bot), (right(bot), bot)], pipe_style)
    curve(d, [(right(top), top), (right(ya) - 80, ya), (right(bot), bot)], pipe_style)
    d.line((cx - 150, ya), (xe + 100, ya), AXIS)
    hdim(d, cx - R, cx + R, 140, yt, yt)
    hdim(d, cx - r, cx + r, 1980, yb, yb)
    vdim(d, yt, yb, 130, cx - R, cx - r)
    vdim(d, yt, ya, 950, cx + 60, cx + 60)
    vdim(d, top, bot, 2660, xe, xe)
    hdim(d, cx, xe, 2350, yb, bot)
    d.label((1080, 0), "D1"); d.label((1000, 1920), "D2"); d.label((2160, 1080), "D3")
    d.label((0, 1080), "H1"); d.label((1380, 2280), "L"); d.label((840, 780), "E")
    d.write(f"cyclone_cone_{piece}.svg")


pipe_to_cone()
cyclone("trunk")
cyclone("branch")
