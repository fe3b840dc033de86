"""Tile animations: figures described in text (.anim) become an IWCO file, one WCO file per
equipment part and the atlas pictures the WCO files cut into chunks.

    set kitHero
    equip bbody  suit_blue  body  tone=blue     # part, equipment name, drawer, options
    equip catalogue bhead bface                 # every item of these parts in the catalogue
    pose base                                   # piece  x  y  [rotation] [flipx] [flipy] [z=N]
      torso     0  -22                          #        [scale=S] [alpha=A]
    pose step base                              # a pose starting from another one
      leg_front 6  -20  20
    anim move   step base                       # an animation: its poses in order

    rig hero                                    # a base pose made in code (figures.py) ...
    anim standby1  idle                         # ... and animations made by its movements
    anim blasting  fx:burst look=flame tone=orange size=90

A file may hold several sets, each starting with its `set` line. Frame coordinates put the
origin at the figure's feet, y growing downwards; x, y place a piece's pivot. A piece that a
frame does not place is not drawn in it. Tiles can only move, turn and mirror, so a piece that
grows or fades is drawn again at each scale and opacity (scale=, alpha=) that a frame uses.
The first equipment listed for a part is that part's default."""

import hashlib
import json
import math
import os
import shlex
import struct
from dataclasses import dataclass, field

from PIL import Image

from . import figures
from .errors import SourceError
from .pictures import _context
from .render import png_bytes, svg_to_image
from .rigs import DRAWERS

FOLDER = "gameResources/qox_animation"
NAME_BYTES = {"wco": 32, "part": 16, "equip": 16, "anim": 16}
ATLAS_PAD = 2
CATALOGUE = os.path.join("server", "items.json")
# The drawer of each avatar part when an item of the catalogue is drawn.
PART_DRAWERS = {"bhead": "head", "bface": "face", "bbody": "body", "weapon": "weapon", "wing": "wing"}
FX_EQUIP = "fx"
BOX_PART = "box"


@dataclass
class Equip:
    part: str
    name: str
    drawer: str
    options: dict
    line: int
    pieces: dict = None  # drawn pieces of effects, instead of a drawer


@dataclass
class Placement:
    x: float
    y: float
    rotation: float = 0
    flipx: bool = False
    flipy: bool = False
    z: int = 0
    scale: float = 1.0
    alpha: float = 1.0


@dataclass
class Portrait:
    path: str  # below gameResources/
    w: int
    h: int
    anim: str
    frame: int
    outfit: dict
    line: int


@dataclass
class AnimSet:
    source: str
    name: str = ""
    line: int = 0
    equips: list = field(default_factory=list)
    poses: dict = field(default_factory=dict)
    anims: list = field(default_factory=list)  # (name, [pose names])
    rig: tuple = None  # (rig name, size)
    fx_part: str = "fx"
    fx_carry: str = ""
    box: tuple = None  # (x0, y0, x1, y1) about the feet, y downwards: the least frame
    pictures: list = field(default_factory=list)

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


def load_catalogue(path):
    """The avatar parts of the item catalogue: [(part, equipment name, look options)]."""
    with open(path, encoding="utf-8") as f:
        items = json.load(f)
    out = []
    for item in items:
        anime = item.get("anime", "")
        if "=" not in anime:
            continue
        part, name = (w.strip() for w in anime.split("=", 1))
        if part in PART_DRAWERS and (part, name) not in [(p, n) for p, n, _ in out]:
            look = dict(w.split("=", 1) for w in item.get("look", "").split() if "=" in w)
            out.append((part, name, look))
    return out


def _options(words):
    return dict(w.split("=", 1) for w in words if "=" in w)


