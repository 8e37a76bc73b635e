#!/usr/bin/python3
# Generates the item-window diagrams of the round items (SVG in twips, 2750 x 2750): side views
# with dimension lines, and a framed mark where each dimension box sits. Run it to regenerate.
import math, os, sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
BW, BH = 500, 285

HEAVY = 'stroke="#000000" stroke-width="34" fill="none" stroke-linejoin="round" stroke-linecap="round"'
THIN = 'stroke="#404040" stroke-width="12" fill="none"'
DASH = 'stroke="#000000" stroke-width="14" fill="none" stroke-dasharray="70,45"'
AXIS = 'stroke="#b00000" stroke-width="12" fill="none" stroke-dasharray="160,40,20,40"'
DIM = 'stroke="#0030a0" stroke-width="12" fill="none"'
GEN = 'stroke="#808080" stroke-width="10" fill="none"'


class D:
    def __init__(self, title):
        self.parts = []
        self.title = title

    def add(self, s):
        self.parts.append(s)

    def line(self, p, q, style=HEAVY):
        self.add(f'<line x1="{p[0]:.0f}" y1="{p[1]:.0f}" x2="{q[0]:.0f}" y2="{q[1]:.0f}" {style}/>')

    def poly(self, pts, style=HEAVY, closed=False):
        tag = "polygon" if closed else "polyline"
        s = " ".join(f"{x:.0f},{y:.0f}" for x, y in pts)
        self.add(f'<{tag} points="{s}" {style}/>')

    def path(self, d, style=HEAVY):
        self.add(f'<path d="{d}" {style}/>')

    def arrowhead(self, tip, frm, size=110):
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

    def ext(self, p, q):
        self.line(p, q, DIM)

    def arc(self, c, r, a0, a1, arrows=True):
        """Arc about c from angle a0 to a1 (degrees, screen: 0 = +x, positive = clockwise on screen)."""
        p0 = (c[0] + r * math.cos(math.radians(a0)), c[1] + r * math.sin(math.radians(a0)))
        p1 = (c[0] + r * math.cos(math.radians(a1)), c[1] + r * math.sin(math.radians(a1)))
        large = 1 if abs(a1 - a0) > 180 else 0
        sweep = 1 if a1 > a0 else 0
        self.path(f"M{p0[0]:.0f},{p0[1]:.0f} A{r:.0f},{r:.0f} 0 {large} {sweep} {p1[0]:.0f},{p1[1]:.0f}", DIM)
        if arrows:
            e = 4 if a1 > a0 else -4
            q0 = (c[0] + r * math.cos(math.radians(a0 + e)), c[1] + r * math.sin(math.radians(a0 + e)))
            q1 = (c[0] + r * math.cos(math.radians(a1 - e)), c[1] + r * math.sin(math.radians(a1 - e)))
            self.arrowhead(p0, q0, 100)
            self.arrowhead(p1, q1, 100)

    def label(self, box, text):
        """The dimension's mark, centred where its entry box sits."""
        x, y = box[0] + BW / 2, box[1] + BH / 2
        self.add(f'<rect x="{box[0] + 40}" y="{box[1] + 20}" width="{BW - 80}" height="{BH - 40}" '
                 f'fill="#ffffff" stroke="#0030a0" stroke-width="8"/>')
        self.add(f'<text x="{x:.0f}" y="{y + 62:.0f}" font-family="DejaVu Sans, Arial, sans-serif" '
                 f'font-size="170" text-anchor="middle" fill="#0030a0">{text}</text>')

    def write(self, name):
        os.makedirs(OUT, exist_ok=True)
        body = "\n".join(self.parts)
        with open(os.path.join(OUT, name), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2750 2750" width="2750" height="2750">\n'
                    f'<title>{self.title}</title>\n'
                    '<rect x="0" y="0" width="2750" height="2750" fill="#ffffff"/>\n'
                    f'{body}\n</svg>\n')


# ---- cone helpers: side view, axis x = cx, base at y = yb, radius R, apex y = ya -----------------

