"""Battle maps from their text sources: the terrain's shape (a seeded height field, floating
isles and caves), drawn as ground pictures and written as the cells of terrain pixel files from
the same shape, an unbreakable stone floor, the far and middle backgrounds, and the ".map"
description; and crater masks with their burn pictures from circles.

A map source (resources/maps/NAME.txt), one setting a line:

    size 2000 1000              terrain size in pixels
    colour 150 205 240          background colour
    ground seed=11 base=380 hills=220 waves=3   the height field (y of the surface above the
                                                bottom, its swing, the number of long waves)
    floor 50                    an unbreakable stone floor this high
    isle X Y W H                a floating isle centred at (X, Y) (y up), W wide, H thick
    cave X Y R                  a round hole
    look soil=sand grass=leaf rock=grey sky=sky    palette tones
    pieces 2                    how many terrain pieces the ground is cut into, side by side

The catalogue (resources/server/maps.json) names the maps with their captions and the six spawn
points the local server hands out; every point must stand in the air above ground, which the
build checks. Craters are lines of resources/maps/craters.txt:

    crater NAME radius=R burn=B     mask a disc of radius R, a scorched rim out to B
"""

import json
import math
import random
import shlex
import struct
import zlib

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import packfiles
from .art import Palette
from .errors import SourceError
from .render import png_bytes

CATALOGUE = "server/maps.json"
# The boss maps' terrains, listed the same way beside their monsters.
BOSS_CATALOGUE = "server/bosses.json"
MAP_DIR = "gameResources/battle/map/"
EXPLODE_DIR = "gameResources/battle/explode/"
# A point stands on ground when solid cells lie at most this far below it.
STAND = 80


def read_catalogue(path):
    with open(path, encoding="utf-8") as f:
        try:
            data = json.load(f)
        except json.JSONDecodeError as e:
            raise SourceError(path, e.lineno, f"not JSON: {e.msg}")
    maps = data.get("maps")
    if not isinstance(maps, list) or not maps:
        raise SourceError(path, 0, "needs a non-empty \"maps\" list")
    for m in maps:
        for key in ("name", "en", "zh", "points"):
            if key not in m:
                raise SourceError(path, 0, f"a map lacks {key!r}")
        if len(m["points"]) != 6:
            raise SourceError(path, 0, f"map {m['name']} needs 6 spawn points")
    return maps


def parse_source(path):
    spec = {"isles": [], "caves": [], "look": {}, "pieces": 2, "floor": 0}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            words = shlex.split(raw, comments=True)
            if not words:
                continue
            key, args = words[0], words[1:]
            try:
                if key == "size":
                    spec["size"] = (int(args[0]), int(args[1]))
                elif key == "colour":
                    spec["colour"] = tuple(int(a) for a in args[:3])
                elif key == "ground":
                    spec["ground"] = {k: float(v) for k, v in (a.split("=", 1) for a in args)}
                elif key == "floor":
                    spec["floor"] = int(args[0])
                elif key == "isle":
                    spec["isles"].append(tuple(int(a) for a in args[:4]))
                elif key == "cave":
                    spec["caves"].append(tuple(int(a) for a in args[:3]))
                elif key == "look":
                    spec["look"] = dict(a.split("=", 1) for a in args)
                elif key == "pieces":
                    spec["pieces"] = int(args[0])
                else:
                    raise SourceError(path, number, f"unknown setting {key!r}")
            except (ValueError, IndexError):
                raise SourceError(path, number, f"bad {key!r} line")
    for key in ("size", "colour", "ground"):
        if key not in spec:
            raise SourceError(path, 0, f"needs a {key!r} line")
    return spec


# ----- the shape ------------------------------------------------------------------------------


def surface(spec):
    """The ground's height above the bottom at every column, from seeded waves."""
    w, _ = spec["size"]
    g = spec["ground"]
    rng = random.Random(int(g.get("seed", 1)))
    waves = []
    for i in range(int(g.get("waves", 3)) + 3):
        length = w / (0.6 + i * rng.uniform(0.8, 1.4))
        amp = g.get("hills", 200) / (1.0 + i * 1.3)
        waves.append((2 * math.pi / length, rng.uniform(0, 2 * math.pi), amp))
    base = g.get("base", 350)
    return [base + sum(a * math.sin(k * x + p) for k, p, a in waves) / 2 for x in range(w)]


