#!/usr/bin/python3
# Generates the diagrams of the rectangle-to-rectangle window (SVG in twips, 2750 x 2750):
# a plan view on each type's first page and a side view (seen from -y) on its second page,
# with dimension lines and a framed mark where each dimension box sits. The box places
# must match the window's box list (src/items/rect_round/ui/RectToRectWindow.cpp).
# Run it to regenerate.
import math, os, sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
BW, BH = 500, 285

HEAVY = 'stroke="#000000" stroke-width="30" fill="none" stroke-linejoin="round" stroke-linecap="round"'
TOP = 'stroke="#000000" stroke-width="30" fill="#f2f2f2" stroke-linejoin="round"'
EDGE = 'stroke="#606060" stroke-width="12" fill="none"'
DIAG = 'stroke="#b00000" stroke-width="14" fill="none" stroke-dasharray="60,40"'
REF = 'stroke="#000000" stroke-width="12" fill="none" stroke-dasharray="70,45"'
DIM = 'stroke="#0030a0" stroke-width="12" fill="none"'
AXES = 'stroke="#707070" stroke-width="12" fill="none"'
FONT = 'font-family="DejaVu Sans, Arial, sans-serif"'

# The dimension boxes: index -> (left, top) in twips on its page.
BOX = {
    # type 1: plan (Y dimensions), side view (X dimensions and height)
    0: (60, 1357), 1: (2200, 907), 2: (1650, 2050),
    3: (950, 307), 4: (1375, 2107), 5: (200, 2307), 6: (200, 1232),
    # type 2
    7: (60, 1357), 8: (2200, 907), 9: (1650, 2050),
    10: (880, 230), 11: (1405, 2033), 12: (200, 2307), 13: (200, 1232), 14: (2200, 1700), 15: (1850, 420),
    # type 3
    16: (60, 1357), 17: (2200, 907), 18: (1650, 2050),
    19: (880, 230), 20: (1405, 2033), 21: (200, 1232), 22: (200, 2307), 23: (2200, 1700), 24: (1850, 420),
    # type 4: plan of the turned top with everything but the height, which is on its side view
    25: (700, 650), 26: (40, 1420), 27: (1135, 277), 28: (2200, 1057), 29: (300, 1950), 30: (1500, 700),
    31: (1640, 1600), 32: (200, 1232),
}


