"""The battle replay repeats: the same seeds played twice print the same digests turn by turn,
every battle plays all its turns to the game over, and the battles do change the field (the
terrain and the fighters move), so that a replay that silently played nothing does not pass."""

import os
import re
import subprocess
import unittest

REPLAY = os.environ.get("PQ_REPLAY", "")
SEEDS = "1-8"
TURNS = 12


def play():
    env = dict(os.environ, PQ_HEADLESS="1", SDL_AUDIODRIVER="dummy")
    result = subprocess.run([REPLAY, "--seeds", SEEDS, "--turns", str(TURNS)], env=env,
                            capture_output=True, text=True, timeout=600, check=False)
    return result.returncode, result.stdout.splitlines()


class ReplayRepeats(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not (REPLAY and os.path.exists(REPLAY)):
            raise RuntimeError("PQ_REPLAY names no replay binary")
        cls.first = play()
        cls.second = play()

    def test_two_runs_print_the_same_digests(self):
        self.assertEqual(self.first[0], 0, "a battle got stuck")
        self.assertEqual(self.second[0], 0, "a battle got stuck")
        for number, (a, b) in enumerate(zip(self.first[1], self.second[1]), 1):
            self.assertEqual(a, b, f"line {number} differs between two runs")
        self.assertEqual(len(self.first[1]), len(self.second[1]))

    def test_every_battle_plays_its_turns_and_changes_the_field(self):
        lines = self.first[1]
        self.assertFalse([line for line in lines if " stuck:" in line])
        seeds = {int(m.group(1)) for m in map(re.compile(r"^seed (\d+) ").match, lines) if m}
        self.assertEqual(seeds, set(range(1, 9)))
        self.assertEqual(sum(" end: " in line for line in lines), len(seeds))
        maps = {re.search(r" map (\S+) ", line).group(1) for line in lines}
        self.assertGreaterEqual(len(maps), 2)
        for seed in seeds:
            own = [line for line in lines if line.startswith(f"seed {seed} ")]
            self.assertEqual(len(own), TURNS + 1)
            terrains = {re.search(r"terrain=(\w+)", line).group(1) for line in own}
            self.assertGreater(len(terrains), 1, f"seed {seed}: no shot cut the ground")


if __name__ == "__main__":
    unittest.main()
