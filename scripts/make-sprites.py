#!/usr/bin/python3
"""Draws every picture of the game: writes data/sprites/*.png and data/sprites.json.

Anti-aliased vector drawing through cairo's Python binding (Debian's python3-cairo, installed by
`scripts/install-deps --art`). Everything random comes from fixed seeds, so a second run writes
the same bytes. Each entry keeps a shape and a colour: the window draws those when its picture
cannot be loaded.

Entry sizes are in pixels at 100 pixels per world unit, as the templates show them; the pictures
are drawn at 120 pixels per unit, the scale of a 1080 × 1920 window, so they stay sharp there and
are shrunk, not blown up, on the 540 × 960 one.

    scripts/make-sprites.py            # into data/
    scripts/make-sprites.py --out DIR  # into DIR/sprites.json and DIR/sprites/
    scripts/make-sprites.py --repeats  # draws twice into scratch folders: same bytes? (exit 77: no cairo)
"""
import argparse
import filecmp
import json
import math
import os
import random
import sys
import tempfile

try:
    import cairo
except ImportError:
    cairo = None

SCALE = 1.2  # picture pixels per entry pixel
PPU = 100


def rgb(hexcode, alpha=1.0):
    h = hexcode.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)) + (alpha,)


def shade(colour, factor):
    """Lighter above 1, darker below."""
    r, g, b, a = colour
    if factor >= 1:
        t = factor - 1
        return (r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a)
    return (r * factor, g * factor, b * factor, a)


def hexof(colour):
    return "#" + "".join(f"{round(c * 255):02X}" for c in colour[:3])


# --- the look: one palette for every picture --------------------------------------------------

SEA_DEEP = rgb("#1B5E8C")
SEA_MID = rgb("#2474A6")
SEA_LIGHT = rgb("#3C8FC0")
FOAM = rgb("#DDF1FB")
SAND = rgb("#E6C78A")  # flat, so the screenshot test can find the island
SAND_RIM = rgb("#B08D55")
GRASS = rgb("#4E9A4A")
GRASS_DARK = rgb("#2F6B35")
ROCK = rgb("#8A8F98")
OUTLINE = rgb("#141B24")
DECK_WOOD = rgb("#B98B5A")
STEEL = rgb("#5C6670")
STEEL_LIGHT = rgb("#A7B1BB")
GLASS = rgb("#9FE6FF")

FLEET_HULL = rgb("#2D6FB8")
ENEMY_HULL = rgb("#7A2630")
ENEMY_DECK = rgb("#3B3A40")
BOSS_HULLS = [rgb("#5A1422"), rgb("#3A2F4F"), rgb("#4B3A1E"), rgb("#1F3A33"), rgb("#4A1A4A")]

# Merge ships: a colour band per five levels.
MERGE_BANDS = [rgb("#9AA4AE"), rgb("#5CC45C"), rgb("#3D8BFF"), rgb("#A55BFF"), rgb("#FFA62B"), rgb("#FF4D5A")]

# The item tables' grades, in order.
GRADES = [("common", "#9AA4AE"), ("uncommon", "#5CC45C"), ("rare", "#3D8BFF"), ("epic", "#A55BFF"),
          ("legendary", "#FFA62B"), ("mythic", "#FF4D5A"), ("exotic", "#FF5CE1")]

PANEL_NAVY = rgb("#1E2A3A")
ACCENT = rgb("#F0A030")
GOLD = rgb("#FFD23F")


# --- drawing helpers ---------------------------------------------------------------------------

def source(ctx, colour):
    ctx.set_source_rgba(*colour)


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def fill_stroke(ctx, fill, stroke=OUTLINE, width=2.0):
    source(ctx, fill)
    ctx.fill_preserve()
    source(ctx, stroke)
    ctx.set_line_width(width)
    ctx.stroke()


def across(ctx, x0, x1, colour, edge=0.7):
    """A gradient across a hull: darker at both sides."""
    g = cairo.LinearGradient(x0, 0, x1, 0)
    g.add_color_stop_rgba(0, *shade(colour, edge))
    g.add_color_stop_rgba(0.5, *shade(colour, 1.12))
    g.add_color_stop_rgba(1, *shade(colour, edge))
    return g


def radial(cx, cy, r, inner, outer):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    g.add_color_stop_rgba(0, *inner)
    g.add_color_stop_rgba(1, *outer)
    return g


def hull_path(ctx, cx, top, bottom, half, bow=0.32, stern=0.18):
    """A hull seen from above, bow up: pointed bow, straight sides, a rounded stern."""
    length = bottom - top
    bow_end = top + length * bow
    ctx.new_path()
    ctx.move_to(cx, top)
    ctx.curve_to(cx + half * 0.55, top + length * 0.05, cx + half, bow_end - length * 0.1, cx + half, bow_end)
    ctx.line_to(cx + half, bottom - length * stern * 0.6)
    ctx.curve_to(cx + half, bottom, cx + half * 0.6, bottom, cx, bottom)
    ctx.curve_to(cx - half * 0.6, bottom, cx - half, bottom, cx - half, bottom - length * stern * 0.6)
    ctx.line_to(cx - half, bow_end)
    ctx.curve_to(cx - half, bow_end - length * 0.1, cx - half * 0.55, top + length * 0.05, cx, top)
    ctx.close_path()


def turret(ctx, x, y, r, colour, barrels=2, barrel_len=1.6, facing=-1):
    """A gun turret with its barrels toward `facing` (-1 up the picture, 1 down)."""
    source(ctx, OUTLINE)
    spread = r * 0.32
    for i in range(barrels):
        bx = x + (i - (barrels - 1) / 2) * spread
        ctx.rectangle(bx - r * 0.11, y, r * 0.22, facing * r * barrel_len)
    ctx.fill()
    for i in range(barrels):
        bx = x + (i - (barrels - 1) / 2) * spread
        ctx.rectangle(bx - r * 0.06, y, r * 0.12, facing * r * (barrel_len - 0.08))
    source(ctx, STEEL_LIGHT)
    ctx.fill()
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source(radial(x - r * 0.3, y - r * 0.3, r * 1.3, shade(colour, 1.35), shade(colour, 0.75)))
    ctx.fill_preserve()
    source(ctx, OUTLINE)
    ctx.set_line_width(max(1.2, r * 0.12))
    ctx.stroke()


def bridge(ctx, cx, cy, w, h, colour):
    rounded_rect(ctx, cx - w / 2, cy - h / 2, w, h, w * 0.25)
    fill_stroke(ctx, shade(colour, 1.2), OUTLINE, max(1.2, w * 0.06))
    # Windows along the front.
    rounded_rect(ctx, cx - w * 0.35, cy - h / 2 + h * 0.08, w * 0.7, h * 0.16, h * 0.06)
    source(ctx, GLASS)
    ctx.fill()


def funnel(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, shade(STEEL, 0.8), OUTLINE, 1.5)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx * 0.6, ry * 0.6)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    source(ctx, rgb("#1A1A1A"))
    ctx.fill()


def bow_foam(ctx, cx, top, half, length):
    """White water parting at the bow, inside the picture's box."""
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for side in (-1, 1):
        ctx.move_to(cx + side * half * 0.2, top + length * 0.03)
        ctx.curve_to(cx + side * half * 0.6, top + length * 0.06, cx + side * half * 0.9, top + length * 0.1,
                     cx + side * half * 1.08, top + length * 0.2)
    source(ctx, FOAM[:3] + (0.5,))
    ctx.set_line_width(max(1.5, half * 0.1))
    ctx.stroke()


# --- ships --------------------------------------------------------------------------------------

def warship(ctx, w, h, hull, deck, turrets, length=0.96, beam=0.78, trim=None, band=None, funnels=1,
            carrier=False, seed=0, turret_colour=None):
    """A warship pointing up in a w × h box: hull, deck, turrets fore and aft, bridge, funnels."""
    cx = w / 2
    top = h * (1 - length) / 2 + h * 0.02
    bottom = h - h * (1 - length) / 2 - h * 0.02
    half = w * beam / 2
    L = bottom - top
    outline = max(1.5, w * 0.02)
    bow_foam(ctx, cx, top, half, L)
    hull_path(ctx, cx, top, bottom, half)
    ctx.set_source(across(ctx, cx - half, cx + half, hull))
    ctx.fill_preserve()
    source(ctx, OUTLINE)
    ctx.set_line_width(outline)
    ctx.stroke()
    # The deck, inset from the hull's edge.
    inset = half * 0.16
    hull_path(ctx, cx, top + L * 0.06, bottom - L * 0.03, half - inset)
    source(ctx, deck)
    ctx.fill()
    if trim:
        hull_path(ctx, cx, top + L * 0.06, bottom - L * 0.03, half - inset)
        source(ctx, trim)
        ctx.set_line_width(max(1.2, w * 0.018))
        ctx.stroke()
    if band:
        ctx.rectangle(cx - half, top + L * 0.56, half * 2, L * 0.05)
        ctx.save()
        hull_path(ctx, cx, top, bottom, half)
        ctx.clip()
        ctx.rectangle(cx - half, top + L * 0.56, half * 2, L * 0.05)
        source(ctx, band)
        ctx.fill()
        ctx.restore()
    if carrier:
        # A flight deck with its centre line and a landing mark.
        ctx.set_line_width(max(1, w * 0.015))
        ctx.set_dash([L * 0.04, L * 0.03])
        ctx.move_to(cx, top + L * 0.12)
        ctx.line_to(cx, bottom - L * 0.08)
        source(ctx, rgb("#F4F4F4", 0.8))
        ctx.stroke()
        ctx.set_dash([])
        bridge(ctx, cx + half * 0.62, top + L * 0.55, half * 0.32, L * 0.16, STEEL)
        return
    gun = turret_colour or shade(hull, 0.9)
    r = min(half * 0.42, L * 0.055)
    # Turrets spread over the deck, fore ones toward the bow, aft ones toward the stern.
    fore = (turrets + 1) // 2
    aft = turrets - fore
    spacing = L * 0.13
    slots = [(top + L * 0.2 + spacing * i, -1) for i in range(fore)]
    slots += [(bottom - L * 0.12 - spacing * i, 1) for i in range(aft)]
    superstructure = top + L * 0.2 + spacing * max(fore - 1, 0) + r * 1.4
    bh = L * 0.12
    bridge(ctx, cx, superstructure + bh / 2, half * 0.7, bh, STEEL)
    for i in range(funnels):
        funnel(ctx, cx, superstructure + bh + L * 0.04 + i * L * 0.06, half * 0.22, L * 0.024)
    for y, facing in slots:
        turret(ctx, cx, y, r, gun, barrels=2 if turrets < 5 else 3, facing=facing)


