"""Picture manifests: one picture a line, rendered from a template.

    folder ui/common
    button_ok.png   180x70   button   tone=green  en="OK"  zh="确定"  states

A "folder" line sets the folder below gameResources/ for the lines after it ("folder ." is the
package root). A line is: the file name, the size as drawn, the template, then options: key=value
pairs for the template and the words below.

  en="..." zh="..."  the caption in each language. The picture then ships three times, as
                     name.png and name_en.png (English) and name_zh-Hans.png (Chinese), which is
                     how the client finds a localized picture.
  states             derive the pressed ("_sel") and disabled ("_not") pictures as well;
                     "states=sel" or "states=not" derives one of them.
  ship=0.5           store the picture at that scale; the size table keeps the drawn size.
  turn=90            store the picture turned a quarter counter-clockwise (or 180, 270), for a
                     screen that shows it turned back; the size table keeps the stored size.
"""

import os
import re
import shlex
from dataclasses import dataclass, field
from functools import lru_cache

from .art import Fonts, Palette
from .errors import SourceError
from .render import STATE_MAKERS, png_bytes, shipped, svg_to_image
from .templates import TEMPLATES, Ctx

LANGUAGES = (("", "en"), ("_en", "en"), ("_zh-Hans", "zh"))
FLAGS = {"states"}
GAME_ROOT = "gameResources"


@dataclass
class Picture:
    source: str
    line: int
    path: str  # resource name, such as gameResources/ui/common/close.png
    w: int
    h: int
    template: str
    options: dict = field(default_factory=dict)

    @property
    def stem(self):
        return self.path[: -len(".png")]

    def captions(self):
        """(suffix, caption) pairs: the language files of a captioned picture, else one."""
        if "en" in self.options or "zh" in self.options:
            return [(suffix, self.options.get(lang, "")) for suffix, lang in LANGUAGES]
        return [("", self.options.get("text", ""))]

    def states(self):
        value = self.options.get("states")
        if value is None:
            return [""]
        if value is True:
            return ["", "_sel", "_not"]
        return [""] + ["_" + s for s in value.split(",")]

    def outputs(self):
        """Every file name the picture ships as."""
        return [self.stem + state + suffix + ".png" for state in self.states() for suffix, _ in self.captions()]

    def ship(self):
        return float(self.options.get("ship", 1))

    def turn(self):
        """Quarter turns counter-clockwise applied before the picture is stored."""
        return int(self.options.get("turn", 0)) // 90

    def recipe(self):
        """What the rendering depends on, as one stable text."""
        opts = " ".join(f"{k}={self.options[k]}" for k in sorted(self.options))
        return f"{self.path} {self.w}x{self.h} {self.template} {opts}"


def parse_manifest(path, text=None):
    if text is None:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    folder = None
    pictures = []
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        try:
            words = shlex.split(line, comments=True)
        except ValueError as e:
            raise SourceError(path, number, f"cannot split the line: {e}")
        if not words:
            continue
        if words[0] == "folder":
            if len(words) != 2:
                raise SourceError(path, number, "expected: folder NAME")
            folder = words[1].strip("/")
            if ".." in folder.split("/"):
                raise SourceError(path, number, "a folder may not climb out with ..")
            continue
        if folder is None:
            raise SourceError(path, number, "a picture line before any folder line")
        if len(words) < 3:
            raise SourceError(path, number, "expected: NAME.png WxH TEMPLATE [options]")
        name, size, tmpl = words[:3]
        if not name.endswith(".png") or "/" in name:
            raise SourceError(path, number, f"{name!r}: a file name ending in .png, without folders")
        m = re.fullmatch(r"(\d+)x(\d+)", size)
        if not m or int(m.group(1)) < 1 or int(m.group(2)) < 1:
            raise SourceError(path, number, f"{size!r}: a size is WIDTHxHEIGHT in pixels")
        if tmpl not in TEMPLATES:
            raise SourceError(path, number, f"unknown template {tmpl!r} (known: {', '.join(sorted(TEMPLATES))})")
        options = {}
        for word in words[3:]:
            if "=" in word:
                k, v = word.split("=", 1)
                options[k] = v
            else:
                options[word] = True
        if "ship" in options:
            try:
                factor = float(options["ship"])
            except ValueError:
                factor = 0
            if not 0 < factor <= 1:
                raise SourceError(path, number, "ship is a scale above 0 and at most 1")
        if "turn" in options and options["turn"] not in ("90", "180", "270"):
            raise SourceError(path, number, "turn is 90, 180 or 270")
        if isinstance(options.get("states"), str) and not set(options["states"].split(",")) <= set(STATE_MAKERS):
            raise SourceError(path, number, "states=sel, states=not or states")
        rel = name if folder == "." else f"{GAME_ROOT}/{folder}/{name}"
        pictures.append(Picture(path, number, rel, int(m.group(1)), int(m.group(2)), tmpl, options))
    return pictures


@lru_cache(maxsize=4)
def _context(palette_path, fonts_path):
    return Ctx(Palette(palette_path), Fonts(fonts_path))


def render(picture, palette_path, fonts_path):
    """{file name: PNG bytes} of one manifest line, and {file name: drawn size}."""
    ctx = _context(palette_path, fonts_path)
    fn = TEMPLATES[picture.template]
    files, sizes = {}, {}
    for suffix, caption in picture.captions():
        try:
            svg = fn(ctx, picture.w, picture.h, picture.options, caption)
        except (KeyError, ValueError) as e:
            raise SourceError(picture.source, picture.line, f"{picture.template}: {e}")
        base = svg_to_image(svg.document(), picture.w, picture.h)
        for state in picture.states():
            image = STATE_MAKERS[state[1:]](base) if state else base
            size = (picture.w, picture.h)
            if picture.turn():
                image = image.rotate(90 * picture.turn(), expand=True)
                size = image.size
            name = picture.stem + state + suffix + ".png"
            files[name] = png_bytes(shipped(image, picture.ship()))
            sizes[name] = size
    return files, sizes


def scan(folder):
    """Every manifest (*.pics) below a folder, in name order."""
    found = []
    for root, _, names in os.walk(folder):
        found += [os.path.join(root, n) for n in names if n.endswith(".pics")]
    return sorted(found)
