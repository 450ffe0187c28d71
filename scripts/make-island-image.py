#!/usr/bin/env python3
"""Writes data/sprites/island.png: a small sandy island on a transparent background.

A soft-edged ellipse of sand with a darker rim and a few lighter speckles. Only the standard
library (zlib + struct); the speckles come from a fixed seed, so re-running gives the same file.
"""
import math
import os
import random
import struct
import zlib

WIDTH, HEIGHT = 128, 96
SAND = (0xE6, 0xC7, 0x8A)
RIM = (0xA8, 0x84, 0x4E)
SPECKLE = (0xF6, 0xE4, 0xB8)
RIM_WIDTH = 0.16  # share of the radius, inside the edge, that darkens toward it
SOFT_EDGE = 2.0  # pixels over which the edge fades out
SPECKLES = 28
SEED = 7


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def pixels():
    rng = random.Random(SEED)
    cx, cy = (WIDTH - 1) / 2, (HEIGHT - 1) / 2
    rx, ry = WIDTH / 2 - SOFT_EDGE, HEIGHT / 2 - SOFT_EDGE
    speckles = []
    while len(speckles) < SPECKLES:
        x, y = rng.uniform(-0.7, 0.7), rng.uniform(-0.7, 0.7)
        if x * x + y * y < 0.5:
            speckles.append((cx + x * rx, cy + y * ry, rng.uniform(1.0, 2.2)))
    rows = []
    for py in range(HEIGHT):
        row = bytearray()
        for px in range(WIDTH):
            dx, dy = (px - cx) / rx, (py - cy) / ry
            d = math.hypot(dx, dy)  # 1 on the edge
            # Distance to the edge in pixels, roughly: positive inside.
            inside = (1 - d) * min(rx, ry)
            alpha = max(0.0, min(1.0, inside / SOFT_EDGE + 0.5))
            colour = SAND
            if d > 1 - RIM_WIDTH:
                colour = mix(SAND, RIM, min(1.0, (d - (1 - RIM_WIDTH)) / RIM_WIDTH))
            else:
                for sx, sy, sr in speckles:
                    if math.hypot(px - sx, py - sy) <= sr:
                        colour = SPECKLE
                        break
            row += bytes(colour) + bytes([round(alpha * 255)])
        rows.append(bytes(row))
    return rows


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "sprites", "island.png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(png(WIDTH, HEIGHT, pixels()))


if __name__ == "__main__":
    main()