def shape(spec):
    """'L' mask of the breakable ground (255 solid), row 0 on top."""
    w, h = spec["size"]
    heights = surface(spec)
    mask = Image.new("L", (w, h), 0)
    draw = ImageDraw.Draw(mask)
    points = [(0, h)] + [(x, h - heights[x]) for x in range(0, w, 2)] + [(w - 1, h - heights[-1]), (w, h)]
    draw.polygon(points, fill=255)
    rng = random.Random(int(spec["ground"].get("seed", 1)) * 7 + 3)
    for cx, cy, iw, ih in spec["isles"]:
        top = h - cy
        outline = []
        steps = 24
        for i in range(steps + 1):
            t = i / steps
            x = cx - iw / 2 + iw * t
            outline.append((x, top - 10 * math.sin(math.pi * t) + rng.uniform(-3, 3)))
        for i in range(steps + 1):
            t = 1 - i / steps
            x = cx - iw / 2 + iw * t
            depth = ih * (math.sin(math.pi * t) ** 0.7) + rng.uniform(-6, 6) * math.sin(math.pi * t)
            outline.append((x, top + depth))
        draw.polygon(outline, fill=255)
    for cx, cy, r in spec["caves"]:
        y = h - cy
        draw.ellipse((cx - r, y - r, cx + r, y + r), fill=0)
    return mask


