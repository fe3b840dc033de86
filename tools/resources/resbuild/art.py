"""The art direction in code: the palette, the font roles and the small SVG vocabulary
(rounded shapes, gradients, outlined captions, emoji) that every template is drawn with."""

import base64
import math
import io
import os
import re
from functools import lru_cache

from PIL import Image, ImageDraw, ImageFont

from .errors import SourceError


class Palette:
    """Named colours; a tone has light, base and dark shades, a plain colour one."""

    def __init__(self, path):
        self.path = path
        self.colours = {}
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                # A comment is a "#" that starts the line or follows a blank.
                line = re.sub(r"(^|\s)#(?![0-9a-fA-F]{6}\b).*$", "", line.rstrip("\n"))
                words = line.split()
                if not words:
                    continue
                name, shades = words[0], words[1:]
                if len(shades) not in (1, 3) or not all(re.fullmatch(r"#[0-9a-fA-F]{6}", w) for w in shades):
                    raise SourceError(path, number, f"colour {name!r} needs one or three #rrggbb shades")
                shades = [w.lower() for w in shades]
                self.colours[name] = shades

    def __getitem__(self, name):
        return self.shade(name, "base")

    def tone(self, name):
        """(light, base, dark) of a tone; a plain colour gives itself three times."""
        if name not in self.colours:
            raise KeyError(name)
        shades = self.colours[name]
        return tuple(shades) if len(shades) == 3 else (shades[0],) * 3

    def shade(self, name, which="base"):
        light, base, dark = self.tone(name)
        return {"light": light, "base": base, "dark": dark}[which]

    def rgb(self, name, which="base"):
        h = self.shade(name, which)
        return tuple(int(h[i : i + 2], 16) for i in (1, 3, 5))


class Fonts:
    """Font roles: a file for measuring and a family for SVG text."""

    def __init__(self, path):
        self.roles = {}
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                words = re.split(r"\s+", line, maxsplit=2)
                if len(words) != 3:
                    raise SourceError(path, number, "expected: role file family|weight")
                role, file, family = words
                family, _, weight = family.partition("|")
                if not os.path.exists(file):
                    raise SourceError(path, number, f"font file missing: {file}")
                self.roles[role] = (file, family, weight or "normal")

    def file(self, role):
        return self.roles[role][0]

    def family(self, role):
        return self.roles[role][1]

    def weight(self, role):
        return self.roles[role][2]

    def files(self):
        return sorted({v[0] for v in self.roles.values()})


def has_cjk(text):
    return any(0x2E80 <= ord(c) <= 0x9FFF or 0xF900 <= ord(c) <= 0xFFEF for c in text)


@lru_cache(maxsize=256)
def _font(file, size):
    return ImageFont.truetype(file, size)


