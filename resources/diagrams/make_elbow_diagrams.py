#!/usr/bin/python3
# Generates the item-window diagrams of the two-piece elbow (three types) and the Tavlin
# mitre (SVG in twips, 2750 x 2750): the item in elevation with its dimension lines, and a
# framed mark where each dimension box sits. Run it to regenerate.
import math, os, sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
BW, BH = 500, 285

HEAVY = 'stroke="#000000" stroke-width="34" fill="none" stroke-linejoin="round" stroke-linecap="round"'
GEN = 'stroke="#808080" stroke-width="10" fill="none"'
AXIS = 'stroke="#b00000" stroke-width="12" fill="none" stroke-dasharray="160,40,20,40"'
DIM = 'stroke="#0030a0" stroke-width="12" fill="none"'


class D:
    def __init__(self, title, mirror=False):
        self.parts, self.title, self.mirror = [], title, mirror

    def X(self, x):
        return 2750 - x if self.mirror else x

    def add(self, s):
        self.parts.append(s)

    def line(self, p, q, style=HEAVY):
        self.add(f'<line x1="{self.X(p[0]):.0f}" y1="{p[1]:.0f}" x2="{self.X(q[0]):.0f}" y2="{q[1]:.0f}" {style}/>')

    def polyline(self, pts, style=HEAVY):
        self.add(f'<polyline points="{" ".join(f"{self.X(x):.0f},{y:.0f}" for x, y in pts)}" {style}/>')

    def arc(self, c, r, a0, a1, style=DIM, steps=24):
        """Arc about c from angle a0 to a1 (degrees, y up)."""
        pts = [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
                c[1] - r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]
        self.polyline(pts, style)

    def arrowhead(self, tip, frm, size=110):
        tip = (self.X(tip[0]), tip[1])
        frm = (self.X(frm[0]), frm[1])
        dx, dy = tip[0] - frm[0], tip[1] - frm[1]
        n = math.hypot(dx, dy) or 1
        ux, uy = dx / n, dy / n
        bx, by = tip[0] - ux * size, tip[1] - uy * size
        w = size * 0.32
        self.add(f'<polygon points="{tip[0]:.0f},{tip[1]:.0f} {bx - uy * w:.0f},{by + ux * w:.0f} '
                 f'{bx + uy * w:.0f},{by - ux * w:.0f}" fill="#0030a0" stroke="none"/>')

    def dim(self, p, q, both=True):
        self.line(p, q, DIM)
        self.arrowhead(q, p)
        if both:
            self.arrowhead(p, q)

    def box(self, left, top, w=BW):
        """The frame of a dimension box at (left, top) in the unmirrored drawing."""
        x = self.X(left + w) if self.mirror else left
        self.add(f'<rect x="{x:.0f}" y="{top:.0f}" width="{w}" height="{BH}" stroke="#0030a0" '
                 f'stroke-width="8" fill="#e8eef8"/>')

    def save(self, name):
        with open(os.path.join(OUT, name), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2750 2750" width="2750" height="2750">\n')
            f.write(f"<title>{self.title}</title>\n")
            f.write('<rect x="0" y="0" width="2750" height="2750" fill="#ffffff"/>\n')
            f.write("\n".join(self.parts) + "\n</svg>\n")


# The elbow at 90 degrees: leg 1 up from its open end at y 2300, leg 2 to the right from
# the mitre point (900, 1100); the pipe 400 wide.
def elbow(d, type3=False):
    d.line((900, 2350), (900, 1100), AXIS)
    d.line((900, 1100), (2450, 1100), AXIS)
    for x in (760, 1040):
        d.line((x, 2300), (x, 1100 + (x - 900) if x > 900 else 1100 - (900 - x)), GEN)
    for y in (960, 1240):
        d.line((900 + (1100 - y) if y < 1100 else 900 + (y - 1100), y), (2400, y), GEN)
    d.polyline([(700, 2300), (700, 900), (2400, 900)])
    d.polyline([(1100, 2300), (1100, 1300), (2400, 1300)])
    d.line((700, 900), (1100, 1300))
    d.line((700, 2300), (1100, 2300))
    d.line((2400, 900), (2400, 1300))
    # the diameter across leg 1's open end
    d.line((700, 2330), (700, 2480), DIM)
    d.line((1100, 2330), (1100, 2480), DIM)
    d.dim((700, 2420), (1100, 2420))
    d.box(1200, 2280)


def elbow_legs(d):
    # length 1: the open end to the mitre point
    d.line((670, 2300), (480, 2300), DIM)
    d.line((870, 1100), (480, 1100), DIM)
    d.dim((560, 2300), (560, 1100))
    d.box(40, 1560)
    # length 2: the mitre point to the open end
    d.line((900, 870), (900, 520), DIM)
    d.line((2400, 870), (2400, 520), DIM)
    d.dim((900, 600), (2400, 600))
    d.box(1400, 240)


d = D("Elbow, type 1: pipe diameter, length 1, length 2, angle between the legs")
elbow(d)
elbow_legs(d)
d.arc((900, 1100), 650, -90, 0)
d.arrowhead((900, 1750), (960, 1745))
d.arrowhead((1550, 1100), (1545, 1040))
d.box(1500, 1650)
d.save("elbow_1.svg")

d = D("Elbow, type 2: pipe diameter, length 1, length 2; the legs at 90 degrees, turned the other way",
      mirror=True)
elbow(d)
elbow_legs(d)
d.arc((900, 1100), 650, -90, 0)
d.arrowhead((900, 1750), (960, 1745))
d.arrowhead((1550, 1100), (1545, 1040))
d.save("elbow_2.svg")

d = D("Elbow, type 3: pipe diameter, bend radius of the centre line, change of direction")
elbow(d, True)
# the centre line's arc of the bend radius, tangent to both axes
c = (1600, 1800)
d.arc(c, 700, 90, 180, AXIS)
d.dim(c, (c[0] - 700 / math.sqrt(2), c[1] - 700 / math.sqrt(2)), both=False)
d.box(1750, 1900)
# the change of direction: leg 1's axis carried on beyond the mitre point, and leg 2's
d.line((900, 1060), (900, 450), AXIS)
d.arc((900, 1100), 420, 0, 90)
d.arrowhead((1320, 1100), (1318, 1040))
d.arrowhead((900, 680), (960, 682))
d.box(1350, 420)
d.save("elbow_3.svg")

# The Tavlin mitre: the quarter-circle profile with its radius at the top right; the offset
# path below, leg 1 rising from the base line, the level middle piece, leg 2 falling back.
d = D("Tavlin mitre: radius of the quarter-round, rise of the legs, horizontal runs of leg 1, "
      "the middle piece and leg 2")
pc = (2200, 620)
d.arc(pc, 380, 90, 180, HEAVY)
d.line((pc[0], pc[1]), (pc[0] - 380, pc[1]), GEN)
d.line((pc[0], pc[1]), (pc[0], pc[1] - 380), GEN)
d.dim(pc, (pc[0] - 380 / math.sqrt(2), pc[1] - 380 / math.sqrt(2)), both=False)
d.box(1080, 120)
base, top = 1720, 1020
A, B, C, Dp = (600, base), (1150, top), (1850, top), (2400, base)
path = [A, B, C, Dp]
d.line((200, base), (2700, base), GEN)
for off in (60, 120, 180):
    # generator lines of the quarter-round, outward (up and away) from the path
    s = off / 180
    d.polyline([(A[0] + off * 1.2, base), (B[0] + off * 0.4, top - off),
                (C[0] - off * 0.4, top - off), (Dp[0] - off * 1.2, base)], GEN)
d.polyline(path)
d.polyline([(A[0] + 260, base), (B[0] + 90, top - 220), (C[0] - 90, top - 220), (Dp[0] - 260, base)])
# the rise, from the base line up to the innermost line of the middle piece
d.line((B[0] - 40, top), (480, top), DIM)
d.dim((560, base), (560, top))
d.box(0, 1320)
# the horizontal runs below the base line
for x in (A[0], B[0], C[0], Dp[0]):
    d.line((x, base + 30 if x in (A[0], Dp[0]) else top + 40), (x, base + 170), DIM)
d.dim((A[0], 1830), (B[0], 1830))
d.dim((B[0], 1830), (C[0], 1830))
d.dim((C[0], 1830), (Dp[0], 1830))
d.box(180, 1920)
d.box(1200, 1920)
d.box(2160, 1920)
d.save("tavlin_mitre.svg")