def parse(path, text=None, catalogue=None):
    """The sets of one .anim file (a list)."""
    if text is None:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    sets = []
    s = None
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
            if len(words) < 3:
                raise SourceError(path, number, "expected: piece x y [rotation] [flipx] [flipy] [z=N] [scale=S] [alpha=A]")
            piece = words[0]
            try:
                p = Placement(float(words[1]), float(words[2]))
                rest = words[3:]
                if rest and rest[0].lstrip("-").replace(".", "", 1).isdigit():
                    p.rotation = float(rest.pop(0))
            except ValueError:
                raise SourceError(path, number, "x, y and rotation are numbers")
            # Depth, size and fade carry over from the pose this one starts from.
            before = s.poses[pose].get(piece, Placement(0, 0, z=len(s.poses[pose])))
            p.z, p.scale, p.alpha = before.z, before.scale, before.alpha
            for w in rest:
                try:
                    if w == "flipx":
                        p.flipx = True
                    elif w == "flipy":
                        p.flipy = True
                    elif w.startswith("z="):
                        p.z = int(w[2:])
                    elif w.startswith("scale="):
                        p.scale = float(w[6:])
                    elif w.startswith("alpha="):
                        p.alpha = float(w[6:])
                    else:
                        raise SourceError(path, number, f"unknown piece option {w!r}")
                except ValueError:
                    raise SourceError(path, number, f"a number is expected in {w!r}")
            s.poses[pose][piece] = p
            continue
        pose = None
        head = words[0]
        if head == "set":
            if len(words) != 2:
                raise SourceError(path, number, "expected: set NAME")
            if s is not None:
                sets.append(_finish(s))
            s = AnimSet(path, _name(path, number, "wco", words[1]), number)
            continue
        if s is None:
            raise SourceError(path, number, "the file starts with a set line")
        if head == "equip":
            if len(words) >= 2 and words[1] == "catalogue":
                _equip_catalogue(s, path, number, words[2:], catalogue)
                continue
            if len(words) < 4:
                raise SourceError(path, number, "expected: equip PART NAME DRAWER [options]")
            _add_equip(s, path, number, words[1], words[2], words[3], _options(words[4:]))
        elif head == "rig":
            if len(words) < 2 or words[1] not in figures.RIGS:
                raise SourceError(path, number, f"expected: rig {'|'.join(figures.RIGS)} [options]")
            opts = _options(words[2:])
            size = float(opts.pop("size", "1"))
            s.rig = (words[1], size, float(opts.get("widen", "1")))
            if words[1] != "hero":
                drawer = {"beast": "beast", "flyer": "flyer", "blob": "blob"}[words[1]]
                part = opts.pop("part", "body")
                name = opts.pop("name", "body")
                opts["size"] = str(size)
                _add_equip(s, path, number, part, name, drawer, opts)
        elif head == "picture":
            # picture PATH WxH ANIM [frame=N] [part=equipment...]: a frame as a picture.
            if len(words) < 4 or "x" not in words[2]:
                raise SourceError(path, number, "expected: picture PATH WxH ANIM [frame=N] [PART=EQUIP...]")
            opts = _options(words[4:])
            try:
                w, h = (int(v) for v in words[2].split("x"))
                frame = int(opts.pop("frame", "0"))
            except ValueError:
                raise SourceError(path, number, "the size is WxH and the frame a number")
            if words[1].startswith("/") or ".." in words[1].split("/"):
                raise SourceError(path, number, "a picture path stays below gameResources/")
            s.pictures.append(Portrait(words[1], w, h, words[3], frame, opts, number))
        elif head == "box":
            # box X0 Y0 X1 Y1: every frame spans at least this box about the feet, so that the
            # figure's own space (where the game puts its hit rectangles) keeps its place
            # whatever the animation shows.
            try:
                x0, y0, x1, y1 = (int(v) for v in words[1:])
            except ValueError:
                raise SourceError(path, number, "expected: box X0 Y0 X1 Y1 (whole pixels)")
            if x0 + 2 > x1 or y0 + 2 > y1 or s.box is not None:
                raise SourceError(path, number, "a set has one box, at least 2 x 2 pixels")
            s.box = (x0, y0, x1, y1)
            _add_equip(s, path, number, BOX_PART, BOX_PART, "blank", {})
        elif head == "fx":
            opts = _options(words[1:])
            s.fx_part = _name(path, number, "part", opts.get("part", "fx"))
            s.fx_carry = opts.get("carry", "")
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
                raise SourceError(path, number, "expected: anim NAME POSE... | anim NAME MOVEMENT [options]")
            name = _name(path, number, "anim", words[1])
            if any(a[0] == name for a in s.anims):
                raise SourceError(path, number, f"animation {name} is defined twice")
            move = words[2]
            if move.startswith("fx:"):
                s.anims.append((name, _fx_anim(s, path, number, name, move[3:], _options(words[3:]))))
            elif move not in s.poses:
                if len(words) > 3 and all(w in s.poses for w in words[2:]):
                    s.anims.append((name, words[2:]))
                    continue
                if s.rig is None:
                    raise SourceError(path, number, f"pose {move} is not defined (and the set has no rig)")
                rig, size, widen = s.rig
                opts = _options(words[3:])
                try:
                    # lift=PX raises the whole movement (a figure in the air).
                    lift = float(opts.pop("lift", "0"))
                    frames = figures.motion(move, figures.base_pose(rig, size, widen), size, opts)
                except ValueError as e:
                    raise SourceError(path, number, str(e))
                for f in frames:
                    for p in f.values():
                        p.y -= lift
                s.anims.append((name, [_placements(f) for f in frames]))
            else:
                for p in words[2:]:
                    if p not in s.poses:
                        raise SourceError(path, number, f"pose {p} is not defined")
                s.anims.append((name, words[2:]))
        else:
            raise SourceError(path, number, f"unknown line {head!r}")
    if s is None:
        raise SourceError(path, 0, "no set line")
    sets.append(_finish(s))
    return sets


