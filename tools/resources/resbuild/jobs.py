"""The work of one build as jobs: each job turns some sources into some package files. A job
is keyed by a hash of everything it reads (its sources, the palette and fonts it draws with, the
builder code it runs, the tools' versions); a job whose key is unchanged and whose files are all
present is not run again."""

import hashlib
import io
import json
import os
import shlex
import subprocess
from dataclasses import dataclass, field

import PIL
from PIL import Image

from . import maps, packfiles, pictures, sound, texts, tileanim
from .errors import SourceError
from .plists import sheet_plist, write_plist
from .render import png_bytes

HERE = os.path.dirname(os.path.abspath(__file__))


def _digest(*parts):
    h = hashlib.sha256()
    for p in parts:
        h.update(p if isinstance(p, bytes) else str(p).encode("utf-8"))
        h.update(b"\0")
    return h.hexdigest()


def _read(path):
    with open(path, "rb") as f:
        return f.read()


def code_hash(*modules):
    return _digest(*(_read(os.path.join(HERE, m + ".py")) for m in modules))


def tool_versions():
    try:
        rsvg = subprocess.run(["rsvg-convert", "--version"], capture_output=True, text=True).stdout
        lame = subprocess.run(["lame", "--version"], capture_output=True, text=True).stdout.splitlines()[0]
    except (OSError, IndexError):
        rsvg = lame = "missing"
    return f"{rsvg.strip()} {lame.strip()} pillow {PIL.__version__}"


@dataclass
class Job:
    kind: str
    id: str
    key: str
    run: tuple  # (function, args): picklable work for a worker process
    sizes: dict = field(default_factory=dict)


class Sources:
    """Where the sources of one build are, and the shared inputs that every drawing reads."""

    def __init__(self, root, config=None):
        self.root = root
        self.palette = os.path.join(root, "art", "palette.txt")
        self.fonts = os.path.join(root, "art", "fonts.txt")
        for p in (self.palette, self.fonts):
            if not os.path.exists(p):
                raise SourceError(p, 0, "missing")
        from .art import Fonts

        font_files = Fonts(self.fonts).files()
        self.config = config if config is not None else os.path.join(root, "config", "pelloquin.json")
        self.art = _digest(_read(self.palette), _read(self.fonts), *(_digest(_read(f)) for f in font_files), tool_versions())

    def folder(self, name):
        return os.path.join(self.root, name)


# ----- the work functions run in worker processes ---------------------------------------------


def run_picture(pic, palette, fonts, payload_order):
    files, sizes = pictures.render(pic, palette, fonts)
    if "scramble" in pic.options:
        order = pic.options["scramble"] if isinstance(pic.options["scramble"], str) else payload_order
        files = {n: packfiles.scrambled_image(b, os.path.basename(n), order) for n, b in files.items()}
    return files, sizes


def run_sheet(name, members, palette, fonts):
    """Pictures packed into one sprite sheet: name.png and its frame list name.plist, whose
    frames are named by the members' file names."""
    images = {}
    for pic in members:
        rendered, _ = pictures.render(pic, palette, fonts)
        for n, b in rendered.items():
            images[os.path.basename(n)] = Image.open(io.BytesIO(b)).convert("RGBA")
    sheet, frames = packfiles.pack_sheet(images)
    png_name = name + ".png"
    texture = os.path.basename(png_name)
    files = {png_name: png_bytes(sheet), name + ".plist": sheet_plist(texture, frames, sheet.size)}
    # Each member is also found on its own: the sprite factory looks for X.plist beside X.png.
    folder = os.path.dirname(name)
    for frame in frames:
        files[f"{folder}/{frame[0][:-len('.png')]}.plist"] = sheet_plist(texture, [frame], sheet.size)
    return files, {png_name: sheet.size}


def run_anim(path, palette, fonts, catalogue):
    files = tileanim.build_file(path, palette, fonts, catalogue)
    return files, {n: packfiles.png_size(b) for n, b in files.items() if n.endswith(".png")}


