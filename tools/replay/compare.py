#!/usr/bin/env python3
"""Compares two prints of the battle replay (pelloquin-replay) or of the boss fights
(bossfights.py) line by line: the battles, turns and lines compared, and the first turn at
which they differ, with both lines.

    compare.py BEFORE AFTER

Exits 0 when every line is the same, 1 at the first difference or when one print is shorter.
"""

import re
import sys

# "seed S map M turn T: ..." / "seed S map M end: ..." / "fight NAME ROUND turn T: ..."
KEY = re.compile(r"^(seed \d+|fight \S+ \d+)\b.*?\b(turn \d+|end|stuck)\b")


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        before = [line.rstrip("\n") for line in f if line.strip()]
    with open(sys.argv[2], encoding="utf-8") as f:
        after = [line.rstrip("\n") for line in f if line.strip()]
    battles = set()
    for number, (a, b) in enumerate(zip(before, after), 1):
        key = KEY.match(a)
        if key:
            battles.add(key.group(1))
        if a != b:
            print(f"first difference at line {number}"
                  + (f" ({key.group(1)}, {key.group(2)})" if key else ""))
            print(f"  before: {a}")
            print(f"  after:  {b}")
            return 1
    stuck = sum(" stuck:" in line for line in before)
    print(f"{len(battles)} battles, {min(len(before), len(after))} lines the same"
          + (f", {stuck} stuck turns (the same in both)" if stuck else ""))
    if len(before) != len(after):
        print(f"but the prints differ in length: {len(before)} and {len(after)} lines")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