def rammer(ctx, w, h):
    """A narrow fast boat with a steel ram, pointing up (flipped to face down by the caller)."""
    cx = w / 2
    top, bottom = h * 0.04, h * 0.96
    half = w * 0.3
    L = bottom - top
    bow_foam(ctx, cx, top, half, L)
    hull_path(ctx, cx, top + L * 0.08, bottom, half, bow=0.4)
    ctx.set_source(across(ctx, cx - half, cx + half, ENEMY_HULL))
    ctx.fill_preserve()
    source(ctx, OUTLINE)
    ctx.set_line_width(2)
    ctx.stroke()
    # The ram: a steel wedge over the bow.
    ctx.move_to(cx, top)
    ctx.line_to(cx + half * 0.7, top + L * 0.26)
    ctx.line_to(cx, top + L * 0.2)
    ctx.line_to(cx - half * 0.7, top + L * 0.26)
    ctx.close_path()
    fill_stroke(ctx, STEEL_LIGHT, OUTLINE, 1.6)
    # Hazard stripes across the deck.
    for i in range(3):
        y = top + L * (0.42 + 0.1 * i)
        ctx.rectangle(cx - half * 0.7, y, half * 1.4, L * 0.045)
    source(ctx, rgb("#F2C14E"))
    ctx.fill()
    bridge(ctx, cx, top + L * 0.72, half * 0.9, L * 0.12, ENEMY_DECK)


def platform(ctx, cx, cy, r, sides, colour, edge, edge_width, light):
    """A regular polygon of armour, lit from the middle."""
    ctx.new_path()
    for i in range(sides):
        a = math.pi / sides + i * 2 * math.pi / sides
        ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()
    ctx.set_source(radial(cx, cy, r * 1.2, shade(colour, light), shade(colour, 0.8 if sides == 8 else 0.7)))
    ctx.fill_preserve()
    source(ctx, edge)
    ctx.set_line_width(edge_width)
    ctx.stroke()


def siege_turret(ctx, w, h):
    """A round fortified gun platform with one heavy gun, pointing up."""
    cx, cy = w / 2, h * 0.56
    r = min(w, h) * 0.4
    # Eight-sided base with bolts.
    platform(ctx, cx, cy, r, 8, ENEMY_DECK, OUTLINE, 2.5, 1.4)
    for i in range(8):
        a = i * math.pi / 4
        ctx.arc(cx + r * 0.82 * math.cos(a), cy + r * 0.82 * math.sin(a), r * 0.05, 0, 2 * math.pi)
        source(ctx, STEEL_LIGHT)
        ctx.fill()
    turret(ctx, cx, cy, r * 0.5, ENEMY_HULL, barrels=1, barrel_len=2.3)


def boss(ctx, w, h, kind):
    hull = BOSS_HULLS[(kind - 1) % len(BOSS_HULLS)]
    deck = shade(hull, 0.6)
    trim = rgb("#E0B64A")
    if kind == 1:  # dreadnought: long, four big turrets
        warship(ctx, w, h, hull, deck, 4, length=0.98, beam=0.62, trim=trim, funnels=2)
    elif kind == 2:  # carrier: a flight deck and escorts' aircraft on it
        warship(ctx, w, h, hull, deck, 0, length=0.98, beam=0.7, trim=trim, carrier=True)
        for i, y in enumerate((0.3, 0.42, 0.7)):
            ctx.save()
            ctx.translate(w * (0.42 if i % 2 else 0.5), h * y)
            ctx.scale(0.3, 0.3)
            plane(ctx, w * 0.5, w * 0.5, rgb("#6D6A5A"), offset=(-w * 0.25, -w * 0.25))
            ctx.restore()
    elif kind == 3:  # monitor: wide and short, two huge turrets
        warship(ctx, w, h, hull, deck, 2, length=0.86, beam=0.92, trim=trim, funnels=1)
    elif kind == 4:  # ironclad: armoured, five turrets of three guns
        warship(ctx, w, h, hull, deck, 5, length=0.98, beam=0.78, trim=rgb("#C0C8D0"), funnels=2)
    else:  # sea fortress: a hexagon of guns around a keep
        cx, cy = w / 2, h / 2
        r = min(w, h) * 0.47
        platform(ctx, cx, cy, r, 6, hull, trim, 4, 1.5)
        for i in range(6):
            a = math.pi / 6 + i * math.pi / 3
            turret(ctx, cx + r * 0.72 * math.cos(a), cy + r * 0.72 * math.sin(a), r * 0.13, shade(hull, 1.2),
                   facing=-1 if math.sin(a) < 0.2 else 1)
        turret(ctx, cx, cy, r * 0.26, trim, barrels=3, barrel_len=1.8)


def plane(ctx, w, h, colour, kind="fighter", offset=(0, 0)):
    """An aircraft seen from above, nose up."""
    ox, oy = offset
    cx = ox + w / 2
    y0, y1 = oy + h * 0.06, oy + h * 0.94
    L = y1 - y0
    if kind == "helicopter":
        ctx.save()
        ctx.translate(cx, y0 + L * 0.42)
        ctx.scale(w * 0.16, L * 0.28)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        fill_stroke(ctx, colour, OUTLINE, 1.5)
        ctx.rectangle(cx - w * 0.03, y0 + L * 0.6, w * 0.06, L * 0.36)
        fill_stroke(ctx, colour, OUTLINE, 1.2)
        ctx.set_line_width(max(1.5, w * 0.04))
        source(ctx, rgb("#202020", 0.8))
        for a in (math.pi / 4, -math.pi / 4):
            ctx.move_to(cx - math.cos(a) * w * 0.46, y0 + L * 0.42 - math.sin(a) * w * 0.46)
            ctx.line_to(cx + math.cos(a) * w * 0.46, y0 + L * 0.42 + math.sin(a) * w * 0.46)
        ctx.stroke()
        ctx.arc(cx, y0 + L * 0.42, w * 0.46, 0, 2 * math.pi)
        source(ctx, rgb("#FFFFFF", 0.15))
        ctx.fill()
        return
    span = {"fighter": 0.84, "bomber": 0.98, "recon": 0.96, "transport": 0.98}.get(kind, 0.84)
    sweep = {"fighter": 0.3, "bomber": 0.12, "recon": 0.05, "transport": 0.08}.get(kind, 0.3)
    wing_y = y0 + L * (0.42 if kind == "fighter" else 0.36)
    chord = L * (0.22 if kind != "recon" else 0.14)
    ctx.move_to(cx, wing_y)
    ctx.line_to(cx + w * span / 2, wing_y + L * sweep)
    ctx.line_to(cx + w * span / 2, wing_y + L * sweep + chord * 0.45)
    ctx.line_to(cx, wing_y + chord)
    ctx.line_to(cx - w * span / 2, wing_y + L * sweep + chord * 0.45)
    ctx.line_to(cx - w * span / 2, wing_y + L * sweep)
    ctx.close_path()
    fill_stroke(ctx, shade(colour, 0.9), OUTLINE, 1.4)
    # Tail plane.
    ctx.move_to(cx, y1 - L * 0.16)
    ctx.line_to(cx + w * 0.22, y1 - L * 0.02)
    ctx.line_to(cx - w * 0.22, y1 - L * 0.02)
    ctx.close_path()
    fill_stroke(ctx, shade(colour, 0.85), OUTLINE, 1.2)
    fat = {"bomber": 0.16, "transport": 0.2}.get(kind, 0.11)
    ctx.save()
    ctx.translate(cx, (y0 + y1) / 2)
    ctx.scale(w * fat, L * 0.5)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(across(ctx, cx - w * fat, cx + w * fat, colour))
    ctx.fill_preserve()
    source(ctx, OUTLINE)
    ctx.set_line_width(1.4)
    ctx.stroke()
    ctx.save()
    ctx.translate(cx, y0 + L * 0.22)
    ctx.scale(w * fat * 0.55, L * 0.09)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    source(ctx, GLASS)
    ctx.fill()
    if kind in ("bomber", "transport"):
        for side in (-1, 1):
            for k in (0.22, 0.36):
                ctx.arc(cx + side * w * k, wing_y + L * sweep * k * 2 + chord * 0.1, w * 0.04, 0, 2 * math.pi)
                fill_stroke(ctx, STEEL, OUTLINE, 1)