def run_item_icons(catalogue, palette, fonts):
    files = tileanim.item_icons(catalogue, palette, fonts)
    return files, {n: packfiles.png_size(b) for n, b in files.items()}


def run_sound(name, recipe, options):
    return {"gameResources/music/" + name: sound.render(name, recipe, options)}, {}


def run_texts(folder):
    files, _ = texts.build(folder)
    return files, {}


def run_widgets(paths, key):
    files = {}
    for p in paths:
        prefix, widgets = packfiles.parse_widgets(p)
        files.update(packfiles.widget_files(prefix, widgets, key))
    return files, {}


def run_particles(path):
    return {p["file"]: packfiles.particle_file(p["values"]) for p in packfiles.parse_particles(path)}, {}


def run_map(entry, source, palette, key):
    return maps.build_map(entry, source, palette, key)


def run_craters(path, key):
    files, sizes = {}, {}
    for name, radius, burn in maps.parse_craters(path):
        made, made_sizes = maps.crater_files(name, radius, burn, key)
        files.update(made)
        sizes.update(made_sizes)
    return files, sizes


def run_copy(folder, names):
    return {n: _read(os.path.join(folder, n)) for n in names}, {}


def run_property_lists(path):
    entries = {"en": {}, "zh-Hans": {}}
    current = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            if not raw.strip() or raw.lstrip().startswith("#"):
                continue
            words = shlex.split(raw, comments=True)
            if raw[0] not in " \t":
                if words[0] != "entry" or len(words) != 2:
                    raise SourceError(path, number, "expected: entry PATH-FRAGMENT")
                current = words[1]
                for lang in entries:
                    entries[lang][current] = {}
                continue
            if current is None or len(words) < 2:
                raise SourceError(path, number, "expected an indented: key value (or text en zh)")
            if words[0] == "text":
                if len(words) != 3:
                    raise SourceError(path, number, "expected: text ENGLISH CHINESE")
                entries["en"][current]["text"] = words[1]
                entries["zh-Hans"][current]["text"] = words[2]
            else:
                for lang in entries:
                    entries[lang][current][words[0]] = " ".join(words[1:])
    return {f"gameResources/PropertyList_{lang}.plist": write_plist(e) for lang, e in entries.items()}, {}


# ----- collecting the jobs --------------------------------------------------------------------


def _files(folder, ext):
    found = []
    for root, _, names in os.walk(folder):
        found += [os.path.join(root, n) for n in names if n.endswith(ext)]
    return sorted(found)


