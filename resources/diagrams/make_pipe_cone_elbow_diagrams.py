#!/usr/bin/python3
# Generates the item-window diagrams of the cone-to-pipe and pipe-to-cone elbows (two types
# each): the elbow in the plane of the bend, drawn from the item's own construction (the
# cone whose side touches the sphere of the pipe's radius about the meeting point of the
# axes, one joint plane), with dimension lines and a framed mark where each dimension box
# sits, and the picture menu's thumbnails of both items. Run it to regenerate; it prints the
# box places the windows use.
import math

import os

from diagram_common import AXIS, BH, BW, DIM, GEN, OUT, Diagram

PI = 3.14159265358979


def joint(R, r, L1, P):
    """theta, H, phi, hc of the item (the cone's half-angle, apex height, joint tilt and height)."""
    theta = math.atan(R / L1) + math.acos(r / math.hypot(R, L1)) - PI / 2
    H = R / math.tan(theta)
    a = PI - (P + theta)
    b = r / math.sin(P)
    c = (H - L1) - b
    d = math.sin(P) * c / math.sin(a)
    e = (P - theta) / 2
    k = math.cos(PI / 2 - P + e) * (r / math.sin(e))
    m = k / math.sin(theta)
    q = m - d
    phi = math.atan(math.cos(theta) * q / (2 * k - math.sin(theta) * q))
    hc = H - (k / math.tan(theta) - math.tan(phi) * k)
    return theta, H, phi, hc


def elbow(title, R, r, L1, L2, P, pipe_to_cone, marks):
    """Draws the elbow; marks names the boxes: cone, pipe, length1, length2 and angle (or
    "90" for the fixed angle). Returns the box places (left, top) by name."""
    theta, H, phi, hc = joint(R, r, L1, P)
    tphi = math.tan(phi)
    C = (0.0, L1)
    u = (-math.sin(P), -math.cos(P))   # along the pipe, away from C
    n = (math.cos(P), -math.sin(P))    # across the pipe

    def on_joint_cone(s):
        # the cone's side at s*R on the base up to the joint plane
        z = (hc + s * R * tphi) / (1 + s * R * tphi / H)
        return (s * R * (1 - z / H), z)

    def on_joint_pipe(s):
        t = (hc + s * r * n[0] * tphi - L1 - s * r * n[1]) / (u[1] - u[0] * tphi)
        return (s * r * n[0] + t * u[0], L1 + s * r * n[1] + t * u[1])

    def pipe_end(s):
        return (s * r * n[0] + L2 * u[0], L1 + s * r * n[1] + L2 * u[1])

    def turn(p):
        if not pipe_to_cone:
            return p
        x, z = p[0] - C[0], p[1] - C[1]
        return (C[0] + x * math.cos(P) - z * math.sin(P), C[1] + x * math.sin(P) + z * math.cos(P))

    base = [turn((-R, 0.0)), turn((R, 0.0))]
    cone_top = [turn(on_joint_cone(-1)), turn(on_joint_cone(1))]
    pipe_cut = [turn(on_joint_pipe(-1)), turn(on_joint_pipe(1))]
    pipe_far = [turn(pipe_end(-1)), turn(pipe_end(1))]
    base_c = turn((0.0, 0.0))
    end_c = turn((L2 * u[0], L1 + L2 * u[1]))

    pts = base + cone_top + pipe_cut + pipe_far
    xs, zs = [p[0] for p in pts], [p[1] for p in pts]
    span = max(max(xs) - min(xs), max(zs) - min(zs))
    s = 1650 / span
    cx, cz = (max(xs) + min(xs)) / 2, (max(zs) + min(zs)) / 2

    def S(p):
        return (1375 + (p[0] - cx) * s, 1375 - (p[1] - cz) * s)

    outline = ([S(base[0]), S(cone_top[0]), S(cone_top[1]), S(base[1])],
               [S(pipe_cut[0]), S(pipe_far[0]), S(pipe_far[1]), S(pipe_cut[1])])
    d = Diagram(title)
    d.outline = outline
    # the axes
    d.line(S(base_c), S(C), AXIS)
    d.line(S(C), S(end_c), AXIS)
    # generators of both pieces
    for f in (0.5,):
        d.line(S(((base[0][0] + base[1][0]) * f, (base[0][1] + base[1][1]) * f)),
               S(((cone_top[0][0] + cone_top[1][0]) * f, (cone_top[0][1] + cone_top[1][1]) * f)), GEN)
    # the outlines
    d.poly([S(base[0]), S(cone_top[0]), S(cone_top[1]), S(base[1])])
    d.poly([S(pipe_cut[0]), S(pipe_far[0]), S(pipe_far[1]), S(pipe_cut[1])], closed=False)

    places = {}

    def unit(a, b):
        dx, dz = b[0] - a[0], b[1] - a[1]
        l = math.hypot(dx, dz)
        return (dx / l, dz / l)

    def place(name, centre):
        left = min(max(centre[0] - BW / 2, 0), 2750 - BW)
        top = min(max(centre[1] - BH / 2, 0), 2750 - BH)
        places[name] = (round(left / 10) * 10, round(top / 10) * 10)
        if marks.get(name):
            d.label(places[name], marks[name])

    def across(p, q, away, off):
        """A dimension of the segment pq, moved by off along away (screen units), its box beyond."""
        P1, Q1 = S(p), S(q)
        a1 = (P1[0] + away[0] * off, P1[1] + away[1] * off)
        b1 = (Q1[0] + away[0] * off, Q1[1] + away[1] * off)
        d.line((P1[0] + away[0] * 50, P1[1] + away[1] * 50), (a1[0] + away[0] * 70, a1[1] + away[1] * 70), DIM)
        d.line((Q1[0] + away[0] * 50, Q1[1] + away[1] * 50), (b1[0] + away[0] * 70, b1[1] + away[1] * 70), DIM)
        d.dim(a1, b1)
        return ((a1[0] + b1[0]) / 2 + away[0] * 230, (a1[1] + b1[1]) / 2 + away[1] * 230)

    def screen_dir(v):
        return (v[0], -v[1])

    # the cone's base (or free end): beyond it, away from C
    away = screen_dir(unit(C, base_c))
    place("cone", across(base[0], base[1], away, 180))
    # the pipe's end: beyond it, away from C
    away = screen_dir(unit(C, end_c))
    place("pipe", across(pipe_far[0], pipe_far[1], away, 180))
    # length 1 along the cone's axis, on the side away from the pipe
    ax = unit(base_c, C)
    side = (ax[1], -ax[0])
    if side[0] * (end_c[0] - C[0]) + side[1] * (end_c[1] - C[1]) > 0:
        side = (-side[0], -side[1])
    off = (R + r) / 2 * s + 250
    place("length1", across(base_c, C, screen_dir(side), off))
    # length 2 along the pipe's axis, on the side away from the cone's base
    ax = unit(C, end_c)
    side = (ax[1], -ax[0])
    if side[0] * (base_c[0] - C[0]) + side[1] * (base_c[1] - C[1]) > 0:
        side = (-side[0], -side[1])
    place("length2", across(C, end_c, screen_dir(side), r * s + 250))
    # the angle between the axes at C
    C1 = S(C)
    a0 = math.atan2(-(S(base_c)[1] - C1[1]), S(base_c)[0] - C1[0])
    a1 = math.atan2(-(S(end_c)[1] - C1[1]), S(end_c)[0] - C1[0])
    if a1 - a0 > PI:
        a1 -= 2 * PI
    if a0 - a1 > PI:
        a0 -= 2 * PI
    rad = 420
    arc = [(C1[0] + rad * math.cos(a0 + (a1 - a0) * i / 24), C1[1] - rad * math.sin(a0 + (a1 - a0) * i / 24))
           for i in range(25)]
    d.poly(arc, DIM, closed=False)
    d.arrowhead(arc[0], arc[1])
    d.arrowhead(arc[-1], arc[-2])
    mid = (a0 + a1) / 2
    place("angle", (C1[0] + (rad + 300) * math.cos(mid), C1[1] - (rad + 300) * math.sin(mid)))
    return d, places


