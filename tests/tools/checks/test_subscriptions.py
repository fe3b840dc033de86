"""The layer check's rule on subscriptions, on a small tree of its own."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
import check_layers  # noqa: E402

SCREEN = """\
void Screen::InitProtocol() {
    on<RoomEnterRoomOk>([this](RoomEnterRoomOk& reply) { enter(reply); });
    RegistryNetCallback(60, 6);
    RegistryNetCallback(ChatGetSpeakerNum::kMain, 6);
    UnRegistryNetCallback( 11, 8);
    RegistryNetCallback(RoomBeInvite::kMain, RoomBeInvite::kSub);
    RegistryNetCallback(message->main, message->sub);
}
"""


class RawPairSubscriptions(unittest.TestCase):
    def test_a_written_number_in_either_place_is_refused_and_names_and_types_pass(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = Path(tmp)
            (root / "src" / "hub").mkdir(parents=True)
            (root / "src" / "hub" / "Screen.cpp").write_text(SCREEN)
            (root / "src" / "hub" / "notes.txt").write_text("RegistryNetCallback(60, 6);\n")
            faults = check_layers.raw_pair_subscriptions(root)
        self.assertEqual([f.split(":")[1] for f in faults], ["3", "4", "5"])
        self.assertTrue(all(f.startswith("src/hub/Screen.cpp:") for f in faults))


if __name__ == "__main__":
    unittest.main()
