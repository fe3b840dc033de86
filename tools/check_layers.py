#!/usr/bin/env python3
"""Fails when an include points up the layer list, or from one feature folder into another.

Layers, lowest first. A file may include its own layer and any lower one. The feature
folders share one rank but stand side by side: none includes another's files, in the sources
or in their tests; what several of them embed lives in the widgets layer below them. The
local server may use base, net and protocol only, so those three must not reach the engine
either.

Usage: check_layers.py [ROOT]   (ROOT defaults to the checkout holding this script)
"""
import re
import sys
from pathlib import Path

FEATURES = ["hub", "rooms", "player", "equipment", "pets", "social", "economy", "tutorial"]
LAYERS = [
    ["base"], ["engine"], ["net"], ["protocol"], ["core"], ["spritekit"], ["ui"],
    ["battle/sim"], ["battle/bosses"], ["battle/scenes"], ["widgets"],
    FEATURES,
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
# The frame's calls by pair, which only the frame itself and the layers below it make: a screen
# above the frame subscribes, ends or looks up a subscription by the reply's type.
NAMED_PAIR = re.compile(r"\b(?:(?:Un)?RegistryNetCallback|getIsRegistryNetCallBack)\s*\(")


def raw_pair_subscriptions(root):
    """A screen subscribes to a reply by its type (`on<Reply>`), never by a written pair."""
    faults = []
    for source in sorted(root.glob("src/**/*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        layer = layer_of(source.relative_to(root / "src"))
        screen = layer is not None and RANK[layer] > RANK["ui"]
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            if RAW_PAIR.search(line):
                faults.append(f"{source.relative_to(root)}:{number}: subscribes by a written pair; "
                              "use on<Reply>")
            elif screen and not line.lstrip().startswith("//") and NAMED_PAIR.search(line):
                faults.append(f"{source.relative_to(root)}:{number}: a screen subscribes by a "
                              "pair; use on<Reply> (or off, isSubscribed, lend)")
    return faults


def sources(folder):
    return (p for p in sorted(folder.glob("**/*")) if p.suffix in (".h", ".cpp"))


def includes(source):
    return INCLUDE.findall(source.read_text(errors="replace"))


def feature_fault(name, own, target, other):
    """The fault of an include from one feature folder into another, or None."""
    if own in FEATURES and other in FEATURES and other != own:
        return f"{name}: includes {target} (the feature {own} may not include {other})"
    return None


def check(root):
    """Every fault found below ROOT, one line each."""
    faults = raw_pair_subscriptions(root)
    for source in sources(root / "src"):
        name = source.relative_to(root)
        own = layer_of(source.relative_to(root / "src"))
        for target in includes(source):
            other = layer_of(target)
            if own is None or other is None:
                continue
            if RANK[other] > RANK[own]:
                faults.append(f"{name}: includes {target} ({other} is above {own})")
            if own in SERVER_OK and other not in SERVER_OK:
                faults.append(f"{name}: includes {target} (the server links {own})")
            fault = feature_fault(name, own, target, other)
            if fault:
                faults.append(fault)
    # A feature's tests link that feature alone, so they keep to the same rule.
    for source in sources(root / "tests"):
        own = layer_of(source.relative_to(root / "tests"))
        for target in includes(source):
            fault = feature_fault(source.relative_to(root), own, target, layer_of(target))
            if fault:
                faults.append(fault)
    for source in sources(root / "server"):
        for target in includes(source):
            other = layer_of(target)
            if other is not None and other not in SERVER_OK:
                faults.append(f"{source.relative_to(root)}: includes {target} (the server uses base, net and protocol only)")
    return faults


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) break the layer list")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
