#!/usr/bin/env python3
"""Review sheets: composes generated sprites the way the kitchen shows them
(dish states inside their pan or pot with steam, served plates with every
extra, a full kitchen mock-up) into SVG files for looking at.

python3 tools/art/review.py SPRITES_DIR OUT_DIR
Then rasterise with the SDL_image checker (tools/art/svgcheck.c).
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def embed(path, x, y, scale=1.0, centre=True, op=None):
    """Inline another SVG as a group; returns (markup, w, h)."""
    with open(path, encoding="utf-8") as f:
        s = f.read()
    m = re.search(r'<svg[^>]*width="(\d+)"[^>]*height="(\d+)"[^>]*>', s)
    w, h = int(m.group(1)), int(m.group(2))
    body = s[m.end():s.rindex("</svg>")]
    pre = "e%d_" % embed.n
    embed.n += 1
    body = re.sub(r'id="', 'id="' + pre, body)
    body = re.sub(r'url\(#', 'url(#' + pre, body)
    ox, oy = (x - w * scale / 2, y - h * scale / 2) if centre else (x, y)
    opa = ' opacity="%.2f"' % op if op is not None else ""
    return '<g transform="translate(%.1f %.1f) scale(%.3f)"%s>%s</g>' % (ox, oy, scale, opa, body), w, h


embed.n = 0


def sheet(out, w, h, items, bg="#cdbb9a"):
    with open(out, "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h))
        f.write('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, bg))
        f.write("".join(items))
        f.write("</svg>")


def dish_sheet(spr, out, cat, region):
    items = []
    dishes = [p for p in cat["platos"] if p["region"] == region]
    row_h = 210
    for r, p in enumerate(dishes):
        y = 110 + r * row_h
        ut = "sarten" if p["utensilio"] == "Sarten" else "caldero"
        for c, st in enumerate(("crudo", "cocinando", "cocinado", "quemado")):
            x = 130 + c * 250
            items.append(embed(os.path.join(spr, "utensils", ut + ".svg"), x, y)[0])
            items.append(embed(os.path.join(spr, "dishes", p["id"], st + ".svg"), x, y)[0])
            if st in ("cocinando", "cocinado"):
                items.append(embed(os.path.join(spr, "steam", "vapor_cocinado_1.svg"), x, y)[0])
            if st == "quemado":
                items.append(embed(os.path.join(spr, "steam", "vapor_quemado_1.svg"), x, y)[0])
        x = 1130
        items.append(embed(os.path.join(spr, "dishes", p["id"], "servido.svg"), x, y)[0])
        for sid in p["opcionales"]:
            items.append(embed(os.path.join(spr, "dishes", p["id"], "extra_%s.svg" % sid), x, y)[0])
        items.append(embed(os.path.join(spr, "dishes", p["id"], "icono.svg"), 1290, y - 40)[0])
        items.append(embed(os.path.join(spr, "dishes", p["id"], "boton.svg"), 1290, y + 50)[0])
    sheet(out, 1360, 110 + row_h * len(dishes) - 60, items)


def main():
    spr, outdir = sys.argv[1], sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    with open(os.path.join(HERE, "catalog.json"), encoding="utf-8") as f:
        cat = json.load(f)
    for reg in cat["regiones"]:
        dish_sheet(spr, os.path.join(outdir, "platos_%s.svg" % reg["region"].lower()), cat, reg["region"])
    if os.path.exists(os.path.join(HERE, "mockup.py")):
        import mockup
        mockup.write(spr, outdir, cat)


if __name__ == "__main__":
    sys.path.insert(0, HERE)
    main()