def _finish(s):
    if not s.anims:
        raise SourceError(s.source, s.line, f"set {s.name} needs at least one animation")
    return s


def _add_equip(s, path, number, part, name, drawer, opts, pieces=None):
    if pieces is None and drawer not in DRAWERS:
        raise SourceError(path, number, f"unknown drawer {drawer!r} (known: {', '.join(sorted(DRAWERS))})")
    part = _name(path, number, "part", part)
    name = _name(path, number, "equip", name)
    if any(e.part == part and e.name == name for e in s.equips):
        raise SourceError(path, number, f"equipment {name} is listed twice in part {part}")
    s.equips.append(Equip(part, name, drawer, opts, number, pieces))


def _equip_catalogue(s, path, number, words, catalogue):
    """equip catalogue PART... [drawer=X] [rename=a>c] [options]: an equipment for every item of
    the parts in the catalogue, drawn with the part's drawer and the item's look."""
    if catalogue is None:
        raise SourceError(path, number, "no item catalogue was found")
    parts = [w for w in words if "=" not in w]
    opts = _options(words)
    drawer = opts.pop("drawer", None)
    rename = opts.pop("rename", "")
    if not parts:
        raise SourceError(path, number, "expected: equip catalogue PART... [drawer=X] [rename=a>c]")
    for part in parts:
        found = [(n, look) for p, n, look in catalogue if p == part]
        if not found:
            raise SourceError(path, number, f"the catalogue has no item of part {part}")
        for name, look in found:
            if rename:
                old, _, new = rename.partition(">")
                i = name.rfind(old)
                name = name[:i] + new + name[i + len(old):] if i >= 0 else name
            _add_equip(s, path, number, part, name, drawer or PART_DRAWERS[part], {**look, **opts})


def _placements(frame):
    return {k: Placement(p.x, p.y, p.rot, p.flipx, p.flipy, p.z, p.scale, p.alpha) for k, p in frame.items()}


def _fx_anim(s, path, number, name, move, opts):
    """An effect animation: its pieces join the set's effect equipment; its frames place them."""
    look = opts.get("look", "star")
    tone = opts.get("tone", "yellow")
    px = int(opts.get("size", "64"))
    spark_look = opts.get("spark", "spark" if look not in ("fish", "leaf", "heart", "drop", "smoke", "orb", "ice", "flame", "sand") else look)
    prefix = name + "."
    try:
        frames = figures.fx_motion(move, prefix, px, opts)
    except ValueError as e:
        raise SourceError(path, number, str(e))
    ox, oy = (float(v) for v in opts.get("at", "0,0").split(","))
    pieces = {}
    used = {k for f in frames for k in f}
    for piece in sorted(used):
        is_core = piece == prefix + "core"
        size = px if is_core else max(8, int(px * 0.4))
        shape = look if is_core else spark_look
        width = int(opts.get("width", "0")) if is_core else 0
        pieces[piece] = ("look", shape, opts.get("spark_tone", tone) if not is_core else tone, size, opts.get("word", ""), width)
    for f in frames:
        for p in f.values():
            p.x += ox
            p.y += oy
    # The effect equipment collects the pieces of every effect animation of the set; carriers
    # (the equipment of another part, such as every body of the catalogue) wear them too.
    fx = next((e for e in s.equips if e.part == s.fx_part and e.name == FX_EQUIP), None)
    if fx is None:
        fx = Equip(s.fx_part, FX_EQUIP, "", {}, number, {})
        # The effect equipment goes first in its part, so that it is the part's default.
        s.equips.insert(next((i for i, e in enumerate(s.equips) if e.part == s.fx_part), len(s.equips)), fx)
    fx.pieces.update(pieces)
    if s.fx_carry:
        for e in s.equips:
            if e.part == s.fx_part and e.name != FX_EQUIP:
                e.options.setdefault("_carries", {}).update(pieces)
    return [_placements(f) for f in frames]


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


