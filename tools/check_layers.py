#!/usr/bin/env python3
"""Fails when an include points up the layer list.

Layers, lowest first. A file may include its own layer and any lower one. The feature
folders share one rank. The local server may use base, net and protocol only, so those
three must not reach the engine either.
"""
import re
import sys
from pathlib import Path

LAYERS = [
    ["base"], ["engine"], ["net"], ["protocol"], ["core"], ["spritekit"], ["ui"],
    ["battle/sim"], ["battle/bosses"], ["battle/scenes"],
    ["hub", "rooms", "player", "equipment", "pets", "social", "economy", "tutorial"],
    ["app"], ["host"],
]
RANK = {name: rank for rank, names in enumerate(LAYERS) for name in names}
SERVER_OK = {"base", "net", "protocol"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    """The layer that a path below src/ (or an include written from src/) belongs to."""
    parts = Path(path).parts
    if not parts:
        return None
    two = "/".join(parts[:2])
    if two in RANK:
        return two
    return parts[0] if parts[0] in RANK else None


# A subscription by a written-out number, in either place of the pair.
RAW_PAIR = re.compile(r"RegistryNetCallback\(\s*(?:\d|[^,()]*,\s*\d)")


def raw_pair_subscriptions(root):
    """A screen subscribes to a reply by its type (`on<Reply>`), never by a written pair."""
    faults = []
    for source in sorted(root.glob("src/**/*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            if RAW_PAIR.search(line):
                faults.append(f"{source.relative_to(root)}:{number}: subscribes by a written pair; "
                              "use on<Reply>")
    return faults


def main():
    root = Path(__file__).resolve().parent.parent
    faults = raw_pair_subscriptions(root)
    for source in sorted(root.glob("src/**/*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        own = layer_of(source.relative_to(root / "src"))
        for target in INCLUDE.findall(source.read_text(errors="replace")):
            other = layer_of(target)
            if own is None or other is None:
                continue
            if RANK[other] > RANK[own]:
                faults.append(f"{source.relative_to(root)}: includes {target} ({other} is above {own})")
            if own in SERVER_OK and other not in SERVER_OK:
                faults.append(f"{source.relative_to(root)}: includes {target} (the server links {own})")
    for source in sorted(root.glob("server/**/*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        for target in INCLUDE.findall(source.read_text(errors="replace")):
            other = layer_of(target)
            if other is not None and other not in SERVER_OK:
                faults.append(f"{source.relative_to(root)}: includes {target} (the server uses base, net and protocol only)")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) point up the layer list")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
