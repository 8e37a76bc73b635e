#!/usr/bin/python3
# Generates the diagrams of the Auger and Elliptical Hole windows (SVG in twips,
# 2750 x 2750), with the drawing helpers of make_diagrams.py (importing it regenerates the
# round items' diagrams unchanged). The auger diagrams hold no text: the pitch is marked
# with a P drawn in lines. A framed mark sits where each dimension box is placed.
# Run it to regenerate.
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_diagrams import D, HEAVY, THIN, DASH, AXIS, DIM, GEN, BW, BH  # noqa: E402


def mark(d, box):
    """An empty frame where a dimension box sits."""
    d.add(f'<rect x="{box[0] + 40}" y="{box[1] + 20}" width="{BW - 80}" height="{BH - 40}" '
          f'fill="#ffffff" stroke="#0030a0" stroke-width="8"/>')


def letter_p(d, x, y, h=200):
    """The letter P in lines, its stem at x from y down to y + h."""
    w = h * 0.45
    d.line((x, y + h), (x, y), DIM)
    d.path(f"M{x:.0f},{y:.0f} L{x + w * 0.6:.0f},{y:.0f} A{w * 0.4:.0f},{h * 0.25:.0f} 0 0 1 "
           f"{x + w * 0.6:.0f},{y + h * 0.5:.0f} L{x:.0f},{y + h * 0.5:.0f}", DIM)


def helix(d, cx, ytop, ybot, turns, r_top, r_bot, style_front=HEAVY, style_back=DASH, steps=48):
    """The side view of a helix of `turns` turns from ytop down to ybot, its radius going
    from r_top to r_bot: the half turns in front solid, those behind dashed."""
    n = int(steps * turns)
    pts = []
    for i in range(n + 1):
        t = i / n
        a = 2 * math.pi * turns * t
        r = r_top + (r_bot - r_top) * t
        pts.append((cx + r * math.sin(a), ytop + (ybot - ytop) * t, math.cos(a) >= 0))
    run, front = [pts[0][:2]], pts[0][2]
    for x, y, f in pts[1:]:
        run.append((x, y))
        if f != front:
            d.poly(run, style_front if front else style_back)
            run, front = [(x, y)], f
    d.poly(run, style_front if front else style_back)


def flight(d, cx, ytop, ybot, turns, R_top, R_bot, r_top, r_bot):
    helix(d, cx, ytop, ybot, turns, R_top, R_bot)
    helix(d, cx, ytop, ybot, turns, r_top, r_bot, THIN, GEN)
    # the shaft
    d.line((cx - r_top, ytop - 80), (cx - r_bot, ybot + 80), THIN)
    d.line((cx + r_top, ytop - 80), (cx + r_bot, ybot + 80), THIN)
    d.line((cx, ytop - 200), (cx, ybot + 200), AXIS)


CX, YT, YB = 1375, 520, 2260


def auger_constant():
    d = D("Auger, type 1: constant diameters")
    R, r, turns = 620, 230, 3.5
    flight(d, CX, YT, YB, turns, R, R, r, r)
    d.line((CX - R, YT - 60), (CX - R, YB + 60), DASH)
    d.line((CX + R, YT - 60), (CX + R, YB + 60), DASH)
    d.dim((CX - R, 400), (CX + R, 400))                      # outside diameter
    p = (YB - YT) / turns
    d.dim((600, YT + p * 0.5), (600, YT + p * 1.5))         # pitch, between two crests
    letter_p(d, 380, YT + p * 0.5 - 40)
    d.dim((2120, YT), (2120, YB))                            # length
    d.dim((CX - R, 2330), (CX - r, 2330))                    # flight width
    for b in [(1125, 60), (60, 1000), (2190, 1300), (330, 2400)]:
        mark(d, b)
    d.write("auger_1.svg")


