#!/usr/bin/python3
# Generates the item-window diagrams of the transitions (SVG in twips, 2750 x 2750): plan
# views on the main pages, side views on the More pages, and a framed mark where each
# dimension box sits. Run it to regenerate.
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from diagram_common import BW, BH, HEAVY, GEN, AXIS, DIM, OUT, Diagram  # noqa: E402,F401

class D(Diagram):
    def leader(self, frm, tip):
        self.line(frm, tip, DIM)
        self.arrowhead(tip, frm)

    def arc(self, c, r, a0, a1):
        """Arc about c from a0 to a1 (degrees on screen, clockwise positive) with arrowheads."""
        pt = lambda a: (c[0] + r * math.cos(math.radians(a)), c[1] + r * math.sin(math.radians(a)))
        p0, p1 = pt(a0), pt(a1)
        sweep = 1 if a1 > a0 else 0
        self.add(f'<path d="M{p0[0]:.0f},{p0[1]:.0f} A{r:.0f},{r:.0f} 0 0 {sweep} {p1[0]:.0f},{p1[1]:.0f}" {DIM}/>')
        e = 4 if a1 > a0 else -4
        self.arrowhead(p0, pt(a0 + e), 100)
        self.arrowhead(p1, pt(a1 - e), 100)


def section(cx, cy, lx, ly, r1, r2, per=12):
    """The outline of a rectangle with quarter-ellipse corners (screen y down), counter-clockwise
    on paper from the +X side, per points on each corner arc."""
    a, b = lx / 2 - r1, ly / 2 - r2
    pts = []
    for k, (sx, sy) in enumerate(((1, -1), (-1, -1), (-1, 1), (1, 1))):
        for i in range(per + 1):
            t = math.radians(90 * k + 90 * i / per)
            pts.append((cx + sx * a + r1 * math.cos(t), cy + sy * b - r2 * math.sin(t)))
    return pts


def plan(d, rect, rc, top, axes, marks):
    """Plan view: the base rectangle (x0, y0, x1, y1) with corner radius rc, the top section
    centred on top with semi-axes axes, generators between them, and the dimension lines."""
    x0, y0, x1, y1 = rect
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    base = section(cx, cy, x1 - x0, y1 - y0, rc, rc)
    topo = section(top[0], top[1], 2 * axes[0], 2 * axes[1], axes[0], axes[1])
    for i in range(0, len(base), 3):
        d.line(base[i], topo[i], GEN)
    d.poly(base)
    d.poly(topo)
    d.line((cx, y0 - 120), (cx, y1 + 120), AXIS)
    d.line((x0 - 120, cy), (x1 + 120, cy), AXIS)
    # length along X below, along Y on the left
    d.line((x0, y1 + 40), (x0, y1 + 260), DIM); d.line((x1, y1 + 40), (x1, y1 + 260), DIM)
    d.dim((x0, y1 + 200), (x1, y1 + 200))
    d.line((x0 - 40, y0), (x0 - 260, y0), DIM); d.line((x0 - 40, y1), (x0 - 260, y1), DIM)
    d.dim((x0 - 200, y0), (x0 - 200, y1))
    for box, text in marks:
        d.label(box, text)


def side(d, base_y, base_half, top_y, top_half, cx, top_dx, tilt_top, tilt_base, height_x, marks):
    """Side view: the base and the top as lines (tilted by the given degrees about their centres),
    the outline between their ends, and the height between the two centres on the left."""
    tc = (cx + top_dx, top_y)
    bc = (cx, base_y)
    def ends(c, half, tilt):
        s, k = math.sin(math.radians(tilt)), math.cos(math.radians(tilt))
        return (c[0] - half * k, c[1] + half * s), (c[0] + half * k, c[1] - half * s)
    tl, tr = ends(tc, top_half, tilt_top)
    bl, br = ends(bc, base_half, tilt_base)
    d.poly([tl, tr, br, bl])
    d.line((tc[0], tc[1] - 150), (tc[0], tc[1] + 150), AXIS)
    d.line((bc[0], bc[1] - 150), (bc[0], bc[1] + 150), AXIS)
    d.line((tc[0] - 40, tc[1]), (height_x - 60, tc[1]), DIM)
    d.line((bc[0] - 40, bc[1]), (height_x - 60, bc[1]), DIM)
    d.dim((height_x, tc[1]), (height_x, bc[1]))
    for c, half, tilt in ((tc, top_half, tilt_top), (bc, base_half, tilt_base)):
        if tilt:
            d.line(c, (c[0] + half + 380, c[1]), DIM)
            d.arc(c, half + 300, -tilt, 0)
    for box, text in marks:
        d.label(box, text)