def noise_tile(seed, size=128):
    rng = random.Random(seed)
    tile = Image.new("L", (size // 8, size // 8))
    tile.putdata([rng.randrange(256) for _ in range((size // 8) ** 2)])
    fine = Image.new("L", (size, size))
    fine.putdata([rng.randrange(256) for _ in range(size * size)])
    coarse = tile.resize((size, size), Image.BICUBIC)
    return Image.blend(coarse, fine, 0.35)


def tiled(tile, w, h):
    out = Image.new(tile.mode, (w, h))
    for y in range(0, h, tile.size[1]):
        for x in range(0, w, tile.size[0]):
            out.paste(tile, (x, y))
    return out


def shifted_down(mask, k):
    """The mask moved k pixels down (the empty rows above filled with nothing)."""
    w, h = mask.size
    out = Image.new("L", (w, h), 0)
    out.paste(mask.crop((0, 0, w, h - k)), (0, k))
    return out


def ground_picture(mask, palette, look, seed):
    """Soil with grain, strata and pebbles, a grass rim on top, an ink outline; alpha = mask."""
    w, h = mask.size
    soil = look.get("soil", "sand")
    grass = look.get("grass", "leaf")
    light, base, dark = (palette.rgb(soil, s) for s in ("light", "base", "dark"))
    grain = tiled(noise_tile(seed), w, h)
    picture = Image.composite(Image.new("RGB", (w, h), base), Image.new("RGB", (w, h), dark), grain.point(lambda v: 255 if v > 96 else int(v * 2.6)))
    # Strata: lighter bands that follow the depth below the surface.
    band = Image.new("RGB", (1, 64))
    for y in range(64):
        f = 0.5 + 0.5 * math.sin(y / 64 * 2 * math.pi)
        band.putpixel((0, y), tuple(int(a * f + b * (1 - f)) for a, b in zip(light, base)))
    strata = tiled(band.resize((64, 64)), w, h)
    picture = Image.blend(picture, strata, 0.25)
    rng = random.Random(seed * 13 + 5)
    draw = ImageDraw.Draw(picture)
    rock = look.get("rock", "grey")
    for _ in range(w * h // 9000):
        x, y, r = rng.randrange(w), rng.randrange(h), rng.randrange(4, 13)
        shade = palette.rgb(rock, rng.choice(("base", "dark", "light")))
        draw.ellipse((x - r, y - r * 0.7, x + r, y + r * 0.7), fill=shade)
    # Grass: solid pixels whose pixel 16 above is open sky; a lighter blade line on top.
    top16 = ImageChops.subtract(mask, shifted_down(mask, 16))
    top5 = ImageChops.subtract(mask, shifted_down(mask, 5))
    picture.paste(Image.new("RGB", (w, h), palette.rgb(grass, "dark")), (0, 0), top16)
    picture.paste(Image.new("RGB", (w, h), palette.rgb(grass, "base")), (0, 0), ImageChops.subtract(top16, shifted_down(top16, 11)))
    picture.paste(Image.new("RGB", (w, h), palette.rgb(grass, "light")), (0, 0), top5)
    # The ink outline around every edge, and a soft shade just inside it.
    inner = mask.filter(ImageFilter.MinFilter(5))
    rim = ImageChops.subtract(mask, inner)
    shade = ImageChops.subtract(mask, mask.filter(ImageFilter.MinFilter(13))).filter(ImageFilter.BoxBlur(3))
    picture = Image.composite(Image.new("RGB", (w, h), dark), picture, shade.point(lambda v: v // 3))
    picture.paste(Image.new("RGB", (w, h), palette.rgb("ink")), (0, 0), rim)
    out = picture.convert("RGBA")
    out.putalpha(mask)
    return out


def floor_picture(w, hgt, palette, look, seed):
    """The unbreakable stone floor: blocks in a running bond, outlined."""
    rock = look.get("rock", "grey")
    img = Image.new("RGBA", (w, hgt), palette.rgb(rock, "dark") + (255,))
    draw = ImageDraw.Draw(img)
    rng = random.Random(seed)
    row_h = max(12, hgt // 2)
    for row, y in enumerate(range(0, hgt, row_h)):
        x = -(row % 2) * 30
        while x < w:
            bw = rng.randrange(48, 80)
            draw.rounded_rectangle((x + 2, y + 2, x + bw - 2, y + row_h - 2), radius=5, fill=palette.rgb(rock, "base"), outline=palette.rgb("ink"), width=2)
            draw.line((x + 6, y + 5, x + bw - 8, y + 5), fill=palette.rgb(rock, "light"), width=2)
            x += bw
    draw.line((0, 0, w, 0), fill=palette.rgb("ink"), width=3)
    return img


def far_background(w, h, palette, look, seed):
    """Sky from light to base, distant mountains and a few clouds."""
    sky = look.get("sky", "sky")
    top, bottom = palette.rgb(sky, "base"), palette.rgb(sky, "light")
    img = Image.new("RGB", (w, h))
    column = Image.new("RGB", (1, h))
    for y in range(h):
        f = y / (h - 1)
        column.putpixel((0, y), tuple(int(a * (1 - f) + b * f) for a, b in zip(top, bottom)))
    img = column.resize((w, h))
    draw = ImageDraw.Draw(img)
    rng = random.Random(seed)
    for layer, tone in ((0, "light"), (1, "base")):
        far = palette.rgb(look.get("hills", "teal"), tone)
        mix = tuple(int(a * 0.45 + b * 0.55) for a, b in zip(far, bottom))
        pts = [(0, h)]
        x, y = 0, h * (0.55 + 0.1 * layer)
        while x <= w:
            pts.append((x, y))
            x += rng.randrange(60, 160)
            y = h * (0.45 + 0.1 * layer) + rng.uniform(-h * 0.12, h * 0.12)
        pts += [(w, y), (w, h)]
        draw.polygon(pts, fill=mix)
    cloud = palette.rgb("cloud", "light")
    for _ in range(6):
        cx, cy, r = rng.randrange(w), rng.randrange(h // 8, h // 3), rng.randrange(20, 40)
        for dx in (-1.4, -0.5, 0.5, 1.4):
            rr = r * (1.0 if abs(dx) < 1 else 0.7)
            draw.ellipse((cx + dx * r - rr, cy - rr, cx + dx * r + rr, cy + rr * 0.8), fill=cloud)
    return img.convert("RGBA")


def mid_background(w, h, palette, look, seed):
    """Rolling hills with trees, transparent above them."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    rng = random.Random(seed)
    tone = look.get("grass", "leaf")
    col = palette.rgb(tone, "light") + (200,)
    pts = [(0, h)]
    for x in range(0, w + 40, 40):
        pts.append((x, h * 0.62 + 50 * math.sin(x / 170 + seed) + 30 * math.sin(x / 61)))
    pts.append((w, h))
    draw.polygon(pts, fill=col)
    trunk = palette.rgb("ink") + (200,)
    crown = palette.rgb(tone, "base") + (220,)
    for _ in range(14):
        x = rng.randrange(w)
        base_y = h * 0.62 + 50 * math.sin(x / 170 + seed) + 30 * math.sin(x / 61) + 6
        th = rng.randrange(30, 60)
        draw.rectangle((x - 3, base_y - th, x + 3, base_y), fill=trunk)
        draw.ellipse((x - th * 0.45, base_y - th * 1.5, x + th * 0.45, base_y - th * 0.7), fill=crown)
    return img


# ----- the files ------------------------------------------------------------------------------


def pack(plain, key, seed):
    return packfiles.scramble(zlib.compress(plain, 9), key, packfiles.Rand48(seed))


def cells_file(magic, w, h, cells):
    return magic + struct.pack("<II", w, h) + cells


def crater_files(name, radius, burn, key):
    """The burn picture and the crater mask of a weapon: a disc of radius cut out, a rim of
    scorched ground to burn."""
    size = 2 * burn + 2
    c = (size - 1) / 2
    mask = bytearray(size * size)
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    px = img.load()
    rng = random.Random(radius * 31 + burn)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c)
            if d <= radius:
                mask[y * size + x] = 1
            if d <= burn:
                f = max(0.0, min(1.0, (burn - d) / max(1.0, burn - radius)))
                a = int(230 * (f ** 0.8)) if d > radius - 2 else 230
                a = max(0, min(255, a + rng.randrange(-20, 20))) if a else 0
                px[x, y] = (58, 30, 14, a)
    cle = pack(cells_file(b"jovcircle", size, size, bytes(mask)), key, zlib.crc32(name.encode()))
    # The battle reads its pixel pictures only when they ship scrambled.
    burn_picture = packfiles.scrambled_image(png_bytes(img), name + ".png")
    files = {EXPLODE_DIR + name + ".png": burn_picture, EXPLODE_DIR + name + ".cle": cle}
    return files, {EXPLODE_DIR + name + ".png": img.size}


def parse_craters(path):
    craters = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            words = shlex.split(raw, comments=True)
            if not words:
                continue
            opts = dict(w.split("=", 1) for w in words[2:] if "=" in w)
            if words[0] != "crater" or len(words) < 2 or "radius" not in opts or "burn" not in opts:
                raise SourceError(path, number, "expected: crater NAME radius=R burn=B")
            r, b = int(opts["radius"]), int(opts["burn"])
            if not 2 <= r < b <= 200:
                raise SourceError(path, number, "needs 2 <= radius < burn <= 200")
            craters.append((words[1], r, b))
    return craters


def check_points(name, points, mask, floor, source):
    w, h = mask.size
    px = mask.load()
    for x, y in points:
        row = h - int(y)
        if not (0 < x < w and 0 <= row < h):
            raise SourceError(source, 0, f"{name}: spawn point ({x}, {y}) lies outside the map")
        if px[x, row] or (floor and row >= h - floor):
            raise SourceError(source, 0, f"{name}: spawn point ({x}, {y}) lies in the ground")
        if not any(px[x, r] for r in range(row, min(h, row + STAND))) and not (floor and row + STAND >= h - floor):
            raise SourceError(source, 0, f"{name}: spawn point ({x}, {y}) has no ground within {STAND} px below")


def build_map(entry, source, palette_path, key):
    palette = Palette(palette_path)
    spec = parse_source(source)
    name = entry["name"]
    w, h = spec["size"]
    floor = spec["floor"]
    seed = int(spec["ground"].get("seed", 1))
    mask = shape(spec)
    if floor:
        # The breakable ground ends where the floor begins.
        ImageDraw.Draw(mask).rectangle((0, h - floor, w, h), fill=0)
    check_points(name, entry["points"], mask, floor, source)
    look = spec["look"]
    files, sizes = {}, {}
    picture = ground_picture(mask, palette, look, seed)
    cells = mask.point(lambda v: 1 if v >= 128 else 0)
    xml = [f'<map r="{spec["colour"][0]}" g="{spec["colour"][1]}" b="{spec["colour"][2]}" '
           f'pixelWidth="{w}" pixelHeight="{h}" name="{name}" bgWidth="{BG[0]}" bgHeight="{BG[1]}" '
           f'midWidth="{MID[0]}" midHeight="{MID[1]}">']
    xml.append(f'  <background_img img="{name}_far.png" x="0" y="0"/>')
    xml.append(f'  <mid_img img="{name}_mid.png" x="0" y="0"/>')
    count = max(1, spec["pieces"])
    edges = [w * i // count for i in range(count + 1)]
    top = h - floor
    for i in range(count):
        x0, x1 = edges[i], edges[i + 1]
        part = picture.crop((x0, 0, x1, top))
        piece = f"{name}_ground{i + 1}"
        files[MAP_DIR + piece + ".png"] = packfiles.scrambled_image(png_bytes(part), piece + ".png")
        sizes[MAP_DIR + piece + ".png"] = part.size
        raw = cells.crop((x0, 0, x1, top)).tobytes()
        files[MAP_DIR + piece + ".pix"] = pack(cells_file(b"jovpixel", x1 - x0, top, raw), key, seed * 100 + i)
        xml.append(f'  <pixel_img img="{piece}.png" break_data="{piece}.pix" w="{x1 - x0}" h="{top}" '
                   f'x="{x0}" y="{floor}" break_type="0"/>')
    if floor:
        stone = floor_picture(w, floor, palette, look, seed)
        files[MAP_DIR + name + "_floor.png"] = packfiles.scrambled_image(png_bytes(stone), name + "_floor.png")
        sizes[MAP_DIR + name + "_floor.png"] = stone.size
        xml.append(f'  <pixel_img img="{name}_floor.png" x="0" y="0" break_type="1"/>')
    for x, y in entry["points"]:
        xml.append(f'  <point x="{int(x)}" y="{int(y)}"/>')
    xml.append("</map>")
    text = "\n".join(xml).encode("utf-8")
    files[MAP_DIR + name + ".map"] = b"jovmap" + packfiles.scramble(text, key, packfiles.Rand48(seed))
    far = far_background(BG[0], BG[1], palette, look, seed)
    mid = mid_background(MID[0], MID[1], palette, look, seed)
    for suffix, img in (("_far.png", far), ("_mid.png", mid)):
        files[MAP_DIR + name + suffix] = png_bytes(img)
        sizes[MAP_DIR + name + suffix] = img.size
    # The previews that map choices show: the whole field over its sky, large and small.
    field = far.resize((w, h)).copy()
    field.alpha_composite(mid.resize((w, int(h * 0.8))), (0, int(h * 0.2)))
    field.alpha_composite(picture)
    if floor:
        field.alpha_composite(stone, (0, h - floor))
    for suffix, size in (("_preview.png", (320, 160)), ("_preview_small.png", (160, 80))):
        small = field.resize(size, Image.LANCZOS)
        files[MAP_DIR + name + suffix] = png_bytes(small)
        sizes[MAP_DIR + name + suffix] = small.size
    # The loading screen's map card: the field with rounded corners on a wooden frame behind it.
    card = field.resize(CARD, Image.LANCZOS)
    corners = Image.new("L", CARD, 0)
    ImageDraw.Draw(corners).rounded_rectangle((0, 0, CARD[0] - 1, CARD[1] - 1), radius=12, fill=255)
    card.putalpha(ImageChops.multiply(card.getchannel("A"), corners))
    fw, fh = CARD[0] + 2 * CARD_RIM, CARD[1] + 2 * CARD_RIM
    frame = Image.new("RGBA", (fw, fh), (0, 0, 0, 0))
    draw = ImageDraw.Draw(frame)
    draw.rounded_rectangle((2, 5, fw - 1, fh - 1), radius=18, fill=palette.rgb("ink") + (110,))
    draw.rounded_rectangle((0, 0, fw - 3, fh - 5), radius=18, fill=palette.rgb("rim", "base"),
                           outline=palette.rgb("ink"), width=4)
    draw.rounded_rectangle((6, 6, fw - 9, fh - 11), radius=14, outline=palette.rgb("rim", "light"), width=2)
    # A screen that places a card apart from its frame gets the card on a clear canvas that
    # brings the field back inside the frame.
    dx, dy = CARD_SHIFT.get(name, (0, 0))
    if dx or dy:
        canvas = Image.new("RGBA", (CARD[0] + 2 * abs(dx), CARD[1] + 2 * abs(dy)), (0, 0, 0, 0))
        canvas.alpha_composite(card, (abs(dx) + dx, abs(dy) + dy))
        card = canvas
    for path, img in ((CARD_DIR + name + ".png", card), (CARD_DIR + name + "_bg.png", frame)):
        files[path] = png_bytes(img)
        sizes[path] = img.size
    return files, sizes


# Background sizes: the far layer moves at a quarter of the field's pace, the middle at half.
BG = (1136, 720)
MID = (1600, 800)
# The map card of the loading screen and the width of the frame around it.
CARD_DIR = "gameResources/map/"
CARD = (250, 104)
CARD_RIM = 8
# Cards drawn away from the middle of their picture (right and down, in pixels): the new
# player's loading places its map's card 5 left of and 30 above its frame.
CARD_SHIFT = {"map41": (5, 30)}