class Cone:
    def __init__(self, cx, yb, R, ya):
        self.cx, self.yb, self.R, self.ya = cx, yb, R, ya
        self.H = yb - ya

    def half(self, y):
        """Half width of the silhouette at screen height y."""
        return self.R * (y - self.ya) / self.H

    def left(self, y):
        return (self.cx - self.half(y), y)

    def right(self, y):
        return (self.cx + self.half(y), y)

    def cut(self, side, x0, y0, slope):
        """Where the line y = y0 + slope*(x - x0) meets the silhouette on one side (-1 left, +1 right)."""
        # silhouette: x = cx + side*R*(y - ya)/H  ->  y = ya + side*(x - cx)*H/R
        k = side * self.H / self.R
        # ya + k*(x - cx) = y0 + slope*(x - x0)
        x = (y0 - slope * x0 - self.ya + k * self.cx) / (k - slope)
        return (x, self.ya + k * (x - self.cx))

    def draw_apex_dashed(self, d, yl, yr):
        d.line(self.left(yl), (self.cx, self.ya), DASH)
        d.line(self.right(yr), (self.cx, self.ya), DASH)

    def axis(self, d, top, bottom):
        d.line((self.cx, top), (self.cx, bottom), AXIS)

    def generators(self, d, ytop_fn, fracs=(-0.55, 0.0, 0.55)):
        for f in fracs:
            xb = self.cx + f * self.R
            # generator through apex and base point xb
            pb = (xb, self.yb)
            yt = ytop_fn(xb)
            t = (yt - self.ya) / self.H
            pt = (self.cx + f * self.R * t, yt)
            d.line(pb, pt, GEN)


def hdim(d, x0, x1, y, yfrom0, yfrom1, gap=50):
    """Horizontal dimension between x0 and x1 at height y with extension lines from yfrom."""
    s = 1 if y > yfrom0 else -1
    d.ext((x0, yfrom0 + s * gap), (x0, y + s * 70))
    d.ext((x1, yfrom1 + s * gap), (x1, y + s * 70))
    d.dim((x0, y), (x1, y))


def vdim(d, y0, y1, x, xfrom0, xfrom1, gap=50):
    s = 1 if x > xfrom0 else -1
    d.ext((xfrom0 + s * gap, y0), (x + s * 70, y0))
    d.ext((xfrom1 + s * gap, y1), (x + s * 70, y1))
    d.dim((x, y0), (x, y1))


def centre(box):
    return (box[0] + BW / 2, box[1] + BH / 2)


# ================================ Right cone (whole) ============================================

def right_cone():
    # Type 1: D1, D2, H1 apex height on the right
    d = D("Right cone, type 1: base diameter, top diameter, apex height")
    c = Cone(1210, 2150, 650, 520)
    yt = 1500
    c.axis(d, 380, 2300)
    c.draw_apex_dashed(d, yt, yt)
    c.generators(d, lambda x: yt)
    d.poly([c.left(yt), c.left(c.yb), c.right(c.yb), c.right(yt)], HEAVY, closed=True)
    hdim(d, c.left(c.yb)[0], c.right(c.yb)[0], 2482, c.yb, c.yb)
    hdim(d, c.left(yt)[0], c.right(yt)[0], 142, yt, yt)
    d.ext((c.cx + 60, c.ya), (2420, c.ya))
    d.ext((c.right(c.yb)[0] + 60, c.yb), (2420, c.yb))
    d.dim((2350, c.ya), (2350, c.yb))
    d.label((960, 2340), "D1"); d.label((960, 0), "D2"); d.label((2100, 1140), "H1")
    d.write("right_cone_1.svg")

    # Type 2: D1, D2, H1 height of the top plane on the left
    d = D("Right cone, type 2: base diameter, top diameter, height of the top plane")
    c = Cone(1450, 2150, 700, 330)
    yt = 1250
    c.axis(d, 250, 2300)
    c.draw_apex_dashed(d, yt, yt)
    c.generators(d, lambda x: yt)
    d.poly([c.left(yt), c.left(c.yb), c.right(c.yb), c.right(yt)], HEAVY, closed=True)
    hdim(d, c.left(c.yb)[0], c.right(c.yb)[0], 2482, c.yb, c.yb)
    hdim(d, c.left(yt)[0], c.right(yt)[0], 142, yt, yt)
    vdim(d, yt, c.yb, 250, c.left(yt)[0], c.left(c.yb)[0])
    d.label((1200, 2340), "D1"); d.label((1200, 0), "D2"); d.label((0, 1560), "H1")
    d.write("right_cone_2.svg")

    # Type 3: D1, D2, cone angle as an arc between the sides
    d = D("Right cone, type 3: base diameter, top diameter, cone angle")
    c = Cone(1360, 2150, 720, 420)
    yt = 1250
    c.axis(d, 300, 2300)
    c.draw_apex_dashed(d, yt, yt)
    c.generators(d, lambda x: yt, fracs=(-0.5, 0.5))
    d.poly([c.left(yt), c.left(c.yb), c.right(c.yb), c.right(yt)], HEAVY, closed=True)
    hdim(d, c.left(c.yb)[0], c.right(c.yb)[0], 2482, c.yb, c.yb)
    hdim(d, c.left(yt)[0], c.right(yt)[0], 142, yt, yt)
    half = math.degrees(math.atan(c.R / c.H))
    d.arc((c.cx, c.ya), 1340, 90 + half, 90 - half)
    d.label((1140, 2340), "D1"); d.label((1080, 0), "D2"); d.label((1140, 1620), "A")
    d.write("right_cone_3.svg")


