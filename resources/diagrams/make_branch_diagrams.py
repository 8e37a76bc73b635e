#!/usr/bin/python3
# Generates the item-window diagrams of the branch and the cylinder cyclone (SVG in twips,
# 2750 x 2750): the elevation of the trunk (body) with the branch (inlet) square to it or at
# an angle, the piece to develop shaded, and the plan with the offset of the branch axis.
# A framed mark sits where each dimension box sits; the box positions are those of the
# windows (ui/BranchWindows.cpp). Run it to regenerate.
import math, os, sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
BW, BH = 500, 285
FONT = 'font-family="DejaVu Sans, Arial, sans-serif"'

HEAVY = 'stroke="#000000" stroke-width="30" fill="none" stroke-linejoin="round" stroke-linecap="round"'
PIECE = 'stroke="#000000" stroke-width="30" fill="#d6e4f5" stroke-linejoin="round"'
PLAIN = 'stroke="#000000" stroke-width="30" fill="#ffffff" stroke-linejoin="round"'
AXIS = 'stroke="#b00000" stroke-width="12" fill="none" stroke-dasharray="160,40,20,40"'
DIM = 'stroke="#0030a0" stroke-width="12" fill="none"'


class D:
    def __init__(self, title):
        self.parts = []
        self.title = title

    def add(self, s):
        self.parts.append(s)

    def line(self, p, q, style=HEAVY):
        self.add(f'<line x1="{p[0]:.0f}" y1="{p[1]:.0f}" x2="{q[0]:.0f}" y2="{q[1]:.0f}" {style}/>')

    def poly(self, pts, style):
        s = " ".join(f"{x:.0f},{y:.0f}" for x, y in pts)
        self.add(f'<polygon points="{s}" {style}/>')

    def circle(self, c, r, style):
        self.add(f'<circle cx="{c[0]:.0f}" cy="{c[1]:.0f}" r="{r:.0f}" {style}/>')

    def arrowhead(self, tip, frm, size=100):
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
        self.add(f'<path d="M{p0[0]:.0f},{p0[1]:.0f} A{r:.0f},{r:.0f} 0 0 {1 if a1 > a0 else 0} '
                 f'{p1[0]:.0f},{p1[1]:.0f}" {DIM}/>')
        e = 5 if a1 > a0 else -5
        self.arrowhead(p0, pt(a0 + e), 90)
        self.arrowhead(p1, pt(a1 - e), 90)

    def label(self, box, text):
        x, y = box[0] + BW / 2, box[1] + BH / 2
        self.add(f'<rect x="{box[0] + 40}" y="{box[1] + 20}" width="{BW - 80}" height="{BH - 40}" '
                 f'fill="#ffffff" stroke="#0030a0" stroke-width="8"/>')
        self.add(f'<text x="{x:.0f}" y="{y + 62:.0f}" {FONT} font-size="170" text-anchor="middle" '
                 f'fill="#0030a0">{text}</text>')

    def write(self, name):
        os.makedirs(OUT, exist_ok=True)
        with open(os.path.join(OUT, name), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2750 2750" width="2750" height="2750">\n'
                    f'<title>{self.title}</title>\n'
                    '<rect x="0" y="0" width="2750" height="2750" fill="#ffffff"/>\n'
                    + "\n".join(self.parts) + '\n</svg>\n')


def add(p, v, s=1.0):
    return (p[0] + v[0] * s, p[1] + v[1] * s)


# The trunk: walls at x = 700 and 1300 (radius 300 on the drawing), axis x = 1000.
TX0, TX1, AXX = 700, 1300, 1000
TR, BR = 300, 190


