"""Reads tile-animation files back and draws frames, as the client does: used by the builder's
checks and by the contact sheet, so that what ships is proven to load and to look right."""

import io
import math
import struct

from PIL import Image


class Malformed(Exception):
    pass


class _Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise Malformed(f"cut short at byte {self.pos} (wanted {n})")
        out = self.data[self.pos : self.pos + n]
        self.pos += n
        return out

    def i16(self):
        return struct.unpack(">h", self.take(2))[0]

    def i32(self):
        return struct.unpack(">i", self.take(4))[0]

    def name(self, n):
        return self.take(n).split(b"\0", 1)[0].decode("utf-8")

    def count(self, v, each):
        if v < 0 or v * each > len(self.data) - self.pos:
            raise Malformed(f"count {v} does not fit the bytes left")
        return v


def read_iwco(data):
    """{'wcos': [(name, flag)], 'frames': [{part: (default, {equip: (hitrects, tiles)})}],
    'anims': {name: [frame index]}}; Malformed on any fault."""
    r = _Reader(data)
    if r.take(4) != b"iwco":
        raise Malformed("no iwco magic")
    wcos = [(r.name(32), r.take(1) != b"\0") for _ in range(r.count(r.i32(), 33))]
    frames = []
    for _ in range(r.count(r.i16(), 2)):
        frame = {}
        for _ in range(r.count(r.i16(), 18)):
            part = r.name(16)
            if part in frame:
                raise Malformed(f"part {part} repeats in a frame")
            default, equips = "", {}
            for _ in range(r.count(r.i16(), 20)):
                equip = r.name(16)
                if equip in equips:
                    raise Malformed(f"equipment {equip} repeats in part {part}")
                hits = [struct.unpack(">5h", r.take(10)) for _ in range(r.count(r.i16(), 10))]
                tiles = []
                for _ in range(r.count(r.i16(), 22)):
                    wi, ci, x, y = struct.unpack(">iiii", r.take(16))
                    fy, fx = r.take(1) != b"\0", r.take(1) != b"\0"
                    rot, z = struct.unpack(">hh", r.take(4))
                    if not 0 <= wi < len(wcos):
                        raise Malformed(f"tile names wco {wi} of {len(wcos)}")
                    tiles.append({"wco": wi, "chunk": ci, "x": x, "y": y, "flipy": fy, "flipx": fx, "rotation": rot, "z": z})
                equips[equip] = (hits, tiles)
                if not default and tiles:
                    default = equip
            frame[part] = (default, equips)
        frames.append(frame)
    anims = {}
    for _ in range(r.count(r.i16(), 18)):
        name = r.name(16)
        refs = [r.i32() for _ in range(r.count(r.i16(), 4))]
        for f in refs:
            if not 0 <= f < len(frames):
                raise Malformed(f"animation {name} names frame {f} of {len(frames)}")
        anims[name] = refs
    if r.pos != len(data):
        raise Malformed(f"{len(data) - r.pos} bytes after the animations")
    return {"wcos": wcos, "frames": frames, "anims": anims}


def read_wco(data):
    """{'chunks': [(x, y, w, h, texture)], 'textures': [(ext, a, b)]}; Malformed on any fault."""
    if len(data) < 15 or data[:3] != b"wco":
        raise Malformed("no wco magic")
    table, count = struct.unpack(">ii", data[-8:])
    r = _Reader(data[:-8])
    r.take(3)
    chunks = [struct.unpack(">hhhhi", r.take(12)) for _ in range(r.count(r.i32(), 12))]
    if count < 0 or table < 0 or table + 12 * count > len(data) - 8:
        raise Malformed("texture table outside the file")
    textures = []
    for i in range(count):
        raw = data[table + 12 * i : table + 12 * i + 12]
        textures.append((raw[:8].split(b"\0", 1)[0].decode("ascii"),) + struct.unpack(">hh", raw[8:]))
    for c in chunks:
        if not 0 <= c[4] < count:
            raise Malformed(f"chunk names texture {c[4]} of {count}")
    return {"chunks": chunks, "textures": textures}


class SetImages:
    """A loaded set with its WCO chunks cut out of their atlases, read through a file getter."""

    def __init__(self, folder, name, read):
        self.iwco = read_iwco(read(f"{folder}/{name}.iwco"))
        self.cuts = []
        for wname, _ in self.iwco["wcos"]:
            wco = read_wco(read(f"{folder}/{name}/{wname}.wco"))
            atlases = [Image.open(io.BytesIO(read(f"{folder}/{name}/{wname}{i}.{ext}"))).convert("RGBA") for i, (ext, _, _) in enumerate(wco["textures"])]
            cut = []
            for x, y, w, h, t in wco["chunks"]:
                a = atlases[t]
                if x < 0 or y < 0 or x + w > a.width or y + h > a.height:
                    raise Malformed(f"chunk {len(cut)} of {wname} lies outside its texture")
                cut.append(a.crop((x, y, x + w, y + h)))
            self.cuts.append(cut)

    def tiles(self, frame_index, equipment, use_defaults=True):
        """The tiles a frame shows for an equipment map, sorted by z (stable)."""
        frame = self.iwco["frames"][frame_index]
        chosen = []
        for part, (default, equips) in frame.items():
            name = equipment.get(part, default if use_defaults else None)
            if name in equips:
                chosen += equips[name][1]
        return sorted(chosen, key=lambda t: t["z"])

    def draw(self, frame_index, equipment, use_defaults=True):
        """The frame as a picture and the position of the figure's origin in it."""
        placed = []
        for t in self.tiles(frame_index, equipment, use_defaults):
            img = self.cuts[t["wco"]][t["chunk"]]
            if t["flipx"]:
                img = img.transpose(Image.FLIP_LEFT_RIGHT)
            if t["flipy"]:
                img = img.transpose(Image.FLIP_TOP_BOTTOM)
            cx, cy = t["x"] + img.width / 2, t["y"] + img.height / 2
            turned = img.rotate(-t["rotation"], resample=Image.BICUBIC, expand=True)
            placed.append((turned, cx - turned.width / 2, cy - turned.height / 2))
        if not placed:
            return Image.new("RGBA", (1, 1)), (0, 0)
        x0 = math.floor(min(p[1] for p in placed))
        y0 = math.floor(min(p[2] for p in placed))
        x1 = math.ceil(max(p[1] + p[0].width for p in placed))
        y1 = math.ceil(max(p[2] + p[0].height for p in placed))
        out = Image.new("RGBA", (x1 - x0, y1 - y0), (0, 0, 0, 0))
        for img, x, y in placed:
            out.alpha_composite(img, (int(round(x - x0)), int(round(y - y0))))
        return out, (-x0, -y0)