def windows():
    # ---- Rectangle to Round: sharp base, round top
    d = D("Rectangle to round, type 1: plan")
    plan(d, (650, 450, 2350, 1750), 0, (1500, 1100), (420, 420),
         [((1260, 960), "D1"), ((1200, 1980), "L1"), ((0, 960), "L2")])
    d.dim((1080, 1100), (1920, 1100))
    d.write("rect_round_1.svg")

    d = D("Rectangle to round, type 1: side view")
    side(d, 1950, 850, 800, 420, 1500, 0, 0, 0, 640, [((120, 1140), "H1")])
    d.write("rect_round_1_more.svg")

    d = D("Rectangle to round, type 2: plan with the round off centre")
    plan(d, (650, 520, 2150, 1750), 0, (1580, 1000), (360, 360),
         [((1320, 840), "D1"), ((1200, 1980), "L1"), ((0, 960), "L2"), ((720, 0), "X"), ((2220, 420), "Y")])
    d.dim((1220, 1000), (1940, 1000))
    d.line((1400, 520), (1400, 240), DIM); d.line((1580, 640), (1580, 240), DIM)
    d.dim((1400, 320), (1580, 320))
    d.line((2150, 1135), (2400, 1135), DIM); d.line((1940, 1000), (2400, 1000), DIM)
    d.dim((2350, 1000), (2350, 1135))
    d.write("rect_round_2.svg")

    d = D("Rectangle to round, type 2: side view with tilted top and base")
    side(d, 1800, 750, 950, 380, 1300, 150, 15, -8, 560,
         [((0, 1200), "H1"), ((2160, 480), "A1"), ((2220, 1500), "A2")])
    d.write("rect_round_2_more.svg")

    # ---- Rectangle (Radius) to Round: rounded base corners, round top
    d = D("Rectangle (radius) to round, type 1: plan")
    plan(d, (650, 450, 2350, 1750), 260, (1500, 1100), (420, 420),
         [((1200, 920), "D1"), ((1260, 1920), "L1"), ((0, 960), "L2"), ((2160, 25), "R")])
    d.dim((1080, 1100), (1920, 1100))
    d.leader((2300, 310), (2220, 560))
    d.write("rect_radius_round_1.svg")

    d = D("Rectangle (radius) to round, type 1: side view")
    side(d, 1950, 850, 800, 420, 1500, 0, 0, 0, 640, [((120, 1140), "H1")])
    d.write("rect_radius_round_1_more.svg")

    d = D("Rectangle (radius) to round, type 2: plan with the round off centre")
    plan(d, (620, 560, 2120, 1780), 220, (1560, 1020), (340, 340),
         [((1320, 800), "D1"), ((1140, 1980), "L1"), ((0, 1020), "L2"), ((720, 25), "X"), ((2220, 480), "Y"),
          ((2220, 25), "R")])
    d.dim((1220, 1020), (1900, 1020))
    d.line((1370, 560), (1370, 290), DIM); d.line((1560, 680), (1560, 290), DIM)
    d.dim((1370, 360), (1560, 360))
    d.line((2120, 1170), (2420, 1170), DIM); d.line((1900, 1020), (2420, 1020), DIM)
    d.dim((2380, 1020), (2380, 1170))
    d.leader((2360, 310), (2080, 640))
    d.write("rect_radius_round_2.svg")

    d = D("Rectangle (radius) to round, type 2: side view with tilted top and base")
    side(d, 1800, 750, 950, 380, 1300, 150, 15, -8, 560,
         [((0, 1200), "H1"), ((2160, 480), "A1"), ((2160, 1500), "A2")])
    d.write("rect_radius_round_2_more.svg")

    # ---- Rectangle to Ellipse: rounded base corners, ellipse top
    d = D("Rectangle to ellipse, type 1: plan")
    plan(d, (650, 450, 2350, 1750), 260, (1500, 1100), (520, 300),
         [((1080, 1200), "E1"), ((1500, 840), "E2"), ((1200, 1920), "L1"), ((0, 960), "L2"), ((2160, 25), "R")])
    d.dim((980, 1100), (2020, 1100))
    d.dim((1500, 800), (1500, 1400))
    d.leader((2300, 310), (2220, 560))
    d.write("rect_ellipse_1.svg")

    d = D("Rectangle to ellipse, type 1: side view")
    side(d, 1950, 850, 800, 520, 1500, 0, 0, 0, 640, [((120, 1140), "H1")])
    d.write("rect_ellipse_1_more.svg")

    d = D("Rectangle to ellipse, type 2: plan with the ellipse off centre")
    plan(d, (620, 560, 2120, 1780), 220, (1520, 1040), (460, 270),
         [((1080, 1140), "E1"), ((1490, 780), "E2"), ((1140, 1980), "L1"), ((0, 1020), "L2"), ((660, 25), "X"),
          ((2200, 540), "Y"), ((2200, 25), "R")])
    d.dim((1060, 1040), (1980, 1040))
    d.dim((1520, 770), (1520, 1310))
    d.line((1370, 560), (1370, 290), DIM); d.line((1520, 770), (1520, 290), DIM)
    d.dim((1370, 360), (1520, 360))
    d.line((2120, 1170), (2420, 1170), DIM); d.line((1980, 1040), (2420, 1040), DIM)
    d.dim((2380, 1040), (2380, 1170))
    d.leader((2360, 310), (2080, 640))
    d.write("rect_ellipse_2.svg")

    d = D("Rectangle to ellipse, type 2: side view with tilted top and base")
    side(d, 1800, 750, 950, 460, 1300, 150, 15, -8, 560,
         [((0, 1200), "H1"), ((2160, 480), "A1"), ((2160, 1500), "A2")])
    d.write("rect_ellipse_2_more.svg")


