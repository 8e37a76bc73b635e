#!/usr/bin/python3
# Generates the item-window diagrams of the rectangular duct items drawn in plan (SVG in
# twips, 2750 x 2750): the mitre elbow and the square and angled rectangular tees, with
# dimension lines and a framed mark where each dimension box sits. Run it to regenerate.
import math, os, sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
BW, BH = 500, 285

HEAVY = 'stroke="#000000" stroke-width="34" fill="none" stroke-linejoin="round" stroke-linecap="round"'
AXIS = 'stroke="#b00000" stroke-width="12" fill="none" stroke-dasharray="160,40,20,40"'
DASH = 'stroke="#000000" stroke-width="14" fill="none" stroke-dasharray="70,45"'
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

    def arc(self, c, r, a0, a1):
        """Arc about c from screen angle a0 to a1 (degrees, clockwise on screen), arrows at both ends."""
        pt = lambda a: (c[0] + r * math.cos(math.radians(a)), c[1] + r * math.sin(math.radians(a)))
        p0, p1 = pt(a0), pt(a1)
        large = 1 if abs(a1 - a0) > 180 else 0
        sweep = 1 if a1 > a0 else 0
        self.add(f'<path d="M{p0[0]:.0f},{p0[1]:.0f} A{r:.0f},{r:.0f} 0 {large} {sweep} {p1[0]:.0f},{p1[1]:.0f}" {DIM}/>')
        e = 5 if a1 > a0 else -5
        self.arrowhead(p0, pt(a0 + e), 100)
        self.arrowhead(p1, pt(a1 - e), 100)

    def label(self, box, text):
        x, y = box[0] + BW / 2, box[1] + BH / 2
        self.add(f'<rect x="{box[0] + 40:.0f}" y="{box[1] + 20:.0f}" width="{BW - 80}" height="{BH - 40}" '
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


def centred(p):
    """The box whose centre is p."""
    return (p[0] - BW / 2, p[1] - BH / 2)


def add(p, v, k=1.0):
    return (p[0] + k * v[0], p[1] + k * v[1])


def unit(a):
    """Screen direction of a plan angle (plan y points up, screen y down)."""
    return (math.cos(a), -math.sin(a))


def mitre_elbow():
    # Plan of a right-angled elbow: leg 1 to the left, leg 2 down; mitre point m.
    d = D("Mitre elbow: plan")
    m = (1900, 1050)
    h = 250
    B1, MB, B2 = (350, m[1] + h), (m[0] - h, m[1] + h), (m[0] - h, 2300)
    A2, MA, A1 = (m[0] + h, 2300), (m[0] + h, m[1] - h), (350, m[1] - h)
    d.poly([B1, MB, B2, A2, MA, A1])
    d.line(MB, MA, DASH)
    d.line((250, m[1]), m, AXIS)
    d.line(m, (m[0], 2400), AXIS)
    # plan width across leg 2's open end
    d.line(B2, (B2[0], 2560), DIM); d.line(A2, (A2[0], 2560), DIM)
    d.dim((B2[0], 2500), (A2[0], 2500))
    d.label(centred((m[0], 2500)), "W")
    # leg 1 from its open end to the mitre point
    d.line(A1, (A1[0], 400), DIM); d.line(m, (m[0], 400), DIM)
    d.dim((A1[0], 450), (m[0], 450))
    d.label(centred(((A1[0] + m[0]) / 2, 450)), "L1")
    # leg 2 from the mitre point to its open end
    d.line(m, (2550, m[1]), DIM); d.line(A2, (2550, A2[1]), DIM)
    d.dim((2480, m[1]), (2480, A2[1]))
    d.label(centred((2480, (m[1] + A2[1]) / 2)), "L2")
    # angle between the centre lines
    d.arc(m, 420, 90, 180)
    d.label(centred((1300, 1650)), "A")
    d.label((700, 2330), "D")
    d.write("mitre_elbow.svg")


def square_tee():
    # Plan: stem to the left of the run, left part of the run up, right part down.
    d = D("Rectangular tee, type 1: plan")
    o = (600, 1325)  # centre of the stem's open end
    L1, W1, LL, LR, WL, WR = 1250, 500, 900, 1000, 500, 400
    P = lambda x, y: (o[0] + x, o[1] - y)
    T1, P3, P4, P5 = P(0, W1 / 2), P(L1 - WL, W1 / 2), P(L1 - WL, LL), P(L1, LL)
    P6, P7, P8, T2 = P(L1, -LR), P(L1 - WR, -LR), P(L1 - WR, -W1 / 2), P(0, -W1 / 2)
    d.poly([T1, P3, P4, P5, P6, P7, P8, T2])
    d.line((o[0] - 100, o[1]), (o[0] + L1 + 450, o[1]), AXIS)
    # stem width
    d.line(T1, (250, T1[1]), DIM); d.line(T2, (250, T2[1]), DIM)
    d.dim((300, T1[1]), (300, T2[1]))
    d.label(centred((300, o[1])), "W1")
    # stem length to the back wall of the run
    d.line(T1, (T1[0], 700), DIM)
    d.dim((T1[0], 750), (P5[0], 750))
    d.label(centred(((T1[0] + P5[0]) / 2, 750)), "L1")
    # the two parts of the run from the stem's centre line
    d.line(P5, (2250, P5[1]), DIM); d.line(P6, (2250, P6[1]), DIM)
    d.dim((2200, o[1]), (2200, P5[1]))
    d.dim((2200, o[1]), (2200, P6[1]))
    d.label(centred((2200, (o[1] + P5[1]) / 2)), "LL")
    d.label(centred((2200, (o[1] + P6[1]) / 2)), "LR")
    # the widths of the two parts at their open ends
    d.line(P4, (P4[0], 150), DIM); d.line(P5, (P5[0], 150), DIM)
    d.dim((P4[0], 200), (P5[0], 200))
    d.label(centred(((P4[0] + P5[0]) / 2, 200)), "WL")
    d.line(P7, (P7[0], 2600), DIM); d.line(P6, (P6[0], 2600), DIM)
    d.dim((P7[0], 2550), (P6[0], 2550))
    d.label(centred(((P7[0] + P6[0]) / 2, 2550)), "WR")
    d.label((650, 2400), "D")
    d.write("rect_tee_1.svg")


def angled_tee():
    # The angled tee as the item builds it (stem towards -x from the crossing of the centre
    # lines, the left part of the run at the entered angle A from the stem), drawn in plan.
    d = D("Rectangular tee, type 2: plan")
    L1, W1, LL, LR, W, A = 1000, 420, 950, 800, 460, math.radians(60)
    p = math.pi + A
    pol = lambda q, a, r: (q[0] + r * math.cos(a), q[1] + r * math.sin(a))
    E1, E2 = (-L1, 0), pol((0, 0), p, LL)
    A1, B1 = (-L1, W1 / 2), (-L1, -W1 / 2)
    A2, B2 = pol(E2, p + math.pi / 2, W / 2), pol(E2, p - math.pi / 2, W / 2)
    F1 = pol(B2, p + math.pi, LL + LR)
    F2 = pol(F1, p + math.pi / 2, W)
    wall = lambda y: (B2[0] + (y - B2[1]) / math.sin(p) * math.cos(p), y)
    XB, XA = wall(-W1 / 2), wall(W1 / 2)
    o = (1600, 1150)
    S = lambda q: (o[0] + q[0], o[1] - q[1])
    d.poly([S(q) for q in (B1, XB, B2, A2, F2, F1, XA, A1)])
    d.line(S((-L1 - 100, 0)), S((150, 0)), AXIS)
    d.line(S(pol((0, 0), p + math.pi, LR + 100)), S(pol((0, 0), p, LL + 100)), AXIS)
    # stem width
    d.line(S(A1), S((-L1 - 350, W1 / 2)), DIM); d.line(S(B1), S((-L1 - 350, -W1 / 2)), DIM)
    d.dim(S((-L1 - 300, W1 / 2)), S((-L1 - 300, -W1 / 2)))
    d.label(centred(S((-L1 - 300, 0))), "W1")
    # stem length to the crossing of the centre lines
    top = W1 / 2 + 450
    d.line(S(A1), S((-L1, top + 50)), DIM); d.line(S((0, 0)), S((0, top + 50)), DIM)
    d.dim(S((-L1, top)), S((0, top)))
    d.label(centred(S((-L1 / 2, top))), "L1")
    # the two parts of the run along their centre line, on the back side
    n = p + math.pi / 2  # towards the back wall
    off = W / 2 + 300
    e0, e1, e2 = pol((0, 0), n, off), pol(E2, n, off), pol(pol((0, 0), p + math.pi, LR), n, off)
    d.line(S((0, 0)), S(pol((0, 0), n, off + 50)), DIM)
    d.line(S(A2), S(pol(E2, n, off + 50)), DIM)
    d.line(S(F2), S(pol(pol((0, 0), p + math.pi, LR), n, off + 50)), DIM)
    d.dim(S(e0), S(e1))
    d.dim(S(e0), S(e2))
    d.label(centred(S(pol(pol((0, 0), p, LL / 2), n, off))), "LL")
    d.label(centred(S(pol(pol((0, 0), p + math.pi, LR / 2), n, off))), "LR")
    # width of the run across its left open end
    g0, g1 = pol(B2, p, 250), pol(A2, p, 250)
    d.line(S(B2), S(pol(B2, p, 300)), DIM); d.line(S(A2), S(pol(A2, p, 300)), DIM)
    d.dim(S(g0), S(g1))
    d.label(centred(S(pol(E2, p, 250))), "W")
    # angle between the stem's centre line and the left part's
    c = S((0, 0))
    d.arc(c, 380, 180 - math.degrees(A), 180)  # screen angles run clockwise
    d.label(centred(S(pol((0, 0), math.pi + A / 2, 900))), "A")
    d.label((650, 2400), "D")
    d.write("rect_tee_2.svg")
    return S


mitre_elbow()
square_tee()
angled_tee()