class D:
    def __init__(self, title):
        self.parts = []
        self.title = title

    def add(self, s):
        self.parts.append(s)

    def line(self, p, q, style=HEAVY):
        self.add(f'<line x1="{p[0]:.0f}" y1="{p[1]:.0f}" x2="{q[0]:.0f}" y2="{q[1]:.0f}" {style}/>')

    def poly(self, pts, style=HEAVY):
        s = " ".join(f"{x:.0f},{y:.0f}" for x, y in pts)
        self.add(f'<polygon points="{s}" {style}/>')

    def arrowhead(self, tip, frm, size=100):
        dx, dy = tip[0] - frm[0], tip[1] - frm[1]
        n = math.hypot(dx, dy) or 1
        ux, uy = dx / n, dy / n
        bx, by = tip[0] - ux * size, tip[1] - uy * size
        w = size * 0.32
        self.add(f'<polygon points="{tip[0]:.0f},{tip[1]:.0f} {bx - uy * w:.0f},{by + ux * w:.0f} '
                 f'{bx + uy * w:.0f},{by - ux * w:.0f}" fill="#0030a0" stroke="none"/>')

    def dim(self, p, q):
        """Dimension line p-q with arrowheads at both ends."""
        self.line(p, q, DIM)
        self.arrowhead(p, q)
        self.arrowhead(q, p)

    def small_dim(self, p, q):
        """A dimension too short for its arrows inside: arrows outside pointing in."""
        dx, dy = q[0] - p[0], q[1] - p[1]
        n = math.hypot(dx, dy) or 1
        ux, uy = dx / n, dy / n
        self.line((p[0] - ux * 220, p[1] - uy * 220), (q[0] + ux * 220, q[1] + uy * 220), DIM)
        self.arrowhead(p, (p[0] - ux, p[1] - uy))
        self.arrowhead(q, (q[0] + ux, q[1] + uy))

    def ext(self, p, q):
        self.line(p, q, DIM)

    def arc(self, c, r, a0, a1):
        """Angle arc about c from screen angle a0 to a1 (degrees) with arrowheads."""
        def at(a):
            return (c[0] + r * math.cos(math.radians(a)), c[1] + r * math.sin(math.radians(a)))
        p0, p1 = at(a0), at(a1)
        large = 1 if abs(a1 - a0) > 180 else 0
        sweep = 1 if a1 > a0 else 0
        self.add(f'<path d="M{p0[0]:.0f},{p0[1]:.0f} A{r:.0f},{r:.0f} 0 {large} {sweep} {p1[0]:.0f},{p1[1]:.0f}" '
                 f'{DIM}/>')
        e = 3 if a1 > a0 else -3
        self.arrowhead(p0, at(a0 + e), 90)
        self.arrowhead(p1, at(a1 - e), 90)

    def text(self, p, s, size=150, colour="#404040"):
        self.add(f'<text x="{p[0]:.0f}" y="{p[1]:.0f}" {FONT} font-size="{size}" text-anchor="middle" '
                 f'fill="{colour}">{s}</text>')

    def label(self, box, text):
        """The dimension's mark, where its entry box sits."""
        x, y = BOX[box]
        self.add(f'<rect x="{x + 40}" y="{y + 20}" width="{BW - 80}" height="{BH - 40}" '
                 f'fill="#ffffff" stroke="#0030a0" stroke-width="8"/>')
        self.add(f'<text x="{x + BW / 2:.0f}" y="{y + BH / 2 + 55:.0f}" {FONT} font-size="150" '
                 f'text-anchor="middle" fill="#0030a0">{text}</text>')

    def axes(self, o, up="y"):
        """Small axis cross: x to the right, the other axis up."""
        self.line(o, (o[0] + 330, o[1]), AXES)
        self.line(o, (o[0], o[1] - 330), AXES)
        self.text((o[0] + 400, o[1] + 50), "x", 140)
        self.text((o[0], o[1] - 380), up, 140)

    def write(self, name):
        os.makedirs(OUT, exist_ok=True)
        body = "\n".join(self.parts)
        with open(os.path.join(OUT, name), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2750 2750" width="2750" height="2750">\n'
                    f'<title>{self.title}</title>\n'
                    '<rect x="0" y="0" width="2750" height="2750" fill="#ffffff"/>\n'
                    f'{body}\n</svg>\n')


def centre(box):
    x, y = BOX[box]
    return (x + BW / 2, y + BH / 2)


# ---- types 1 to 3: plan with the Y dimensions ---------------------------------------------------
# Base x 1100..2150, y 450..1650 (screen y runs towards -y); top x 800..1600, y 1050..1950:
# the top stands out past the base on the -x and -y sides by the offsets.

BASE = (1100, 450, 2150, 1650)
TOPR = (800, 1050, 1600, 1950)


def corners(r):
    """Corners 1..4 of a rectangle seen from above: 1 at -x -y (screen lower left), counter-clockwise."""
    x0, y0, x1, y1 = r
    return [(x0, y1), (x1, y1), (x1, y0), (x0, y0)]


def plan(t, title, name, diagonals, boxes):
    top_y, base_y, off_y = boxes
    d = D(title)
    b, tp = corners(BASE), corners(TOPR)
    d.poly(b, HEAVY)
    for k in range(4):
        d.line(b[k], tp[k], EDGE)
    for (i, j) in diagonals:
        d.line(b[i - 1], tp[j - 1], DIAG)
    d.poly(tp, TOP)
    for k in range(4):
        d.text((tp[k][0] + (-70 if k in (0, 3) else 70), tp[k][1] + (130 if k in (0, 1) else -50)), f"T{k + 1}", 110)
        d.text((b[k][0] + (-80 if k in (0, 3) else 80), b[k][1] + (130 if k in (0, 1) else -50)), f"B{k + 1}", 110)
    # top length Y on the left
    x = centre(top_y)[0]
    d.ext((TOPR[0] - 50, TOPR[1]), (x - 70, TOPR[1]))
    d.ext((TOPR[0] - 50, TOPR[3]), (x - 70, TOPR[3]))
    d.dim((x, TOPR[1]), (x, TOPR[3]))
    d.label(top_y, "TY")
    # base length Y on the right
    x = centre(base_y)[0]
    d.ext((BASE[2] + 50, BASE[1]), (x + 70, BASE[1]))
    d.ext((BASE[2] + 50, BASE[3]), (x + 70, BASE[3]))
    d.dim((x, BASE[1]), (x, BASE[3]))
    d.label(base_y, "BY")
    # offset Y: from the base's -y side to the top's -y side
    x = centre(off_y)[0]
    d.ext((TOPR[2] + 50, TOPR[3]), (x + 70, TOPR[3]))
    d.small_dim((x, BASE[3]), (x, TOPR[3]))
    d.label(off_y, "OY")
    d.axes((300, 2450))
    d.write(name)


