#!/usr/bin/env python3
"""Draws Zeltrop's built-in pictures, byte for byte the same on every run:

  zeltrop.ico    the window and program icon, 32 x 32, 16 colours, with a transparency mask
  fractions.bmp  the table of eighths in decimals, 66 x 106, uncompressed 24-bit
  ruler.gif      a close-up of a steel rule graduated in tenths, 257 x 96, 256-entry palette
  icons/         the icon for the desktop's hicolor theme at 32 x 32, the same picture; beside it
                 the scalable and the symbolic icons are drawn by hand as SVG, for every other size

Only Python's standard library is used. Run it from any folder; it writes beside itself.
"""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# A small pixel font, 5 columns by 8 rows, no smoothing. '#' is ink.
FONT = {
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "# #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    "3": [" ### ", "#   #", "    #", "  ## ", "    #", "    #", "#   #", " ### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # ", "   # "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "    #", "#   #", " ### "],
    "6": [" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", "#   #", " ### "],
    "7": ["#####", "    #", "   # ", "   # ", "  #  ", "  #  ", " #   ", " #   "],
    "8": [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", "#   #", " ### "],
    "9": [" ### ", "#   #", "#   #", "#   #", " ####", "    #", "    #", " ### "],
    "/": ["    #", "    #", "   # ", "  #  ", "  #  ", " #   ", "#    ", "#    "],
    ".": ["  ", "  ", "  ", "  ", "  ", "  ", "##", "##"],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #", "#   #"],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "    #", "#### "],
    " ": ["   ", "   ", "   ", "   ", "   ", "   ", "   ", "   "],
}


def text_width(text, scale_x=1.0, gap=1):
    return sum(round(len(FONT[c][0]) * scale_x) for c in text) + gap * (len(text) - 1)


def draw_text(plot, text, x, y, scale_x=1.0, scale_y=1.0, gap=1):
    """Draws text with its top-left corner at (x, y), each glyph scaled by nearest neighbour."""
    for c in text:
        glyph = FONT[c]
        w = round(len(glyph[0]) * scale_x)
        h = round(len(glyph) * scale_y)
        for gy in range(h):
            row = glyph[min(len(glyph) - 1, int(gy / scale_y))]
            for gx in range(w):
                if row[min(len(row) - 1, int(gx / scale_x))] == "#":
                    plot(x + gx, y + gy)
        x += w + gap


# ---------------------------------------------------------------------------------------------
# The icon: an amateur-radio transceiver seen from the front and a little from above.

BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
       (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def icon_pixels():
    px = [[None] * 32 for _ in range(32)]  # None is transparent

    def fill(x0, x1, y, colour):
        for x in range(x0, x1 + 1):
            px[y][x] = colour

    # Cabinet top: a dark grey trapezoid with a black outline, widening to the full width.
    for y in range(7, 12):
        left, right = 4 - (y - 7), 27 + (y - 7)
        fill(left, right, y, BLACK if y == 7 else GREY)
        px[y][left] = px[y][right] = BLACK
    fill(0, 31, 12, BLACK)

    # Front-panel band: lamp and key at the left, the display, pairs of keys at the right.
    for y in range(13, 16):
        fill(0, 31, y, BLACK)
    px[13][1] = RED
    px[15][1] = SILVER
    for y in range(13, 16):
        fill(5, 21, y, TEAL)
    for x in (7, 8, 10, 11, 13, 14, 17, 18):
        px[14][x] = YELLOW
    for x0 in (24, 28):
        fill(x0, x0 + 1, 13, SILVER)
        fill(x0, x0 + 1, 15, SILVER)

    # Lower panel: small knobs, the tuning knob, rows of keys.
    for y in range(16, 25):
        fill(0, 31, y, BLACK)
    for kx in (1, 6, 10):
        for ky in (17, 21):
            for y in range(ky, ky + 3):
                fill(kx, kx + 2, y, SILVER)
            px[ky + 1][kx + 1] = GREY
    cx, cy, r = 17.0, 20.0, 3.5
    for y in range(16, 25):
        for x in range(14, 21):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if d <= r - 1.2:
                px[y][x] = GREY
            elif d <= r + 0.5:
                px[y][x] = WHITE
    for y in (17, 19, 21, 23):
        for x0 in range(23, 31, 3):
            fill(x0, min(x0 + 1, 30), y, SILVER)
    fill(0, 31, 25, BLACK)

    # Base, with the feet marked by black gaps; its last two rows lose a pixel at the left.
    fill(0, 31, 26, SILVER)
    fill(2, 5, 26, BLACK)
    fill(26, 29, 26, BLACK)
    fill(1, 31, 27, SILVER)
    fill(2, 31, 28, SILVER)
    return px


def write_icon(path):
    px = icon_pixels()
    xor_rows, and_rows = [], []
    for y in reversed(range(32)):  # bitmaps are stored bottom-up
        row = px[y]
        nibbles = [0 if c is None else c for c in row]
        xor_rows.append(bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, 32, 2)))
        bits = 0
        for x, c in enumerate(row):
            if c is None:
                bits |= 1 << (31 - x)
        and_rows.append(struct.pack(">I", bits))
    image = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 4, 0, 512 + 128, 0, 0, 16, 0)
    image += b"".join(bytes((b, g, r, 0)) for r, g, b in VGA)
    image += b"".join(xor_rows) + b"".join(and_rows)
    header = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 32, 32, 16, 0, 1, 4, len(image), 22)
    with open(path, "wb") as f:
        f.write(header + image)


# ---------------------------------------------------------------------------------------------
# The fraction table: eighths of an inch beside their decimals, black on orange.