# --- bullets and effects ------------------------------------------------------------------------

def shell(ctx, w, h, core, glow):
    """A tracer shell flying up: a glowing streak with a bright head."""
    cx = w / 2
    g = cairo.LinearGradient(0, h, 0, 0)
    g.add_color_stop_rgba(0, *glow[:3], 0)
    g.add_color_stop_rgba(0.6, *glow[:3], 0.7)
    g.add_color_stop_rgba(1, *glow[:3], 0.9)
    ctx.save()
    ctx.translate(cx, h / 2)
    ctx.scale(w * 0.48, h * 0.48)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(g)
    ctx.fill()
    ctx.save()
    ctx.translate(cx, h * 0.3)
    ctx.scale(w * 0.24, h * 0.24)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(radial(cx, h * 0.25, w * 0.3, rgb("#FFFFFF"), core))
    ctx.fill()


def trail(ctx, w, h):
    """The streak a tap bullet leaves: bright at its head (the top), gone at its tail."""
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, 0.85, 0.97, 1, 0.9)
    g.add_color_stop_rgba(0.3, *rgb("#7FE3FF")[:3], 0.6)
    g.add_color_stop_rgba(1, *rgb("#2AA8FF")[:3], 0)
    rounded_rect(ctx, w * 0.2, 0, w * 0.6, h, w * 0.3)
    ctx.set_source(g)
    ctx.fill()


def orb(ctx, w, h, core, glow):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(0.35, *core)
    g.add_color_stop_rgba(0.7, *glow[:3], 0.55)
    g.add_color_stop_rgba(1, *glow[:3], 0)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()


def burst(ctx, w, h, colours, rays, seed, ray_len=0.5, ring=False):
    """A star of soft rays around a hot core; the particle picture of flashes, sparks and blasts."""
    rng = random.Random(seed)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    for i in range(rays):
        a = 2 * math.pi * i / rays + rng.uniform(-0.2, 0.2)
        length = r * rng.uniform(ray_len, 1.0)
        width = rng.uniform(0.08, 0.16)
        ctx.move_to(cx + math.cos(a + width) * r * 0.15, cy + math.sin(a + width) * r * 0.15)
        ctx.line_to(cx + math.cos(a) * length, cy + math.sin(a) * length)
        ctx.line_to(cx + math.cos(a - width) * r * 0.15, cy + math.sin(a - width) * r * 0.15)
        ctx.close_path()
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    g.add_color_stop_rgba(0, *colours[0])
    g.add_color_stop_rgba(0.5, *colours[1])
    g.add_color_stop_rgba(1, *colours[1][:3], 0)
    ctx.set_source(g)
    ctx.fill()
    ctx.arc(cx, cy, r * 0.42, 0, 2 * math.pi)
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r * 0.42)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(0.5, *colours[0])
    g.add_color_stop_rgba(1, *colours[0][:3], 0)
    ctx.set_source(g)
    ctx.fill()
    if ring:
        ctx.arc(cx, cy, r * 0.8, 0, 2 * math.pi)
        source(ctx, colours[1][:3] + (0.45,))
        ctx.set_line_width(r * 0.08)
        ctx.stroke()


def explosion(ctx, w, h):
    rng = random.Random(11)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    # Smoke puffs, then fire, then the white core.
    for colour, count, spread, size in ((rgb("#3A3A3A", 0.7), 9, 0.55, 0.32), (rgb("#F05A28", 0.9), 8, 0.38, 0.3),
                                        (rgb("#FFC23A", 0.95), 6, 0.22, 0.26)):
        for _ in range(count):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(0, spread) * r
            pr = rng.uniform(0.7, 1.0) * size * r
            x, y = cx + math.cos(a) * d, cy + math.sin(a) * d
            ctx.arc(x, y, pr, 0, 2 * math.pi)
            ctx.set_source(radial(x, y, pr, shade(colour, 1.2), colour[:3] + (colour[3] * 0.5,)))
            ctx.fill()
    ctx.arc(cx, cy, r * 0.2, 0, 2 * math.pi)
    ctx.set_source(radial(cx, cy, r * 0.2, rgb("#FFFFFF"), rgb("#FFF1A8", 0.2)))
    ctx.fill()


def splash(ctx, w, h):
    """Water thrown up where a shell falls: a foam ring with droplets."""
    rng = random.Random(5)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    ctx.arc(cx, cy, r * 0.78, 0, 2 * math.pi)
    source(ctx, FOAM[:3] + (0.35,))
    ctx.set_line_width(r * 0.16)
    ctx.stroke()
    ctx.arc(cx, cy, r * 0.45, 0, 2 * math.pi)
    ctx.set_source(radial(cx, cy, r * 0.45, rgb("#FFFFFF", 0.95), FOAM[:3] + (0.3,)))
    ctx.fill()
    for _ in range(14):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0.55, 0.95) * r
        ctx.arc(cx + math.cos(a) * d, cy + math.sin(a) * d, rng.uniform(0.03, 0.07) * r, 0, 2 * math.pi)
        source(ctx, rgb("#FFFFFF", 0.85))
        ctx.fill()


# --- the sea, islands and the board ------------------------------------------------------------

def sea(ctx, w, h):
    """Open water: a deep gradient with rows of wave crests; its top and bottom rows match."""
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *SEA_MID)
    g.add_color_stop_rgba(0.5, *SEA_DEEP)
    g.add_color_stop_rgba(1, *SEA_MID)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(g)
    ctx.fill()
    rng = random.Random(3)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    rows = 22
    for row in range(rows):
        y = (row + 0.5) * h / rows
        x = rng.uniform(-w * 0.1, w * 0.1)
        while x < w:
            length = rng.uniform(w * 0.05, w * 0.12)
            lift = rng.uniform(h * 0.004, h * 0.009)
            ctx.move_to(x, y)
            ctx.curve_to(x + length * 0.3, y - lift, x + length * 0.7, y - lift, x + length, y)
            light = rng.random() < 0.35
            source(ctx, (FOAM[:3] + (0.45,)) if light else (SEA_LIGHT[:3] + (0.7,)))
            ctx.set_line_width(rng.uniform(1.6, 3.2))
            ctx.stroke()
            x += length + rng.uniform(w * 0.06, w * 0.2)


def island(ctx, w, h, seed, palms=3, rocks=0):
    rng = random.Random(seed)
    cx, cy = w / 2, h / 2
    rx, ry = w * 0.46, h * 0.44

    def blob(scale, jitter, rng_local):
        pts = []
        for i in range(18):
            a = 2 * math.pi * i / 18
            k = scale * (1 + rng_local.uniform(-jitter, jitter))
            pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
        ctx.new_path()
        ctx.move_to(*pts[0])
        for i in range(len(pts)):
            p0, p1 = pts[i], pts[(i + 1) % len(pts)]
            mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
            ctx.curve_to(p0[0], p0[1], p0[0], p0[1], mx, my)
        ctx.close_path()

    shape_seed = rng.randrange(1 << 30)
    # Shallow water, surf, sand, grass.
    blob(1.06, 0.05, random.Random(shape_seed))
    source(ctx, rgb("#6FC3D9", 0.55))
    ctx.fill()
    blob(0.97, 0.05, random.Random(shape_seed))
    source(ctx, FOAM[:3] + (0.8,))
    ctx.fill()
    blob(0.9, 0.05, random.Random(shape_seed))
    source(ctx, SAND_RIM)
    ctx.fill()
    blob(0.84, 0.05, random.Random(shape_seed))
    source(ctx, SAND)
    ctx.fill()
    blob(0.5, 0.12, random.Random(shape_seed + 1))
    ctx.set_source(radial(cx, cy, rx * 0.5, GRASS, GRASS_DARK))
    ctx.fill()
    for _ in range(rocks):
        x, y = cx + rng.uniform(-0.5, 0.5) * rx, cy + rng.uniform(-0.4, 0.4) * ry
        ctx.arc(x, y, rng.uniform(0.08, 0.14) * rx, 0, 2 * math.pi)
        ctx.set_source(radial(x - 2, y - 2, 0.15 * rx, shade(ROCK, 1.3), shade(ROCK, 0.7)))
        ctx.fill()
    for _ in range(palms):
        x, y = cx + rng.uniform(-0.3, 0.3) * rx, cy + rng.uniform(-0.25, 0.25) * ry
        for k in range(6):
            a = 2 * math.pi * k / 6 + rng.uniform(-0.2, 0.2)
            ctx.move_to(x, y)
            ctx.curve_to(x + math.cos(a) * rx * 0.1, y + math.sin(a) * rx * 0.1 - 3,
                         x + math.cos(a) * rx * 0.18, y + math.sin(a) * rx * 0.18,
                         x + math.cos(a) * rx * 0.22, y + math.sin(a) * rx * 0.22)
        source(ctx, rgb("#2E7D32"))
        ctx.set_line_width(max(2, rx * 0.05))
        ctx.stroke()
        ctx.arc(x, y, rx * 0.03, 0, 2 * math.pi)
        source(ctx, rgb("#6D4C2F"))
        ctx.fill()


