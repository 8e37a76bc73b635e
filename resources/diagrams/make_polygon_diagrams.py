#!/usr/bin/python3
# Generates the item-window diagrams of the pyramid and the prism (SVG in twips, 2750 x 2750):
# above, the plan of a hexagonal item inside its dashed corner circle with the base diameter;
# below, the elevation with the dimensions of the type, and a framed mark where each
# dimension box sits. The box positions are those of the windows (ui/PyramidPrismWindows.cpp).
# Run it to regenerate.
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from diagram_common import BW, BH, HEAVY, AXIS, DIM, OUT, Diagram  # noqa: E402,F401

FONT = 'font-family="DejaVu Sans, Arial, sans-serif"'
EDGE = 'stroke="#000000" stroke-width="18" fill="none" stroke-linecap="round"'
DASH = 'stroke="#000000" stroke-width="14" fill="none" stroke-dasharray="70,45"'

# plan: hexagon with two corners on the horizontal centre line
PC, PR = (1150, 650), 440
# elevation: axis, base line, corner x positions (the hexagon seen from the front)
AX, YB = 1150, 2400
CORNERS_X = [AX - PR, AX - PR / 2, AX + PR / 2, AX + PR]

# the boxes the two windows share
BOX_D = (900, 0)
BOX_N = (2000, 760)


class D(Diagram):
    def circle(self, c, r, style=DASH):
        self.add(f'<circle cx="{c[0]:.0f}" cy="{c[1]:.0f}" r="{r:.0f}" {style}/>')

    def text(self, x, y, s, size=120):
        self.add(f'<text x="{x:.0f}" y="{y:.0f}" {FONT} font-size="{size}" text-anchor="middle" fill="#000000">{s}</text>')

    def arc(self, c, r, a0, a1):
        """Dimension arc about c from a0 to a1 (degrees on the screen, clockwise positive)."""
        pt = lambda a: (c[0] + r * math.cos(math.radians(a)), c[1] + r * math.sin(math.radians(a)))
        p0, p1 = pt(a0), pt(a1)
        sweep = 1 if a1 > a0 else 0
        self.add(f'<path d="M{p0[0]:.0f},{p0[1]:.0f} A{r:.0f},{r:.0f} 0 0 {sweep} {p1[0]:.0f},{p1[1]:.0f}" {DIM}/>')
        e = 6 if a1 > a0 else -6
        self.arrowhead(p0, pt(a0 + e), 90)
        self.arrowhead(p1, pt(a1 - e), 90)


def hexagon(c, r):
    return [(c[0] + r * math.cos(math.radians(a)), c[1] + r * math.sin(math.radians(a))) for a in range(0, 360, 60)]


def plan(d, inner=None, spokes=False, cut=None):
    """The plan with its corner circle, the base diameter across it and the sides box;
    inner: the radius of a level top; cut: the top corners of an inclined cut."""
    d.line((PC[0] - PR - 150, PC[1]), (PC[0] + PR + 150, PC[1]), AXIS)
    d.line((PC[0], PC[1] - PR - 100), (PC[0], PC[1] + PR + 100), AXIS)
    d.circle(PC, PR)
    d.poly(hexagon(PC, PR))
    tops = cut or hexagon(PC, inner or 0)
    if inner:
        d.circle(PC, inner)
    if inner or cut:
        d.poly(tops, EDGE)
    if spokes:
        for p, q in zip(hexagon(PC, PR), tops):
            d.line(p, q, EDGE)
    y = BOX_D[1] + BH / 2
    for x in (PC[0] - PR, PC[0] + PR):
        d.line((x, PC[1] - 60), (x, y - 70), DIM)
    d.dim((PC[0] - PR, y), (PC[0] + PR, y))
    d.label(BOX_D, "D")
    d.text(BOX_N[0] + BW / 2, BOX_N[1] - 170, "Number of")
    d.text(BOX_N[0] + BW / 2, BOX_N[1] - 40, "sides =")
    d.label(BOX_N, "N")


def vdim(d, x, y0, y1, from0, from1, box, text):
    """A vertical dimension at x between heights y0 and y1, extension lines from the given x."""
    for fx, y in ((from0, y0), (from1, y1)):
        s = 1 if x > fx else -1
        d.line((fx + s * 50, y), (x + s * 70, y), DIM)
    d.dim((x, y0), (x, y1))
    d.label(box, text)