def thumbnail(name, outline):
    """The picture menu's 64 by 64 line drawing of the same outline."""
    k = 64 / 2750

    def pts(ps):
        return " ".join(f"{x * k:.1f},{y * k:.1f}" for x, y in ps)

    cone, pipe = outline
    with open(os.path.join(OUT, "..", "thumbnails", name), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">\n'
                '<rect x="0.5" y="0.5" width="63" height="63" fill="#ffffff" stroke="#c0c0c0"/>\n'
                '<g fill="none" stroke="#1a3d7c" stroke-width="1.6" stroke-linejoin="round" stroke-linecap="round">\n'
                f'<polygon points="{pts(cone)}"/>\n<polyline points="{pts(pipe)}"/>\n</g>\n</svg>\n')


def write(name, title, R, r, L1, L2, P, pipe_to_cone, marks, thumb=None):
    d, places = elbow(title, R, r, L1, L2, P, pipe_to_cone, marks)
    d.write(name)
    if thumb:
        thumbnail(thumb, d.outline)
    print(name, {k: places[k] for k in ("cone", "pipe", "length1", "length2", "angle")})


C2P = {"cone": "D", "pipe": "d", "length1": "L1", "length2": "L2", "angle": "A"}
write("cone_pipe_elbow_1.svg", "Cone to pipe elbow, type 1: cone diameter, pipe diameter, length 1, length 2; 90 degrees",
      100, 60, 150, 170, PI / 2, False, dict(C2P, angle=""), "cone_pipe_elbow.svg")
write("cone_pipe_elbow_2.svg", "Cone to pipe elbow, type 2: cone diameter, pipe diameter, length 1, length 2, angle",
      100, 60, 150, 170, math.radians(125), False, C2P)
P2C = {"cone": "d", "pipe": "D", "length1": "L1", "length2": "L2", "angle": "A"}
write("pipe_cone_elbow_1.svg", "Pipe to cone elbow, type 1: pipe diameter, cone diameter, length 1, length 2; 90 degrees",
      60, 100, 150, 170, -PI / 2, True, dict(P2C, angle=""), "pipe_cone_elbow.svg")
write("pipe_cone_elbow_2.svg", "Pipe to cone elbow, type 2: pipe diameter, cone diameter, length 1, length 2, angle",
      60, 100, 150, 170, -math.radians(125), True, P2C)