def elevation(title, name, boxes, angle, piece, trunk_top=400, joint_y=1000, inset=False):
    """Trunk from trunk_top to 2150; branch axis meets the trunk axis at joint_y, at `angle`
    degrees from the trunk axis (90: square), running right and, below 90, downwards.
    piece: "trunk" or "branch" is shaded. boxes: label -> box position."""
    d = D(title)
    bottom = 2150
    a = math.radians(angle)
    u = (math.sin(a), math.cos(a))           # along the branch (screen y down)
    n = (-math.cos(a), math.sin(a))          # across it (upper side first)
    c0 = (AXX, joint_y)
    # the branch: from inside the trunk to its square end
    length = boxes.get("len_drawn", 1100)
    end = add(c0, u, length)
    # where each branch side line meets the trunk's right wall
    def on_wall(side):
        p = add(c0, n, side * BR)
        t = (TX1 - p[0]) / u[0]
        return add(p, u, t)
    w_up, w_lo = on_wall(1), on_wall(-1)
    branch = [w_up, add(end, n, BR), add(end, n, -BR), w_lo]
    trunk = [(TX0, trunk_top), (TX1, trunk_top), (TX1, bottom), (TX0, bottom)]
    d.poly(trunk, PIECE if piece == "trunk" else PLAIN)
    d.poly(branch, PIECE if piece == "branch" else PLAIN)
    # the intersection seen from the front: a curve bending into the trunk
    mid = add(add(c0, u, (TX1 - AXX) / u[0]), (-1, 0), 90)
    d.add(f'<path d="M{w_up[0]:.0f},{w_up[1]:.0f} Q{mid[0]:.0f},{mid[1]:.0f} {w_lo[0]:.0f},{w_lo[1]:.0f}" '
          f'{HEAVY}/>')
    d.line((AXX, trunk_top - 120), (AXX, bottom + 100), AXIS)
    d.line(add(c0, u, -100), add(end, u, 150), AXIS)

    # trunk diameter above or below, trunk length on the far left, distance to the joint
    if "D" in boxes:
        bx, by = boxes["D"]
        y = trunk_top - 110 if by < trunk_top else bottom + 90
        y0 = trunk_top if by < trunk_top else bottom
        d.line((TX0, y0 + (-40 if y < y0 else 40)), (TX0, y + (-60 if y < y0 else 60)), DIM)
        d.line((TX1, y0 + (-40 if y < y0 else 40)), (TX1, y + (-60 if y < y0 else 60)), DIM)
        d.dim((TX0, y), (TX1, y))
        d.label(boxes["D"], "D2")
    bx, by = boxes["H"]
    xh = bx + BW / 2
    d.line((TX0 - 40, trunk_top), (xh - 70, trunk_top), DIM)
    d.line((TX0 - 40, bottom), (xh - 70, bottom), DIM)
    d.dim((xh, trunk_top), (xh, bottom))
    d.label(boxes["H"], "H2")
    bx, by = boxes["L"]
    xl = bx + BW / 2
    d.line((AXX - 40, c0[1]), (xl - 70, c0[1]), DIM)
    d.line((TX0 - 40, bottom), (xl - 70, bottom), DIM)
    d.dim((xl, c0[1]), (xl, bottom))
    d.label(boxes["L"], "L")
    # branch diameter across its end
    p_up, p_lo = add(end, n, BR), add(end, n, -BR)
    q_up, q_lo = add(p_up, u, 180), add(p_lo, u, 180)
    d.line(add(p_up, u, 40), add(q_up, u, 60), DIM)
    d.line(add(p_lo, u, 40), add(q_lo, u, 60), DIM)
    d.dim(q_up, q_lo)
    d.label(boxes["d"], "D1")
    # branch length from the trunk axis along the branch axis, on its upper side
    s = BR + 260
    a0, a1 = add(c0, n, s), add(end, n, s)
    d.line(add(end, n, BR + 40), add(end, n, s + 60), DIM)
    d.line(add(c0, n, 40), add(c0, n, s + 60), DIM)
    d.dim(a0, a1)
    d.label(boxes["l"], "H1")
    # the branch angle
    if "A" in boxes:
        r = 1150
        start = math.degrees(math.atan2(u[1], u[0]))
        d.arc(c0, r, start, 90)
        m = math.radians((start + 90) / 2)
        pm = (c0[0] + r * math.cos(m), c0[1] + r * math.sin(m))
        bx, by = boxes["A"]
        d.line(pm, (bx + 60, by + BH / 2), DIM)
        d.label(boxes["A"], "A")
    if inset:
        tangent_inset(d)
    d.write(name)