def plane_angle(d, at, degrees, outwards, r, box, text):
    """The angle between a horizontal reference from `at` and the plane line through it."""
    s = 1 if outwards > 0 else -1
    d.line(at, (at[0] + s * (r + 120), at[1]), DIM)
    a = math.radians(degrees)
    d.line(at, (at[0] + s * (r + 120) * math.cos(a), at[1] + (r + 120) * math.sin(a)), DASH)
    if s > 0:
        d.arc(at, r, 0, degrees)
    else:
        d.arc(at, r, 180, 180 - degrees)
    d.label(box, text)


# ================================ Pyramid =======================================================

YA = 1350  # apex


def pyramid_half(y):
    return PR * (y - YA) / (YB - YA)


def pyramid_edges(d, top_of, dashed_from_apex=True):
    """The four visible lateral edges from the base up to top_of(x_corner); apex part dashed."""
    for xc in CORNERS_X:
        t = top_of(xc)  # fraction along the edge from the apex (0) to the corner (1)
        p_top = (AX + (xc - AX) * t, YA + (YB - YA) * t)
        d.line((xc, YB), p_top, EDGE if abs(xc - AX) < PR else HEAVY)
        if dashed_from_apex and t > 0.001:
            d.line(p_top, (AX, YA), DASH)


def pyramids():
    boxes = {
        0: {"H": (1800, 1730)},
        1: {"H": (1800, 1580), "h": (30, 2010)},
        2: {"H": (2200, 1450), "h": (30, 2010), "A": (1850, 1900)},
        3: {"d": (900, 1560), "H": (1800, 2010)},
    }

    d = D("Pyramid, type 1: base diameter, apex height, number of sides")
    plan(d, spokes=True)
    d.line((AX, YA - 100), (AX, YB + 100), AXIS)
    pyramid_edges(d, lambda x: 0.0, False)
    d.line((AX - PR, YB), (AX + PR, YB))
    vdim(d, 2050, YA, YB, AX, AX + PR, boxes[0]["H"], "H")
    d.write("pyramid_1.svg")

    d = D("Pyramid, type 2: base diameter, apex height, height of a horizontal cut, number of sides")
    plan(d, inner=PR * 0.45, spokes=True)
    d.line((AX, YA - 100), (AX, YB + 100), AXIS)
    yc = YA + (YB - YA) * 0.55
    pyramid_edges(d, lambda x: 0.55)
    d.line((AX - PR, YB), (AX + PR, YB))
    d.line((AX - pyramid_half(yc), yc), (AX + pyramid_half(yc), yc))
    vdim(d, 2050, YA, YB, AX, AX + PR, boxes[1]["H"], "H")
    vdim(d, 280, yc, YB, AX - pyramid_half(yc), AX - PR, boxes[1]["h"], "h")
    d.write("pyramid_2.svg")

    d = D("Pyramid, type 3: base diameter, apex height, height and angle of an inclined cut, number of sides")
    yc, tilt = YA + (YB - YA) * 0.52, 15.0
    k = math.tan(math.radians(tilt))

    def cut_fraction(xc):
        # the edge apex -> (xc, YB) meets the line y = yc + k (x - AX)
        ex, ey = xc - AX, YB - YA
        return (yc - YA) / (ey - k * ex)

    plan(d, spokes=True, cut=[(PC[0] + (x - PC[0]) * cut_fraction(AX + x - PC[0]), PC[1] + (y - PC[1]) *
                               cut_fraction(AX + x - PC[0])) for x, y in hexagon(PC, PR)])
    d.line((AX, YA - 100), (AX, YB + 100), AXIS)

    pyramid_edges(d, cut_fraction)
    d.line((AX - PR, YB), (AX + PR, YB))
    left = (AX - PR * cut_fraction(AX - PR), YA + (YB - YA) * cut_fraction(AX - PR))
    right = (AX + PR * cut_fraction(AX + PR), YA + (YB - YA) * cut_fraction(AX + PR))
    d.line(left, right)
    d.line(right, (AX + 760, yc + k * 760), DASH)
    plane_angle(d, (AX, yc), tilt, 1, 620, boxes[2]["A"], "A")
    vdim(d, 2450, YA, YB, AX, AX + PR, boxes[2]["H"], "H")
    vdim(d, 280, yc, YB, AX, AX - PR, boxes[2]["h"], "h")
    d.write("pyramid_3.svg")

    d = D("Pyramid, type 4: frustum by its base and top diameters and height, number of sides")
    t = 0.52
    plan(d, inner=PR * t, spokes=True)
    d.line((AX, YA - 100), (AX, YB + 100), AXIS)
    yt = YA + (YB - YA) * t
    pyramid_edges(d, lambda x: t)
    d.line((AX - PR, YB), (AX + PR, YB))
    d.line((AX - PR * t, yt), (AX + PR * t, yt))
    ytd = boxes[3]["d"][1] + BH / 2
    for x in (AX - PR * t, AX + PR * t):
        d.line((x, yt - 50), (x, ytd - 70), DIM)
    d.dim((AX - PR * t, ytd), (AX + PR * t, ytd))
    d.label(boxes[3]["d"], "d")
    vdim(d, 2050, yt, YB, AX + PR * t, AX + PR, boxes[3]["H"], "H")
    d.write("pyramid_4.svg")


