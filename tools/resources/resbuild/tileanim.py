"""Tile animations: a figure described in text (.anim) becomes an IWCO file, one WCO file per
equipment part and the atlas pictures the WCO files cut into chunks.

    set kitHero
    equip bbody  suit_blue  body  tone=blue     # part, equipment name, drawer, options
    pose base                                   # piece  x  y  [rotation] [flipx] [flipy] [z=N]
      torso     0  -22
    pose step base                              # a pose starting from another one
      leg_front 6  -20  20
      wing      hide                            # a piece this pose leaves out
    anim move   step base                       # an animation: its poses in order

Frame coordinates put the origin at the figure's feet, y growing downwards; x, y place a
piece's pivot. Tiles can only move, turn and mirror, so a piece that must grow or fade is drawn
as several pieces. The first equipment listed for a part is that part's default."""

import math
import shlex
import struct
from dataclasses import dataclass, field

from PIL import Image

from .errors import SourceError
from .pictures import _context
from .render import png_bytes, svg_to_image
from .rigs import DRAWERS

FOLDER = "gameResources/qox_animation"
NAME_BYTES = {"wco": 32, "part": 16, "equip": 16, "anim": 16}
ATLAS_PAD = 2


@dataclass
class Equip:
    part: str
    name: str
    drawer: str
    options: dict
    line: int


@dataclass
class Placement:
    x: float
    y: float
    rotation: float = 0
    flipx: bool = False
    flipy: bool = False
    z: int = 0
    hidden: bool = False


@dataclass
class AnimSet:
    source: str
    name: str = ""
    equips: list = field(default_factory=list)
    poses: dict = field(default_factory=dict)
    anims: list = field(default_factory=list)  # (name, [pose names])

    def parts(self):
        seen = []
        for e in self.equips:
            if e.part not in seen:
                seen.append(e.part)
        return seen


def _name(path, number, kind, text):
    if not text or len(text.encode("utf-8")) > NAME_BYTES[kind]:
        raise SourceError(path, number, f"a {kind} name has 1 to {NAME_BYTES[kind]} bytes: {text!r}")
    return text


