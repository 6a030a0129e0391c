#!/usr/bin/env python3
"""Checks a few pixels of a PNG screenshot (8-bit RGB or RGBA, not interlaced).

usage: png_pixels.py FILE X,Y=RRGGBB[~TOL] X,Y,W,H=RRGGBB[~TOL] ...
X, Y count from the top-left corner, as the picture is stored. A point check passes when every
channel is within TOL (default 40) of the expected colour; a box check (X,Y,W,H) passes when
some pixel of the box does. Prints each check; exits 1 when one fails, 2 when the file cannot
be read.
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError("no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"unsupported PNG (depth {depth}, colour type {colour}, interlace {interlace})")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pred) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    try:
        width, height, channels, rows = read_png(argv[1])
    except (OSError, ValueError, zlib.error) as e:
        print(f"{argv[1]}: {e}")
        return 2
    print(f"{argv[1]}: {width}x{height}")
    failed = 0
    for check in argv[2:]:
        where, want = check.split("=")
        box = [int(v) for v in where.split(",")]
        x, y = box[0], box[1]
        w, h = (box[2], box[3]) if len(box) == 4 else (1, 1)
        tol = 40
        if "~" in want:
            want, t = want.split("~")
            tol = int(t)
        expected = tuple(int(want[k:k + 2], 16) for k in (0, 2, 4))
        if not (0 <= x and x + w <= width and 0 <= y and y + h <= height):
            print(f"  {where}: outside the picture")
            failed += 1
            continue
        got, ok = None, False
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                px = tuple(rows[yy][xx * channels + k] for k in range(3))
                if got is None:
                    got = px
                if all(abs(g - e) <= tol for g, e in zip(px, expected)):
                    got, ok = px, True
                    break
            if ok:
                break
        print(f"  {where}: got #{''.join(f'{v:02x}' for v in got)} want #{want} {'ok' if ok else 'FAIL'}")
        failed += 0 if ok else 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