def text_width(fonts, role, text, size):
    return _font(fonts.file(role), int(size)).getlength(text)


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def fmt(v):
    """Numbers in SVG: short and the same on every machine."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


class Svg:
    """Collects defs and shapes and writes one SVG document of a fixed pixel size."""

    def __init__(self, w, h, view=None, stretch=False):
        self.w, self.h = w, h
        self.view = view or (0, 0, w, h)
        # A stretched drawing fills its size whatever the view's proportions.
        self.stretch = stretch
        self.defs = []
        self.body = []
        self._ids = 0

    def new_id(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def add(self, element):
        self.body.append(element)
        return self

    def vgrad(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.new_id("g")
        parts = "".join(
            f'<stop offset="{fmt(o)}" stop-color="{c}" stop-opacity="{fmt(a)}"/>' for o, c, a in _stops(stops)
        )
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">{parts}</linearGradient>'
        )
        return f"url(#{gid})"

    def rgrad(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.new_id("r")
        parts = "".join(
            f'<stop offset="{fmt(o)}" stop-color="{c}" stop-opacity="{fmt(a)}"/>' for o, c, a in _stops(stops)
        )
        self.defs.append(f'<radialGradient id="{gid}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}">{parts}</radialGradient>')
        return f"url(#{gid})"

    def blur(self, deviation):
        fid = self.new_id("f")
        self.defs.append(
            f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{fmt(deviation)}"/></filter>'
        )
        return f"url(#{fid})"

    def clip(self, inner):
        cid = self.new_id("c")
        self.defs.append(f'<clipPath id="{cid}">{inner}</clipPath>')
        return f"url(#{cid})"

    def text(self, fonts, x, y, text, role, size, fill, stroke=None, stroke_width=0, anchor="middle", extra=""):
        """One line of text whose middle sits at y (the SVG baseline is moved for that)."""
        if has_cjk(text) and role != "emoji":
            role = "cjk"
        family, weight = fonts.family(role), fonts.weight(role)
        baseline = y + size * (0.36 if role != "cjk" else 0.38)
        s = f' stroke="{stroke}" stroke-width="{fmt(stroke_width)}" stroke-linejoin="round" paint-order="stroke"' if stroke else ""
        self.body.append(
            f'<text x="{fmt(x)}" y="{fmt(baseline)}" font-family="{family}" font-weight="{weight}" '
            f'font-size="{fmt(size)}" text-anchor="{anchor}" fill="{fill}"{s}{extra}>{escape(text)}</text>'
        )

    def image(self, x, y, w, h, png_bytes, extra=""):
        data = base64.b64encode(png_bytes).decode("ascii")
        self.body.append(
            f'<image x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" '
            f'href="data:image/png;base64,{data}"{extra}/>'
        )

    def document(self):
        vx, vy, vw, vh = self.view
        aspect = ' preserveAspectRatio="none"' if self.stretch else ""
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
            f'viewBox="{fmt(vx)} {fmt(vy)} {fmt(vw)} {fmt(vh)}"'
            f'{aspect}><defs>{"".join(self.defs)}</defs>'
            f'{"".join(self.body)}</svg>'
        )


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1
        else:
            yield s


def rrect(x, y, w, h, r, fill, stroke=None, sw=0, extra=""):
    r = max(0, min(r, w / 2, h / 2))
    s = f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round"' if stroke else ""
    return (
        f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(r)}" ry="{fmt(r)}" '
        f'fill="{fill}"{s}{extra}/>'
    )


def circle(cx, cy, r, fill, stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{fmt(sw)}"' if stroke else ""
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}"{s}{extra}/>'


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"{extra}/>'


def path(d, fill, stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def polygon(points, fill, stroke=None, sw=0, extra=""):
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    s = f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{pts}" fill="{fill}"{s}{extra}/>'


def group(inner, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{extra}>{inner}</g>"


@lru_cache(maxsize=128)
def emoji_png(fonts_file, char, px):
    """An emoji glyph of the colour font as a PNG of px x px (the font's bitmaps are 109 px)."""
    font = _font(fonts_file, 109)
    im = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
    ImageDraw.Draw(im).text((80, 80), char, font=font, embedded_color=True, anchor="mm")
    box = im.getbbox()
    if box is None:
        raise ValueError(f"the emoji font has no glyph for {char!r}")
    im = im.crop(box)
    side = max(im.size)
    square = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    square.paste(im, ((side - im.width) // 2, (side - im.height) // 2))
    square = square.resize((px, px), Image.LANCZOS)
    out = io.BytesIO()
    square.save(out, "PNG")
    return out.getvalue()


def fit_caption(fonts, text, role, max_w, max_h, max_size=None):
    """The largest font size (whole pixels) at which the caption fits the box."""
    if has_cjk(text):
        role = "cjk"
    size = int(max_size or max_h)
    while size > 6 and (text_width(fonts, role, text, size) > max_w or size > max_h):
        size -= 1
    return size, role


def star_points(cx, cy, r_out, r_in, points=5, turn=-90):
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out