def berth(ctx, w, h):
    """A merge-board slot: a berth between two wooden piers, with mooring posts."""
    pier = w * 0.09
    water = rgb("#0E3F62", 0.45)
    rounded_rect(ctx, pier, h * 0.04, w - 2 * pier, h * 0.92, w * 0.04)
    source(ctx, water)
    ctx.fill()
    for x in (0, w - pier):
        rounded_rect(ctx, x + 1, h * 0.02, pier - 2, h * 0.96, pier * 0.3)
        fill_stroke(ctx, DECK_WOOD, shade(DECK_WOOD, 0.5), 1.5)
        for k in range(1, 8):
            y = h * 0.02 + h * 0.96 * k / 8
            ctx.move_to(x + 2, y)
            ctx.line_to(x + pier - 2, y)
        source(ctx, shade(DECK_WOOD, 0.6))
        ctx.set_line_width(1)
        ctx.stroke()
        for y in (h * 0.15, h * 0.85):
            ctx.arc(x + pier / 2, y, pier * 0.3, 0, 2 * math.pi)
            fill_stroke(ctx, rgb("#3B3B3B"), OUTLINE, 1)
    # The berth's stern line at the bottom.
    ctx.rectangle(pier, h * 0.9, w - 2 * pier, h * 0.06)
    source(ctx, shade(DECK_WOOD, 0.8))
    ctx.fill()


# --- interface ---------------------------------------------------------------------------------

def panel(ctx, w, h, fill, edge, radius, border_width, gloss=True):
    rounded_rect(ctx, border_width / 2, border_width / 2, w - border_width, h - border_width, radius)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *shade(fill, 1.18))
    g.add_color_stop_rgba(1, *shade(fill, 0.85))
    ctx.set_source(g)
    ctx.fill_preserve()
    source(ctx, edge)
    ctx.set_line_width(border_width)
    ctx.stroke()
    if gloss:
        rounded_rect(ctx, border_width * 1.5, border_width * 1.5, w - border_width * 3, h * 0.4, radius * 0.8)
        source(ctx, rgb("#FFFFFF", 0.08))
        ctx.fill()


def popup(ctx, w, h):
    panel(ctx, w, h, PANEL_NAVY, rgb("#8FB3D9"), w * 0.12, w * 0.04)
    # A title band across the top.
    ctx.save()
    rounded_rect(ctx, w * 0.04, w * 0.04, w - w * 0.08, h - w * 0.08, w * 0.1)
    ctx.clip()
    ctx.rectangle(0, 0, w, h * 0.3)
    source(ctx, rgb("#2C4A6E"))
    ctx.fill()
    ctx.restore()


def button(ctx, w, h, colour, pressed=False):
    drop = h * 0.1
    if not pressed:
        rounded_rect(ctx, 2, drop, w - 4, h - drop - 2, h * 0.22)
        source(ctx, shade(colour, 0.55))
        ctx.fill()
        rounded_rect(ctx, 2, 2, w - 4, h - drop - 4, h * 0.22)
    else:
        rounded_rect(ctx, 2, drop, w - 4, h - drop - 2, h * 0.22)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *shade(colour, 1.25 if not pressed else 1.0))
    g.add_color_stop_rgba(1, *shade(colour, 0.9 if not pressed else 0.75))
    ctx.set_source(g)
    ctx.fill_preserve()
    source(ctx, shade(colour, 0.45))
    ctx.set_line_width(3)
    ctx.stroke()


def coin(ctx, w, h):
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.44
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(radial(cx - r * 0.3, cy - r * 0.3, r * 1.4, rgb("#FFF1A0"), rgb("#D19A12")))
    ctx.fill_preserve()
    source(ctx, rgb("#8A5A00"))
    ctx.set_line_width(r * 0.1)
    ctx.stroke()
    ctx.arc(cx, cy, r * 0.68, 0, 2 * math.pi)
    source(ctx, rgb("#B07A08", 0.8))
    ctx.set_line_width(r * 0.08)
    ctx.stroke()
    # An anchor stamped on the coin.
    ctx.set_line_width(r * 0.12)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(cx, cy - r * 0.4)
    ctx.line_to(cx, cy + r * 0.38)
    ctx.move_to(cx - r * 0.22, cy - r * 0.22)
    ctx.line_to(cx + r * 0.22, cy - r * 0.22)
    ctx.stroke()
    ctx.arc(cx, cy + r * 0.05, r * 0.34, math.pi * 0.15, math.pi * 0.85)
    ctx.stroke()


def gem(ctx, w, h):
    cx, cy = w / 2, h / 2
    s = min(w, h) * 0.45
    top = [(cx - s * 0.55, cy - s * 0.45), (cx + s * 0.55, cy - s * 0.45), (cx + s, cy - s * 0.05),
           (cx, cy + s * 0.9), (cx - s, cy - s * 0.05)]
    ctx.move_to(*top[0])
    for p in top[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    ctx.set_source(radial(cx - s * 0.3, cy - s * 0.4, s * 1.6, rgb("#C9FFF7"), rgb("#159E8F")))
    ctx.fill_preserve()
    source(ctx, rgb("#0B5A52"))
    ctx.set_line_width(s * 0.07)
    ctx.stroke()
    ctx.move_to(cx - s, cy - s * 0.05)
    ctx.line_to(cx + s, cy - s * 0.05)
    ctx.move_to(cx - s * 0.3, cy - s * 0.05)
    ctx.line_to(cx, cy + s * 0.9)
    ctx.line_to(cx + s * 0.3, cy - s * 0.05)
    source(ctx, rgb("#FFFFFF", 0.5))
    ctx.set_line_width(s * 0.04)
    ctx.stroke()


def sphere(ctx, w, h):
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.42
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(radial(cx - r * 0.35, cy - r * 0.35, r * 1.5, rgb("#F3D9FF"), rgb("#6A2BB5")))
    ctx.fill_preserve()
    source(ctx, rgb("#3B1570"))
    ctx.set_line_width(r * 0.08)
    ctx.stroke()
    ctx.arc(cx - r * 0.35, cy - r * 0.35, r * 0.18, 0, 2 * math.pi)
    source(ctx, rgb("#FFFFFF", 0.85))
    ctx.fill()


def seashell(ctx, w, h):
    cx, by = w / 2, h * 0.82
    r = min(w, h) * 0.42
    ctx.move_to(cx, by)
    ctx.arc(cx, by, r * 1.15, -math.pi * 0.95, -math.pi * 0.05)
    ctx.close_path()
    ctx.set_source(radial(cx, by - r * 0.6, r * 1.3, rgb("#FFE3D3"), rgb("#E8896A")))
    ctx.fill_preserve()
    source(ctx, rgb("#9A4A33"))
    ctx.set_line_width(r * 0.08)
    ctx.stroke()
    for k in range(-3, 4):
        a = -math.pi / 2 + k * 0.36
        ctx.move_to(cx, by)
        ctx.line_to(cx + math.cos(a) * r * 1.1, by + math.sin(a) * r * 1.1)
    source(ctx, rgb("#9A4A33", 0.6))
    ctx.set_line_width(r * 0.05)
    ctx.stroke()
    rounded_rect(ctx, cx - r * 0.3, by - r * 0.05, r * 0.6, r * 0.2, r * 0.08)
    fill_stroke(ctx, rgb("#F0A58A"), rgb("#9A4A33"), r * 0.05)


def key(ctx, w, h):
    s = min(w, h)
    cx, cy = w * 0.34, h * 0.36
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.arc(cx, cy, s * 0.2, 0, 2 * math.pi)
    ctx.arc_negative(cx, cy, s * 0.09, 2 * math.pi, 0)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.set_source(radial(cx - 4, cy - 4, s * 0.3, rgb("#FFF1A0"), rgb("#C08A10")))
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.move_to(cx + s * 0.14, cy + s * 0.14)
    ctx.line_to(w * 0.84, h * 0.84)
    ctx.move_to(w * 0.66, h * 0.66)
    ctx.line_to(w * 0.76, h * 0.56)
    ctx.move_to(w * 0.76, h * 0.76)
    ctx.line_to(w * 0.86, h * 0.66)
    source(ctx, rgb("#C08A10"))
    ctx.set_line_width(s * 0.1)
    ctx.stroke()


def crate(ctx, w, h, emblem):
    """A wooden supply crate under a small parachute, its reward stamped on the front."""
    s = min(w, h)
    # The canopy and its lines.
    cx, top = w / 2, h * 0.04
    ctx.move_to(cx - s * 0.42, h * 0.3)
    ctx.curve_to(cx - s * 0.42, top, cx + s * 0.42, top, cx + s * 0.42, h * 0.3)
    ctx.curve_to(cx + s * 0.28, h * 0.24, cx - s * 0.28, h * 0.24, cx - s * 0.42, h * 0.3)
    ctx.close_path()
    ctx.set_source(radial(cx, top + s * 0.1, s * 0.5, rgb("#FFF3E0"), rgb("#E8623A")))
    ctx.fill_preserve()
    source(ctx, OUTLINE)
    ctx.set_line_width(s * 0.025)
    ctx.stroke()
    box_x, box_y, box_w, box_h = w * 0.2, h * 0.42, w * 0.6, h * 0.54
    source(ctx, rgb("#2B2B2B", 0.8))
    ctx.set_line_width(s * 0.015)
    for fx in (-0.4, 0.4):
        ctx.move_to(cx + s * fx, h * 0.3)
        ctx.line_to(box_x + (box_w if fx > 0 else 0), box_y)
    ctx.stroke()
    # The box: a framed front of planks.
    rounded_rect(ctx, box_x, box_y, box_w, box_h, s * 0.04)
    g = cairo.LinearGradient(box_x, box_y, box_x + box_w, box_y + box_h)
    g.add_color_stop_rgba(0, *shade(DECK_WOOD, 1.2))
    g.add_color_stop_rgba(1, *shade(DECK_WOOD, 0.75))
    ctx.set_source(g)
    ctx.fill_preserve()
    source(ctx, rgb("#5A3A1A"))
    ctx.set_line_width(s * 0.04)
    ctx.stroke()
    source(ctx, rgb("#7A5230", 0.7))
    ctx.set_line_width(s * 0.012)
    for i in range(1, 4):
        y = box_y + box_h * i / 4
        ctx.move_to(box_x + s * 0.03, y)
        ctx.line_to(box_x + box_w - s * 0.03, y)
    ctx.stroke()
    # The reward on a round plate in the middle.
    ex, ey, er = w / 2, box_y + box_h / 2, box_w * 0.3
    ctx.arc(ex, ey, er, 0, 2 * math.pi)
    source(ctx, rgb("#1E2A3A", 0.85))
    ctx.fill()
    ctx.save()
    ctx.translate(ex - er, ey - er)
    emblem(ctx, er * 2, er * 2)
    ctx.restore()


def frame(ctx, w, h, colour):
    """A square item frame in a grade's colour, its corners kept when it stretches."""
    bw = w * 0.08
    rounded_rect(ctx, bw / 2, bw / 2, w - bw, h - bw, w * 0.16)
    ctx.set_source(radial(w / 2, h * 0.35, w * 0.75, shade(colour, 1.0)[:3] + (0.55,), shade(colour, 0.4)[:3] + (0.9,)))
    ctx.fill_preserve()
    source(ctx, shade(colour, 1.15))
    ctx.set_line_width(bw)
    ctx.stroke()
    rounded_rect(ctx, bw * 1.5, bw * 1.5, w - bw * 3, h - bw * 3, w * 0.1)
    source(ctx, rgb("#FFFFFF", 0.35))
    ctx.set_line_width(max(1, bw * 0.25))
    ctx.stroke()


def hand(ctx, w, h):
    """The hint hand: a pointing hand, finger tip at the top centre."""
    s = min(w, h)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    # Index finger, then the fist.
    rounded_rect(ctx, w * 0.42, h * 0.04, s * 0.16, h * 0.5, s * 0.08)
    rounded_rect(ctx, w * 0.28, h * 0.4, s * 0.5, h * 0.46, s * 0.14)
    rounded_rect(ctx, w * 0.16, h * 0.46, s * 0.2, h * 0.22, s * 0.09)
    path = ctx.copy_path()
    source(ctx, rgb("#FFFFFF"))
    ctx.fill()
    ctx.append_path(path)
    source(ctx, rgb("#2B2B2B"))
    ctx.set_line_width(s * 0.04)
    ctx.stroke()
    ctx.rectangle(w * 0.3, h * 0.86, s * 0.46, h * 0.1)
    fill_stroke(ctx, rgb("#3D8BFF"), rgb("#2B2B2B"), s * 0.03)


def bar(ctx, w, h, colour, frame_only=False):
    r = h / 2
    if frame_only:
        rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, r)
        source(ctx, rgb("#0C121A", 0.85))
        ctx.fill_preserve()
        source(ctx, rgb("#C9D6E3"))
        ctx.set_line_width(3)
        ctx.stroke()
        return
    rounded_rect(ctx, 0, 0, w, h, r)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *shade(colour, 1.35))
    g.add_color_stop_rgba(0.5, *colour)
    g.add_color_stop_rgba(1, *shade(colour, 0.7))
    ctx.set_source(g)
    ctx.fill()


