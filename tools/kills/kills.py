#!/usr/bin/env python3
"""Kills the real client at random moments of a first launch and checks every next launch.

Each round starts from an empty data folder and runs pelloquin-drive on the first script, killing
it (SIGKILL) after a random time within its usual length, one to three times in a row; then it
runs the next script on the same data folder, which must pass without any unpacking failure in
its log. Random times come from a generator seeded with --seed.

    kills.py --drive BIN --first A.txt --next B.txt --work DIR [--rounds N] [--seed S]

The run passes when every next launch passed; it prints how many kills were survived.
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import time

import launches

REFUSED = ("unpacking failed", "cannot be unpacked")


def launch(drive, script, data, log_path, env, server_seed=None):
    log = open(log_path, "wb")
    return subprocess.Popen(launches.drive_command(drive, script, data, server_seed), stdout=log,
                            stderr=subprocess.STDOUT, env=env, start_new_session=True), log


def main(argv=None):
    ap = launches.arguments(__doc__)
    ap.add_argument("--rounds", type=int, default=20)
    ap.add_argument("--seed", type=int, default=15)
    args = ap.parse_args(argv)
    env = dict(os.environ, PQ_HEADLESS="1", SDL_AUDIODRIVER="dummy")
    dice = random.Random(args.seed)
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)

    # The first script's usual length bounds the kill times.
    data = os.path.join(args.work, "whole")
    started = time.monotonic()
    proc, log = launch(args.drive, args.first, data, os.path.join(args.work, "whole.log"), env,
                       args.server_seed)
    if proc.wait(timeout=args.timeout) != 0:
        print("the first script fails without a kill; see whole.log", file=sys.stderr)
        return 1
    log.close()
    length = time.monotonic() - started

    kills = survived = 0
    failures = []
    for round_ in range(args.rounds):
        data = os.path.join(args.work, f"round-{round_}")
        for k in range(dice.randint(1, 3)):
            at = dice.uniform(0.05, length)
            proc, log = launch(args.drive, args.first, data,
                               os.path.join(args.work, f"round-{round_}-kill-{k}.log"), env,
                               args.server_seed)
            try:
                proc.wait(timeout=at)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
                kills += 1
            log.close()
        log_path = os.path.join(args.work, f"round-{round_}-next.log")
        proc, log = launch(args.drive, args.next, data, log_path, env, args.server_seed)
        try:
            code = proc.wait(timeout=args.timeout)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            code = "time-out"
        log.close()
        with open(log_path, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        refused = [r for r in REFUSED if r in text]
        if code != 0 or refused:
            failures.append(f"round {round_}: next launch {code}, {refused or 'no refusal'}")
        else:
            survived += 1
        shutil.rmtree(data, ignore_errors=True)
    return launches.verdict(f"kills: {kills} in {args.rounds} rounds; {survived} of "
                            f"{args.rounds} next launches reached the island", failures)


if __name__ == "__main__":
    sys.exit(main())
