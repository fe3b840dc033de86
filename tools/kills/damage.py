#!/usr/bin/env python3
"""Damages every file of the client's data folder in eight ways and checks each next launch.

A first script plays a launch to the island on an empty data folder. Then, for every file the
client keeps there (the local server's folder and the driver's own aside), and for each of
eight damages, a copy of the folder with that file damaged is launched with the next script,
which must pass: no crash, and the player reaches the island again.

    damage.py --drive BIN --first A.txt --next B.txt --work DIR
"""
import os
import shutil
import subprocess
import sys

import launches

SKIPPED = ("server", "drive")


def damages(data):
    size = len(data)
    half = data[: size // 2]
    flipped = bytearray(data)
    if size:
        flipped[size // 2] ^= 0x5A
    return {
        "emptied": b"",
        "cut in half": half,
        "last byte cut": data[:-1],
        "a byte flipped": bytes(flipped),
        "garbage": b"\xff" * size,
        "zeros": b"\0" * size,
        "grown": data + b"x" * 70000,
        "a folder": None,
    }


def run(drive, script, data, log_path, timeout, server_seed=None):
    env = dict(os.environ, PQ_HEADLESS="1", SDL_AUDIODRIVER="dummy")
    with open(log_path, "wb") as log:
        try:
            return subprocess.run(launches.drive_command(drive, script, data, server_seed),
                                  stdout=log, stderr=subprocess.STDOUT, env=env,
                                  timeout=timeout).returncode
        except subprocess.TimeoutExpired:
            return "time-out"


def main(argv=None):
    ap = launches.arguments(__doc__)
    args = ap.parse_args(argv)
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    # Every launch runs in the same folder: the device id is made from the folder's path.
    data = os.path.join(args.work, "data")
    base = os.path.join(args.work, "base")
    if run(args.drive, args.first, data, os.path.join(args.work, "base.log"), args.timeout,
           args.server_seed) != 0:
        print("the first script fails; see base.log", file=sys.stderr)
        return 1
    shutil.copytree(data, base)
    files = []
    for folder, dirs, names in os.walk(base):
        if folder == base:
            dirs[:] = [d for d in dirs if d not in SKIPPED]
        files += [os.path.relpath(os.path.join(folder, n), base) for n in names]
    files.sort()
    failures, runs = [], 0
    for name in files:
        with open(os.path.join(base, name), "rb") as f:
            original = f.read()
        for what, bytes_ in damages(original).items():
            runs += 1
            shutil.rmtree(data, ignore_errors=True)
            shutil.copytree(base, data)
            target = os.path.join(data, name)
            os.remove(target)
            if bytes_ is None:
                os.makedirs(target)
            else:
                with open(target, "wb") as f:
                    f.write(bytes_)
            log = os.path.join(args.work, f"{name.replace('/', '_')}-{what.replace(' ', '_')}.log")
            code = run(args.drive, args.next, data, log, args.timeout, args.server_seed)
            if code != 0:
                failures.append(f"{name}, {what}: next launch {code} (see {log})")
    return launches.verdict(f"damage: {len(files)} files in {runs} ways; "
                            f"{runs - len(failures)} next launches reached the island", failures)


if __name__ == "__main__":
    sys.exit(main())