def regular_polygon(ctx, cx, cy, r, sides, turn=-math.pi / 2):
    for i in range(sides):
        a = turn + 2 * math.pi * i / sides
        (ctx.move_to if i == 0 else ctx.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


def grade_fill(ctx, w, h, colour):
    ctx.set_source(radial(w / 2, h * 0.35, max(w, h) * 0.75, colour[:3] + (0.55,), shade(colour, 0.4)[:3] + (0.9,)))


def outlined_frame(ctx, w, h, colour, outline, bw):
    """A frame in a grade's colour: `outline(inset)` traces it `inset` inside the picture's edge."""
    outline(bw / 2)
    grade_fill(ctx, w, h, colour)
    ctx.fill_preserve()
    source(ctx, shade(colour, 1.15))
    ctx.set_line_width(bw)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    outline(bw * 1.8)
    source(ctx, rgb("#FFFFFF", 0.35))
    ctx.set_line_width(max(1, bw * 0.3))
    ctx.stroke()


def frame_poly(ctx, w, h, colour):
    """A hexagonal item frame."""
    s = min(w, h)
    outlined_frame(ctx, w, h, colour, lambda inset: regular_polygon(ctx, w / 2, h / 2, s / 2 - inset, 6, 0), s * 0.07)


def frame_circle(ctx, w, h, colour):
    """A round item frame."""
    s = min(w, h)
    outlined_frame(ctx, w, h, colour, lambda inset: ctx.arc(w / 2, h / 2, s / 2 - inset, 0, 2 * math.pi), s * 0.08)


def frame_rect(ctx, w, h, colour):
    """A tall card frame in a grade's colour, a band across its foot."""
    bw = w * 0.07
    rounded_rect(ctx, bw / 2, bw / 2, w - bw, h - bw, w * 0.1)
    grade_fill(ctx, w, h, colour)
    ctx.fill_preserve()
    source(ctx, shade(colour, 1.15))
    ctx.set_line_width(bw)
    ctx.stroke()
    ctx.rectangle(bw, h * 0.78, w - bw * 2, h * 0.16)
    source(ctx, shade(colour, 0.55)[:3] + (0.85,))
    ctx.fill()


def star(ctx, cx, cy, r, fill):
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        rr = r if i % 2 == 0 else r * 0.45
        (ctx.move_to if i == 0 else ctx.line_to)(cx + rr * math.cos(a), cy + rr * math.sin(a))
    ctx.close_path()
    fill_stroke(ctx, fill, OUTLINE, max(1, r * 0.12))


def grade_badge(ctx, w, h, colour, index):
    """A grade's tag: a gem in its colour with one pip per grade above the first."""
    s = min(w, h)
    regular_polygon(ctx, w / 2, h * 0.42, s * 0.36, 4)
    ctx.set_source(radial(w / 2, h * 0.3, s * 0.5, shade(colour, 1.5), shade(colour, 0.7)))
    ctx.fill_preserve()
    source(ctx, OUTLINE)
    ctx.set_line_width(s * 0.05)
    ctx.stroke()
    for i in range(index):
        x = w / 2 + (i - (index - 1) / 2) * s * 0.13
        ctx.arc(x, h * 0.9, s * 0.05, 0, 2 * math.pi)
        fill_stroke(ctx, shade(colour, 1.3), OUTLINE, s * 0.02)


RANKS = [("a", "#C98A4B", 1), ("s", "#C9D6E3", 2), ("ss", "#FFD23F", 3)]


def rank(ctx, w, h, colour, stars):
    """A rank's medal: a shield in the rank's metal with one to three stars."""
    s = min(w, h)
    ctx.move_to(w * 0.14, h * 0.12)
    ctx.line_to(w * 0.86, h * 0.12)
    ctx.line_to(w * 0.86, h * 0.5)
    ctx.curve_to(w * 0.86, h * 0.78, w * 0.5, h * 0.92, w * 0.5, h * 0.92)
    ctx.curve_to(w * 0.5, h * 0.92, w * 0.14, h * 0.78, w * 0.14, h * 0.5)
    ctx.close_path()
    ctx.set_source(radial(w / 2, h * 0.3, s * 0.6, shade(colour, 1.4), shade(colour, 0.6)))
    ctx.fill_preserve()
    source(ctx, OUTLINE)
    ctx.set_line_width(s * 0.05)
    ctx.stroke()
    for i in range(stars):
        x = w / 2 + (i - (stars - 1) / 2) * s * 0.24
        star(ctx, x, h * 0.46 - (0 if stars < 3 or i == 1 else -s * 0.06), s * 0.13, rgb("#FFFFFF"))


def rank_frame(ctx, w, h, colour, stars):
    """The frame round a ranked card, thicker as the rank climbs."""
    bw = w * (0.05 + 0.02 * stars)
    rounded_rect(ctx, bw / 2, bw / 2, w - bw, h - bw, w * 0.12)
    source(ctx, shade(colour, 0.35)[:3] + (0.5,))
    ctx.fill_preserve()
    source(ctx, colour)
    ctx.set_line_width(bw)
    ctx.stroke()
    for x, y in ((bw, bw), (w - bw, bw), (bw, h - bw), (w - bw, h - bw)):
        ctx.arc(x, y, bw * 0.9, 0, 2 * math.pi)
        fill_stroke(ctx, shade(colour, 1.3), OUTLINE, max(1, bw * 0.2))


def gear_type(ctx, w, h, weapon):
    """The gear kinds' icons: a gun barrel for weapons, a shield for armour."""
    s = min(w, h)
    ctx.arc(w / 2, h / 2, s * 0.46, 0, 2 * math.pi)
    fill_stroke(ctx, PANEL_NAVY, rgb("#C9D6E3"), s * 0.04)
    if weapon:
        ctx.save()
        ctx.translate(w / 2, h / 2)
        ctx.rotate(-math.pi / 4)
        rounded_rect(ctx, -s * 0.07, -s * 0.36, s * 0.14, s * 0.5, s * 0.04)
        fill_stroke(ctx, STEEL_LIGHT, OUTLINE, s * 0.03)
        ctx.arc(0, s * 0.16, s * 0.16, 0, 2 * math.pi)
        fill_stroke(ctx, STEEL, OUTLINE, s * 0.03)
        ctx.restore()
    else:
        ctx.move_to(w * 0.28, h * 0.24)
        ctx.line_to(w * 0.72, h * 0.24)
        ctx.line_to(w * 0.72, h * 0.5)
        ctx.curve_to(w * 0.72, h * 0.68, w * 0.5, h * 0.8, w * 0.5, h * 0.8)
        ctx.curve_to(w * 0.5, h * 0.8, w * 0.28, h * 0.68, w * 0.28, h * 0.5)
        ctx.close_path()
        fill_stroke(ctx, STEEL_LIGHT, OUTLINE, s * 0.03)


def level_marks(ctx, w, h, count, colour, length):
    """A merge ship's level inside its colour band: one to five chevrons on the stern deck."""
    cx = w / 2
    bottom = h - h * (1 - length) / 2 - h * 0.02
    L = h * length
    size = w * 0.14
    for i in range(count):
        y = bottom - L * 0.1 - i * size * 0.62
        ctx.move_to(cx - size, y)
        ctx.line_to(cx, y - size * 0.55)
        ctx.line_to(cx + size, y)
        ctx.set_line_width(size * 0.34)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        source(ctx, OUTLINE)
        ctx.stroke_preserve()
        ctx.set_line_width(size * 0.2)
        source(ctx, shade(colour, 1.25))
        ctx.stroke()


def hud_badge(ctx, w, h, fill):
    """The round backing of a HUD icon."""
    s = min(w, h)
    ctx.arc(w / 2, h / 2, s * 0.46, 0, 2 * math.pi)
    ctx.set_source(radial(w / 2, h * 0.35, s * 0.6, shade(fill, 1.35), shade(fill, 0.75)))
    ctx.fill_preserve()
    source(ctx, OUTLINE)
    ctx.set_line_width(s * 0.05)
    ctx.stroke()


def hud_icon(ctx, w, h, kind):
    """The battle HUD's icons, a white sign on a coloured disc."""
    s = min(w, h)
    white = rgb("#FFFFFF")
    fills = {"ads": "#E0524A", "boss": "#8E1F2F", "pack": "#A66BE0", "power": "#F0A030", "quest": "#3D8BFF",
             "restart": "#4CAF50", "ship": "#2D6FB8", "spin": "#FFB300"}
    hud_badge(ctx, w, h, rgb(fills[kind]))
    cx, cy = w / 2, h / 2
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    if kind == "ads":  # a film frame with a play sign
        rounded_rect(ctx, cx - s * 0.26, cy - s * 0.19, s * 0.52, s * 0.38, s * 0.06)
        fill_stroke(ctx, white, OUTLINE, s * 0.03)
        ctx.move_to(cx - s * 0.07, cy - s * 0.11)
        ctx.line_to(cx + s * 0.11, cy)
        ctx.line_to(cx - s * 0.07, cy + s * 0.11)
        ctx.close_path()
        source(ctx, rgb(fills[kind]))
        ctx.fill()
    elif kind == "boss":  # a skull
        ctx.arc(cx, cy - s * 0.04, s * 0.22, 0, 2 * math.pi)
        ctx.rectangle(cx - s * 0.12, cy + s * 0.08, s * 0.24, s * 0.16)
        fill_stroke(ctx, white, OUTLINE, s * 0.03)
        for dx in (-0.09, 0.09):
            ctx.arc(cx + s * dx, cy - s * 0.04, s * 0.055, 0, 2 * math.pi)
            source(ctx, OUTLINE)
            ctx.fill()
    elif kind == "pack":  # a gift box
        ctx.rectangle(cx - s * 0.22, cy - s * 0.06, s * 0.44, s * 0.3)
        ctx.rectangle(cx - s * 0.26, cy - s * 0.16, s * 0.52, s * 0.12)
        fill_stroke(ctx, white, OUTLINE, s * 0.03)
        ctx.rectangle(cx - s * 0.04, cy - s * 0.16, s * 0.08, s * 0.4)
        source(ctx, rgb(fills[kind]))
        ctx.fill()
    elif kind == "power":  # a lightning bolt
        for x, y in ((0.06, -0.3), (-0.14, 0.04), (0.0, 0.04), (-0.06, 0.3), (0.14, -0.06), (0.0, -0.06)):
            ctx.line_to(cx + s * x, cy + s * y)
        ctx.close_path()
        fill_stroke(ctx, white, OUTLINE, s * 0.03)
    elif kind == "quest":  # a list with a tick
        rounded_rect(ctx, cx - s * 0.2, cy - s * 0.26, s * 0.4, s * 0.52, s * 0.05)
        fill_stroke(ctx, white, OUTLINE, s * 0.03)
        ctx.move_to(cx - s * 0.11, cy)
        ctx.line_to(cx - s * 0.03, cy + s * 0.09)
        ctx.line_to(cx + s * 0.12, cy - s * 0.1)
        source(ctx, rgb(fills[kind]))
        ctx.set_line_width(s * 0.07)
        ctx.stroke()
    elif kind == "restart":  # a circling arrow
        ctx.arc(cx, cy, s * 0.22, -math.pi * 0.3, math.pi * 1.5)
        source(ctx, white)
        ctx.set_line_width(s * 0.08)
        ctx.stroke()
        ctx.move_to(cx + s * 0.06, cy - s * 0.34)
        ctx.line_to(cx + s * 0.24, cy - s * 0.22)
        ctx.line_to(cx + s * 0.04, cy - s * 0.12)
        ctx.close_path()
        ctx.fill()
    elif kind == "ship":  # a hull seen from the side
        ctx.move_to(cx - s * 0.3, cy + s * 0.02)
        ctx.line_to(cx + s * 0.3, cy + s * 0.02)
        ctx.line_to(cx + s * 0.2, cy + s * 0.18)
        ctx.line_to(cx - s * 0.22, cy + s * 0.18)
        ctx.close_path()
        ctx.rectangle(cx - s * 0.12, cy - s * 0.12, s * 0.2, s * 0.14)
        ctx.rectangle(cx - s * 0.02, cy - s * 0.24, s * 0.06, s * 0.12)
        fill_stroke(ctx, white, OUTLINE, s * 0.03)
    elif kind == "spin":  # a wheel of fortune
        ctx.arc(cx, cy, s * 0.28, 0, 2 * math.pi)
        fill_stroke(ctx, white, OUTLINE, s * 0.03)
        for i in range(0, 8, 2):
            a0 = math.pi * i / 4
            ctx.move_to(cx, cy)
            ctx.arc(cx, cy, s * 0.26, a0, a0 + math.pi / 4)
            ctx.close_path()
            source(ctx, rgb(fills[kind]))
            ctx.fill()


def wave_arrow(ctx, w, h):
    """The wave banner's arrow, pointing right."""
    ctx.move_to(w * 0.08, h * 0.32)
    ctx.line_to(w * 0.56, h * 0.32)
    ctx.line_to(w * 0.56, h * 0.1)
    ctx.line_to(w * 0.94, h * 0.5)
    ctx.line_to(w * 0.56, h * 0.9)
    ctx.line_to(w * 0.56, h * 0.68)
    ctx.line_to(w * 0.08, h * 0.68)
    ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    fill_stroke(ctx, ACCENT, OUTLINE, min(w, h) * 0.06)


# Pictures the tables name that have no drawing of their own yet: a flat shape in a colour by
# the member that names them, so every name the game looks up has an entry.
FLAT_PICTURE_MEMBERS = {
    "spr": ("circle", "#8FA3B8"), "icon": ("circle", "#FFD23F"), "giftIcon": ("rect", "#E05A4A"),
    "rankSpr": ("diamond", "#BA68C8"), "frameSpr": ("rect", "#4D6A8A"), "sprite": ("rect", "#B0BEC5"),
    "hookSpr": ("triangle", "#CFD8DC"), "nestSpr": ("rect", "#8D6E63"), "vacuumSpr": ("circle", "#78909C"),
    "goldResearchSpr": ("circle", "#FFB300"),
}


def table_pictures(known):
    """(name, shape, colour) of each picture a table names under FLAT_PICTURE_MEMBERS that
    `known` lacks, in file and table order."""
    config = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "config")
    found = {}

    def walk(value, member):
        if isinstance(value, dict):
            for k, v in value.items():
                walk(v, k)
        elif isinstance(value, list):
            for v in value:
                walk(v, member)
        elif isinstance(value, str) and value and member in FLAT_PICTURE_MEMBERS and value not in known:
            found.setdefault(value, FLAT_PICTURE_MEMBERS[member])

    for name in sorted(os.listdir(config)):
        if name.endswith(".json"):
            with open(os.path.join(config, name)) as f:
                walk(json.load(f), None)
    return [(name, shape, colour) for name, (shape, colour) in found.items()]


