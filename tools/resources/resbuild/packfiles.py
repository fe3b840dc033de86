"""The small binary and XML files of the package: the packed image size table, the client
scrambler and the scrambled widget files with their map, the scrambled-image wrapper, particle
files, sprite sheets and the per-language property list."""

import io
import json
import os
import re
import shlex
import struct
import zipfile

from PIL import Image

from .errors import SourceError
from .plists import write_plist

DEFAULT_SCRAMBLER_KEY = "lanternfig"


# ----- size table -----------------------------------------------------------------------------


def size_table(sizes):
    """The packed table of full picture sizes: sizes is {name below gameResources/: (w, h)}."""
    names = sorted(sizes, key=lambda n: n.encode("utf-8"))
    count = len(names)
    index, records = [], []
    offset = 4 + 12 * count
    for name in names:
        raw = name.encode("utf-8")
        w, h = sizes[name]
        index.append(struct.pack(">iii", sum(raw), len(raw), offset))
        rec = raw + struct.pack(">ii", w, h)
        records.append(rec)
        offset += len(rec)
    return struct.pack(">i", count) + b"".join(index) + b"".join(records)


def read_size_table(data, name):
    """The lookup of the client, for checks: (w, h) or None."""
    raw = name.encode("utf-8")
    if len(data) < 4:
        return None
    (count,) = struct.unpack(">i", data[:4])
    for i in range(max(0, count)):
        at = 4 + 12 * i
        if at + 12 > len(data):
            break
        s, n, off = struct.unpack(">iii", data[at : at + 12])
        if s == sum(raw) and n == len(raw) and 0 <= off and off + n + 8 <= len(data) and data[off : off + n] == raw:
            return struct.unpack(">ii", data[off + n : off + n + 8])
    return None


# ----- scrambler ------------------------------------------------------------------------------


class Rand48:
    """The 48-bit linear congruential generator; seeded from the content, so output repeats."""

    def __init__(self, seed):
        self.x = ((seed & 0xFFFFFFFF) << 16) | 0x330E

    def next31(self):
        self.x = (0x5DEECE66D * self.x + 0xB) & ((1 << 48) - 1)
        return self.x >> 17


def scramble(plain, key, rng):
    """Keyed XOR with one random byte stored at a random position and the position last."""
    n = len(plain)
    if n == 0:
        return bytes([0, rng.next31() & 0xFF])
    p = (rng.next31() % n) & 0xFF
    r = rng.next31() & 0xFF
    kb = key.encode("ascii")
    out = bytearray(n + 2)
    for i, b in enumerate(plain):
        v = b ^ r ^ kb[i % 10]
        out[i if i < p else i + 1] = v
    out[p] = r
    out[n + 1] = p
    return bytes(out)


def unscramble(data, key):
    if len(data) < 2:
        return b""
    p = data[-1]
    body = data[:-1]
    if p >= len(body):
        return b""
    r = body[p]
    rest = body[:p] + body[p + 1 :]
    kb = key.encode("ascii")
    return bytes(b ^ r ^ kb[i % 10] for i, b in enumerate(rest))


def _strip_comments(text):
    """JSON with // comments (outside strings) as the build settings file allows."""
    out, i, in_string = [], 0, False
    while i < len(text):
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < len(text):
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < len(text) and text[i] != "\n":
                i += 1
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def build_settings(config_path):
    """What the package must agree on with the client's build settings: the scrambler key and
    the payload order of scrambled pictures. Defaults when there is no settings file."""
    settings = {"scramblerKey": DEFAULT_SCRAMBLER_KEY, "imagePayloadOrder": "identity"}
    if config_path and os.path.exists(config_path):
        with open(config_path, encoding="utf-8") as f:
            text = _strip_comments(f.read())
        try:
            found = json.loads(text)
        except json.JSONDecodeError as e:
            raise SourceError(config_path, e.lineno, f"not JSON: {e.msg}")
        for k in settings:
            if k in found:
                settings[k] = found[k]
    if not re.fullmatch(r"[a-z]{10}", str(settings["scramblerKey"])):
        raise SourceError(config_path, 0, "scramblerKey must be 10 lower-case letters")
    if settings["imagePayloadOrder"] not in ("identity", "reversed"):
        raise SourceError(config_path, 0, "imagePayloadOrder is identity or reversed")
    return settings


def scrambler_key(config_path):
    return build_settings(config_path)["scramblerKey"]


# ----- scrambled images -----------------------------------------------------------------------