# ---- types 1 to 3: side view with the X dimensions, the height and the tilts --------------------

def side(title, name, boxes, top_tilt=0.0, base_tilt=0.0, arrows=True):
    top_x, base_x, off_x, height, top_a, base_a = boxes
    d = D(title)
    yt, yb = 750, 2000
    tl, bl = (800, yt), (1100, yb)
    lt, lb = 800, 1050
    ct, st = math.cos(math.radians(top_tilt)), math.sin(math.radians(top_tilt))
    cb, sb = math.cos(math.radians(base_tilt)), math.sin(math.radians(base_tilt))
    tr = (tl[0] + lt * ct, tl[1] - lt * st)
    br = (bl[0] + lb * cb, bl[1] - lb * sb)
    d.line(tl, bl, EDGE)
    d.line(tr, br, EDGE)
    d.line(tl, tr, HEAVY)
    d.line(bl, br, HEAVY)
    if top_a is not None:
        d.line(tl, (tl[0] + 1000, tl[1]), REF)
        d.arc(tl, 850, -top_tilt, 0)
        d.label(top_a, "TA")
        d.line(bl, (bl[0] + 1250, bl[1]), REF)
        d.arc(bl, 1150, -base_tilt, 0)
        d.label(base_a, "BA")
    if top_x is not None:
        # top length X along the top, above it
        nx, ny = -st, -ct
        o = 300
        p, q = (tl[0] + nx * o, tl[1] + ny * o), (tr[0] + nx * o, tr[1] + ny * o)
        d.ext((tl[0] + nx * 50, tl[1] + ny * 50), (tl[0] + nx * (o + 70), tl[1] + ny * (o + 70)))
        d.ext((tr[0] + nx * 50, tr[1] + ny * 50), (tr[0] + nx * (o + 70), tr[1] + ny * (o + 70)))
        d.dim(p, q)
        d.label(top_x, "TX")
        # base length X along the base, below it
        nx, ny = sb, cb
        o = 250
        p, q = (bl[0] + nx * o, bl[1] + ny * o), (br[0] + nx * o, br[1] + ny * o)
        d.ext((bl[0] + nx * 50, bl[1] + ny * 50), (bl[0] + nx * (o + 70), bl[1] + ny * (o + 70)))
        d.ext((br[0] + nx * 50, br[1] + ny * 50), (br[0] + nx * (o + 70), br[1] + ny * (o + 70)))
        d.dim(p, q)
        d.label(base_x, "BX")
        # offset X: from the base's -x side to the top's -x side
        y = centre(off_x)[1]
        d.ext((tl[0], tl[1] + 50), (tl[0], y + 70))
        d.ext((bl[0], bl[1] + 50), (bl[0], y + 70))
        d.small_dim((bl[0], y), (tl[0], y))
        d.label(off_x, "OX")
    # height between the first corners
    x = centre(height)[0]
    d.ext((tl[0] - 50, tl[1]), (x - 70, tl[1]))
    d.ext((bl[0] - 50, bl[1]), (x - 70, bl[1]))
    d.dim((x, tl[1]), (x, bl[1]))
    d.label(height, "H")
    d.axes((2250, 1400), "z")
    d.write(name)


# ---- type 4: plan of the turned top ----------------------------------------------------------------