def _quantise(p):
    return round(p.scale * 20) / 20, round(p.alpha * 10) / 10


def _variant(image, scale, alpha, doc=None):
    """A piece as a frame shows it: grown or shrunk (drawn again from its SVG, so that it stays
    sharp) and faded. Tiles can do neither."""
    out = image
    if scale != 1:
        w, h = image.size
        size = (max(1, round(w * scale)), max(1, round(h * scale)))
        out = svg_to_image(doc, *size) if doc else image.resize(size, Image.LANCZOS)
    if alpha < 1:
        a = out.getchannel("A").point(lambda v: int(v * alpha))
        out = out.copy()
        out.putalpha(a)
    return out


def _draw_equip(ctx, s, e):
    """{piece: (image, pivot)} of one equipment."""
    drawn = {}
    specs = dict(e.options.get("_carries", {}))
    if e.pieces is not None:
        specs.update(e.pieces)
    else:
        try:
            made = DRAWERS[e.drawer](ctx, {k: v for k, v in e.options.items() if not k.startswith("_")})
        except (KeyError, ValueError) as err:
            raise SourceError(s.source, e.line, f"{e.drawer}: {err}")
        for piece, (svg, w, h, pivot) in made.items():
            drawn[piece] = (svg_to_image(svg.document(), w, h), pivot, svg.document())
    for piece, spec in specs.items():
        _, shape, tone, size, word, width = spec
        if tone == "carrier":  # the tone of the equipment that wears the effect
            tone = e.options.get("tone", "orange")
        try:
            svg, w, h = figures.look_svg(ctx, shape, tone, size, word, width)
        except (KeyError, ValueError) as err:
            raise SourceError(s.source, e.line, f"{piece}: {err}")
        drawn[piece] = (svg_to_image(svg.document(), w, h), (w / 2, h / 2), svg.document())
    return drawn