def parse(path, text=None):
    if text is None:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    s = AnimSet(path)
    pose = None
    for number, raw in enumerate(text.splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        words = shlex.split(raw, comments=True)
        if not words:
            continue
        indented = raw[0] in " \t"
        if indented:
            if pose is None:
                raise SourceError(path, number, "a piece line outside a pose")
            piece = words[0]
            if len(words) == 2 and words[1] == "hide":
                # The piece is left out of this pose's frame (a burst that has not grown yet).
                s.poses[pose][piece] = Placement(0, 0, hidden=True)
                continue
            if len(words) < 3:
                raise SourceError(path, number, "expected: piece x y [rotation] [flipx] [flipy] [z=N], or piece hide")
            try:
                p = Placement(float(words[1]), float(words[2]))
                rest = words[3:]
                if rest and rest[0].lstrip("-").replace(".", "", 1).isdigit():
                    p.rotation = float(rest.pop(0))
            except ValueError:
                raise SourceError(path, number, "x, y and rotation are numbers")
            p.z = s.poses[pose].get(piece, Placement(0, 0, z=len(s.poses[pose]))).z
            for w in rest:
                if w == "flipx":
                    p.flipx = True
                elif w == "flipy":
                    p.flipy = True
                elif w.startswith("z="):
                    p.z = int(w[2:])
                else:
                    raise SourceError(path, number, f"unknown piece option {w!r}")
            s.poses[pose][piece] = p
            continue
        pose = None
        head = words[0]
        if head == "set":
            s.name = _name(path, number, "wco", words[1]) if len(words) == 2 else None
            if not s.name:
                raise SourceError(path, number, "expected: set NAME")
        elif head == "equip":
            if len(words) < 4:
                raise SourceError(path, number, "expected: equip PART NAME DRAWER [options]")
            if words[3] not in DRAWERS:
                raise SourceError(path, number, f"unknown drawer {words[3]!r} (known: {', '.join(sorted(DRAWERS))})")
            part = _name(path, number, "part", words[1])
            name = _name(path, number, "equip", words[2])
            if any(e.part == part and e.name == name for e in s.equips):
                raise SourceError(path, number, f"equipment {name} is listed twice in part {part}")
            opts = dict(w.split("=", 1) for w in words[4:] if "=" in w)
            s.equips.append(Equip(part, name, words[3], opts, number))
        elif head == "pose":
            if len(words) not in (2, 3):
                raise SourceError(path, number, "expected: pose NAME [FROM]")
            pose = words[1]
            if pose in s.poses:
                raise SourceError(path, number, f"pose {pose} is defined twice")
            if len(words) == 3:
                if words[2] not in s.poses:
                    raise SourceError(path, number, f"pose {words[2]} is not defined above")
                s.poses[pose] = {k: Placement(**vars(v)) for k, v in s.poses[words[2]].items()}
            else:
                s.poses[pose] = {}
        elif head == "anim":
            if len(words) < 3:
                raise SourceError(path, number, "expected: anim NAME POSE...")
            name = _name(path, number, "anim", words[1])
            if any(a[0] == name for a in s.anims):
                raise SourceError(path, number, f"animation {name} is defined twice")
            for p in words[2:]:
                if p not in s.poses:
                    raise SourceError(path, number, f"pose {p} is not defined")
            s.anims.append((name, words[2:]))
        else:
            raise SourceError(path, number, f"unknown line {head!r}")
    if not s.name:
        raise SourceError(path, 0, "no set line")
    if not s.anims:
        raise SourceError(path, 0, "a set needs at least one animation")
    return s


def _pack(images):
    """Shelf packing into a power-of-two atlas: {key: (x, y)} and the atlas size."""
    order = sorted(images, key=lambda k: (-images[k].height, -images[k].width, k))
    width = 64
    while True:
        pos, x, y, shelf = {}, ATLAS_PAD, ATLAS_PAD, 0
        fits = True
        for k in order:
            w, h = images[k].size
            if w + 2 * ATLAS_PAD > width:
                fits = False
                break
            if x + w + ATLAS_PAD > width:
                x, y, shelf = ATLAS_PAD, y + shelf + ATLAS_PAD, 0
            pos[k] = (x, y)
            x += w + ATLAS_PAD
            shelf = max(shelf, h)
        height = 1
        while height < y + shelf + ATLAS_PAD:
            height *= 2
        if fits and height <= width:
            return pos, (width, height)
        width *= 2


def _tile_corner(p, w, h, pivot):
    """Top-left of a tile whose pivot lands on (p.x, p.y) after mirroring and turning about the
    tile's centre (clockwise degrees, y downwards)."""
    vx, vy = pivot[0] - w / 2, pivot[1] - h / 2
    if p.flipx:
        vx = -vx
    if p.flipy:
        vy = -vy
    a = math.radians(p.rotation)
    rx, ry = vx * math.cos(a) - vy * math.sin(a), vx * math.sin(a) + vy * math.cos(a)
    cx, cy = p.x - rx, p.y - ry
    return int(round(cx - w / 2)), int(round(cy - h / 2))


def _padded(text, n):
    raw = text.encode("utf-8")
    return raw + b"\0" * (n - len(raw))


def build(s, palette_path, fonts_path):
    """{file name: bytes} of one set."""
    ctx = _context(palette_path, fonts_path)
    parts = s.parts()
    # Render every piece of every equipment; one WCO (and one atlas) per part.
    pieces = {}  # (part, equip, piece) -> (image, pivot)
    for e in s.equips:
        try:
            drawn = DRAWERS[e.drawer](ctx, e.options)
        except (KeyError, ValueError) as err:
            raise SourceError(s.source, e.line, f"{e.drawer}: {err}")
        for piece, (svg, w, h, pivot) in drawn.items():
            pieces[(e.part, e.name, piece)] = (svg_to_image(svg.document(), w, h), pivot)
    files = {}
    chunks = {}  # (part, equip, piece) -> (wco index, chunk index, w, h, pivot)
    wco_names = parts
    for wi, part in enumerate(parts):
        keys = [k for k in pieces if k[0] == part]
        images = {k: pieces[k][0] for k in keys}
        pos, size = _pack(images)
        atlas = Image.new("RGBA", size, (0, 0, 0, 0))
        chunk_bytes = []
        for ci, k in enumerate(keys):
            x, y = pos[k]
            img = images[k]
            atlas.paste(img, (x, y))
            chunks[k] = (wi, ci, img.width, img.height, pieces[k][1])
            chunk_bytes.append(struct.pack(">hhhhi", x, y, img.width, img.height, 0))
        files[f"{FOLDER}/{s.name}/{part}0.png"] = png_bytes(atlas)
        body = b"wco" + struct.pack(">i", len(chunk_bytes)) + b"".join(chunk_bytes)
        table_offset = len(body)
        body += _padded("png", 8) + struct.pack(">hh", size[0], size[1])
        body += struct.pack(">ii", table_offset, 1)
        files[f"{FOLDER}/{s.name}/{part}.wco"] = body
    # Frames: each pose that an animation uses, in order of first use.
    frame_poses = []
    for _, poses in s.anims:
        for p in poses:
            if p not in frame_poses:
                frame_poses.append(p)
    out = [b"iwco", struct.pack(">i", len(wco_names))]
    for name in wco_names:
        out.append(_padded(name, 32) + b"\0")
    out.append(struct.pack(">h", len(frame_poses)))
    for pose_name in frame_poses:
        pose = s.poses[pose_name]
        out.append(struct.pack(">h", len(parts)))
        for part in parts:
            equips = [e for e in s.equips if e.part == part]
            out.append(_padded(part, 16) + struct.pack(">h", len(equips)))
            for e in equips:
                tiles = []
                for (p_, e_, piece), (wi, ci, w, h, pivot) in chunks.items():
                    if p_ != part or e_ != e.name:
                        continue
                    if piece not in pose:
                        raise SourceError(s.source, e.line, f"pose {pose_name} does not place piece {piece}")
                    pl = pose[piece]
                    if pl.hidden:
                        continue
                    x, y = _tile_corner(pl, w, h, pivot)
                    tiles.append((pl.z, x, y, w, h, struct.pack(">iiii??hh", wi, ci, x, y, pl.flipy, pl.flipx, int(round(pl.rotation)), pl.z)))
                out.append(_padded(e.name, 16))
                if tiles:
                    x0 = min(t[1] for t in tiles)
                    y0 = min(t[2] for t in tiles)
                    x1 = max(t[1] + t[3] for t in tiles)
                    y1 = max(t[2] + t[4] for t in tiles)
                    out.append(struct.pack(">h", 1) + struct.pack(">hhhhh", x0, y0, x1 - x0, y1 - y0, 0))
                else:
                    out.append(struct.pack(">h", 0))
                out.append(struct.pack(">h", len(tiles)))
                out += [t[5] for t in tiles]
    out.append(struct.pack(">h", len(s.anims)))
    for name, poses in s.anims:
        out.append(_padded(name, 16) + struct.pack(">h", len(poses)))
        out += [struct.pack(">i", frame_poses.index(p)) for p in poses]
    files[f"{FOLDER}/{s.name}.iwco"] = b"".join(out)
    return files