def axis_sign(d, origin=(140, 2600), size=420):
    """The axis sign in the lower left corner: X to the right, Y upwards, with their letters."""
    ox, oy = origin
    for tip, text, at in (((ox + size, oy), "X", (ox + size + 40, oy + 60)),
                          ((ox, oy - size), "Y", (ox - 60, oy - size - 50))):
        d.line((ox, oy), tip, DIM)
        d.arrowhead(tip, (ox, oy))
        d.add(f'<text x="{at[0]:.0f}" y="{at[1]:.0f}" font-family="DejaVu Sans, Arial, sans-serif" '
              f'font-size="170" fill="#0030a0">{text}</text>')


def hdim_ext(d, xa, xb, y, ya, yb):
    """A dimension along X at height y between xa (from ya) and xb (from yb), with its
    extension lines."""
    for x, y0 in ((xa, ya), (xb, yb)):
        d.line((x, y0), (x, y + (60 if y > y0 else -60)), DIM)
    d.dim((xa, y), (xb, y))


def vdim_ext(d, ya, yb, x, xa, xb):
    """A dimension along Y at x between ya (from xa) and yb (from xb), with its extension lines."""
    for y, x0 in ((ya, xa), (yb, xb)):
        d.line((x0, y), (x + (60 if x > x0 else -60), y), DIM)
    d.dim((x, ya), (x, yb))


def two_sections(d, base, top, fans=True, per=6):
    """Plan of two rounded sections (cx, cy, lx, ly, r): the outlines, the fold lines
    between the ends of each pair of corner arcs and, with fans, the fans between the arcs."""
    b = section(*base[:4], base[4], base[4], per)
    t = section(*top[:4], top[4], top[4], per)
    for k in range(4):
        first, last = k * (per + 1), k * (per + 1) + per
        for i in range(first, last + 1):
            if fans or i in (first, last):
                d.line(b[i], t[i], GEN)
    d.poly(b)
    d.poly(t)


def centre_lines(d, c, half_x, half_y):
    d.line((c[0], c[1] - half_y), (c[0], c[1] + half_y), AXIS)
    d.line((c[0] - half_x, c[1]), (c[0] + half_x, c[1]), AXIS)