# ================================ Prism =========================================================

def prism_sides(d, top_y, bottom_y):
    """The prism's outline and visible side edges for the top and bottom heights at x."""
    xs = CORNERS_X
    d.poly([(x, top_y(x)) for x in xs] + [(x, bottom_y(x)) for x in reversed(xs)])
    for x in xs[1:3]:
        d.line((x, top_y(x)), (x, bottom_y(x)), EDGE)


def prisms():
    boxes = {
        0: {"H": (1750, 1760)},
        1: {"H": (1750, 1800), "A": (60, 950)},
        2: {"H": (1750, 1700), "A1": (60, 950), "A2": (60, 2450)},
        3: {"H": (900, 1800), "A1": (2150, 1450), "A2": (60, 1450)},
    }
    flat = lambda y: (lambda x: y)

    d = D("Prism, type 1: base diameter, height, number of sides")
    plan(d)
    d.line((AX, 1250), (AX, YB + 100), AXIS)
    prism_sides(d, flat(1400), flat(YB))
    vdim(d, 2000, 1400, YB, AX + PR, AX + PR, boxes[0]["H"], "H")
    d.write("prism_1.svg")

    d = D("Prism, type 2: base diameter, height and angle of the top plane, number of sides")
    plan(d)
    d.line((AX, 1250), (AX, YB + 100), AXIS)
    yc, k = 1500, math.tan(math.radians(15))
    top = lambda x: yc + k * (x - AX)
    prism_sides(d, top, flat(YB))
    vdim(d, 2000, yc, YB, AX, AX + PR, boxes[1]["H"], "H")
    plane_angle(d, (AX - PR, top(AX - PR)), 15, -1, 380, boxes[1]["A"], "A")
    d.write("prism_2.svg")

    d = D("Prism, type 3: base diameter, height between the planes on the axis, top and bottom angles, "
          "number of sides")
    plan(d)
    d.line((AX, 1200), (AX, YB + 150), AXIS)
    yt, yb, kt, kb = 1350, 2330, math.tan(math.radians(15)), math.tan(math.radians(10))
    top = lambda x: yt + kt * (x - AX)
    bottom = lambda x: yb - kb * (x - AX)
    prism_sides(d, top, bottom)
    vdim(d, 2000, yt, yb, AX, AX, boxes[2]["H"], "H")
    plane_angle(d, (AX - PR, top(AX - PR)), 15, -1, 380, boxes[2]["A1"], "A1")
    at = (AX - PR, bottom(AX - PR))
    d.line(at, (at[0] - 500, at[1]), DIM)
    d.line(at, (at[0] - 500, at[1] + 500 * kb), DASH)
    d.arc(at, 380, 180, 180 - 10)
    d.label(boxes[2]["A2"], "A2")
    d.write("prism_3.svg")

    d = D("Prism, type 4: base diameter, ridge height, angles of the right and left halves, number of sides")
    plan(d)
    yr, kr, kl = 1350, math.tan(math.radians(20)), math.tan(math.radians(25))
    top = lambda x: yr + (kr * (x - AX) if x > AX else kl * (AX - x))
    xs = CORNERS_X
    d.poly([(xs[0], top(xs[0])), (xs[1], top(xs[1])), (AX, yr), (xs[2], top(xs[2])), (xs[3], top(xs[3])),
            (xs[3], YB), (xs[0], YB)])
    for x in xs[1:3]:
        d.line((x, top(x)), (x, YB), EDGE)
    d.line((AX, yr - 200), (AX, YB + 100), AXIS)
    d.dim((AX, yr), (AX, YB))
    d.label(boxes[3]["H"], "H")
    plane_angle(d, (xs[3], top(xs[3])), 20, 1, 380, boxes[3]["A1"], "A1")
    at = (xs[0], top(xs[0]))
    d.line(at, (at[0] - 500, at[1]), DIM)
    d.line(at, (at[0] - 500, at[1] + 500 * kl), DASH)
    d.arc(at, 380, 180, 180 - 25)
    d.label(boxes[3]["A2"], "A2")
    d.write("prism_4.svg")


pyramids()
prisms()
