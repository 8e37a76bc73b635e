#!/usr/bin/python3
# Generates the item-window diagrams of the offset cone (SVG in twips, 2750 x 2750): the
# frustum in elevation with its dimension lines, and a framed mark where each dimension box
# sits. Run it to regenerate.
import math, os, sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
BW, BH = 500, 285

HEAVY = 'stroke="#000000" stroke-width="34" fill="none" stroke-linejoin="round" stroke-linecap="round"'
GEN = 'stroke="#808080" stroke-width="10" fill="none"'
AXIS = 'stroke="#b00000" stroke-width="12" fill="none" stroke-dasharray="160,40,20,40"'
DIM = 'stroke="#0030a0" stroke-width="12" fill="none"'


class D:
    def __init__(self, title):
        self.parts, self.title = [], title

    def add(self, s):
        self.parts.append(s)

    def line(self, p, q, style=HEAVY):
        self.add(f'<line x1="{p[0]:.0f}" y1="{p[1]:.0f}" x2="{q[0]:.0f}" y2="{q[1]:.0f}" {style}/>')

    def poly(self, pts, style=HEAVY):
        self.add(f'<polygon points="{" ".join(f"{x:.0f},{y:.0f}" for x, y in pts)}" {style}/>')

    def arrowhead(self, tip, frm, size=110):
        dx, dy = tip[0] - frm[0], tip[1] - frm[1]
        n = math.hypot(dx, dy) or 1
        ux, uy = dx / n, dy / n
        bx, by = tip[0] - ux * size, tip[1] - uy * size
        w = size * 0.32
        self.add(f'<polygon points="{tip[0]:.0f},{tip[1]:.0f} {bx - uy * w:.0f},{by + ux * w:.0f} '
                 f'{bx + uy * w:.0f},{by - ux * w:.0f}" fill="#0030a0" stroke="none"/>')

    def dim(self, p, q):
        self.line(p, q, DIM)
        self.arrowhead(p, q)
        self.arrowhead(q, p)

    def hdim(self, x0, x1, y, from0, from1):
        """Horizontal dimension at height y, extension lines from the heights from0 and from1."""
        for x, f in ((x0, from0), (x1, from1)):
            s = 1 if y > f else -1
            self.line((x, f + s * 50), (x, y + s * 70), DIM)
        self.dim((x0, y), (x1, y))

    def vdim(self, y0, y1, x, from0, from1):
        """Vertical dimension at x, extension lines from the x positions from0 and from1."""
        for yy, f in ((y0, from0), (y1, from1)):
            s = 1 if x > f else -1
            self.line((f + s * 50, yy), (x + s * 70, yy), DIM)
        self.dim((x, y0), (x, y1))

    def right_angle(self, c, r):
        """A quarter arc about c between the line to the left and the line upwards."""
        self.add(f'<path d="M{c[0] - r:.0f},{c[1]:.0f} A{r:.0f},{r:.0f} 0 0 1 {c[0]:.0f},{c[1] - r:.0f}" {DIM}/>')

    def label(self, box, text):
        x, y = box[0] + BW / 2, box[1] + BH / 2
        self.add(f'<rect x="{box[0] + 40}" y="{box[1] + 20}" width="{BW - 80}" height="{BH - 40}" '
                 f'fill="#ffffff" stroke="#0030a0" stroke-width="8"/>')
        self.add(f'<text x="{x:.0f}" y="{y + 62:.0f}" font-family="DejaVu Sans, Arial, sans-serif" '
                 f'font-size="170" text-anchor="middle" fill="#0030a0">{text}</text>')

    def write(self, name):
        os.makedirs(OUT, exist_ok=True)
        with open(os.path.join(OUT, name), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2750 2750" width="2750" height="2750">\n'
                    f'<title>{self.title}</title>\n'
                    '<rect x="0" y="0" width="2750" height="2750" fill="#ffffff"/>\n'
                    + "\n".join(self.parts) + "\n</svg>\n")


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
