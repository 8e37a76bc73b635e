#!/usr/bin/python3
# Generates the diagrams of the oval segmented bend window (SVG in twips, 2750 x 2750): the
# side view of the bend, drawn as the segmented bend's (the oval's straight sides run
# parallel to the bend's centre line, so the bend looks the same from the side), and on the
# "More" page the oval section with its overall length. A framed mark sits where each
# dimension box is placed; the top left corner of the side views is left for the "More"
# button. Run it to regenerate.
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_diagrams import D, HEAVY, AXIS, DIM, hdim, vdim  # noqa: E402
from make_bend_diagrams import lobster, bend_radius, parallel_dim, centre_of, polar  # noqa: E402

TEXT = 'font-family="DejaVu Sans, Arial, sans-serif" font-size="120" fill="#404040"'


def side_views():
    c, rb, r, bottom = (1450, 1300), 600, 230, 2150
    for n, angle, pieces, title in ((1, 90, 5, "Oval segmented bend, type 1: a 90-degree bend"),
                                    (2, 60, 4, "Oval segmented bend, type 2: a bend of any angle")):
        d = D(title + ": width of the section, bend radius, lengths 1 and 2, number of segments")
        end, _ = lobster(d, c, rb, r, angle, pieces, bottom, 1200 if n == 1 else 1100)
        # the section's width under the inlet's flat end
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
        d.write(f"oval_segmented_bend_{n}.svg")


def section(n):
    """The oval section as the inlet's flat end shows it: the width D across (throat on the
    left, back on the right), the overall length L along the bend's centre line."""
    d = D(f"Oval segmented bend, type {n}: the section, its overall length"
          + (" (greater than the width)" if n == 2 else " (at least the width)"))
    cx, w, top, bottom = 1500, 900, 350, 1850
    r = w / 2
    d.path(f"M{cx - r:.0f},{top + r:.0f} A{r:.0f},{r:.0f} 0 0 1 {cx + r:.0f},{top + r:.0f} "
           f"L{cx + r:.0f},{bottom - r:.0f} A{r:.0f},{r:.0f} 0 0 1 {cx - r:.0f},{bottom - r:.0f} Z", HEAVY)
    d.line((cx, top - 120), (cx, bottom + 120), AXIS)
    d.line((cx - r - 120, (top + bottom) / 2), (cx + r + 120, (top + bottom) / 2), AXIS)
    # the width (entered on the diagram) and the overall length (entered here)
    hdim(d, cx - r, cx + r, 2130, bottom - r, bottom - r)
    d.add(f'<text x="{cx:.0f}" y="2090" {TEXT} text-anchor="middle">D</text>')
    box = (300, 960)
    vdim(d, top, bottom, box[0] + 250, cx - r, cx - r)
    d.label(box, "L")
    # the sides of the section: the throat faces the bend's centre, the back faces away
    d.add(f'<text x="{cx - r - 60:.0f}" y="{(top + bottom) / 2 + 300:.0f}" {TEXT} text-anchor="end">throat</text>')
    d.add(f'<text x="{cx + r + 60:.0f}" y="{(top + bottom) / 2 + 300:.0f}" {TEXT}>back</text>')
    d.write(f"oval_segmented_bend_{n}_more.svg")


if __name__ == "__main__":
    side_views()
    section(1)
    section(2)