# --- the catalogue ------------------------------------------------------------------------------

def entry(size, shape, colour, draw, border=None, scale=SCALE):
    """`border`: the nine slices' left, bottom, right and top widths, in the entry's pixels."""
    return {"size": size, "shape": shape, "color": colour, "draw": draw, "border": border, "scale": scale}


def same(sprites, name):
    """Another name for a picture: the same file, its own entry."""
    return dict(sprites[name], same=name)


def flipped(draw):
    """Turns a picture drawn bow up into one pointing down (the enemy's side)."""
    def run(ctx, w, h):
        ctx.translate(w, h)
        ctx.rotate(math.pi)
        draw(ctx, w, h)
    return run


FLAGSHIPS = {
    # id: (hull, turrets, length, beam, funnels, trim, carrier)
    1: (FLEET_HULL, 2, 0.92, 0.6, 1, None, False),
    2: (rgb("#2F7D8C"), 3, 0.96, 0.62, 1, None, False),
    3: (rgb("#3B5BA8"), 4, 0.98, 0.66, 2, None, False),
    4: (rgb("#4A6470"), 0, 0.98, 0.7, 0, rgb("#E0B64A"), True),
    5: (rgb("#27487F"), 5, 0.98, 0.72, 2, rgb("#E0B64A"), False),
    6: (rgb("#1F3566"), 5, 0.99, 0.76, 3, rgb("#FFD23F"), False),
}