def build(s, palette_path, fonts_path, cache=None):
    """{file name: bytes} of one set."""
    ctx = _context(palette_path, fonts_path)
    parts = s.parts()
    cache = {} if cache is None else cache
    pieces = {}  # (part, equip) -> {piece: (image, pivot)}
    for e in s.equips:
        key = (e.drawer, repr(sorted((k, repr(v)) for k, v in e.options.items())), repr(sorted((e.pieces or {}).items())))
        if key not in cache:
            cache[key] = _draw_equip(ctx, s, e)
        pieces[(e.part, e.name)] = cache[key]
    # Frames: hand-written poses once each, in order of first use; made frames as they come.
    frames, index = [], {}
    anim_refs = []
    for name, poses in s.anims:
        refs = []
        for p in poses:
            if isinstance(p, str):
                if p not in index:
                    index[p] = len(frames)
                    frames.append(s.poses[p])
                refs.append(index[p])
            else:
                refs.append(len(frames))
                frames.append(p)
        anim_refs.append((name, refs))
    # Tiles of every frame; chunks are the drawn pieces in each variant, shared when equal.
    chunk_keys = {part: {} for part in parts}  # part -> {digest: chunk index}
    chunk_images = {part: [] for part in parts}
    variants = {}

    scaled = {}

    def chunk(part, piece_key, image, scale, alpha, doc):
        vk = (part, piece_key, scale, alpha)
        if vk not in variants:
            if (piece_key, scale) not in scaled:
                scaled[(piece_key, scale)] = _variant(image, scale, 1, doc)
            im = _variant(scaled[(piece_key, scale)], 1, alpha)
            digest = hashlib.sha1(im.tobytes() + repr(im.size).encode()).hexdigest()
            table = chunk_keys[part]
            if digest not in table:
                table[digest] = len(chunk_images[part])
                chunk_images[part].append(im)
            variants[vk] = (table[digest], im.width, im.height)
        return variants[vk]

    frame_tiles = []  # per frame: {(part, equip): [tile tuples]}
    for fi, pose in enumerate(frames):
        tiles_of = {}
        for e in s.equips:
            drawn = pieces[(e.part, e.name)]
            tiles = []
            for piece, (image, pivot, _) in drawn.items():
                if piece == "blank":
                    pl = Placement(0, 0)
                elif piece not in pose:
                    continue
                else:
                    pl = pose[piece]
                scale, alpha = _quantise(pl)
                if alpha <= 0 or scale <= 0:
                    continue
                ci, w, h = chunk(e.part, (e.part, e.name, piece), image, scale, alpha, drawn[piece][2])
                x, y = _tile_corner(pl, w, h, (pivot[0] * scale, pivot[1] * scale))
                tiles.append((pl.z, x, y, w, h, parts.index(e.part), ci, pl, piece == "blank", drawn[piece][2]))
            tiles_of[(e.part, e.name)] = tiles
        if s.box:
            # Two clear tiles on the box's corners stand for the box, in the figure's frames
            # only: the set's effects and shells keep their own size.
            key = (BOX_PART, BOX_PART)
            z, _, _, w, h, wi, ci, pl, _, doc = tiles_of[key][0]
            figure = any(not t[8] for (part, _), ts in tiles_of.items() if part not in (BOX_PART, s.fx_part) for t in ts)
            x0, y0, x1, y1 = s.box
            tiles_of[key] = [(z, x0, y0, w, h, wi, ci, pl, True, doc), (z, x1 - w, y1 - h, w, h, wi, ci, pl, True, doc)] if figure else []
        frame_tiles.append(tiles_of)
    # Every frame shows something (what a part shows by default may be nothing: no wing).
    for name, refs in anim_refs:
        for fi in refs:
            if not any(not t[8] for tiles in frame_tiles[fi].values() for t in tiles):
                raise SourceError(s.source, s.line, f"set {s.name}: a frame of animation {name} shows nothing")
    files = {}
    for wi, part in enumerate(parts):
        images = {i: im for i, im in enumerate(chunk_images[part])}
        pos, size = _pack(images)
        atlas = Image.new("RGBA", size, (0, 0, 0, 0))
        chunk_bytes = []
        for ci, im in images.items():
            x, y = pos[ci]
            atlas.paste(im, (x, y))
            chunk_bytes.append(struct.pack(">hhhhi", x, y, im.width, im.height, 0))
        files[f"{FOLDER}/{s.name}/{part}0.png"] = png_bytes(atlas)
        body = b"wco" + struct.pack(">i", len(chunk_bytes)) + b"".join(chunk_bytes)
        table_offset = len(body)
        body += _padded("png", 8) + struct.pack(">hh", size[0], size[1])
        body += struct.pack(">ii", table_offset, 1)
        files[f"{FOLDER}/{s.name}/{part}.wco"] = body
    if len(frames) > 4096:
        raise SourceError(s.source, s.line, f"set {s.name} has {len(frames)} frames; a set holds at most 4096")
    out = [b"iwco", struct.pack(">i", len(parts))]
    for name in parts:
        out.append(_padded(name, 32) + b"\0")
    out.append(struct.pack(">h", len(frames)))
    for fi in range(len(frames)):
        out.append(struct.pack(">h", len(parts)))
        for part in parts:
            equips = [e for e in s.equips if e.part == part]
            out.append(_padded(part, 16) + struct.pack(">h", len(equips)))
            for e in equips:
                tiles = frame_tiles[fi][(part, e.name)]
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
                for z, x, y, w, h, wi, ci, pl, _, _ in tiles:
                    out.append(struct.pack(">iiii??hh", wi, ci, x, y, pl.flipy, pl.flipx, int(round(pl.rotation)), z))
    out.append(struct.pack(">h", len(anim_refs)))
    for name, refs in anim_refs:
        out.append(_padded(name, 16) + struct.pack(">h", len(refs)))
        out += [struct.pack(">i", r) for r in refs]
    files[f"{FOLDER}/{s.name}.iwco"] = b"".join(out)
    for pic in s.pictures:
        refs = dict(anim_refs).get(pic.anim)
        if refs is None:
            raise SourceError(s.source, pic.line, f"picture {pic.path}: no animation {pic.anim}")
        files["gameResources/" + pic.path] = png_bytes(_portrait(s, frame_tiles[refs[min(pic.frame, len(refs) - 1)]], pic))
    return files


