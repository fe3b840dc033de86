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
    friends->UnRegistryNetCallback(FriendAddFriendOk::kMain, FriendAddFriendOk::kSub);
    if (!getIsRegistryNetCallBack (ChatReceiveMessage::kMain, ChatReceiveMessage::kSub)) {}
    // Replaces the old RegistryNetCallback(main, sub) of this screen.
    lend<FriendAddFriend>();
}
"""


def faults_in(folder):
    """The faulty lines of SCREEN placed in src/FOLDER, with a text file beside it."""
    with tempfile.TemporaryDirectory() as tmp:
        root = Path(tmp)
        (root / "src" / folder).mkdir(parents=True)
        (root / "src" / folder / "Screen.cpp").write_text(SCREEN)
        (root / "src" / folder / "notes.txt").write_text("RegistryNetCallback(60, 6);\n")
        faults = check_layers.raw_pair_subscriptions(root)
    assert all(f.startswith(f"src/{folder}/Screen.cpp:") for f in faults), faults
    return [int(f.split(":")[1]) for f in faults]


class RawPairSubscriptions(unittest.TestCase):
    def test_written_numbers_fail_everywhere_and_named_pairs_fail_above_the_frame(self):
        written = [3, 4, 5]
        named = [6, 7, 8, 9]
        cases = {
            # Screens: a feature, the shared widgets, the battle's scenes.
            "hub": written + named,
            "widgets": written + named,
            "battle/scenes": written + named,
            # The frame's own layer and what lies below it keep their calls by pair.
            "ui": written,
            "core": written,
        }
        for folder, lines in cases.items():
            with self.subTest(folder=folder):
                self.assertEqual(faults_in(folder), lines)


if __name__ == "__main__":
    unittest.main()