def write_fractions(path):
    width, height = 66, 106
    background, ink = (255, 128, 64), (0, 0, 0)
    px = [[background] * width for _ in range(height)]

    def plot(x, y):
        px[y][x] = ink

    rows = [("1/8", ".125"), ("1/4", ".250"), ("3/8", ".375"), ("1/2", ".500"), ("5/8", ".625"),
            ("3/4", ".750"), ("7/8", ".875"), ("1.0", "1.000")]
    tops = [5, 18, 30, 43, 55, 68, 80, 93]
    for (left, right), top in zip(rows, tops):
        draw_text(plot, left, 6, top)
        draw_text(plot, right, 57 - text_width(right) + 1, top)

    stride = (width * 3 + 3) & ~3
    data = bytearray()
    for y in reversed(range(height)):
        for r, g, b in px[y]:
            data += bytes((b, g, r))
        data += b"\0" * (stride - width * 3)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(header + info + bytes(data))


# ---------------------------------------------------------------------------------------------
# The ruler: a grainy close-up of a steel rule, bluish grey metal with black markings.

class Random:
    """A small linear congruential generator, so the grain is the same on every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x80000000


def lzw_encode(indices, min_code_size=8):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, acc, nbits = bytearray(), 0, 0

    def put(code, size):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    def fresh():
        return {bytes([i]): i for i in range(clear)}, end + 1, min_code_size + 1

    table, next_code, size = fresh()
    put(clear, size)
    word = b""
    for index in indices:
        candidate = word + bytes([index])
        if candidate in table:
            word = candidate
            continue
        put(table[word], size)
        table[candidate] = next_code
        if next_code == (1 << size) and size < 12:
            size += 1
        next_code += 1
        if next_code == 4096:
            put(clear, size)
            table, next_code, size = fresh()
        word = bytes([index])
    if word:
        put(table[word], size)
    put(end, size)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def write_gif(path, width, height, palette, indices):
    assert len(palette) == 256 and len(indices) == width * height
    data = lzw_encode(indices)
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255))
    gif = b"GIF89a" + struct.pack("<HHBBB", width, height, 0xF7, 0, 0)
    gif += b"".join(bytes(c) for c in palette)
    gif += b"," + struct.pack("<HHHHB", 0, 0, width, height, 0) + bytes([8]) + blocks + b"\0;"
    with open(path, "wb") as f:
        f.write(gif)


def write_ruler(path):
    width, height = 257, 96
    # Palette: black, eight dark shades for the edges of the markings, 52 shades of metal.
    metal = 52
    palette = [(0, 0, 0)]
    palette += [(14 + 10 * i, 16 + 10 * i, 20 + 11 * i) for i in range(8)]
    palette += [(118 + round(80 * i / (metal - 1)), 126 + round(80 * i / (metal - 1)),
                 136 + round(80 * i / (metal - 1))) for i in range(metal)]
    palette += [(0, 0, 0)] * (256 - len(palette))
    first_metal = 9

    ink = [[False] * width for _ in range(height)]

    def plot(x, y):
        if 0 <= x < width and 0 <= y < height:
            ink[y][x] = True

    lines = [22, 44, 65, 87, 109, 130, 152, 173, 195, 217, 238]
    for n, x in enumerate(lines, start=1):
        for y in range(0, 53 if n == 10 else 39):
            plot(x, y)
            plot(x + 1, y)
        label = {10: None, 11: "1"}.get(n, str(n))
        if label:
            w = text_width(label, 1.4)
            draw_text(plot, label, x + 1 - w // 2, 41, 1.4, 11 / 8)
    draw_text(plot, "10 THS", 19, 60, 1.6, 12 / 8)
    draw_text(plot, "100 THS", 19, 92, 1.6, 12 / 8)
    # The large bold 1 under the whole-unit line, cut off by the bottom edge.
    for y in range(69, height):
        for x in range(216, 223):
            plot(x, y)
    for i in range(6):
        for t in range(3):
            plot(212 + i - t + 2, 75 - i)
            plot(212 + i - t + 1, 75 - i)

    rng = Random(1990)
    indices = []
    for y in range(height):
        for x in range(width):
            near = any(ink[yy][xx] for yy in range(max(0, y - 1), min(height, y + 2))
                       for xx in range(max(0, x - 1), min(width, x + 2)))
            if ink[y][x]:
                indices.append(0 if rng.next() < 0.8 else 1 + int(rng.next() * 3))
            elif near and rng.next() < 0.35:
                indices.append(1 + int(rng.next() * 8))
            else:
                grain = (rng.next() + rng.next() + rng.next() - 1.5) / 1.5  # -1 .. 1, peaked at 0
                indices.append(first_metal + max(0, min(metal - 1, round((grain + 1) / 2 * (metal - 1)))))
    write_gif(path, width, height, palette, indices)


def write_png(path, pixels):
    """pixels: rows of (r, g, b, a)."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_icon_pngs(folder):
    px = icon_pixels()
    # Only at the size it was designed for: blown up, its pixels would show as blocks, and the
    # scalable icon serves every larger size.
    rows = [[(0, 0, 0, 0) if p is None else VGA[p] + (255,) for p in row] for row in px]
    target = os.path.join(folder, "hicolor", "32x32", "apps")
    os.makedirs(target, exist_ok=True)
    write_png(os.path.join(target, "io.github.zeltrop.Zeltrop.png"), rows)


if __name__ == "__main__":
    write_icon(os.path.join(HERE, "zeltrop.ico"))
    write_fractions(os.path.join(HERE, "fractions.bmp"))
    write_ruler(os.path.join(HERE, "ruler.gif"))
    write_icon_pngs(os.path.join(HERE, "icons"))