def collect(src):
    jobs = []
    draw = code_hash("art", "templates", "island_art", "render", "pictures", "packfiles", "jobs")
    settings = packfiles.build_settings(src.config)
    sheets = {}
    for manifest in pictures.scan(src.folder("pictures")):
        for pic in pictures.parse_manifest(manifest):
            if "atlas" in pic.options:
                atlas = os.path.dirname(pic.path) + "/" + pic.options["atlas"]
                sheets.setdefault(atlas, []).append(pic)
                continue
            order = settings["imagePayloadOrder"] if "scramble" in pic.options else ""
            jobs.append(Job("picture", pic.path, _digest(draw, src.art, pic.recipe(), order), (run_picture, (pic, src.palette, src.fonts, order))))
    for atlas, members in sorted(sheets.items()):
        key = _digest(draw, code_hash("plists"), src.art, *(m.recipe() for m in members))
        jobs.append(Job("sheet", atlas, key, (run_sheet, (atlas, members, src.palette, src.fonts))))
    anim_code = code_hash("art", "templates", "island_art", "render", "pictures", "rigs", "figures", "tileanim", "jobs")
    # The item catalogue is shared with the local server: figures wear its equipment.
    catalogue = os.path.join(src.root, tileanim.CATALOGUE)
    catalogue_bytes = _read(catalogue) if os.path.exists(catalogue) else b""
    for path in _files(src.folder("animations"), ".anim"):
        key = _digest(anim_code, src.art, catalogue_bytes, _read(path))
        jobs.append(Job("animation", os.path.relpath(path, src.root), key, (run_anim, (path, src.palette, src.fonts, catalogue))))
    if catalogue_bytes:
        key = _digest(anim_code, src.art, catalogue_bytes)
        jobs.append(Job("item icons", tileanim.CATALOGUE, key, (run_item_icons, (catalogue, src.palette, src.fonts))))
    sound_code = code_hash("sound", "jobs") + tool_versions()
    for path in _files(src.folder("sounds"), ".txt"):
        for number, name, recipe, options in sound.parse(path):
            recipe_text = recipe + repr(sorted(options.items()))
            jobs.append(Job("sound", name, _digest(sound_code, name, recipe_text), (run_sound, (name, recipe, options))))
    text_files = texts.scan(src.folder("texts"))
    if text_files:
        # Checked here, in the main process, so that a fault stops the build with its line.
        texts.check_and_merge([(p, texts.parse_table(p)) for p in text_files])
        jobs.append(Job("texts", "client texts", _digest(code_hash("texts", "jobs"), *(_read(p) for p in text_files)), (run_texts, (src.folder("texts"),))))
    widget_files = _files(src.folder("widgets"), ".widgets")
    if widget_files:
        key = settings["scramblerKey"]
        for p in widget_files:
            packfiles.parse_widgets(p)
        jobs.append(Job("widgets", "widgets", _digest(code_hash("packfiles", "jobs"), key, *(_read(p) for p in widget_files)), (run_widgets, (widget_files, key))))
    for path in _files(src.folder("particles"), ".particles"):
        packfiles.parse_particles(path)
        jobs.append(Job("particles", os.path.relpath(path, src.root), _digest(code_hash("packfiles", "plists", "jobs"), _read(path)), (run_particles, (path,))))
    for path in _files(src.folder("propertylists"), ".props"):
        jobs.append(Job("propertylist", os.path.relpath(path, src.root), _digest(code_hash("plists", "jobs"), _read(path)), (run_property_lists, (path,))))
    # Battle maps: the catalogue (shared with the local server) names them, resources/maps/
    # holds their shapes and the craters.
    map_code = code_hash("art", "render", "packfiles", "maps", "jobs")
    for catalogue in (maps.CATALOGUE, maps.BOSS_CATALOGUE):
        map_catalogue = os.path.join(src.root, catalogue)
        if not os.path.exists(map_catalogue):
            continue
        for entry in maps.read_catalogue(map_catalogue):
            source = os.path.join(src.folder("maps"), entry["name"] + ".txt")
            if not os.path.exists(source):
                raise SourceError(map_catalogue, 0, f"map {entry['name']} has no {source}")
            key = _digest(map_code, _read(src.palette), _read(source), json.dumps(entry, sort_keys=True), settings["scramblerKey"])
            jobs.append(Job("map", entry["name"], key, (run_map, (entry, source, src.palette, settings["scramblerKey"]))))
    craters = os.path.join(src.folder("maps"), "craters.txt")
    if os.path.exists(craters):
        maps.parse_craters(craters)
        key = _digest(map_code, _read(craters), settings["scramblerKey"])
        jobs.append(Job("craters", "craters", key, (run_craters, (craters, settings["scramblerKey"]))))
    copy_root = src.folder("files")
    if os.path.isdir(copy_root):
        names = sorted(os.path.relpath(p, copy_root) for p in _files(copy_root, ""))
        jobs.append(Job("files", "files", _digest(*(n.encode() + _read(os.path.join(copy_root, n)) for n in names)), (run_copy, (copy_root, names))))
    seen = {}
    for j in jobs:
        if (j.kind, j.id) in seen:
            raise SourceError(j.id, 0, f"two {j.kind} sources make the same file")
        seen[(j.kind, j.id)] = j
    return jobs
