"""The layer check on small trees: each case writes a few files and expects the faults."""
import importlib.util
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[3] / "tools" / "check_layers.py"
spec = importlib.util.spec_from_file_location("check_layers", SCRIPT)
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)


def tree(files):
    """A checkout of the given {path: text} files in a fresh temporary folder."""
    folder = tempfile.TemporaryDirectory()
    root = Path(folder.name)
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    return folder, root


class CheckLayersTest(unittest.TestCase):
    # (what, files, the words each expected fault holds; none for a clean tree)
    CASES = [
        ("a feature includes its own files, the widgets and lower layers",
         {"src/rooms/Scene_Hall.cpp": '#include "rooms/RoomRules.h"\n#include "widgets/PlayerAnime.h"\n'
                                      '#include "ui/Layer_Frame.h"\n#include "battle/sim/WMap.h"\n',
          "src/widgets/PlayerAnime.cpp": '#include "battle/scenes/WBWin.h"\n',
          "src/app/RoomScreens.cpp": '#include "rooms/Scene_Hall.h"\n#include "economy/shop/Scene_Shop.h"\n',
          "tests/rooms/HallTest.cpp": '#include "rooms/Scene_Hall.h"\n#include "widgets/GuideFixture.h"\n'},
         []),
        ("one feature includes another",
         {"src/hub/Scene_IsLand.cpp": '#include "hub/IslandRules.h"\n#include "tutorial/guide/Guide.h"\n'},
         [["src/hub/Scene_IsLand.cpp", "tutorial/guide/Guide.h", "hub may not include tutorial"]]),
        ("a feature's test includes another feature",
         {"tests/player/BagTest.cpp": '#include "economy/shop/Shop_Buy.h"\n'},
         [["tests/player/BagTest.cpp", "player may not include economy"]]),
        ("a widget includes a screen of a feature",
         {"src/widgets/ShopItem.cpp": '#include "economy/shop/Scene_Shop.h"\n'},
         [["src/widgets/ShopItem.cpp", "economy is above widgets"]]),
        ("the battle includes a widget",
         {"src/battle/scenes/WHud.cpp": '#include "widgets/PlayerAnime.h"\n'},
         [["widgets is above battle/scenes"]]),
        ("the server reaches the engine",
         {"server/Session.cpp": '#include "engine/Node.h"\n'},
         [["server/Session.cpp", "the server uses base, net and protocol only"]]),
    ]

    def test_cases(self):
        for what, files, expected in self.CASES:
            with self.subTest(what):
                folder, root = tree(files)
                with folder:
                    faults = check_layers.check(root)
                    self.assertEqual(len(faults), len(expected), faults)
                    for fault, words in zip(faults, expected):
                        for word in words:
                            self.assertIn(word, fault)
                    self.assertEqual(check_layers.main(["check_layers.py", str(root)]),
                                     1 if expected else 0)


if __name__ == "__main__":
    unittest.main()
