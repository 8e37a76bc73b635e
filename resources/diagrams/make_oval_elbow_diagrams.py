#!/usr/bin/python3
# Generates the diagrams of the oval elbow window (SVG in twips, 2750 x 2750): for each of
# its three types the elbow in elevation (looking along the long axis of the section, about
# which it bends) with its legs and angle, and one second page with the oval section, its
# base diameter across and its base length from half circle to half circle. A framed mark
# sits where each dimension box is placed. Run it to regenerate.
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from diagram_common import Diagram, BW, BH, HEAVY, GEN, AXIS, DIM  # noqa: E402


def arc(d, c, r, a0, a1, style=DIM, steps=24):
    """Arc about c from angle a0 to a1 (degrees, y up)."""
    pts = [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
            c[1] - r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]
    d.poly(pts, style, closed=False)


# The elbow at 90 degrees: leg 1 up from its open end at y 2300, leg 2 to the right from
# the mitre point (900, 1100); the duct 400 wide. Behind it, offset up and to the right,
# the far edges of the straight sides show the section's length.
def elbow(d):
    dx, dy = 160, -110
    far = 'stroke="#505050" stroke-width="14" fill="none" stroke-dasharray="60,40"'
    d.poly([(700 + dx, 2300 + dy), (700 + dx, 900 + dy), (2400 + dx, 900 + dy)], far, closed=False)
    for p in ((700, 900), (700, 2300), (2400, 900)):
        d.line(p, (p[0] + dx, p[1] + dy), far)
    d.line((900, 2350), (900, 1100), AXIS)
    d.line((900, 1100), (2450, 1100), AXIS)
    for x in (760, 1040):
        d.line((x, 2300), (x, 1100 + (x - 900)), GEN)
    for y in (960, 1240):
        d.line((900 + (y - 1100), y), (2400, y), GEN)
    d.poly([(700, 2300), (700, 900), (2400, 900)], HEAVY, closed=False)
    d.poly([(1100, 2300), (1100, 1300), (2400, 1300)], HEAVY, closed=False)
    d.line((700, 900), (1100, 1300))
    d.line((700, 2300), (1100, 2300))
    d.line((2400, 900), (2400, 1300))


def legs(d):
    # length 1: the open end to the mitre point; length 2: the mitre point to the open end
    d.vdim(2300, 1100, 560, 700, 870)
    d.label((40, 1560), "L1")
    d.hdim(900, 2400, 600, 870, 870)
    d.label((1400, 240), "L2")


def angle_between(d):
    arc(d, (900, 1100), 650, -90, 0)
    d.arrowhead((900, 1750), (960, 1745))
    d.arrowhead((1550, 1100), (1545, 1040))


d = Diagram("Oval elbow, type 1: length 1, length 2, angle between the legs")
elbow(d)
legs(d)
angle_between(d)
d.label((1500, 1650), "A")
d.write("oval_elbow_1.svg")

d = Diagram("Oval elbow, type 2: length 1, length 2; the legs at 90 degrees")
elbow(d)
legs(d)
angle_between(d)
d.write("oval_elbow_2.svg")

d = Diagram("Oval elbow, type 3: bend radius of the centre line, change of direction")
elbow(d)
c = (1600, 1800)
arc(d, c, 700, 90, 180, AXIS)
d.line(c, (c[0] - 700 / math.sqrt(2), c[1] - 700 / math.sqrt(2)), DIM)
d.arrowhead((c[0] - 700 / math.sqrt(2), c[1] - 700 / math.sqrt(2)), c)
d.label((1750, 1900), "R")
d.line((900, 1060), (900, 450), AXIS)
arc(d, (900, 1100), 420, 0, 90)
d.arrowhead((1320, 1100), (1318, 1040))
d.arrowhead((900, 680), (960, 682))
d.label((1350, 420), "A")
d.write("oval_elbow_3.svg")

# The section, seen along leg 1: two half circles joined by the straight sides; the bend
# turns about its long (vertical) axis.
d = Diagram("Oval elbow: the section, base diameter across and base length from end to end")
cx, w, top, bottom = 1450, 900, 350, 1850
r = w / 2
d.add(f'<path d="M{cx - r:.0f},{top + r:.0f} A{r:.0f},{r:.0f} 0 0 1 {cx + r:.0f},{top + r:.0f} '
      f'L{cx + r:.0f},{bottom - r:.0f} A{r:.0f},{r:.0f} 0 0 1 {cx - r:.0f},{bottom - r:.0f} Z" {HEAVY}/>')
d.line((cx, top - 120), (cx, bottom + 120), AXIS)
d.line((cx - r - 120, (top + bottom) / 2), (cx + r + 120, (top + bottom) / 2), AXIS)
for y in (top + r, bottom - r):
    d.line((cx - r, y), (cx + r, y), GEN)
d.hdim(cx - r, cx + r, 2130 + BH / 2, bottom - r, bottom - r)
d.label((1200, 2130), "D")
d.vdim(top, bottom, 300 + BW / 2, cx, cx)
d.label((300, 1020), "L")
d.write("oval_elbow_section.svg")