def plan_turned():
    d = D("Rectangle to rectangle, type 4: plan, offsets centre to centre, top turned")
    bx0, by0, bx1, by1 = 620, 600, 2150, 1900
    cb = ((bx0 + bx1) / 2, (by0 + by1) / 2)
    ct = (cb[0] - 180, cb[1] + 140)           # the top centre: towards -x and -y
    lx, ly, rot = 700, 420, 25.0
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def top_point(dx, dy):                      # model offsets from the top centre -> screen
        return (ct[0] + dx * c - dy * s, ct[1] - (dx * s + dy * c))

    def along(p, n, o):
        return (p[0] + n[0] * o, p[1] + n[1] * o)

    def side_dim(p, q, n, o):
        """Dimension of the side p-q, drawn o outside it in the screen direction n."""
        d.ext(along(p, n, 40), along(p, n, o + 60))
        d.ext(along(q, n, 40), along(q, n, o + 60))
        pp, qq = along(p, n, o), along(q, n, o)
        d.dim(pp, qq)
        return ((pp[0] + qq[0]) / 2, (pp[1] + qq[1]) / 2)

    b = corners((bx0, by0, bx1, by1))
    t = [top_point(-lx / 2, -ly / 2), top_point(lx / 2, -ly / 2), top_point(lx / 2, ly / 2), top_point(-lx / 2, ly / 2)]
    d.poly(b, HEAVY)
    for k in range(4):
        d.line(b[k], t[k], EDGE)
    d.line(b[0], t[1], DIAG)
    d.line(b[1], t[2], DIAG)
    d.poly(t, TOP)
    # the base centre, the top's turned axis and the level through its centre
    d.line((cb[0] - 120, cb[1]), (cb[0] + 120, cb[1]), AXES)
    d.line((cb[0], cb[1] - 120), (cb[0], cb[1] + 120), AXES)
    d.line(top_point(-lx / 2 - 100, 0), top_point(lx / 2 + 200, 0), REF)
    d.line(ct, (2020, ct[1]), REF)
    # base length X above, base length Y on the right
    y = centre(27)[1]
    d.ext((bx0, by0 - 50), (bx0, y - 70))
    d.ext((bx1, by0 - 50), (bx1, y - 70))
    d.dim((bx0, y), (bx1, y))
    d.label(27, "BX")
    x = centre(28)[0]
    d.ext((bx1 + 50, by0), (x + 70, by0))
    d.ext((bx1 + 50, by1), (x + 70, by1))
    d.dim((x, by0), (x, by1))
    d.label(28, "BY")
    # top length X along side 3, top length Y along side 4
    side_dim(t[3], t[2], (-s, -c), 170)
    d.label(25, "TX")
    m = side_dim(t[3], t[0], (-c, s), 120)
    d.line(m, (BOX[26][0] + BW - 40, centre(26)[1]), DIM)
    d.label(26, "TY")
    # the turn of the top about its centre
    r = 640
    d.arc(ct, r, -rot, 0)
    a = math.radians(-rot / 2)
    d.line((ct[0] + r * math.cos(a), ct[1] + r * math.sin(a)), (centre(31)[0], BOX[31][1] + 20), DIM)
    d.label(31, "R")
    # offset X below, centre to centre
    y = 2060
    d.ext((ct[0], ct[1] + 60), (ct[0], y + 70))
    d.ext((cb[0], cb[1] + 140), (cb[0], y + 70))
    d.small_dim((ct[0], y), (cb[0], y))
    d.line((ct[0] - 220, y), (BOX[29][0] + BW - 40, y), DIM)
    d.label(29, "OX")
    # offset Y on the right, centre to centre, under its box
    x = 1750
    d.ext((cb[0] + 140, cb[1]), (x + 70, cb[1]))
    d.small_dim((x, cb[1]), (x, ct[1]))
    d.line((x, cb[1] - 220), (x, BOX[30][1] + BH - 20), DIM)
    d.label(30, "OY")
    d.axes((120, 450))
    d.write("rect_to_rect_4.svg")


plan(0, "Rectangle to rectangle, type 1: plan", "rect_to_rect_1.svg", [], (0, 1, 2))
side("Rectangle to rectangle, type 1: side view", "rect_to_rect_1_side.svg", (3, 4, 5, 6, None, None))
plan(1, "Rectangle to rectangle, type 2: plan, diagonals B1-T2 and B4-T3", "rect_to_rect_2.svg",
     [(1, 2), (4, 3)], (7, 8, 9))
side("Rectangle to rectangle, type 2: side view with the top and base angles", "rect_to_rect_2_side.svg",
     (10, 11, 12, 13, 15, 14), top_tilt=12, base_tilt=8)
plan(2, "Rectangle to rectangle, type 3: plan, diagonals B2-T1 and B3-T4", "rect_to_rect_3.svg",
     [(2, 1), (3, 4)], (16, 17, 18))
side("Rectangle to rectangle, type 3: side view with the top and base angles", "rect_to_rect_3_side.svg",
     (19, 20, 22, 21, 24, 23), top_tilt=12, base_tilt=8)
plan_turned()
side("Rectangle to rectangle, type 4: side view, height", "rect_to_rect_4_side.svg",
     (None, None, None, 32, None, None))