def tangent_inset(d):
    """A small plan in the top left corner: the inlet running along the body's wall."""
    c, R, r = (300, 330), 200, 60
    d.circle(c, R, PLAIN)
    yb = c[1] - (R - r)
    xw_up = c[0]
    xw_lo = c[0] + math.sqrt(R * R - (yb + r - c[1]) ** 2)
    d.poly([(xw_up, yb - r), (c[0] + 420, yb - r), (c[0] + 420, yb + r), (xw_lo, yb + r)], PLAIN)
    d.line((c[0] - R - 60, c[1]), (c[0] + R + 60, c[1]), AXIS)
    d.line((c[0], c[1] - R - 60), (c[0], c[1] + R + 60), AXIS)


def plan(title, name, box, tangent=False):
    """Plan: the trunk circle and the branch beside its axis, the offset between the axes."""
    d = D(title)
    c, R, r = (1050, 1500), 620, 230
    off = R - r if tangent else 260
    yb = c[1] - off
    xs = c[0] + math.sqrt(R * R - (off + r) ** 2) if off + r < R else c[0]
    x_end = 1980
    d.circle(c, R, PLAIN)
    xw_up = c[0] + math.sqrt(max(R * R - (yb - r - c[1]) ** 2, 0))
    xw_lo = c[0] + math.sqrt(max(R * R - (yb + r - c[1]) ** 2, 0))
    d.poly([(xw_up, yb - r), (x_end, yb - r), (x_end, yb + r), (xw_lo, yb + r)], PIECE)
    d.line((c[0] - R - 120, c[1]), (x_end + 320, c[1]), AXIS)
    d.line((c[0], c[1] - R - 120), (c[0], c[1] + R + 120), AXIS)
    d.line((c[0] + 200, yb), (x_end + 320, yb), AXIS)
    xd = x_end + 110
    d.dim((xd, yb), (xd, c[1]))
    d.label(box, "E")
    d.write(name)


BRANCH_1 = {"d": (2160, 1080), "D": (1020, 2250), "l": (1440, 60), "L": (360, 1500), "H": (0, 780)}
BRANCH_2 = {"d": (1920, 1620), "D": (1020, 0), "l": (1860, 300), "L": (360, 1620), "H": (0, 780),
            "A": (1740, 2220), "len_drawn": 1050}
CYCLONE_1 = {"d": (2160, 960), "D": (1140, 2220), "l": (1440, 120), "L": (300, 1440), "H": (0, 900)}
CYCLONE_2 = {"d": (2160, 1200), "D": (1140, 2220), "l": (1740, 120), "L": (300, 1440), "H": (0, 900),
             "A": (600, 180), "len_drawn": 1050}

for piece in ("trunk", "branch"):
    elevation(f"Branch, type 1: branch square to the trunk, the {piece} developed", f"branch_90_{piece}.svg",
              BRANCH_1, 90, piece, joint_y=1150)
    elevation(f"Branch, type 2: branch at an angle, the {piece} developed", f"branch_angle_{piece}.svg",
              BRANCH_2, 55, piece, trunk_top=480, joint_y=900)
plan("Branch, type 1: offset of the branch axis", "branch_offset_1.svg", (2160, 1080))
plan("Branch, type 2: offset of the branch axis", "branch_offset_2.svg", (2160, 1080))
for piece, word in (("trunk", "tank"), ("branch", "pipe")):
    elevation(f"Cyclone, type 1: inlet square to the body, the {'body' if piece == 'trunk' else 'inlet'} developed",
              f"cyclone_90_{word}.svg", CYCLONE_1, 90, piece, joint_y=1100, inset=True)
    elevation(f"Cyclone, type 2: inlet at an angle, the {'body' if piece == 'trunk' else 'inlet'} developed",
              f"cyclone_angle_{word}.svg", CYCLONE_2, 60, piece, trunk_top=560, joint_y=1000,
              inset=True)