def auger_tapered():
    d = D("Auger, type 2: tapered, narrow at the top, wide at the bottom")
    turns = 3.5
    Rt, Rb, rt, rb = 380, 720, 150, 260
    flight(d, CX, YT, YB, turns, Rt, Rb, rt, rb)
    d.line((CX - Rt, YT), (CX - Rb, YB), DASH)
    d.line((CX + Rt, YT), (CX + Rb, YB), DASH)
    d.dim((CX - Rb, 2380), (CX + Rb, 2380))                  # outside diameter 1, the start
    d.dim((CX - Rt, 400), (CX + Rt, 400))                    # outside diameter 2, the end
    p = (YB - YT) / turns
    d.dim((480, YT + p * 0.5), (480, YT + p * 1.5))
    letter_p(d, 260, YT + p * 0.5 - 40)
    d.dim((2200, YT), (2200, YB))                            # length
    d.dim((CX - Rb + 40, 2050), (CX - rb, 2050))             # flight width
    for b in [(1125, 2430), (1125, 60), (60, 1000), (2190, 1300), (60, 2000)]:
        mark(d, b)
    d.write("auger_2.svg")


def auger_single(inside):
    n = 3 if inside else 4
    d = D(f"Auger, type {n}: one turn, single plate on the {'inside' if inside else 'outside'} diameter")
    R, r = 700, 300
    yt, yb = 760, 1900
    flight(d, CX, yt, yb, 1.0, R, R, r, r)
    if inside:
        d.dim((CX - r, 700), (CX + r, 700))                  # inside diameter
    else:
        d.dim((CX - R, 400), (CX + R, 400))                  # outside diameter
        d.line((CX - R, 420), (CX - R, yt), DIM)
        d.line((CX + R, 420), (CX + R, yt), DIM)
    d.dim((560, yt), (560, yb))                              # pitch
    letter_p(d, 380, 880)
    d.dim((CX - R, 2130), (CX - r, 2130))                    # flight width
    boxes = [(1125, 420), (60, 1300), (330, 2200)] if inside else [(1125, 60), (60, 1300), (330, 2200)]
    for b in boxes:
        mark(d, b)
    d.write(f"auger_{n}.svg")


def elliptical_hole():
    d = D("Elliptical hole: an upright pipe through a plate rising from its near edge")
    cx, r = 1350, 260
    # the plate in side view, rising from its lower edge at the left
    a = math.radians(30)
    x0, y0 = 520, 1900
    L = 1650
    x1, y1 = x0 + L * math.cos(a), y0 - L * math.sin(a)
    th = 50
    d.poly([(x0, y0), (x1, y1), (x1, y1 + th), (x0, y0 + th)], HEAVY, closed=True)
    # where the pipe axis crosses the plate
    yc = y0 - (cx - x0) * math.tan(a)
    # the pipe, above and below the plate
    d.line((cx - r, 380), (cx - r, yc + r * math.tan(a)), HEAVY)
    d.line((cx + r, 380), (cx + r, yc - r * math.tan(a)), HEAVY)
    d.line((cx - r, yc + r * math.tan(a) + th), (cx - r, 2250), DASH)
    d.line((cx + r, yc - r * math.tan(a) + th), (cx + r, 2250), DASH)
    d.line((cx, 300), (cx, 2300), AXIS)
    d.dim((cx - r, 380), (cx + r, 380))                       # pipe diameter
    # the angle to the horizontal at the left
    d.line((x0, y0), (x0 + 700, y0), THIN)
    d.arc((x0, y0), 520, -30, 0)
    # along the slope on the right: the plate's length and the axis to the lower edge
    n = (math.sin(a), math.cos(a))                            # off the plate, down-right
    off1, off2 = 520, 260
    p0 = (x0 + n[0] * off1, y0 + n[1] * off1)
    p1 = (x1 + n[0] * off1, y1 + n[1] * off1)
    d.dim(p0, p1)
    q0 = (x0 + n[0] * off2, y0 + n[1] * off2)
    qc = (cx + n[0] * off2, yc + n[1] * off2)
    d.dim(q0, qc)
    # below: the plate's width and the left edge to the axis, in a plan strip
    d.poly([(760, 2330), (1940, 2330)], THIN)
    d.dim((760, 2580), (1940, 2580))
    d.dim((760, 2420), (cx, 2420))
    for b in [(1125, 60), (60, 1560), (1125, 2430), (2200, 900), (560, 2100), (2200, 1700)]:
        mark(d, b)
    d.write("elliptical_hole.svg")


auger_constant()
auger_tapered()
auger_single(True)
auger_single(False)
elliptical_hole()
