#!/usr/bin/env python3
"""Boss fights played again and again by the script driver, each turn's battle digest kept: the
boss journeys (a boss map lost by touch, the world boss's hall) with a `digest FILE` line put
before their first step, each from an empty data folder and its seed file.

    bossfights.py --drive BIN --journeys DIR --work DIR [--rounds 4] [--only NAME ...]

Prints one line a turn, "fight NAME ROUND turn T: DIGEST", to stdout. Two prints of the same
fights (one build run twice, or two builds) compare line by line with compare.py.
"""

import argparse
import os
import shutil
import subprocess
import sys

FIGHTS = ["bossmap-coral", "bossmap-dunes", "bossmap-storm", "bossmap-twins", "worldboss"]


def fight(drive, journeys, work, name, round_):
    folder = os.path.join(work, f"{name}-{round_}")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    # The script's steps are found beside it, so the whole folder of scripts is copied.
    scripts = os.path.join(folder, "scripts")
    shutil.copytree(journeys, scripts)
    digests = os.path.join(folder, "digests.txt")
    script = os.path.join(scripts, name + ".txt")
    with open(script, encoding="utf-8") as f:
        text = f.read()
    with open(script, "w", encoding="utf-8") as f:
        f.write(f"digest {digests}\n" + text)
    command = [drive, script, "--data-dir", os.path.join(folder, "data")]
    seed = os.path.join(journeys, name + ".seed.json")
    if os.path.exists(seed):
        command += ["--seed", seed]
    env = dict(os.environ, PQ_HEADLESS="1", SDL_AUDIODRIVER="dummy")
    result = subprocess.run(command, cwd=folder, env=env, capture_output=True, text=True,
                            timeout=900, check=False)
    if result.returncode != 0:
        sys.stderr.write(f"{name} round {round_}: the drive ended with {result.returncode}\n"
                         + result.stderr[-2000:])
    lines = []
    if os.path.exists(digests):
        with open(digests, encoding="utf-8") as f:
            lines = [line.rstrip("\n") for line in f if line.strip()]
    return result.returncode, lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True)
    parser.add_argument("--journeys", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--rounds", type=int, default=4)
    parser.add_argument("--only", nargs="*", default=None)
    args = parser.parse_args()
    failed = 0
    for round_ in range(1, args.rounds + 1):
        for name in args.only or FIGHTS:
            code, lines = fight(os.path.abspath(args.drive), os.path.abspath(args.journeys),
                                os.path.abspath(args.work), name, round_)
            failed += code != 0 or not lines
            for line in lines:
                print(f"fight {name} {round_} {line}", flush=True)
            sys.stderr.write(f"{name} round {round_}: {len(lines)} turns\n")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