# ================================ Truncated right cone ==========================================

def plane_angle_mark(d, p, slope_deg, r, towards_left=True, box=None):
    """Horizontal reference through p and an arc to the plane line (the plane angle)."""
    pass


def truncated_cone():
    # Type 1: D1, H2 (plane height on the axis), A2 cone angle, A1 plane angle
    d = D("Truncated right cone, type 1: base diameter, plane height, cone angle, plane angle")
    c = Cone(1390, 2100, 760, 330)
    tilt = 18.0
    s = math.tan(math.radians(tilt))        # screen slope: plane falls to the right (y grows)
    ya = 1080                                 # where the plane crosses the axis
    pl = c.cut(-1, c.cx, ya, s)
    pr = c.cut(+1, c.cx, ya, s)
    c.axis(d, 200, 2250)
    d.line(pl, (c.cx, c.ya), DASH); d.line(pr, (c.cx, c.ya), DASH)
    c.generators(d, lambda x: ya + s * (x * 0 + 0) + s * 0, fracs=())
    for f in (-0.5, 0.5):
        xb = c.cx + f * c.R
        # generator meets the plane
        # point on generator: x = cx + f*R*t, y = ya_apex + H*t ; plane y = ya + s*(x - cx)
        t = (ya - c.ya) / (c.H - s * f * c.R)
        d.line((xb, c.yb), (c.cx + f * c.R * t, c.ya + c.H * t), GEN)
    d.poly([pl, c.left(c.yb), c.right(c.yb), pr], HEAVY, closed=True)
    hdim(d, c.left(c.yb)[0], c.right(c.yb)[0], 2362, c.yb, c.yb)
    vdim(d, ya, c.yb, 250, c.cx - 80, c.left(c.yb)[0])
    # cone angle arc about the apex
    half = math.degrees(math.atan(c.R / c.H))
    d.arc((c.cx, c.ya), 1290, 90 + half, 90 - half)
    # plane angle at the left end: horizontal reference to the left, plane extended
    ext = (pl[0] - 520, pl[1] - s * 520)
    d.line(pl, ext, DASH)
    d.line(pl, (pl[0] - 560, pl[1]), DIM)
    d.arc(pl, 470, 180, 180 + tilt)
    d.label((1140, 2220), "D1"); d.label((0, 1440), "H2"); d.label((1200, 1440), "A2"); d.label((60, 840), "A1")
    d.write("truncated_cone_1.svg")

    # Type 2: D1, A1 plane angle, H1 apex height, H2 plane height
    d = D("Truncated right cone, type 2: base diameter, plane angle, apex height, plane height")
    c = Cone(1390, 2150, 760, 330)
    tilt = 18.0
    s = math.tan(math.radians(tilt))
    ya = 1160
    pl = c.cut(-1, c.cx, ya, s)
    pr = c.cut(+1, c.cx, ya, s)
    c.axis(d, 200, 2300)
    d.line(pl, (c.cx, c.ya), DASH); d.line(pr, (c.cx, c.ya), DASH)
    for f in (-0.5, 0.5):
        xb = c.cx + f * c.R
        t = (ya - c.ya) / (c.H - s * f * c.R)
        d.line((xb, c.yb), (c.cx + f * c.R * t, c.ya + c.H * t), GEN)
    d.poly([pl, c.left(c.yb), c.right(c.yb), pr], HEAVY, closed=True)
    hdim(d, c.left(c.yb)[0], c.right(c.yb)[0], 2422, c.yb, c.yb)
    vdim(d, ya, c.yb, 250, c.cx - 80, c.left(c.yb)[0])
    d.ext((c.cx + 60, c.ya), (2480, c.ya))
    d.ext((c.right(c.yb)[0] + 60, c.yb), (2480, c.yb))
    d.dim((2410, c.ya), (2410, c.yb))
    ext = (pl[0] - 520, pl[1] - s * 520)
    d.line(pl, ext, DASH)
    d.line(pl, (pl[0] - 560, pl[1]), DIM)
    d.arc(pl, 470, 180, 180 + tilt)
    d.label((1140, 2280), "D1"); d.label((60, 960), "A1"); d.label((2160, 1200), "H1"); d.label((0, 1560), "H2")
    d.write("truncated_cone_2.svg")

    # Type 3: inclined upper and lower planes, both rising to the right so that each angle
    # opens just left of its box; base diameter under the base
    d = D("Truncated right cone, type 3: upper and lower inclined planes")
    c = Cone(1330, 2100, 700, 700)
    t1, t2 = 16.0, 10.0
    s1, s2 = -math.tan(math.radians(t1)), -math.tan(math.radians(t2))
    y1, y2 = 1200, 1650                       # axis crossings of the upper and lower planes
    u_l, u_r = c.cut(-1, c.cx, y1, s1), c.cut(+1, c.cx, y1, s1)
    l_l, l_r = c.cut(-1, c.cx, y2, s2), c.cut(+1, c.cx, y2, s2)
    c.axis(d, 450, 2200)
    d.line(u_l, (c.cx, c.ya), DASH); d.line(u_r, (c.cx, c.ya), DASH)
    d.line(l_l, c.left(c.yb), DASH); d.line(l_r, c.right(c.yb), DASH)
    d.line(c.left(c.yb), c.right(c.yb), DASH)
    d.poly([u_l, l_l, l_r, u_r], HEAVY, closed=True)
    hdim(d, c.left(c.yb)[0], c.right(c.yb)[0], 2362, c.yb, c.yb)
    # height of the upper plane on the axis (left) and of the lower plane (right, under its box)
    vdim(d, y1, c.yb, 430, c.cx - 80, c.left(c.yb)[0])
    d.ext((c.cx + 60, y2), (1940, y2))
    d.dim((1870, y2), (1870, c.yb))
    d.ext((c.right(c.yb)[0] - 60, c.yb), (1940, c.yb))
    # apex height on the far left
    d.ext((c.cx - 60, c.ya), (170, c.ya))
    d.dim((250, c.ya), (250, c.yb))
    # plane angles on the right, each against the horizontal through the plane's right end
    d.line(u_r, (u_r[0] + 600, u_r[1] + s1 * 600), DASH)
    d.line(u_r, (u_r[0] + 660, u_r[1]), DIM)
    d.arc(u_r, 600, -t1, 0)
    d.line(l_r, (l_r[0] + 400, l_r[1] + s2 * 400), DASH)
    d.line(l_r, (l_r[0] + 460, l_r[1]), DIM)
    d.arc(l_r, 400, -t2, 0)
    d.label((1080, 2220), "D1"); d.label((180, 1380), ""); d.label((2220, 1560), "")
    d.label((1620, 1740), ""); d.label((2220, 900), ""); d.label((0, 480), "")
    d.write("truncated_cone_3.svg")

    # Type 4: two upper planes meeting in a ridge right of the axis
    d = D("Truncated right cone, type 4: two upper planes meeting in a ridge")
    c = Cone(1250, 2050, 740, 560)
    e = 230                                      # ridge offset (screen)
    yr = 1460                                    # ridge height (screen y): the angle boxes above it
    ridge = (c.cx + e, yr)
    tl, tr = 22.0, 26.0                          # both fall away from the ridge
    sl, sr = math.tan(math.radians(tl)), math.tan(math.radians(tr))
    pl = c.cut(-1, ridge[0], ridge[1], -sl)      # to the left y grows: slope -sl in x
    pr = c.cut(+1, ridge[0], ridge[1], sr)
    c.axis(d, 400, 2150)
    d.line(pl, (c.cx, c.ya), DASH); d.line(pr, (c.cx, c.ya), DASH)
    d.poly([ridge, pl, c.left(c.yb), c.right(c.yb), pr], HEAVY, closed=True)
    d.line(ridge, (ridge[0], c.yb), GEN)
    hdim(d, c.left(c.yb)[0], c.right(c.yb)[0], 2422, c.yb, c.yb)
    # offset above: between the axis and the ridge
    d.ext((ridge[0], ridge[1] - 60), (ridge[0], 130))
    d.ext((c.cx, c.ya - 60), (c.cx, 130))
    d.dim((c.cx, 200), (ridge[0], 200))
    # ridge height on the left
    d.ext((pl[0] - 60, ridge[1]), (170, ridge[1]))
    d.line(ridge, (pl[0] - 60, ridge[1]), DIM)
    d.dim((250, ridge[1]), (250, c.yb))
    # apex height on the right
    d.ext((c.cx + 60, c.ya), (2480, c.ya))
    d.ext((c.right(c.yb)[0] + 60, c.yb), (2480, c.yb))
    d.dim((2410, c.ya), (2410, c.yb))
    # angles against the horizontal through the ridge, each opening under its box
    d.line((ridge[0] - 720, ridge[1]), (ridge[0] + 720, ridge[1]), DIM)
    d.arc(ridge, 620, 180 - tl, 180)
    d.arc(ridge, 620, 0, tr)
    d.label((420, 1140), ""); d.label((720, 60), ""); d.label((1980, 1080), "")
    d.label((2160, 600), ""); d.label((0, 1500), ""); d.label((1200, 2280), "")
    d.write("truncated_cone_4.svg")

    # Type 5: horizontal top, two lower planes meeting in a ridge right of the axis
    d = D("Truncated right cone, type 5: horizontal top, two lower planes meeting in a ridge")
    c = Cone(1450, 2180, 820, 250)
    yt = 900
    e = 230
    yr = 1600                                    # ridge height (screen y)
    ridge = (c.cx + e, yr)
    tl, tr = 12.0, 14.0                          # both rise away from the ridge
    sl, sr = math.tan(math.radians(tl)), math.tan(math.radians(tr))
    pl = c.cut(-1, ridge[0], ridge[1], sl)       # to the left y falls (rises on screen)
    pr = c.cut(+1, ridge[0], ridge[1], -sr)
    c.axis(d, 200, 2250)
    c.draw_apex_dashed(d, yt, yt)
    d.line(pl, c.left(c.yb), DASH); d.line(pr, c.right(c.yb), DASH)
    d.line(c.left(c.yb), c.right(c.yb), DASH)
    d.poly([c.left(yt), pl, ridge, pr, c.right(yt)], HEAVY, closed=True)
    hdim(d, c.left(c.yb)[0], c.right(c.yb)[0], 2422, c.yb, c.yb)
    hdim(d, c.left(yt)[0], c.right(yt)[0], 142, yt, yt)
    # top height at the far left, passing left of the angle box below its own
    d.ext((c.left(yt)[0] - 60, yt), (40, yt))
    d.ext((c.left(c.yb)[0] - 60, c.yb), (40, c.yb))
    d.dim((110, yt), (110, c.yb))
    # ridge height, from the base, left of the ridge
    d.dim((1210, ridge[1]), (1210, c.yb))
    d.line((1150, ridge[1]), ridge, DIM)
    # offset between the axis and the ridge
    d.ext((ridge[0], ridge[1] - 60), (ridge[0], 1050))
    d.dim((c.cx, 1110), (ridge[0], 1110))
    # each angle against the horizontal through the plane's outer end, opening above its box
    d.line(pl, (pl[0] - 520, pl[1] - sl * 520), DASH)
    d.line(pl, (pl[0] - 560, pl[1]), DIM)
    d.arc(pl, 500, 180, 180 + tl)
    d.line(pr, (pr[0] + 520, pr[1] - sr * 520), DASH)
    d.line(pr, (pr[0] + 560, pr[1]), DIM)
    d.arc(pr, 500, -tr, 0)
    d.label((1380, 2280), ""); d.label((1200, 0), ""); d.label((0, 1020), "")
    d.label((960, 1860), ""); d.label((1980, 960), ""); d.label((180, 1680), ""); d.label((2220, 1680), "")
    d.write("truncated_cone_5.svg")


