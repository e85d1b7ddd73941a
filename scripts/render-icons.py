#!/usr/bin/env python3
"""Renders the program's 32 x 32 icon (src/window/resources/convertor.xpm) as
PNG files of the hicolor sizes, each pixel a square block, so that menus and
docks show the same sharp picture at every size. Needs only Python's own
library; the PNGs are kept in the repository, so this runs only when the
picture changes:  scripts/render-icons.py"""
import pathlib
import re
import struct
import zlib

RESOURCES = pathlib.Path(__file__).resolve().parent.parent / "src/window/resources"
SIZES = (48, 64, 128, 256)  # 32 x 32 is convertor.png itself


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


def png(pixels, size):
    source = len(pixels)
    raw = bytearray()
    for y in range(size):
        raw.append(0)  # no filter
        row = pixels[y * source // size]
        for x in range(size):
            raw.extend(row[x * source // size])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    pixels = read_xpm(RESOURCES / "convertor.xpm")
    folder = RESOURCES / "icons"
    folder.mkdir(exist_ok=True)
    for size in SIZES:
        (folder / f"{size}x{size}.png").write_bytes(png(pixels, size))


if __name__ == "__main__":
    main()