MERGE_LEVELS = 30


def catalogue():
    sprites = {}
    # The flagship per player-ship id; "ship_main" is the first one, the templates' default.
    for sid, (hull, turrets, length, beam, funnels, trim, carrier) in FLAGSHIPS.items():
        draw = (lambda hull=hull, turrets=turrets, length=length, beam=beam, funnels=funnels, trim=trim,
                carrier=carrier: lambda ctx, w, h: warship(ctx, w, h, hull, rgb("#8E9AA6"), turrets, length, beam,
                                                          trim=trim, funnels=funnels, carrier=carrier))()
        sprites[f"ship_main_{sid}"] = entry([160, 256], "triangle", "#3A7BD5", draw)
    sprites["ship_main"] = same(sprites, "ship_main_1")
    # Merge ships: longer, more guns and a new colour band every five levels; inside a band the
    # chevrons on the stern count the level, so two neighbours differ at a glance.
    for level in range(1, MERGE_LEVELS + 1):
        band = MERGE_BANDS[min((level - 1) // 5, len(MERGE_BANDS) - 1)]
        step = (level - 1) % 5
        growth = (level - 1) / (MERGE_LEVELS - 1)
        length, beam = 0.6 + 0.38 * growth, 0.5 + 0.1 * growth
        turrets = 1 + (level - 1) // 6
        def draw(ctx, w, h, band=band, length=length, beam=beam, turrets=turrets, step=step, level=level):
            warship(ctx, w, h, shade(rgb("#4F86C6"), 0.75 + 0.1 * step), DECK_WOOD, turrets, length, beam, band=band,
                    funnels=1 if length < 0.8 else 2, trim=band if level > 15 else None)
            level_marks(ctx, w, h, step + 1, band, length)
        sprites[f"ship_merge_{level}"] = entry([96, 128], "triangle", "#5FB3F0", draw)
    sprites["ship_merge"] = same(sprites, "ship_merge_1")
    # The enemy's side points down.
    sprites["ship_enemy_rammer"] = entry([128, 160], "diamond", "#D64545", flipped(rammer))
    sprites["ship_enemy_gunship"] = entry([128, 160], "diamond", "#D64545", flipped(
        lambda ctx, w, h: warship(ctx, w, h, ENEMY_HULL, ENEMY_DECK, 2, 0.94, 0.7, turret_colour=rgb("#9A3A42"))))
    sprites["ship_enemy_turret"] = entry([160, 160], "circle", "#D64545", flipped(siege_turret))
    sprites["ship_enemy"] = same(sprites, "ship_enemy_gunship")
    for kind in range(1, 6):
        sprites[f"ship_boss_{kind}"] = entry([288, 336], "diamond", "#8E1F2F",
                                             flipped(lambda ctx, w, h, kind=kind: boss(ctx, w, h, kind)))
    sprites["ship_boss"] = same(sprites, "ship_boss_1")
    # Aircraft of each family, nose up.
    for kind, colour in (("fighter", "#8FA3B8"), ("bomber", "#6D7A5A"), ("helicopter", "#5E7F4A"),
                         ("recon", "#B8B08F"), ("transport", "#7A8C99")):
        sprites[f"aircraft_{kind}"] = entry([64, 64], "triangle", "#9BD56A",
                                            lambda ctx, w, h, kind=kind, colour=colour: plane(ctx, w, h, rgb(colour),
                                                                                              kind))
    sprites["aircraft"] = same(sprites, "aircraft_fighter")
    # Bullets fly up their own axis.
    sprites["bullet"] = entry([20, 40], "rect", "#FFF176",
                              lambda ctx, w, h: shell(ctx, w, h, rgb("#FFE066"), rgb("#FFB300")))
    sprites["bullet_main"] = entry([22, 44], "rect", "#FFF176",
                                   lambda ctx, w, h: shell(ctx, w, h, rgb("#FFF3B0"), rgb("#FF9F1C")))
    sprites["bullet_merge"] = entry([16, 32], "rect", "#FFF176",
                                    lambda ctx, w, h: shell(ctx, w, h, rgb("#D8F6FF"), rgb("#34C6F4")))
    sprites["bullet_enemy"] = entry([20, 40], "rect", "#FF7043",
                                    lambda ctx, w, h: shell(ctx, w, h, rgb("#FFD0C0"), rgb("#FF3B30")))
    sprites["bullet_skill"] = entry([30, 56], "rect", "#FFF176",
                                    lambda ctx, w, h: shell(ctx, w, h, rgb("#FFFFFF"), rgb("#FF6A00")))
    sprites["bullet_tap_trail"] = entry([12, 56], "rect", "#7FE3FF80", trail)
    sprites["bullet_tap"] = entry([28, 28], "circle", "#7FE3FF",
                                  lambda ctx, w, h: orb(ctx, w, h, rgb("#7FE3FF"), rgb("#2AA8FF")))
    # Particle pictures: one frame each, grown and faded by the window.
    sprites["fx_muzzle"] = entry([48, 48], "circle", "#FFD54F",
                                 lambda ctx, w, h: burst(ctx, w, h, (rgb("#FFF6C0"), rgb("#FF9F1C")), 7, 1, 0.6))
    sprites["fx_spark"] = entry([40, 40], "circle", "#FFF59D",
                                lambda ctx, w, h: burst(ctx, w, h, (rgb("#FFFFFF"), rgb("#FFD54F")), 10, 2, 0.4))
    sprites["fx_explosion"] = entry([96, 96], "circle", "#FF7043", explosion)
    sprites["fx_splash"] = entry([80, 80], "circle", "#E1F5FE", splash)
    sprites["fx_buff"] = entry([96, 96], "circle", "#B2FF59",
                               lambda ctx, w, h: burst(ctx, w, h, (rgb("#F4FFE0"), rgb("#7CD84A")), 12, 3, 0.7, True))
    # The sea: one screen of water (9 × 16 units), drawn under everything.
    sprites["sea"] = entry([900, 1600], "rect", "#2961A0", sea, scale=0.6)
    sprites["island"] = entry([256, 192], "circle", "#C2A46B", lambda ctx, w, h: island(ctx, w, h, 7, palms=3))
    sprites["island_rocks"] = entry([224, 160], "circle", "#C2A46B",
                                    lambda ctx, w, h: island(ctx, w, h, 21, palms=1, rocks=4))
    sprites["island_atoll"] = entry([288, 176], "circle", "#C2A46B",
                                    lambda ctx, w, h: island(ctx, w, h, 33, palms=5, rocks=1))
    sprites["merge_slot"] = entry([150, 120], "rect", "#FFFFFF24", berth)
    # The falling reward crates, one per kind they pay.
    sprites["crate_gem"] = entry([100, 120], "rect", "#B98B5A", lambda ctx, w, h: crate(ctx, w, h, gem))
    sprites["crate_gold"] = entry([100, 120], "rect", "#B98B5A", lambda ctx, w, h: crate(ctx, w, h, coin))
    # Hit-point bars stay flat colours: the window tests look for the fill's exact colour.
    sprites["hp_bar_back"] = {"size": [124, 18], "shape": "rect", "color": "#14181FE0"}
    sprites["hp_bar_player"] = {"size": [116, 10], "shape": "rect", "color": "#4CD964"}
    sprites["hp_bar_enemy"] = {"size": [116, 10], "shape": "rect", "color": "#F0433A"}
    # Interface: frames and buttons stretch by their nine slices.
    sprites["ui_panel"] = entry([64, 64], "rect", "#1E2A3A",
                                lambda ctx, w, h: panel(ctx, w, h, PANEL_NAVY, rgb("#4D6A8A"), w * 0.22, w * 0.05),
                                border=[20, 20, 20, 20], scale=2)
    sprites["ui_popup"] = entry([96, 96], "rect", "#1E2A3A", popup, border=[32, 32, 32, 32], scale=2)
    sprites["ui_button"] = entry([240, 96], "rect", "#F0A030", lambda ctx, w, h: button(ctx, w, h, ACCENT),
                                 border=[36, 36, 36, 36])
    sprites["ui_button_pressed"] = entry([240, 96], "rect", "#C07818",
                                         lambda ctx, w, h: button(ctx, w, h, ACCENT, True), border=[36, 36, 36, 36])
    sprites["ui_button_green"] = entry([240, 96], "rect", "#4CAF50",
                                       lambda ctx, w, h: button(ctx, w, h, rgb("#4CAF50")), border=[36, 36, 36, 36])
    sprites["ui_button_grey"] = entry([240, 96], "rect", "#8A8F98",
                                      lambda ctx, w, h: button(ctx, w, h, rgb("#8A8F98")), border=[36, 36, 36, 36])
    sprites["ui_icon_gold"] = entry([64, 64], "circle", "#FFD23F", coin, scale=2)
    sprites["ui_icon_gem"] = entry([64, 64], "diamond", "#4FD1C5", gem, scale=2)
    sprites["ui_icon_sphere"] = entry([64, 64], "circle", "#A66BE0", sphere, scale=2)
    sprites["ui_icon_shell"] = entry([64, 64], "circle", "#F0A58A", seashell, scale=2)
    sprites["ui_icon_key"] = entry([64, 64], "rect", "#E0B64A", key, scale=2)
    # Reward kinds without a drawn icon of their own: flat shapes in the kind's colour.
    sprites["reward_boss_key"] = {"size": [64, 64], "shape": "rect", "color": "#E05A4A"}
    sprites["reward_crystal_key"] = {"size": [64, 64], "shape": "rect", "color": "#7FE3FF"}
    sprites["reward_crystal"] = {"size": [64, 64], "shape": "diamond", "color": "#7FE3FF"}
    sprites["reward_tool"] = {"size": [64, 64], "shape": "rect", "color": "#B0BEC5"}
    sprites["reward_gear"] = {"size": [64, 64], "shape": "rect", "color": "#9E9E9E"}
    sprites["reward_gold_research"] = {"size": [64, 64], "shape": "circle", "color": "#FFB300"}
    sprites["reward_hook"] = {"size": [64, 64], "shape": "triangle", "color": "#CFD8DC"}
    sprites["reward_trait_point"] = {"size": [64, 64], "shape": "diamond", "color": "#BA68C8"}
    sprites["reward_net"] = {"size": [64, 64], "shape": "rect", "color": "#8D6E63"}
    sprites["reward_vacuum"] = {"size": [64, 64], "shape": "circle", "color": "#78909C"}
    sprites["reward_money"] = {"size": [64, 64], "shape": "circle", "color": "#81C784"}
    sprites["reward_shell"] = {"size": [64, 64], "shape": "circle", "color": "#F0A58A"}
    sprites["reward_sphere"] = {"size": [64, 64], "shape": "circle", "color": "#A66BE0"}
    sprites["reward_bullet"] = {"size": [64, 64], "shape": "triangle", "color": "#FFCA28"}
    for grade, colour in GRADES:
        sprites[f"frame_square_{grade}"] = entry([96, 96], "rect", colour,
                                                 lambda ctx, w, h, c=colour: frame(ctx, w, h, rgb(c)),
                                                 border=[24, 24, 24, 24], scale=2)
    # The summon reveal's frames per grade, and the grade tags.
    for index, (grade, colour) in enumerate(GRADES):
        c = rgb(colour)
        sprites[f"frame_poly_{grade}"] = entry([96, 96], "circle", colour,
                                               lambda ctx, w, h, c=c: frame_poly(ctx, w, h, c), scale=2)
        sprites[f"frame_rect_{grade}"] = entry([96, 128], "rect", colour,
                                               lambda ctx, w, h, c=c: frame_rect(ctx, w, h, c),
                                               border=[24, 32, 24, 24], scale=2)
        sprites[f"frame_circle_{grade}"] = entry([96, 96], "circle", colour,
                                                 lambda ctx, w, h, c=c: frame_circle(ctx, w, h, c), scale=2)
        sprites[f"grade_{grade}"] = entry([48, 48], "diamond", colour,
                                          lambda ctx, w, h, c=c, i=index: grade_badge(ctx, w, h, c, i), scale=2)
    for name, colour, stars in RANKS:
        sprites[f"rank_{name}"] = entry([64, 64], "diamond", colour,
                                        lambda ctx, w, h, c=rgb(colour), n=stars: rank(ctx, w, h, c, n), scale=2)
        sprites[f"rank_frame_{name}"] = entry([96, 96], "rect", colour,
                                              lambda ctx, w, h, c=rgb(colour), n=stars: rank_frame(ctx, w, h, c, n),
                                              border=[24, 24, 24, 24], scale=2)
    sprites["gear_type_weapon"] = entry([64, 64], "circle", "#A7B1BB",
                                        lambda ctx, w, h: gear_type(ctx, w, h, True), scale=2)
    sprites["gear_type_armor"] = entry([64, 64], "circle", "#A7B1BB",
                                       lambda ctx, w, h: gear_type(ctx, w, h, False), scale=2)
    sprites["ui_hand"] = entry([96, 96], "triangle", "#FFFFFF", hand, scale=2)
    for kind in ("ads", "boss", "pack", "power", "quest", "restart", "ship", "spin"):
        sprites[f"ui_icon_{kind}"] = entry([64, 64], "circle", "#FFFFFF",
                                           lambda ctx, w, h, k=kind: hud_icon(ctx, w, h, k), scale=2)
    sprites["ui_wave_arrow"] = entry([96, 64], "triangle", "#F0A030", wave_arrow, scale=2)
    sprites["ui_bar_frame"] = entry([256, 40], "rect", "#0C121A", lambda ctx, w, h: bar(ctx, w, h, None, True),
                                    border=[20, 20, 20, 20])
    sprites["ui_bar_fill"] = entry([256, 40], "rect", "#4CD964", lambda ctx, w, h: bar(ctx, w, h, rgb("#4CD964")),
                                   border=[20, 20, 20, 20])
    # The summon blocks' pictures, and every item picture the catalogues name: a flat shape per
    # kind in its item's grade colour.
    sprites["ui_summon_gear"] = {"size": [96, 96], "shape": "diamond", "color": "#F0A030"}
    sprites["ui_summon_aircraft"] = {"size": [96, 96], "shape": "triangle", "color": "#9BD56A"}
    sprites["ui_summon_ammunition"] = {"size": [96, 96], "shape": "circle", "color": "#A66BE0"}
    for name, size, shape in item_pictures():
        sprites[name] = {"size": size, "shape": shape[0], "color": shape[1]}
    for name, shape, colour in table_pictures(sprites):
        sprites[name] = {"size": [64, 64], "shape": shape, "color": colour}
    return sprites


def item_pictures():
    """(sprite name, size, (shape, grade colour)) of every gear and aircraft picture, in list order."""
    config = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "config")
    with open(os.path.join(config, "gear.json")) as f:
        gear = json.load(f)
    with open(os.path.join(config, "aircraft.json")) as f:
        aircraft = json.load(f)
    kinds = ((gear["listSpriteWeapon"], gear["weapons"], [160, 160], "triangle"),
             (gear["listSpriteArmor"], gear["armors"], [160, 160], "rect"),
             (aircraft["listAircraftSpr"], aircraft["aircrafts"], [48, 48], "triangle"))
    for names, items, size, shape in kinds:
        grades = {item["id"]: item["grade"] for item in items}
        for index, name in enumerate(names):
            colour = GRADES[min(grades.get(index, 0), len(GRADES) - 1)][1]
            yield name, size, (shape, colour)


def render(draw, width, height, path):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    draw(ctx, width, height)
    surface.flush()
    surface.write_to_png(path)


def write_all(out):
    folder = os.path.join(out, "sprites")
    os.makedirs(folder, exist_ok=True)
    table = {}
    for name, item in catalogue().items():
        record = {"size": item["size"], "pixelsPerUnit": PPU, "shape": item["shape"], "color": item["color"]}
        if item.get("draw") and not item.get("same"):
            scale = item["scale"]
            w, h = round(item["size"][0] * scale), round(item["size"][1] * scale)
            render(item["draw"], w, h, os.path.join(folder, name + ".png"))
            record["image"] = f"sprites/{name}.png"
        elif item.get("same"):
            record["image"] = f"sprites/{item['same']}.png"
        if item.get("border"):
            record["border"] = item["border"]
        table[name] = record
    lines = [f"  {json.dumps(name)}: {json.dumps(record)}" for name, record in table.items()]
    with open(os.path.join(out, "sprites.json"), "w") as f:
        f.write("{\n" + ",\n".join(lines) + "\n}\n")


def repeats():
    """Two runs into scratch folders; 0 when every file is the same to the byte."""
    with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
        write_all(first)
        write_all(second)
        names = ["sprites.json"] + ["sprites/" + n for n in sorted(os.listdir(os.path.join(first, "sprites")))]
        _, differ, missing = filecmp.cmpfiles(first, second, names, shallow=False)
        for name in differ + missing:
            print(f"make-sprites: {name} differs between two runs", file=sys.stderr)
        return 1 if differ or missing else 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "data"), help="folder of sprites.json")
    parser.add_argument("--repeats", action="store_true", help="check that two runs write the same bytes")
    args = parser.parse_args()
    if cairo is None:
        print("make-sprites: needs cairo's Python binding (scripts/install-deps --art)", file=sys.stderr)
        sys.exit(77 if args.repeats else 1)
    if args.repeats:
        sys.exit(repeats())
    write_all(args.out)


if __name__ == "__main__":
    main()
