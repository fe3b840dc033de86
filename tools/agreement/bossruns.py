#!/usr/bin/env python3
"""Every boss through the real server, one command: for each boss a table of runs of
agreement.py, and a summary line a run.

    bossruns.py --server BIN --drive BIN --work DIR [--only NAME ...] [--kinds agree,stall,won]
                [--fights 50] [--max-rounds 8] [--pace 40] [--fight-seconds 600] [--jobs 2]
                [--lag PERCENT:MS [--lag PERCENT:MS]] [--lag-seed N]

- agree: two clients in one boss-map room, the owner's client plays the monsters, both let
  their AI play their heroes, and they must hold the same battle state at every turn's start
  (the world boss is fought alone in its hall, so it has no agree run).
- stall: one client fights the boss again and again (each fight a battle of its own seed),
  every fight must be decided; the count of won and lost fights and the battle frames' figures
  are reported.
- won: monsters and bosses of one blow's hit points and the player firing (or, where fixed
  aims cannot reach the boss, the client's AI aiming at them); the fight must be decided, and
  won.
The lost fights are among the stall runs' (the rounds run out or the heroes fall).
--lag (once a client, the owner's first) makes the agree runs' clients' frames come late now
and then, as on a loaded machine (agreement.py says how).
"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "..", "tests", "agreement")

# name, cards turned in the boss-map selection (None: the world-boss hall).
BOSSES = [("boss1", 0), ("boss2", 1), ("twins", 2), ("boss4", 3), ("boss5", 4), ("boss6", 5),
          ("worldboss", None)]


# The won fights' aims, one an own turn: pulls down and back at several strengths, so that the
# shells land at several distances on either side.
AIMS = "-140 -140 -200 -120 -90 -160 -260 -160 140 -140 -60 -200"
# The bosses whose won fight the player fires with those aims; the others move the hero or
# stand where fixed pulls do not reach (the twins' story move, a boss high up or far off), so
# the client's AI fires their won fight, at its best aim, at the nearest boss or monster.
FIRED = {"boss1", "boss2"}


def script(name):
    return os.path.join(SCRIPTS, name)


def run(args, name, swipes, kind, battle_seed):
    work = os.path.join(args.work, "%s-%s" % (name, kind))
    cmd = [sys.executable, os.path.join(HERE, "agreement.py"), "--server", args.server, "--drive",
           args.drive, "--work", work, "--swipes", str(swipes or 0), "--no-cooling",
           "--battle-seed", str(battle_seed)]
    host = script("worldboss-host.txt" if swipes is None else "boss-host.txt")
    seed = script("boss.seed.json")
    if kind == "agree":
        cmd += ["--script", host, "--script", script("boss-guest.txt"), "--delay-ms", "0",
                "--delay-ms", "120", "--pace", "20", "--pace", "8", "--turns", "4",
                "--lag-seed", str(args.lag_seed)]
        for spec in args.lag:
            cmd += ["--lag", spec]
    elif kind == "stall":
        cmd += ["--script", host, "--fights", str(args.fights), "--pace", str(args.pace),
                "--max-rounds", str(args.max_rounds), "--fight-seconds", str(args.fight_seconds)]
    else:
        cmd += ["--script", host, "--pace", str(args.pace), "--weak-monsters", "--fire",
                AIMS if name in FIRED else "ai"]
    cmd += ["--seed", seed, "--timeout", str(args.timeout)]
    done = subprocess.run(cmd, capture_output=True, text=True)
    out = done.stdout.strip().splitlines()
    stats = ""
    log = os.path.join(work, "client-A.log")
    if os.path.exists(log):
        with open(log, encoding="utf-8", errors="replace") as f:
            found = [l for l in f.read().splitlines() if l.startswith('{"battle_frames"')]
        stats = found[-1] if found else ""
    ok = done.returncode == 0
    if ok and kind == "won":
        ok = any(re.search(r"\(1 won", l) for l in out)
    return name, kind, ok, out, stats


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--server", required=True)
    ap.add_argument("--drive", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--only", action="append")
    ap.add_argument("--kinds", default="agree,stall,won")
    ap.add_argument("--fights", type=int, default=50)
    ap.add_argument("--max-rounds", type=int, default=8)
    ap.add_argument("--pace", type=int, default=40)
    ap.add_argument("--jobs", type=int, default=1)
    ap.add_argument("--timeout", type=int, default=7200)
    # A fight takes well under a minute at the default pace; one that is not decided in this
    # many real seconds has stalled.
    ap.add_argument("--fight-seconds", type=int, default=600)
    ap.add_argument("--battle-seed", type=int, default=1)
    ap.add_argument("--lag", action="append", default=[])
    ap.add_argument("--lag-seed", type=int, default=1)
    args = ap.parse_args()
    kinds = args.kinds.split(",")
    table = [(name, swipes, kind) for name, swipes in BOSSES
             if not args.only or name in args.only for kind in kinds
             if not (kind == "agree" and swipes is None)]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        # Every run of the table plays the battle seed it would play alone, so that a run
        # repeats whichever others are chosen with it.
        futures = [pool.submit(run, args, name, swipes, kind, args.battle_seed)
                   for name, swipes, kind in table]
        for future in futures:
            name, kind, ok, out, stats = future.result()
            failed += not ok
            print("%-9s %-5s %s: %s" % (name, kind, "ok" if ok else "FAILED", " | ".join(out)))
            if stats:
                print("%-9s %-5s frames: %s" % (name, kind, stats))
            sys.stdout.flush()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