def scrambled_image(png, name, order="identity"):
    """The wrapper of a picture that must ship scrambled: magic, the inverted name, the payload
    length, then the payload (reversed when the build's payload order says so)."""
    raw = name.encode("utf-8")[:31]
    head = bytearray(68)
    head[0:6] = b"jovkvt"
    for i, b in enumerate(raw):
        head[32 + i] = (~b) & 0xFF
    head[64:68] = struct.pack(">I", len(png))
    payload = png[::-1] if order == "reversed" else png
    return bytes(head) + payload


# ----- widgets --------------------------------------------------------------------------------


def parse_widgets(path, text=None):
    """The widget table: a prefix line, then per widget a line naming the redirected picture,
    the widget file and its size, followed by its indented sprite lines.

        prefix gameResources
        widget ui/kit/card.png  ui/kit/card.widget  320x180
          SPRITE9  x=0 y=0 w=320 h=180 file=input_bg.png center=24,20,312,12
          SPRITE   x=16 y=100 w=48 h=48 file=../common/star.png
    """
    if text is None:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    prefix, widgets, cur = "", [], None
    for number, raw in enumerate(text.splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        words = shlex.split(raw, comments=True)
        if raw[0] in " \t":
            if cur is None:
                raise SourceError(path, number, "a sprite line outside a widget")
            kind = words[0]
            if kind not in ("SPRITE", "SPRITE9"):
                raise SourceError(path, number, "a sprite is SPRITE or SPRITE9")
            attrs = dict(w.split("=", 1) for w in words[1:] if "=" in w)
            need = ["x", "y", "w", "h", "file"] + (["center"] if kind == "SPRITE9" else [])
            for k in need:
                if k not in attrs:
                    raise SourceError(path, number, f"{kind} needs {k}=")
            if ".." in attrs["file"].split("/") or attrs["file"].startswith("/"):
                raise SourceError(path, number, "a widget's picture lies in its own folder or below")
            cur["sprites"].append((kind, attrs, number))
            continue
        if words[0] == "prefix" and len(words) == 2:
            prefix = words[1].strip("/")
        elif words[0] == "widget" and len(words) == 4 and re.fullmatch(r"\d+x\d+", words[3]):
            w, h = words[3].split("x")
            cur = {"src": words[1], "dst": words[2], "w": int(w), "h": int(h), "sprites": [], "line": number}
            widgets.append(cur)
        else:
            raise SourceError(path, number, "expected: prefix NAME, or widget SRC DST WxH")
    return prefix, widgets


def _xml_attr(v):
    return str(v).replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")


def widget_files(prefix, widgets, key):
    """{file name: bytes}: the widget map and every widget file, scrambled."""
    files = {}
    items = []
    for wd in widgets:
        items.append(f'  <item src="{_xml_attr(wd["src"])}" dst="{_xml_attr(wd["dst"])}"/>')
        lines = [f'<widget w="{wd["w"]}" h="{wd["h"]}">']
        for kind, a, _ in wd["sprites"]:
            attrs = {"type": kind, "x": a["x"], "y": a["y"], "w": a["w"], "h": a["h"], "file": a["file"],
                     "flipX": a.get("flipX", "0"), "flipY": a.get("flipY", "0"), "rotation": a.get("rotation", "0")}
            if kind == "SPRITE9":
                cx, cy, cw, ch = a["center"].split(",")
                attrs.update(center_x=cx, center_y=cy, center_w=cw, center_h=ch)
            lines.append("  <sprite " + " ".join(f'{k}="{_xml_attr(v)}"' for k, v in attrs.items()) + "/>")
        lines.append("</widget>")
        plain = ('<?xml version="1.0" encoding="UTF-8"?>\n' + "\n".join(lines) + "\n").encode("utf-8")
        seed = sum(plain) * 131 + len(plain)
        dst = f"{prefix}/{wd['dst']}" if prefix else wd["dst"]
        files[dst] = b"jovwidget" + scramble(plain, key, Rand48(seed))
    prefix_attr = f' prefix="{_xml_attr(prefix)}"' if prefix else ""
    files["gameResources/widget_map.xml"] = (
        f'<?xml version="1.0" encoding="UTF-8"?>\n<widget_map{prefix_attr}>\n' + "\n".join(items) + "\n</widget_map>\n"
    ).encode("utf-8")
    return files


# ----- particles ------------------------------------------------------------------------------

PARTICLE_DEFAULTS = {
    "maxParticles": 60, "duration": -1.0, "emitterType": 0, "angle": 90.0, "angleVariance": 10.0,
    "speed": 100.0, "speedVariance": 20.0, "gravityx": 0.0, "gravityy": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0, "tangentialAcceleration": 0.0,
    "tangentialAccelVariance": 0.0, "particleLifespan": 1.0, "particleLifespanVariance": 0.3,
    "startParticleSize": 32.0, "startParticleSizeVariance": 8.0, "finishParticleSize": 8.0,
    "finishParticleSizeVariance": 0.0, "rotationStart": 0.0, "rotationStartVariance": 0.0,
    "rotationEnd": 0.0, "rotationEndVariance": 0.0, "sourcePositionVariancex": 0.0,
    "sourcePositionVariancey": 0.0, "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0, "blendFuncSource": 770,
    "blendFuncDestination": 1,
}
COLOURS = ("startColor", "startColorVariance", "finishColor", "finishColorVariance")


def parse_particles(path, text=None):
    """Particle files: a "particle FILE" line, then indented "key value" lines; colours are
    four numbers 0..1 (red green blue alpha). "texture NAME" names the picture beside the file."""
    if text is None:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    out, cur = [], None
    for number, raw in enumerate(text.splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        words = shlex.split(raw, comments=True)
        if raw[0] not in " \t":
            if words[0] != "particle" or len(words) != 2 or not words[1].endswith(".plist"):
                raise SourceError(path, number, "expected: particle FILE.plist")
            cur = {"file": "gameResources/" + words[1].strip("/"), "values": dict(PARTICLE_DEFAULTS), "line": number}
            out.append(cur)
            continue
        if cur is None:
            raise SourceError(path, number, "a value line before any particle line")
        k, vals = words[0], words[1:]
        if k == "texture" and len(vals) == 1:
            cur["values"]["textureFileName"] = vals[0]
        elif k in COLOURS and len(vals) == 4:
            for ch, v in zip(("Red", "Green", "Blue", "Alpha"), vals):
                cur["values"][k + ch] = float(v)
        elif k in PARTICLE_DEFAULTS and len(vals) == 1:
            try:
                cur["values"][k] = type(PARTICLE_DEFAULTS[k])(float(vals[0]))
            except ValueError:
                raise SourceError(path, number, f"{k} takes a number")
        else:
            raise SourceError(path, number, f"unknown particle value {k!r} or wrong count of numbers")
    for p in out:
        if "textureFileName" not in p["values"]:
            raise SourceError(path, p["line"], "a particle file needs a texture")
        for c in COLOURS:
            for ch in ("Red", "Green", "Blue", "Alpha"):
                p["values"].setdefault(c + ch, 1.0 if c == "startColor" or c == "finishColor" else 0.0)
    return out


def particle_file(values):
    return write_plist(values)


# ----- sprite sheets --------------------------------------------------------------------------


def pack_sheet(images, pad=2):
    """Packs {frame name: image} in one row-wise sheet: (sheet image, [(name, x, y, w, h)])."""
    names = sorted(images)
    width = max(256, max(images[n].width for n in names) + 2 * pad)
    x = y = pad
    shelf = 0
    frames = []
    for n in names:
        im = images[n]
        if x + im.width + pad > width:
            x, y, shelf = pad, y + shelf + pad, 0
        frames.append((n, x, y, im.width, im.height))
        x += im.width + pad
        shelf = max(shelf, im.height)
    height = y + shelf + pad
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for (n, fx, fy, _, _) in frames:
        sheet.paste(images[n], (fx, fy))
    return sheet, frames


# ----- property list --------------------------------------------------------------------------


def property_list(entries):
    """The per-language property list: {path fragment: {key: text}}."""
    return write_plist(entries)


# ----- the package ----------------------------------------------------------------------------

ZIP_TIME = (1980, 1, 1, 0, 0, 0)
STORED = (".png", ".mp3", ".jpg")


def write_package(files, out_path):
    """The application package: a zip of "assets/" + name entries in name order, with fixed
    times and attributes, so that the same files give the same bytes."""
    tmp = out_path + ".tmp"
    with zipfile.ZipFile(tmp, "w") as z:
        for name in sorted(files, key=lambda n: n.encode("utf-8")):
            info = zipfile.ZipInfo("assets/" + name, ZIP_TIME)
            info.external_attr = 0o644 << 16
            info.create_system = 3
            if name.endswith(STORED):
                info.compress_type = zipfile.ZIP_STORED
            else:
                info.compress_type = zipfile.ZIP_DEFLATED
            with open(files[name], "rb") as f:
                z.writestr(info, f.read(), compresslevel=9 if info.compress_type == zipfile.ZIP_DEFLATED else None)
    os.replace(tmp, out_path)


def png_size(data):
    return Image.open(io.BytesIO(data)).size
