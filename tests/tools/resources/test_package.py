"""The built package read back the way the client reads it. Runs against the package that the
build made (PQ_PACKAGE_DIR, build/package by default)."""

import io
import os
import plistlib
import re
import struct
import subprocess
import tempfile
import unittest
import wave
import zipfile

from PIL import Image

import readers
from resbuild import packfiles, texts, tilereader

ROOT = os.path.abspath(os.path.join(readers.HERE, "..", "..", ".."))
PACKAGE = os.environ.get("PQ_PACKAGE_DIR", os.path.join(ROOT, "build", "package"))
SOURCES = os.path.join(ROOT, "resources")

# The files the client names by id (sound effects 3 to 26 but 9, and three music loops).
SOUND_FILES = ["03", "04", "05", "06", "07", "08", "10", "11", "12", "13a", "14c", "15", "16", "17", "18", "19",
               "20", "21", "22", "23", "24", "25", "26"]
MUSIC_FILES = ["islandbg", "hallbg", "battlebg"]


def setUpModule():
    if not os.path.exists(os.path.join(PACKAGE, "pelloquin.apk")):
        raise unittest.SkipTest(f"no package at {PACKAGE}: build the pq_resources target first")


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.zip = zipfile.ZipFile(os.path.join(PACKAGE, "pelloquin.apk"))
        cls.names = [n[len("assets/"):] for n in cls.zip.namelist()]
        with open(os.path.join(PACKAGE, "pictures.txt"), encoding="utf-8") as f:
            cls.pictures = [line.strip() for line in f if line.strip()]

    def read(self, name):
        return self.zip.read("assets/" + name)

    def widget_sources(self):
        import xml.etree.ElementTree as ET

        root = ET.fromstring(self.read("gameResources/widget_map.xml"))
        return {root.get("prefix", "") + "/" + i.get("src") for i in root.iter("item")}

    def test_zip_holds_the_assets_tree_under_assets(self):
        self.assertTrue(all(n.startswith("assets/") for n in self.zip.namelist()))
        on_disk = set()
        for root, _, files in os.walk(os.path.join(PACKAGE, "assets")):
            on_disk |= {os.path.relpath(os.path.join(root, f), os.path.join(PACKAGE, "assets")) for f in files}
        self.assertEqual(set(self.names), on_disk)
        for info in self.zip.infolist():
            self.assertEqual(info.date_time, (1980, 1, 1, 0, 0, 0), info.filename)
        self.assertIn("channelid.dat", self.names)
        self.assertRegex(self.read("channelid.dat").decode(), r"^\d{1,15}$")

    def test_every_listed_picture_can_be_loaded(self):
        for name in self.pictures:
            if name in self.names:
                continue
            if name in self.widget_sources():
                continue
            # Otherwise a sprite-sheet frame list beside it serves the picture.
            plist = name[: -len(".png")] + ".plist"
            self.assertIn(plist, self.names, name)
            frames = plistlib.loads(self.read(plist))["frames"]
            self.assertIn(os.path.basename(name), frames)
        self.assertEqual(sorted(self.pictures), self.pictures)
        self.assertEqual(sorted(n for n in self.names if n.endswith(".png")),
                         sorted(n for n in self.pictures if n in self.names))

    def test_pictures_are_rgba_png_with_their_states_and_languages(self):
        sizes = {}
        for name in self.names:
            if not name.endswith(".png"):
                continue
            data = self.read(name)
            if data.startswith(b"jovkvt"):
                continue
            im = Image.open(io.BytesIO(data))
            self.assertEqual(im.format, "PNG", name)
            self.assertEqual(im.mode, "RGBA", name)
            sizes[name] = im.size
        for name, size in sizes.items():
            stem = name[: -len(".png")]
            if stem.endswith("_zh-Hans"):
                base = stem[: -len("_zh-Hans")]
                # A localized picture ships in both languages and as the plain fallback.
                for other in (base + ".png", base + "_en.png"):
                    self.assertEqual(sizes.get(other), size, f"{name} needs {other} of the same size")
            m = re.fullmatch(r"(.*)_(sel|not)((?:_en|_zh-Hans)?)", stem)
            if m:
                # The pressed and disabled faces match the normal face of their button: the
                # "_nor" picture when the set has one, else the plain name.
                for base in (m.group(1) + "_nor" + m.group(3) + ".png", m.group(1) + m.group(3) + ".png"):
                    if base in sizes:
                        self.assertEqual(sizes[base], size, name)
                        break

    def test_pressed_and_disabled_states_differ_from_normal(self):
        base = Image.open(io.BytesIO(self.read("gameResources/ui/common/button_ok_en.png")))
        pressed = Image.open(io.BytesIO(self.read("gameResources/ui/common/button_ok_sel_en.png")))
        disabled = Image.open(io.BytesIO(self.read("gameResources/ui/common/button_ok_not_en.png"))).convert("RGB")
        self.assertNotEqual(base.tobytes(), pressed.tobytes())
        r, g, b = disabled.getpixel((disabled.width // 2, disabled.height // 4))
        self.assertLess(max(r, g, b) - min(r, g, b), 24, "a disabled button is grey")

    def test_size_table_gives_every_picture_its_drawn_size(self):
        table = self.read("gameResources/qoxPngFilePool.bin")
        (count,) = struct.unpack(">i", table[:4])
        listed = [n for n in self.names if n.startswith("gameResources/") and n.endswith(".png")]
        self.assertEqual(count, len(listed))
        for name in listed:
            found = packfiles.read_size_table(table, name[len("gameResources/"):])
            self.assertIsNotNone(found, name)
            data = self.read(name)
            if data.startswith(b"jovkvt"):
                data = data[68:]
            w, h = Image.open(io.BytesIO(data)).size
            if (w, h) != found:
                # Only a picture shipped smaller than drawn differs, by one factor on both sides.
                self.assertAlmostEqual(w / found[0], h / found[1], delta=0.02, msg=name)
        self.assertIsNone(packfiles.read_size_table(table, "ui/common/no_such_picture.png"))
        back = packfiles.read_size_table(table, "ui/kit/backdrop_island.png")
        self.assertEqual(back, (1136, 720))

    def test_client_texts_read_back_by_the_clients_parser(self):
        tables = [(p, texts.parse_table(p)) for p in texts.scan(os.path.join(SOURCES, "texts"))]
        merged = texts.check_and_merge(tables)
        for lang in texts.LANGS:
            got = readers.client_texts(self.read(f"gameResources/clientText_{lang}.plist"))
            self.assertIsNotNone(got, lang)
            self.assertEqual(got, {k: v[lang] for k, v in merged.items()}, lang)

    def test_tile_animation_reads_back_and_swaps_equipment(self):
        folder = "gameResources/qox_animation"
        hero = tilereader.SetImages(folder, "kitHero", self.read)
        iwco = hero.iwco
        self.assertEqual([w for w, _ in iwco["wcos"]], ["bbody", "bhead", "bface", "weapon", "wing"])
        for name in ("standby1", "move", "attack"):
            self.assertIn(name, iwco["anims"])
            self.assertTrue(iwco["anims"][name])
        frame0 = iwco["frames"][0]
        self.assertEqual(frame0["bhead"][0], "cap_red", "the first listed equipment is the default")
        default, _ = hero.draw(0, {})
        swapped, _ = hero.draw(0, {"bhead": "crown_gold", "weapon": "hammer"})
        self.assertNotEqual(default.tobytes(), swapped.tobytes())
        none, _ = hero.draw(0, {}, use_defaults=False)
        self.assertEqual(none.size, (1, 1), "without defaults an empty map shows no tile")
        # A set cut short or a count that overruns is refused, never misread.
        raw = self.read(f"{folder}/kitHero.iwco")
        for bad in (raw[:-3], raw[:40], b"iwcx" + raw[4:], raw[:4] + struct.pack(">i", 10**6) + raw[8:]):
            with self.assertRaises(tilereader.Malformed):
                tilereader.read_iwco(bad)

    def test_every_worn_item_of_the_catalogue_has_its_figure_parts_and_shop_picture(self):
        # The local server hands out the catalogue's items; every hero set must be able to wear
        # each of them, and the shop and the avatar show their pictures.
        from resbuild import tileanim

        catalogue = tileanim.load_catalogue(os.path.join(SOURCES, "server", "items.json"))
        self.assertTrue(catalogue)
        folder = "gameResources/qox_animation"
        for name in ("battleBoy", "battleGirl", "shopBoy", "shopGirl"):
            frame0 = tilereader.read_iwco(self.read(f"{folder}/{name}.iwco"))["frames"][0]
            for part, equipment, _ in catalogue:
                self.assertIn(equipment, frame0[part][1], f"{name} wears {part}={equipment}")
        wings = tilereader.read_iwco(self.read(f"{folder}/Wing.iwco"))["frames"][0]["wing"][1]
        for part, equipment, _ in catalogue:
            if part == "wing":
                self.assertTrue(wings[equipment][1], f"the wing set draws {equipment}")
            picture = Image.open(io.BytesIO(self.read(f"gameResources/shopitems/{equipment}.png")))
            self.assertEqual(picture.size, (104, 104))
            self.assertIsNotNone(picture.convert("RGBA").getbbox(), f"{equipment} shows something")
        # The shells and blasts of every weapon.
        shells = tilereader.read_iwco(self.read(f"{folder}/battleEfficients.iwco"))
        weapons = [e for p, e, _ in catalogue if p == "weapon"]
        for anim, suffix in (("fly1", "a"), ("blasting", "c")):
            frame = shells["frames"][shells["anims"][anim][0]]["weapon"][1]
            for w in weapons:
                self.assertTrue(frame[w[:-1] + suffix][1], f"{anim} of {w}")

    def test_tiles_are_twenty_two_bytes(self):
        # One equipment with one tile: the file's arithmetic must close exactly.
        raw = self.read("gameResources/qox_animation/kitHero.iwco")
        iwco = tilereader.read_iwco(raw)  # reads to the last byte or raises
        tiles = sum(len(t) for f in iwco["frames"] for _, eq in f.values() for _, t in eq.values())
        self.assertGreater(tiles, 0)

    def test_widgets_unscramble_to_widget_xml_whose_pictures_exist(self):
        import xml.etree.ElementTree as ET

        key = packfiles.scrambler_key(os.path.join(SOURCES, "config", "pelloquin.json"))
        wmap = ET.fromstring(self.read("gameResources/widget_map.xml"))
        prefix = wmap.get("prefix", "")
        items = wmap.findall(".//item")
        self.assertTrue(items)
        for item in items:
            dst = f"{prefix}/{item.get('dst')}" if prefix else item.get("dst")
            data = self.read(dst)
            self.assertEqual(data[:9], b"jovwidget")
            root = ET.fromstring(packfiles.unscramble(data[9:], key))
            self.assertEqual(root.tag, "widget")
            self.assertTrue(int(root.get("w")) > 0 and int(root.get("h")) > 0)
            for sprite in root.findall("sprite"):
                self.assertIn(sprite.get("type"), ("SPRITE", "SPRITE9"))
                self.assertIn(os.path.dirname(dst) + "/" + sprite.get("file"), self.names)
                if sprite.get("type") == "SPRITE9":
                    for k in ("center_x", "center_y", "center_w", "center_h"):
                        self.assertTrue(sprite.get(k), k)

    def test_particle_files_and_sprite_sheets_parse_and_point_at_pictures(self):
        for name in self.names:
            if not name.endswith(".plist") or "clientText_" in name:
                continue
            p = plistlib.loads(self.read(name))
            folder = os.path.dirname(name)
            if "frames" in p:
                texture = folder + "/" + p["metadata"]["textureFileName"]
                w, h = Image.open(io.BytesIO(self.read(texture))).size
                for frame in p["frames"].values():
                    x, y, fw, fh = map(int, re.findall(r"-?\d+", frame["frame"]))
                    self.assertTrue(0 <= x and 0 <= y and x + fw <= w and y + fh <= h, name)
            elif "maxParticles" in p:
                self.assertIn(folder + "/" + p["textureFileName"], self.names)
                self.assertGreater(p["maxParticles"], 0)

    def test_property_lists_hold_the_same_fragments_in_both_languages(self):
        en = plistlib.loads(self.read("gameResources/PropertyList_en.plist"))
        zh = plistlib.loads(self.read("gameResources/PropertyList_zh-Hans.plist"))
        self.assertEqual(set(en), set(zh))
        for fragment, entry in en.items():
            normal = entry.get("useSpritePath", "") + entry.get("useSpriteNormal", "")
            if entry.get("useSpriteNormal"):
                self.assertIn(normal, self.names, fragment)
            int(entry.get("textColor", "0"), 16)

    def test_scrambled_picture_wraps_a_png_under_its_name(self):
        data = self.read("gameResources/ui/kit/scrambled_star.png")
        self.assertEqual(data[:6], b"jovkvt")
        name = bytes(0 if b == 0 else (~b) & 0xFF for b in data[32:64]).split(b"\0", 1)[0]
        self.assertEqual(name, b"scrambled_star.png")
        (length,) = struct.unpack(">I", data[64:68])
        self.assertEqual(length, len(data) - 68)
        payload = data[68:]
        self.assertTrue(payload.startswith(b"\x89PNG") or payload[::-1].startswith(b"\x89PNG"))

    def test_sounds_exist_and_decode_to_sound(self):
        names = [f"gameResources/music/sound/{n}.mp3" for n in SOUND_FILES] + [f"gameResources/music/{n}.mp3" for n in MUSIC_FILES]
        for name in names:
            self.assertIn(name, self.names)
        with tempfile.TemporaryDirectory() as tmp:
            for name in (names[0], names[-1]):
                mp3, out = os.path.join(tmp, "a.mp3"), os.path.join(tmp, "a.wav")
                with open(mp3, "wb") as f:
                    f.write(self.read(name))
                subprocess.run(["lame", "--quiet", "--decode", mp3, out], check=True)
                with wave.open(out) as w:
                    frames = w.readframes(w.getnframes())
                samples = struct.unpack(f"<{len(frames) // 2}h", frames)
                self.assertGreater(max(abs(s) for s in samples), 3000, name)


if __name__ == "__main__":
    unittest.main()
