"""The builder on small sources of its own: faults stop the build with their line, the same
sources give the same bytes, and only changed sources render again."""

import os
import shutil
import tempfile
import unittest

import readers
import build
import io

from PIL import Image

from resbuild import packfiles, pictures, texts, tileanim, tilereader
from resbuild.errors import SourceError

ROOT = os.path.abspath(os.path.join(readers.HERE, "..", "..", ".."))
ART = os.path.join(ROOT, "resources", "art")


def make_sources(folder, pics, table="E_OK | OK | 确定\n"):
    shutil.copytree(ART, os.path.join(folder, "art"))
    os.makedirs(os.path.join(folder, "pictures"))
    os.makedirs(os.path.join(folder, "texts"))
    with open(os.path.join(folder, "pictures", "a.pics"), "w", encoding="utf-8") as f:
        f.write(pics)
    with open(os.path.join(folder, "texts", "a.texts"), "w", encoding="utf-8") as f:
        f.write(table)


PICS = """folder ui/test
ok.png     120x48  button tone=green en="OK" zh="确定" states
close.png  40x40   round  icon=cross
"""


class Builds(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.src = os.path.join(self.tmp, "src")
        make_sources(self.src, PICS)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def run_build(self, out, jobs=1):
        return build.build(self.src, os.path.join(self.tmp, out), jobs, log=lambda *_: None)

    def zip_bytes(self, out):
        with open(os.path.join(self.tmp, out, build.PACKAGE), "rb") as f:
            return f.read()

    def test_same_sources_same_bytes_and_only_changes_render(self):
        self.assertEqual(self.run_build("a", 1), (3, 0))
        self.assertEqual(self.run_build("b", 2)[0], 3)
        self.assertEqual(self.zip_bytes("a"), self.zip_bytes("b"))
        self.assertEqual(self.run_build("a"), (0, 3), "nothing changed, nothing renders")
        with open(os.path.join(self.src, "pictures", "a.pics"), "w", encoding="utf-8") as f:
            f.write(PICS.replace("icon=cross", "icon=plus"))
        before = self.zip_bytes("a")
        self.assertEqual(self.run_build("a"), (1, 2))
        self.assertNotEqual(before, self.zip_bytes("a"))
        # A picture removed from its manifest leaves the package.
        with open(os.path.join(self.src, "pictures", "a.pics"), "w", encoding="utf-8") as f:
            f.write(PICS.splitlines()[0] + "\n" + PICS.splitlines()[1] + "\n")
        self.run_build("a")
        with open(os.path.join(self.tmp, "a", build.PICTURES), encoding="utf-8") as f:
            listed = f.read().split()
        self.assertNotIn("gameResources/ui/test/close.png", listed)
        self.assertFalse(os.path.exists(os.path.join(self.tmp, "a", "assets", "gameResources/ui/test/close.png")))
        self.assertIn("gameResources/ui/test/ok_sel_zh-Hans.png", listed)

    def test_a_deleted_output_is_made_again(self):
        self.run_build("a")
        os.remove(os.path.join(self.tmp, "a", "assets", "gameResources/ui/test/close.png"))
        self.assertEqual(self.run_build("a"), (1, 2))

    def test_missing_names_are_reported(self):
        self.run_build("a")
        names = os.path.join(self.tmp, "names.txt")
        with open(names, "w") as f:
            f.write("gameResources/ui/test/ok.png\ngameResources/ui/test/gone.png\n")
        self.assertEqual(build.missing(os.path.join(self.tmp, "a"), names), ["gameResources/ui/test/gone.png"])

    def test_a_fault_stops_the_build_with_its_line(self):
        with open(os.path.join(self.src, "texts", "b.texts"), "w", encoding="utf-8") as f:
            f.write("E_X | %d left | 还剩%s\n")
        with self.assertRaises(SourceError) as e:
            self.run_build("a")
        self.assertIn("b.texts:1", str(e.exception))
        os.remove(os.path.join(self.src, "texts", "b.texts"))
        # A fault found while drawing, in a worker process, comes back with its line too.
        with open(os.path.join(self.src, "pictures", "a.pics"), "a", encoding="utf-8") as f:
            f.write("bad.png 20x20 icon icon=nosuch\n")
        with self.assertRaises(SourceError) as e:
            self.run_build("a", jobs=2)
        self.assertIn("a.pics:4", str(e.exception))
        self.assertIn("unknown icon", str(e.exception))


class TextTables(unittest.TestCase):
    def check(self, *tables):
        return texts.check_and_merge([(f"t{i}.texts", texts.parse_table(f"t{i}.texts", t)) for i, t in enumerate(tables)])

    def test_faults_name_their_line(self):
        cases = [
            ("E_A | %d days | %s天\n", "t0.texts:1", "specifiers differ"),
            ("E_A | %d of %d | 共%d\n", "t0.texts:1", "specifiers differ"),
            ("E_A | all 100% | 百分百\n", "t0.texts:1", "stray %"),
            ("\nE_A | Only English |\n", "t0.texts:2", "no zh-Hans text"),
            ("E_A | one | 二 | three\n", "t0.texts:1", "columns"),
            ("OK | OK | 确定\n", "t0.texts:1", "not a text key"),
        ]
        for table, where, why in cases:
            with self.subTest(table=table):
                with self.assertRaises(SourceError) as e:
                    self.check(table)
                self.assertIn(where, str(e.exception))
                self.assertIn(why, str(e.exception))
        with self.assertRaises(SourceError) as e:
            self.check("E_A | a | 一\n", "# again\nE_A | b | 二\n")
        self.assertIn("t1.texts:2", str(e.exception))
        self.assertIn("already defined at t0.texts:1", str(e.exception))

    def test_compatible_specifiers_and_escapes_pass(self):
        merged = self.check(
            "E_A | %d%% done, %5.1f s | 完成%d%%，%.2f秒\nE_B | a \\| b\\nc | 甲\nE_C | \\ after | 后\n"
            "E_D | held:\\  | 持有\\ \nE_E | a \\\\ | 乙\n"
        )
        self.assertEqual(merged["E_B"]["en"], "a | b\nc")
        # A blank written as "\ " stays at either end of a text, where the screen writes a
        # number beside it; after an escaped backslash a blank is trimmed as any other.
        self.assertEqual(merged["E_C"]["en"], " after")
        self.assertEqual(merged["E_D"]["en"], "held: ")
        self.assertEqual(merged["E_D"]["zh-Hans"], "持有 ")
        self.assertEqual(merged["E_E"]["en"], "a \\")

    def test_texts_survive_the_clients_parser(self):
        merged = self.check("E_A | Tom & Jerry | 汤姆&杰瑞\nE_B | a <b> c | 小于<号\nE_C | line\\nbreak | 换\\n行\n")
        for lang in texts.LANGS:
            back = readers.client_texts(texts.write_client_texts(merged, lang))
            self.assertEqual(back, {k: v[lang] for k, v in merged.items()})


class Manifests(unittest.TestCase):
    def test_faults_name_their_line(self):
        cases = [
            ("a.png 10x10 button\n", 1, "before any folder"),
            ("folder ui\na.png 10x10 nosuch\n", 2, "unknown template"),
            ("folder ui\na.png 10by10 button\n", 2, "WIDTHxHEIGHT"),
            ("folder ui\nsub/a.png 10x10 button\n", 2, "without folders"),
            ("folder ../up\n", 1, "climb out"),
            ("folder ui\na.png 10x10 button ship=2\n", 2, "ship"),
        ]
        for text, line, why in cases:
            with self.subTest(text=text):
                with self.assertRaises(SourceError) as e:
                    pictures.parse_manifest("m.pics", text)
                self.assertEqual(e.exception.line, line)
                self.assertIn(why, str(e.exception))

    def test_outputs_of_a_captioned_picture_with_states(self):
        (p,) = pictures.parse_manifest("m.pics", 'folder ui/x\nb.png 10x10 button en="Go" zh="走" states\n')
        self.assertEqual(sorted(p.outputs()), sorted(
            f"gameResources/ui/x/b{s}{l}.png" for s in ("", "_sel", "_not") for l in ("", "_en", "_zh-Hans")))


class Animations(unittest.TestCase):
    BASE = "set s\nequip bbody a body\npose p\n  torso 0 -10\n  leg_back 0 -5\n  leg_front 0 -5\nanim go p\n"

    def test_faults_name_their_line(self):
        cases = [
            (self.BASE.replace("anim go p", "anim go q"), "pose q is not defined"),
            (self.BASE.replace("equip bbody a body", "equip bbody a nosuch"), "unknown drawer"),
            (self.BASE.replace("anim go", "anim seventeen_bytes_xx"), "1 to 16 bytes"),
            (self.BASE + "equip bbody a body\n", "listed twice"),
        ]
        for text, why in cases:
            with self.subTest(why=why):
                with self.assertRaises(SourceError) as e:
                    tileanim.parse("s.anim", text)
                self.assertIn(why, str(e.exception))

    def build(self, text, catalogue=None):
        (s,) = tileanim.parse("s.anim", text, catalogue=catalogue)
        return s, tileanim.build(s, os.path.join(ART, "palette.txt"), os.path.join(ART, "fonts.txt"))

    def test_unplaced_pieces_are_not_drawn_and_a_frame_must_show_something(self):
        _, files = self.build(self.BASE.replace("  leg_front 0 -5\n", ""))
        iwco = tilereader.read_iwco(files["gameResources/qox_animation/s.iwco"])
        (tiles,) = [t for _, eq in iwco["frames"][0].values() for _, t in eq.values()]
        self.assertEqual(len(tiles), 2, "torso and the back leg, not the front leg")
        with self.assertRaises(SourceError) as e:
            self.build("set s\nequip bbody a body\npose p\n  nothing 0 0\nanim go p\n")
        self.assertIn("shows nothing", str(e.exception))

    def test_scale_and_fade_are_baked_into_chunks(self):
        text = self.BASE.replace("anim go p", "pose q p\n  torso 0 -10 scale=2 alpha=0.5\nanim go p q")
        _, files = self.build(text)
        wco = tilereader.read_wco(files["gameResources/qox_animation/s/bbody.wco"])
        atlas = Image.open(io.BytesIO(files["gameResources/qox_animation/s/bbody0.png"])).convert("RGBA")
        sizes = sorted((c[2], c[3]) for c in wco["chunks"])
        self.assertIn((96, 80), sizes, "the torso drawn at twice its 48 x 40")
        self.assertIn((48, 40), sizes)
        big = next(c for c in wco["chunks"] if (c[2], c[3]) == (96, 80))
        alpha = atlas.crop((big[0], big[1], big[0] + big[2], big[1] + big[3])).getchannel("A")
        self.assertLessEqual(max(alpha.getdata()), 128, "faded to half")
        self.assertEqual(len(wco["chunks"]), 4, "the legs' chunks are shared by both frames")

    def test_catalogue_equipment_movements_and_effects_worn_by_a_part(self):
        catalogue = [("bbody", "bbody1", {"tone": "blue"}), ("bbody", "bbody2", {"tone": "red"}),
                     ("weapon", "weapon1a", {"kind": "hammer", "tone": "purple"})]
        text = ("set s\nrig hero\nfx part=bbody carry=1\nequip catalogue bbody\n"
                "equip catalogue weapon drawer=blank rename=a>c\n"
                "anim move walk\nanim ice fx:pulse look=ice tone=sky size=40\n")
        s, files = self.build(text, catalogue)
        self.assertEqual([(e.part, e.name) for e in s.equips],
                         [("bbody", "fx"), ("bbody", "bbody1"), ("bbody", "bbody2"), ("weapon", "weapon1c")])
        figure = tilereader.SetImages("gameResources/qox_animation", "s", lambda n: files[n])
        self.assertEqual(len(figure.iwco["anims"]["move"]), 4)
        # The effect shows by default and on every body of the catalogue, when only the parts
        # the map names are drawn.
        ice = figure.iwco["anims"]["ice"][0]
        for outfit, defaults in (({}, True), ({"bbody": "bbody2"}, False)):
            self.assertTrue(figure.tiles(ice, outfit, defaults), outfit)
        with self.assertRaises(SourceError) as e:
            tileanim.parse("s.anim", "set s\nrig hero\nanim x moonwalk\n")
        self.assertEqual(e.exception.line, 3)
        self.assertIn("unknown movement", str(e.exception))

    def test_a_box_holds_the_figures_frames_and_leaves_its_effects_alone(self):
        text = ("set s\nrig beast size=1 widen=0.5\nbox -60 -200 60 0\nanim stand idle\n"
                "anim up idle lift=30\nanim shot fx:fly look=orb tone=red size=20\n")
        _, files = self.build(text)
        figure = tilereader.SetImages("gameResources/qox_animation", "s", lambda n: files[n])
        anims = figure.iwco["anims"]

        def extent(frame, visible):
            tiles = [t for t in figure.tiles(frame, {}) if not visible or figure.cuts[t["wco"]][t["chunk"]].getbbox()]
            cuts = [figure.cuts[t["wco"]][t["chunk"]] for t in tiles]
            return (min(t["x"] for t in tiles), min(t["y"] for t in tiles),
                    max(t["x"] + c.width for t, c in zip(tiles, cuts)), max(t["y"] + c.height for t, c in zip(tiles, cuts)))

        for name in ("stand", "up"):
            for frame in anims[name]:
                self.assertEqual(extent(frame, False), (-60, -200, 60, 0), name)
        stand, up = extent(anims["stand"][0], True), extent(anims["up"][0], True)
        self.assertEqual((up[1], up[3]), (stand[1] - 30, stand[3] - 30), "lifted by 30")
        self.assertLess(stand[2] - stand[0], 60, "half as wide as the beast's 80-odd pixels")
        shot = extent(anims["shot"][0], False)
        self.assertLess(shot[2] - shot[0], 40, "the shell keeps its own size")
        with self.assertRaises(SourceError) as e:
            tileanim.parse("s.anim", "set s\nrig beast\nbox 0 0 1 x\nanim stand idle\n")
        self.assertEqual(e.exception.line, 3)

    def test_turned_tile_keeps_its_pivot(self):
        # A 10 x 20 piece with its pivot at its top-left corner, turned a quarter clockwise about
        # its centre, must still have that corner on the placed point.
        p = tileanim.Placement(100, 50, rotation=90)
        x, y = tileanim._tile_corner(p, 10, 20, (0, 0))
        cx, cy = x + 5, y + 10
        # The corner is (-5, -10) from the centre; turned clockwise it is (10, -5).
        self.assertEqual((cx + 10, cy - 5), (100, 50))


class Scrambler(unittest.TestCase):
    def test_round_trip_and_the_empty_input(self):
        key = "abcdefghij"
        for plain in (b"", b"x", b"<widget w='1'/>" * 30):
            data = packfiles.scramble(plain, key, packfiles.Rand48(len(plain)))
            self.assertEqual(len(data), len(plain) + 2)
            self.assertEqual(packfiles.unscramble(data, key), plain)
        self.assertEqual(packfiles.unscramble(b"\x01", key), b"")
        self.assertEqual(packfiles.unscramble(b"ab\x05", key), b"", "a position byte outside the input")

    def test_known_bytes(self):
        # Worked by hand: position 0 holds the random byte r, each byte is in ^ r ^ key[i].
        key = "abcdefghij"
        data = bytes([0x10, 0x41 ^ 0x10 ^ ord("a"), 0x42 ^ 0x10 ^ ord("b"), 0])
        self.assertEqual(packfiles.unscramble(data, key), b"AB")


if __name__ == "__main__":
    unittest.main()
