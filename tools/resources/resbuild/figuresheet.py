"""A sheet of every tile-animation set of the package, read back from its files: each animation
as a row of its frames in the default equipment, and, for sets that wear the item catalogue,
once more in another outfit. Used by the contact sheet, so that what ships is looked at."""

import os

from PIL import Image, ImageDraw, ImageFont

from .tilereader import SetImages

CELL_H = 150


def set_names(assets, folder="gameResources/qox_animation"):
    root = os.path.join(assets, folder)
    if not os.path.isdir(root):
        return []
    return sorted(n[: -len(".iwco")] for n in os.listdir(root) if n.endswith(".iwco"))


def _outfit(figure):
    """A second outfit: the last equipment of every part that has more than one."""
    frame = figure.iwco["frames"][0]
    return {part: list(equips)[-1] for part, (_, equips) in frame.items() if len(equips) > 1}


def draw_set(assets, name, font, ink, folder="gameResources/qox_animation", width=1800):
    figure = SetImages(folder, name, lambda p: open(os.path.join(assets, p), "rb").read())
    rows = []
    outfits = [("", {})]
    alt = _outfit(figure)
    if any(p in alt for p in ("bhead", "bbody", "wing")):
        outfits.append((" (other outfit)", alt))
    for label, outfit in outfits:
        for anim, refs in figure.iwco["anims"].items():
            cells = [figure.draw(f, outfit) for f in refs]
            rows.append((anim + label, cells))
    # Each row: the animation's name, then its frames on a shared baseline.
    out_rows = []
    for anim, cells in rows:
        scale = min(1.0, (CELL_H - 20) / max(1, max(c[0].height for c in cells)))
        x, parts = 150, []
        for im, (ox, oy) in cells:
            if scale < 1:
                im = im.resize((max(1, int(im.width * scale)), max(1, int(im.height * scale))), Image.LANCZOS)
                ox, oy = ox * scale, oy * scale
            parts.append((im, x, ox, oy))
            x += max(im.width, 30) + 8
        out_rows.append((anim, parts, x))
    # Wrap the rows into columns of the page width.
    page_rows, line, line_w = [], [], 0
    for r in out_rows:
        w = r[2] + 20
        if line and line_w + w > width:
            page_rows.append(line)
            line, line_w = [], 0
        line.append(r)
        line_w += w
    if line:
        page_rows.append(line)
    page = Image.new("RGBA", (width, 40 + CELL_H * len(page_rows)), (0, 0, 0, 0))
    d = ImageDraw.Draw(page)
    d.text((4, 20), name, font=font, fill=ink, anchor="lm")
    for ri, line in enumerate(page_rows):
        y = 40 + ri * CELL_H
        x0 = 0
        for anim, parts, w in line:
            base = y + CELL_H - 16
            d.text((x0 + 4, base - 40), anim, font=font, fill=ink)
            for im, x, ox, oy in parts:
                page.alpha_composite(im, (int(x0 + x), int(max(y, base - oy))))
            x0 += w + 20
    return page


def draw(assets, font_file, ink=(52, 21, 1, 255), background=(255, 247, 224, 255), width=1800):
    font = ImageFont.truetype(font_file, 15)
    pages = [draw_set(assets, n, font, ink, width=width) for n in set_names(assets)]
    h = sum(p.height for p in pages) + 20
    out = Image.new("RGBA", (width, max(1, h)), background)
    y = 10
    for p in pages:
        out.alpha_composite(p, (0, y))
        y += p.height
    return out