# ================================ Right cylinder ================================================

class Cyl:
    def __init__(self, xl, xr, yb):
        self.xl, self.xr, self.yb = xl, xr, yb
        self.cx = (xl + xr) / 2


def cylinder():
    # Type 1: plain
    d = D("Right cylinder, type 1: base diameter, height")
    c = Cyl(800, 1980, 2050)
    yt = 450
    d.line((c.cx, 300), (c.cx, 2200), AXIS)
    for f in (0.25, 0.5, 0.75):
        x = c.xl + f * (c.xr - c.xl)
        d.line((x, yt), (x, c.yb), GEN)
    d.poly([(c.xl, yt), (c.xl, c.yb), (c.xr, c.yb), (c.xr, yt)], HEAVY, closed=True)
    hdim(d, c.xl, c.xr, 2422, c.yb, c.yb)
    vdim(d, yt, c.yb, 310, c.xl, c.xl)
    d.label((1140, 2280), "D1"); d.label((60, 1140), "H1")
    d.write("right_cylinder_1.svg")

    # Type 2: one plane falling to the right
    d = D("Right cylinder, type 2: base diameter, height on the axis, plane angle")
    c = Cyl(900, 2000, 1950)
    tilt = 20.0
    s = math.tan(math.radians(tilt))
    ya = 1000
    yl, yr = ya - s * (c.cx - c.xl), ya + s * (c.xr - c.cx)
    d.line((c.cx, 350), (c.cx, 2150), AXIS)
    for f in (0.25, 0.75):
        x = c.xl + f * (c.xr - c.xl)
        d.line((x, ya + s * (x - c.cx)), (x, c.yb), GEN)
    d.poly([(c.xl, yl), (c.xl, c.yb), (c.xr, c.yb), (c.xr, yr)], HEAVY, closed=True)
    hdim(d, c.xl, c.xr, 2362, c.yb, c.yb)
    d.ext((c.cx - 60, ya), (360, ya))
    d.ext((c.xl - 60, c.yb), (360, c.yb))
    d.dim((430, ya), (430, c.yb))
    d.line((c.xr, yr), (c.xr + 500, yr + s * 500), DASH)
    d.line((c.xr, yr), (c.xr + 560, yr), DIM)
    d.line((c.xl, yl), (c.xr + 40, yl), DASH)
    d.arc((c.xl, yl), 1250, 0, tilt)
    d.label((1320, 2220), "D1"); d.label((180, 1260), "H1"); d.label((1980, 600), "A1")
    d.write("right_cylinder_2.svg")

    # Type 3: one plane given by its side heights
    d = D("Right cylinder, type 3: base diameter, left height, right height")
    c = Cyl(760, 1900, 1900)
    yl, yr = 500, 1100
    d.line((c.cx, 350), (c.cx, 2100), AXIS)
    for f in (0.25, 0.5, 0.75):
        x = c.xl + f * (c.xr - c.xl)
        d.line((x, yl + (yr - yl) * f), (x, c.yb), GEN)
    d.poly([(c.xl, yl), (c.xl, c.yb), (c.xr, c.yb), (c.xr, yr)], HEAVY, closed=True)
    hdim(d, c.xl, c.xr, 2302, c.yb, c.yb)
    vdim(d, yl, c.yb, 310, c.xl, c.xl)
    vdim(d, yr, c.yb, 2410, c.xr, c.xr)
    d.label((1140, 2160), "D1"); d.label((60, 1020), "H1"); d.label((2160, 1380), "H2")
    d.write("right_cylinder_3.svg")

    # Type 4: two top planes meeting in a ridge on the axis
    d = D("Right cylinder, type 4: base diameter, ridge height, left and right plane angles")
    c = Cyl(800, 1980, 1900)
    yr = 900
    ridge = (c.cx, yr)
    tl, tr = 24.0, 18.0
    yl = yr + math.tan(math.radians(tl)) * (c.cx - c.xl)
    yrr = yr + math.tan(math.radians(tr)) * (c.xr - c.cx)
    d.line((c.cx, 250), (c.cx, 2100), AXIS)
    d.poly([ridge, (c.xl, yl), (c.xl, c.yb), (c.xr, c.yb), (c.xr, yrr)], HEAVY, closed=True)
    for f in (0.25, 0.75):
        x = c.xl + f * (c.xr - c.xl)
        y = yr + (math.tan(math.radians(tl)) if x < c.cx else math.tan(math.radians(tr))) * abs(x - c.cx)
        d.line((x, y), (x, c.yb), GEN)
    hdim(d, c.xl, c.xr, 2242, c.yb, c.yb)
    d.ext((c.cx - 60, yr), (240, yr))
    d.ext((c.xl - 60, c.yb), (240, c.yb))
    d.dim((310, yr), (310, c.yb))
    d.line((c.cx - 760, yr), (c.cx + 760, yr), DIM)
    d.arc(ridge, 640, 180 - tl, 180)
    d.arc(ridge, 640, 0, tr)
    d.label((1140, 2100), "D1"); d.label((60, 1020), "H1"); d.label((360, 600), "A1"); d.label((2100, 660), "A2")
    d.write("right_cylinder_4.svg")

    # Type 5: tilted top and tilted base, turning arrow around the axis
    d = D("Right cylinder, type 5: tilted top and base planes, rotation of the base plane")
    c = Cyl(900, 1950, 1850)
    ta, tb = 18.0, 12.0
    sa, sb = math.tan(math.radians(ta)), math.tan(math.radians(tb))
    ytop, ybot = 800, 1700                      # axis heights (screen)
    tl, trr = ytop - sa * (c.cx - c.xl), ytop + sa * (c.xr - c.cx)
    bl, br = ybot - sb * (c.cx - c.xl), ybot + sb * (c.xr - c.cx)
    d.line((c.cx, 250), (c.cx, 2450), AXIS)
    for f in (0.25, 0.75):
        x = c.xl + f * (c.xr - c.xl)
        d.line((x, ytop + sa * (x - c.cx)), (x, ybot + sb * (x - c.cx)), GEN)
    d.poly([(c.xl, tl), (c.xl, bl), (c.xr, br), (c.xr, trr)], HEAVY, closed=True)
    hdim(d, c.xl, c.xr, 2362, br, br)
    d.ext((c.cx - 60, ytop), (240, ytop))
    d.ext((c.cx - 60, ybot), (240, ybot))
    d.dim((310, ytop), (310, ybot))
    for (yl0, yr0, s, t, yc) in ((tl, trr, sa, ta, ytop), (bl, br, sb, tb, ybot)):
        d.line((c.xr, yr0), (c.xr + 520, yr0 + s * 520), DASH)
        d.line((c.xl, yl0), (c.xr + 560, yl0), DIM)
        d.arc((c.xl, yl0), 1500, 0, t)
    # turning arrow around the axis below the base
    d.path(f"M{c.cx - 300:.0f},2060 A300,90 0 1 0 {c.cx + 270:.0f},2020", DIM)
    d.arrowhead((c.cx + 270, 2020), (c.cx + 300, 2080), 100)
    d.line((560, 2062), (c.cx - 300, 2062), DIM)
    d.label((1140, 2220), "D"); d.label((60, 1080), "H"); d.label((2160, 480), "A1")
    d.label((2160, 1680), "A2"); d.label((60, 1920), "R")
    d.write("right_cylinder_5.svg")

    # Type 6: two top planes meeting in a ridge beside the axis
    d = D("Right cylinder, type 6: ridge beside the axis")
    c = Cyl(760, 1900, 1900)
    e = 230
    yr = 950
    ridge = (c.cx + e, yr)
    tl, tr = 20.0, 26.0
    yl = yr + math.tan(math.radians(tl)) * (ridge[0] - c.xl)
    yrr = yr + math.tan(math.radians(tr)) * (c.xr - ridge[0])
    d.line((c.cx, 250), (c.cx, 2100), AXIS)
    d.poly([ridge, (c.xl, yl), (c.xl, c.yb), (c.xr, c.yb), (c.xr, yrr)], HEAVY, closed=True)
    d.line(ridge, (ridge[0], c.yb), GEN)
    hdim(d, c.xl, c.xr, 2362, c.yb, c.yb)
    d.ext((ridge[0] - 60, yr), (240, yr))
    d.ext((c.xl - 60, c.yb), (240, c.yb))
    d.dim((310, yr), (310, c.yb))
    d.ext((ridge[0], yr - 60), (ridge[0], 80))
    d.ext((c.cx, 250), (c.cx, 80))
    d.dim((c.cx, 142), (ridge[0], 142))
    d.line((ridge[0], 142), (1860, 142), DIM)
    d.line((ridge[0] - 800, yr), (ridge[0] + 700, yr), DIM)
    d.arc(ridge, 620, 180 - tl, 180)
    d.arc(ridge, 620, 0, tr)
    d.label((1140, 2220), "D"); d.label((60, 1080), "H"); d.label((2100, 540), "A2")
    d.label((360, 540), "A1"); d.label((1860, 0), "E")
    d.write("right_cylinder_6.svg")