def _portrait(s, tiles_of, pic):
    """A frame drawn as a picture of its own size, standing on the middle of its bottom edge and
    filling it: every piece drawn again at the picture's scale, so that it stays sharp."""
    chosen = []
    for part in s.parts():
        equips = [e for e in s.equips if e.part == part]
        name = pic.outfit.get(part) or next((e.name for e in equips if tiles_of[(part, e.name)]), None)
        chosen += [t for t in tiles_of.get((part, name), []) if not t[8]]
    chosen.sort(key=lambda t: t[0])
    x0 = min(t[1] for t in chosen)
    x1 = max(t[1] + t[3] for t in chosen)
    y0 = min(t[2] for t in chosen)
    y1 = max(t[2] + t[4] for t in chosen)
    margin = 0.04
    k = min(pic.w * (1 - 2 * margin) / (x1 - x0), pic.h * (1 - margin) / (y1 - y0))
    out = Image.new("RGBA", (pic.w, pic.h), (0, 0, 0, 0))
    ox = pic.w / 2 - (x0 + x1) / 2 * k
    oy = pic.h - y1 * k
    for z, x, y, w, h, wi, ci, pl, _, doc in chosen:
        im = svg_to_image(doc, max(1, round(w * k)), max(1, round(h * k)))
        if pl.alpha < 1:
            im.putalpha(im.getchannel("A").point(lambda v: int(v * pl.alpha)))
        if pl.flipx:
            im = im.transpose(Image.FLIP_LEFT_RIGHT)
        if pl.flipy:
            im = im.transpose(Image.FLIP_TOP_BOTTOM)
        cx, cy = (x + w / 2) * k + ox, (y + h / 2) * k + oy
        turned = im.rotate(-pl.rotation, resample=Image.BICUBIC, expand=True)
        out.alpha_composite(turned, (int(round(cx - turned.width / 2)), int(round(cy - turned.height / 2))))
    return out


def build_file(path, palette_path, fonts_path, catalogue_path):
    """{file name: bytes} of every set of one .anim file."""
    catalogue = load_catalogue(catalogue_path) if catalogue_path and os.path.exists(catalogue_path) else None
    files = {}
    cache = {}
    for s in parse(path, catalogue=catalogue):
        made = build(s, palette_path, fonts_path, cache)
        clash = set(made) & set(files)
        if clash:
            raise SourceError(path, s.line, f"set {s.name} is defined twice")
        files.update(made)
    return files


ICON_SIZE = 104
ICON_FOLDER = "gameResources/shopitems"


def item_icons(catalogue_path, palette_path, fonts_path):
    """The shop picture of every item of the catalogue that a figure wears, drawn from the same
    pieces as the figure ("gameResources/shopitems/" + the item's resource + ".png")."""
    ctx = _context(palette_path, fonts_path)
    files = {}
    for part, name, look in load_catalogue(catalogue_path):
        made = DRAWERS[PART_DRAWERS[part]](ctx, look)
        canvas = Image.new("RGBA", (400, 400), (0, 0, 0, 0))
        for piece in sorted(made, key=lambda p: figures.HERO_BASE.get(p, (0, 0, 0, 99))[3]):
            if piece == "anger":
                continue
            svg, w, h, pivot = made[piece]
            x, y, _, _ = figures.HERO_BASE.get(piece, (0, 0, 0, 0))
            im = svg_to_image(svg.document(), w, h)
            canvas.alpha_composite(im, (int(round(200 + x - pivot[0])), int(round(300 + y - pivot[1]))))
        box = canvas.getbbox()
        figure = canvas.crop(box)
        fit = (ICON_SIZE - 12) / max(figure.width, figure.height)
        figure = figure.resize((max(1, round(figure.width * fit)), max(1, round(figure.height * fit))), Image.LANCZOS)
        icon = Image.new("RGBA", (ICON_SIZE, ICON_SIZE), (0, 0, 0, 0))
        icon.alpha_composite(figure, ((ICON_SIZE - figure.width) // 2, (ICON_SIZE - figure.height) // 2))
        files[f"{ICON_FOLDER}/{name}.png"] = png_bytes(icon)
    return files