def folded_and_oval():
    # ---- Rectangle to Rectangle (folded): rounded rectangles, one radius per section
    d = D("Rectangle to rectangle (folded), type 1: plan")
    base = (1350, 1030, 1500, 1300, 220)
    top = (1350, 1030, 900, 700, 130)
    two_sections(d, base, top)
    centre_lines(d, (1350, 1030), 870, 770)
    hdim_ext(d, 600, 2100, 1830, 1690, 1690)                          # base length X below
    vdim_ext(d, 380, 1680, 420, 560, 560)                             # base length Y on the left
    d.dim((900, 790), (1800, 790))                                    # top length X across the top
    d.dim((1600, 680), (1600, 1380))                                  # top length Y across the top
    d.leader((2480, 405), (2037, 443))                                # base radius
    d.leader((2230, 662), (1762, 718))                                # top radius
    for box, text in (((1100, 1688), "L1"), ((0, 888), "L2"), ((1000, 648), "T1"), ((1350, 1023), "T2"),
                      ((2230, 120), "R1"), ((2230, 520), "R2")):
        d.label(box, text)
    axis_sign(d)
    d.write("rect_rect_folded_1.svg")

    d = D("Rectangle to rectangle (folded), type 2: plan with the top off centre")
    base = (1325, 1150, 1450, 1260, 210)
    top = (1475, 1010, 820, 640, 120)
    two_sections(d, base, top)
    centre_lines(d, (1325, 1150), 845, 750)
    centre_lines(d, (1475, 1010), 560, 460)
    hdim_ext(d, 600, 2050, 1920, 1780, 1780)
    vdim_ext(d, 520, 1780, 400, 540, 540)
    d.dim((1065, 910), (1885, 910))
    d.dim((1720, 690), (1720, 1330))
    hdim_ext(d, 1325, 1475, 400, 400, 550)                            # offset X above
    vdim_ext(d, 1010, 1150, 2400, 1960, 2070)                         # offset Y at the right
    d.leader((2480, 345), (1997, 577))
    d.leader((2230, 602), (1850, 725))
    for box, text in (((1075, 1778), "L1"), ((0, 1008), "L2"), ((1150, 768), "T1"), ((1470, 1098), "T2"),
                      ((1100, 60), "X"), ((2230, 1230), "Y"), ((2230, 60), "R1"), ((2230, 460), "R2")):
        d.label(box, text)
    axis_sign(d)
    d.write("rect_rect_folded_2.svg")

    for n in (1, 2):
        d = D(f"Rectangle to rectangle (folded), type {n}: side view")
        side(d, 1950, 800, 850, 480, 1550, 0 if n == 1 else 150, 0, 0, 560, [((120, 1140), "H1")])
        d.write(f"rect_rect_folded_{n}_more.svg")

    # ---- Oval to Oval: straight sides along X, semicircular ends
    d = D("Oval to oval, type 1: plan")
    base = (1375, 1100, 1600, 1000, 500)
    top = (1375, 1100, 900, 500, 250)
    two_sections(d, base, top)
    centre_lines(d, (1375, 1100), 920, 620)
    hdim_ext(d, 575, 2175, 1800, 1100, 1100)                          # base length X below
    vdim_ext(d, 600, 1600, 400, 1375, 1375)                           # base length Y on the left
    hdim_ext(d, 925, 1825, 430, 1100, 1100)                           # top length X above
    d.dim((1375, 850), (1375, 1350))                                  # top length Y across the top
    for box, text in (((1125, 1658), "L1"), ((0, 958), "L2"), ((1125, 288), "T1"), ((1125, 958), "T2")):
        d.label(box, text)
    axis_sign(d)
    d.write("oval_to_oval_1.svg")

    d = D("Oval to oval, type 2: plan with the top off centre")
    base = (1350, 1120, 1500, 960, 480)
    top = (1500, 980, 860, 480, 240)
    two_sections(d, base, top)
    centre_lines(d, (1350, 1120), 880, 620)
    centre_lines(d, (1500, 980), 560, 360)
    hdim_ext(d, 600, 2100, 1800, 1120, 1120)
    vdim_ext(d, 640, 1600, 400, 1350, 1350)
    hdim_ext(d, 1070, 1930, 450, 980, 980)
    d.dim((1500, 740), (1500, 1220))
    hdim_ext(d, 1350, 1500, 200, 500, 500)                            # offset X above
    vdim_ext(d, 980, 1120, 2400, 1930, 2100)                          # offset Y at the right
    for box, text in (((1100, 1658), "L1"), ((0, 978), "L2"), ((1250, 308), "T1"), ((1250, 838), "T2"),
                      ((700, 58), "X"), ((2230, 1180), "Y")):
        d.label(box, text)
    axis_sign(d)
    d.write("oval_to_oval_2.svg")

    for n in (1, 2):
        d = D(f"Oval to oval, type {n}: side view")
        side(d, 1950, 800, 850, 450, 1550, 0 if n == 1 else 150, 0, 0, 560, [((120, 1140), "H1")])
        d.write(f"oval_to_oval_{n}_more.svg")


windows()
folded_and_oval()