# ================================ Oval right cylinder ===========================================

def oval_plan(name, dbox, lbox, title):
    d = D(title)
    cx, w, top, bottom = 1450, 900, 350, 1850      # width across (x), length along (y)
    r = w / 2
    d.path(f"M{cx - r:.0f},{top + r:.0f} A{r:.0f},{r:.0f} 0 0 1 {cx + r:.0f},{top + r:.0f} "
           f"L{cx + r:.0f},{bottom - r:.0f} A{r:.0f},{r:.0f} 0 0 1 {cx - r:.0f},{bottom - r:.0f} Z", HEAVY)
    d.line((cx, top - 120), (cx, bottom + 120), AXIS)
    d.line((cx - r - 120, (top + bottom) / 2), (cx + r + 120, (top + bottom) / 2), AXIS)
    hdim(d, cx - r, cx + r, dbox[1] + BH / 2, bottom - r, bottom - r)
    vdim(d, top, bottom, lbox[0] + BW / 2, cx, cx)
    d.label(dbox, "D"); d.label(lbox, "L")
    d.write(name)


def oval():
    # front pages: side views as the cylinder's, with their own box places
    d = D("Oval right cylinder, type 1: height")
    xl, xr, yb, yt = 800, 1980, 2050, 450
    d.line(((xl + xr) / 2, 300), ((xl + xr) / 2, 2200), AXIS)
    for f in (0.2, 0.4, 0.6, 0.8):
        d.line((xl + f * (xr - xl), yt), (xl + f * (xr - xl), yb), GEN)
    d.poly([(xl, yt), (xl, yb), (xr, yb), (xr, yt)], HEAVY, closed=True)
    vdim(d, yt, yb, 310, xl, xl)
    d.label((60, 1140), "H")
    d.write("oval_cylinder_1.svg")
    oval_plan("oval_cylinder_1_plan.svg", (1200, 2130), (300, 1020), "Oval right cylinder, type 1: plan")

    d = D("Oval right cylinder, type 2: height on the axis, plane angle")
    xl, xr, yb = 900, 2000, 1950
    cx = (xl + xr) / 2
    tilt = 20.0
    s = math.tan(math.radians(tilt))
    ya = 1000
    yl, yr = ya - s * (cx - xl), ya + s * (xr - cx)
    d.line((cx, 350), (cx, 2150), AXIS)
    d.poly([(xl, yl), (xl, yb), (xr, yb), (xr, yr)], HEAVY, closed=True)
    d.ext((cx - 60, ya), (360, ya)); d.ext((xl - 60, yb), (360, yb))
    d.dim((430, ya), (430, yb))
    d.line((xr, yr), (xr + 500, yr + s * 500), DASH)
    d.line((xr, yr), (xr + 560, yr), DIM)
    d.line((xl, yl), (xr + 40, yl), DASH)
    d.arc((xl, yl), 1250, 0, tilt)
    d.label((180, 1260), "H"); d.label((1980, 600), "A")
    d.write("oval_cylinder_2.svg")
    oval_plan("oval_cylinder_2_plan.svg", (1200, 2130), (300, 1020), "Oval right cylinder, type 2: plan")

    d = D("Oval right cylinder, type 3: left and right heights")
    xl, xr, yb = 760, 1900, 1900
    yl, yr = 500, 1100
    d.line(((xl + xr) / 2, 350), ((xl + xr) / 2, 2100), AXIS)
    d.poly([(xl, yl), (xl, yb), (xr, yb), (xr, yr)], HEAVY, closed=True)
    vdim(d, yl, yb, 310, xl, xl)
    vdim(d, yr, yb, 2410, xr, xr)
    d.label((60, 1020), "H1"); d.label((2160, 1380), "H2")
    d.write("oval_cylinder_3.svg")
    oval_plan("oval_cylinder_3_plan.svg", (1200, 2130), (360, 1080), "Oval right cylinder, type 3: plan")

    d = D("Oval right cylinder, type 4: tilted top and base planes")
    xl, xr = 900, 1950
    cx = (xl + xr) / 2
    ta, tb = 18.0, 12.0
    sa, sb = math.tan(math.radians(ta)), math.tan(math.radians(tb))
    ytop, ybot = 800, 1700
    tl, trr = ytop - sa * (cx - xl), ytop + sa * (xr - cx)
    bl, br = ybot - sb * (cx - xl), ybot + sb * (xr - cx)
    d.line((cx, 250), (cx, 2250), AXIS)
    d.poly([(xl, tl), (xl, bl), (xr, br), (xr, trr)], HEAVY, closed=True)
    d.ext((cx - 60, ytop), (240, ytop)); d.ext((cx - 60, ybot), (240, ybot))
    d.dim((310, ytop), (310, ybot))
    for (yl0, yr0, s, t) in ((tl, trr, sa, ta), (bl, br, sb, tb)):
        d.line((xr, yr0), (xr + 520, yr0 + s * 520), DASH)
        d.line((xl, yl0), (xr + 560, yl0), DIM)
        d.arc((xl, yl0), 1500, 0, t)
    d.label((60, 1080), "H"); d.label((2160, 480), "A1"); d.label((2160, 1680), "A2")
    d.write("oval_cylinder_4.svg")
    oval_plan("oval_cylinder_4_plan.svg", (1260, 2130), (360, 1020), "Oval right cylinder, type 4: plan")


right_cone()
truncated_cone()
cylinder()
oval()
