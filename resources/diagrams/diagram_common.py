# What the item-window diagram scripts share: the output folder, the size of a dimension
# box, the line styles and a drawing (SVG in twips, 2750 x 2750) with dimension lines and
# the framed marks where the entry boxes sit.
import math, os, sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
BW, BH = 500, 285

HEAVY = 'stroke="#000000" stroke-width="34" fill="none" stroke-linejoin="round" stroke-linecap="round"'
GEN = 'stroke="#808080" stroke-width="10" fill="none"'
AXIS = 'stroke="#b00000" stroke-width="12" fill="none" stroke-dasharray="160,40,20,40"'
DIM = 'stroke="#0030a0" stroke-width="12" fill="none"'
THIN = 'stroke="#000000" stroke-width="20" fill="none" stroke-linejoin="round"'


class Diagram:
    ARROW = 110       # the arrowhead's length
    LABEL_SIZE = 170  # the font size of a mark

    def __init__(self, title):
        self.parts, self.title = [], title

    def add(self, s):
        self.parts.append(s)

    def line(self, p, q, style=HEAVY):
        self.add(f'<line x1="{p[0]:.0f}" y1="{p[1]:.0f}" x2="{q[0]:.0f}" y2="{q[1]:.0f}" {style}/>')

    def poly(self, pts, style=HEAVY, closed=True):
        tag = "polygon" if closed else "polyline"
        self.add(f'<{tag} points="{" ".join(f"{x:.0f},{y:.0f}" for x, y in pts)}" {style}/>')

    def arrowhead(self, tip, frm, size=None):
        size = self.ARROW if size is None else size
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
                 f'font-size="{self.LABEL_SIZE}" text-anchor="middle" fill="#0030a0">{text}</text>')

    def write(self, name):
        os.makedirs(OUT, exist_ok=True)
        with open(os.path.join(OUT, name), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2750 2750" width="2750" height="2750">\n'
                    f'<title>{self.title}</title>\n'
                    '<rect x="0" y="0" width="2750" height="2750" fill="#ffffff"/>\n'
                    + "\n".join(self.parts) + "\n</svg>\n")


class AngleDiagram(Diagram):
    """A drawing with smaller arrowheads and marks, whose dimension arcs take their angles
    counter-clockwise as seen (y up)."""
    ARROW = 100
    LABEL_SIZE = 150

    def arc(self, c, r, a0, a1):
        """Arc about c from a0 to a1 (degrees, counter-clockwise as seen, y up), arrows at both ends."""
        p = lambda a: (c[0] + r * math.cos(math.radians(a)), c[1] - r * math.sin(math.radians(a)))
        p0, p1 = p(a0), p(a1)
        large = 1 if (a1 - a0) % 360 > 180 else 0
        self.add(f'<path d="M{p0[0]:.0f},{p0[1]:.0f} A{r:.0f},{r:.0f} 0 {large} 0 {p1[0]:.0f},{p1[1]:.0f}" {DIM}/>')
        self.arrowhead(p0, p(a0 + 8), 90)
        self.arrowhead(p1, p(a1 - 8), 90)


def polar(c, r, deg):
    """The point at radius r from c in the direction deg (0 = right, 90 = up on screen)."""
    a = math.radians(deg)
    return (c[0] + r * math.cos(a), c[1] - r * math.sin(a))


def along(p, d, t):
    return (p[0] + d[0] * t, p[1] + d[1] * t)
