#!/usr/bin/python3
# Generates the diagrams of the segmented bend and pipe to bend windows (SVG in twips,
# 2750 x 2750), with the drawing helpers of make_diagrams.py (importing it regenerates
# the round items' diagrams unchanged). A framed mark sits where each dimension box is
# placed. Run it to regenerate.
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_diagrams import D, HEAVY, THIN, AXIS, DIM, GEN, hdim, vdim  # noqa: E402
from diagram_common import polar, along  # noqa: E402


def lobster(d, c, rb, r, angle, pieces, bottom, length2):
    """A lobster-back bend about c: the inlet runs up from y = bottom to its tangent point at
    the right of c, the bend turns left through `angle` degrees in `pieces` pieces, and the
    outlet runs on for length2. Returns the outlet's flat end centre."""
    h = angle / (pieces - 1) / 2
    joints = [(2 * k - 1) * h for k in range(1, pieces)]
    out_dir = (-math.sin(math.radians(angle)), -math.cos(math.radians(angle)))
    tangent = polar(c, rb, angle)
    end = along(tangent, out_dir, length2)
    radial = polar((0, 0), 1, angle)
    sides = []
    for side in (1, -1):
        pts = [(c[0] + rb + side * r, bottom)]
        pts += [polar(c, (rb + side * r) / math.cos(math.radians(h)), j) for j in joints]
        pts.append((end[0] + side * r * radial[0], end[1] + side * r * radial[1]))
        sides.append(pts)
        d.poly(pts, HEAVY)
    d.line(sides[0][0], sides[1][0], HEAVY)
    d.line(sides[0][-1], sides[1][-1], HEAVY)
    for k in range(1, len(joints) + 1):
        d.line(sides[0][k], sides[1][k], THIN)
    centre = [(c[0] + rb, bottom + 120)] + [polar(c, rb / math.cos(math.radians(h)), j) for j in joints]
    centre.append(along(end, out_dir, 120))
    d.poly(centre, AXIS)
    return end, out_dir


def bend_radius(d, c, rb, to_y):
    """The bend radius as a radial line at 50 degrees from the centre, on to the box."""
    a = 50
    p = polar(c, rb, a)
    far = polar(c, (c[1] - to_y) / math.sin(math.radians(a)), a)
    d.line(c, far, DIM)
    d.arrowhead(p, c)
    d.add(f'<circle cx="{c[0]:.0f}" cy="{c[1]:.0f}" r="22" fill="#0030a0"/>')


def parallel_dim(d, p, q, through):
    """Dimension parallel to p-q whose line passes through the point `through`."""
    ux, uy = q[0] - p[0], q[1] - p[1]
    n = math.hypot(ux, uy)
    nx, ny = -uy / n, ux / n
    off = (through[0] - p[0]) * nx + (through[1] - p[1]) * ny
    s = 1 if off > 0 else -1
    a = (p[0] + nx * off, p[1] + ny * off)
    b = (q[0] + nx * off, q[1] + ny * off)
    for e, f in ((p, a), (q, b)):
        d.ext((e[0] + nx * s * 280, e[1] + ny * s * 280), (f[0] + nx * s * 70, f[1] + ny * s * 70))
    d.dim(a, b)


def centre_of(box):
    return (box[0] + 250, box[1] + 142)


def segmented_bend():
    c, rb, r, bottom = (1450, 1300), 600, 230, 2150
    for n, angle, pieces, title in ((1, 90, 5, "Segmented bend, type 1: a 90-degree bend"),
                                    (2, 60, 4, "Segmented bend, type 2: a bend of any angle")):
        d = D(title + ": diameter, bend radius, lengths 1 and 2, number of segments")
        end, out_dir = lobster(d, c, rb, r, angle, pieces, bottom, 1200 if n == 1 else 1100)
        # inlet diameter under the flat end
        hdim(d, c[0] + rb - r, c[0] + rb + r, 2402, bottom, bottom)
        # length 1 from the flat end to the tangent point, left of the inlet
        vdim(d, c[1], bottom, 1270, c[0] + rb - r, c[0] + rb - r)
        # length 2 beside the outlet, from its tangent point to its flat end
        tangent = polar(c, rb, angle)
        parallel_dim(d, tangent, end, centre_of((360, 900) if n == 1 else (600, 900)))
        d.line(c, (c[0] + rb - r - 40, c[1]), DIM)
        d.line(c, polar(c, rb - r - 40, angle), DIM)
        d.arc(c, 330, -angle, 0)
        bend_radius(d, c, rb, 202)
        d.label((1800, 2260), "D")
        d.label((2100, 60), "R")
        d.label((780, 2400), "N")
        d.label((1020, 1740), "L1")
        d.label((360, 900) if n == 1 else (600, 900), "L2")
        if n == 2:
            d.label((1260, 1140), "A")
        d.write(f"segmented_bend_{n}.svg")


def pipe_to_bend():
    d = D("Pipe to bend: a branch pipe into the heel of a 90-degree bend; pipe and bend diameters, "
          "bend centre-line radius, pipe centre height and pipe length from the bend axis")
    c, rc, R, r, H, free = (334, 2200), 876, 560, 190, 1220, 2250
    yb, yh = c[1], c[1] - H
    # the bend, its inlet flat in the base line and its outlet flat at the bend axis
    lobster(d, c, rc, R, 90, 13, yb, 0)
    # the branch: its free end, its sides and its cut on the heel of the bend
    cut = []
    for k in range(0, 49):
        t = -math.pi / 2 + k * math.pi / 24
        y, z = r * math.cos(t), H + r * math.sin(t)
        rho = rc + math.sqrt(max(R * R - y * y, 0))
        x = math.sqrt(rho * rho - z * z) if rho > z else 0
        cut.append((c[0] + x, yb - z))
    d.poly(cut[:25], HEAVY)
    d.poly(cut[24:], 'stroke="#000000" stroke-width="14" fill="none" stroke-dasharray="70,45"')
    d.line(cut[0], (free, yh + r), HEAVY)
    d.line(cut[24], (free, yh - r), HEAVY)
    d.line((free, yh - r), (free, yh + r), HEAVY)
    for f in (0.25, 0.5, 0.75):
        k = int(24 * f)
        d.line(cut[k], (free, cut[k][1]), GEN)
    d.line((c[0] + 200, yh), (free + 120, yh), AXIS)
    d.line((c[0], yb + 100), (c[0], 150), AXIS)
    d.line((c[0] - 100, yb), (2500, yb), AXIS)
    # pipe diameter at the free end
    vdim(d, yh - r, yh + r, 2410, free, free)
    # bend diameter across the inlet
    hdim(d, c[0] + rc - R, c[0] + rc + R, 2362, yb, yb)
    # centre-line radius from the bend axis
    p = polar(c, rc, 80)
    d.dim(c, p)
    # height of the branch axis above the base line
    vdim(d, yh, yb, 2110, free - 100, c[0] + rc + R)
    # pipe length from the bend axis to the free end
    hdim(d, c[0], free, 262, 700, yh - r)
    d.label((2160, 840), "d")
    d.label((960, 2220), "D")
    d.label((180, 1620), "Rc")
    d.label((1860, 1440), "H")
    d.label((780, 120), "L")
    d.write("pipe_to_bend.svg")


if __name__ == "__main__":
    segmented_bend()
    pipe_to_bend()
