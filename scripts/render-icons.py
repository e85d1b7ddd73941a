#!/usr/bin/env python3
"""Renders the program's 32 x 32 icon (src/window/resources/convertor.xpm) as
PNG files of the hicolor sizes and as a scalable SVG, all with a transparent
background. Sizes from 32 up draw each pixel as a block, so that menus and
docks show the same sharp picture; the smaller ones average the pixels each
of theirs covers. Needs only Python's own library; the icons are kept in the
repository, so this runs only when the picture changes:
scripts/render-icons.py"""
import pathlib
import re
import struct
import zlib

RESOURCES = pathlib.Path(__file__).resolve().parent.parent / "src/window/resources"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def read_xpm(path):
    rows = re.findall(r'"([^"]*)"', path.read_text())
    width, height, colours, per_pixel = map(int, rows[0].split())
    palette = {}
    for line in rows[1:1 + colours]:
        key, value = line[:per_pixel], line[per_pixel:].split()[-1]
        palette[key] = (0, 0, 0, 0) if value == "None" else (
            int(value[1:3], 16), int(value[3:5], 16), int(value[5:7], 16), 255)
    pixels = [[palette[row[x * per_pixel:(x + 1) * per_pixel]] for x in range(width)]
              for row in rows[1 + colours:1 + colours + height]]
    return pixels


def block(pixels, size, x, y):
    """The pixel of the picture that covers (x, y) at `size`."""
    source = len(pixels)
    return pixels[y * source // size][x * source // size]


def average(pixels, size, x, y):
    """The mean of the picture's pixels under (x, y) at `size`, weighted by
    the part of each that is covered, with colours weighted by their alpha so
    that transparent pixels lend no colour to the edges."""
    source = len(pixels)
    scale = source / size
    sums = [0.0, 0.0, 0.0, 0.0]
    total = 0.0
    for sy in range(int(y * scale), min(source, int((y + 1) * scale) + 1)):
        cover_y = min(sy + 1, (y + 1) * scale) - max(sy, y * scale)
        for sx in range(int(x * scale), min(source, int((x + 1) * scale) + 1)):
            cover = cover_y * (min(sx + 1, (x + 1) * scale) - max(sx, x * scale))
            if cover <= 0:
                continue
            r, g, b, a = pixels[sy][sx]
            sums[0] += r * a * cover
            sums[1] += g * a * cover
            sums[2] += b * a * cover
            sums[3] += a * cover
            total += cover
    alpha = sums[3] / total
    if sums[3] == 0:
        return (0, 0, 0, 0)
    return tuple(round(c / sums[3]) for c in sums[:3]) + (round(alpha),)


def png(pixels, size):
    sample = block if size >= len(pixels) else average
    raw = bytearray()
    for y in range(size):
        raw.append(0)  # no filter
        for x in range(size):
            raw.extend(sample(pixels, size, x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def svg(pixels):
    """The picture as squares of one unit, each run of a colour in a row one
    rectangle; transparent pixels are left out."""
    size = len(pixels)
    shapes = []
    for y, row in enumerate(pixels):
        x = 0
        while x < size:
            end = x
            while end < size and row[end] == row[x]:
                end += 1
            r, g, b, a = row[x]
            if a:
                shapes.append(f'  <rect x="{x}" y="{y}" width="{end - x}" height="1" '
                              f'fill="#{r:02x}{g:02x}{b:02x}"/>')
            x = end
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">\n'
            + "\n".join(shapes) + "\n</svg>\n")


def main():
    pixels = read_xpm(RESOURCES / "convertor.xpm")
    folder = RESOURCES / "icons"
    folder.mkdir(exist_ok=True)
    for size in SIZES:
        (folder / f"{size}x{size}.png").write_bytes(png(pixels, size))
    (folder / "scalable.svg").write_text(svg(pixels))


if __name__ == "__main__":
    main()
