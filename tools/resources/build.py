#!/usr/bin/python3
"""Builds the application package from the text sources.

    build.py --source resources --out build/package [--jobs N] [--contact-sheet]
    build.py --out build/package --missing NAMES.txt

The package folder then holds assets/ (the files, as the package stores them), pelloquin.apk
(the zip the client reads), pictures.txt (every picture name the package holds) and, when
asked, contact-sheet.png and figure-sheet.png. Only the jobs whose sources changed run again; the same sources
always give the same bytes. --missing reads names (one a line) and lists those the package
lacks, failing when there is any."""

import argparse
import concurrent.futures
import json
import os
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from resbuild import jobs as joblib  # noqa: E402
from resbuild import packfiles  # noqa: E402
from resbuild.errors import SourceError  # noqa: E402

STATE = ".state.json"
PACKAGE = "pelloquin.apk"
PICTURES = "pictures.txt"
SIZE_TABLE = "gameResources/qoxPngFilePool.bin"


def _write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
        f.flush()
        os.fsync(f.fileno())
    os.replace(tmp, path)


def _same(path, data):
    if not os.path.exists(path):
        return False
    with open(path, "rb") as f:
        return f.read() == data


def _work(run):
    fn, args = run
    return fn(*args)


def build(source, out, workers=2, log=print):
    """Runs the build; returns (jobs run, jobs kept)."""
    started = time.time()
    src = joblib.Sources(source)
    all_jobs = joblib.collect(src)
    assets = os.path.join(out, "assets")
    state_path = os.path.join(out, STATE)
    try:
        with open(state_path, encoding="utf-8") as f:
            state = json.load(f)
    except (OSError, ValueError):
        state = {}
    new_state = {}
    pending = []
    for job in all_jobs:
        ident = f"{job.kind}:{job.id}"
        old = state.get(ident)
        if old and old["key"] == job.key and all(os.path.exists(os.path.join(assets, n)) for n in old["outputs"]):
            new_state[ident] = old
        else:
            pending.append((ident, job))
    owners = {}
    for ident, entry in new_state.items():
        for n in entry["outputs"]:
            owners[n] = ident
    if pending:
        log(f"resources: rendering {len(pending)} of {len(all_jobs)} sources")
        with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, workers)) as pool:
            futures = {pool.submit(_work, job.run): (ident, job) for ident, job in pending}
            failure = None
            for fut in concurrent.futures.as_completed(futures):
                ident, job = futures[fut]
                try:
                    files, sizes = fut.result()
                except SourceError as e:
                    failure = failure or e
                    continue
                except Exception as e:  # a tool or template failing names its source
                    failure = failure or SourceError(job.id, 0, f"{type(e).__name__}: {e}")
                    continue
                for name in files:
                    if name in owners and owners[name] != ident:
                        failure = failure or SourceError(job.id, 0, f"{name} is also made by {owners[name]}")
                    owners[name] = ident
                for name, data in files.items():
                    _write(os.path.join(assets, name), data)
                new_state[ident] = {"key": job.key, "outputs": sorted(files), "sizes": {n: list(s) for n, s in sizes.items()}}
            if failure:
                # Keep what was made, so the next run does not redo it, and stop.
                _save_state(state_path, new_state)
                raise failure
    outputs = {n for e in new_state.values() for n in e["outputs"]}
    sizes = {}
    for e in new_state.values():
        for n, s in e["sizes"].items():
            if n.startswith("gameResources/"):
                sizes[n[len("gameResources/"):]] = tuple(s)
    table = packfiles.size_table(sizes)
    table_path = os.path.join(assets, SIZE_TABLE)
    changed = bool(pending) or set(state) != set(new_state)
    if not _same(table_path, table):
        _write(table_path, table)
        changed = True
    outputs.add(SIZE_TABLE)
    # Files that no source makes any more go.
    for root, _, names in os.walk(assets):
        for n in names:
            rel = os.path.relpath(os.path.join(root, n), assets)
            if rel not in outputs:
                os.remove(os.path.join(root, n))
                changed = True
    _save_state(state_path, new_state)
    pictures = picture_names(new_state, assets)
    list_text = ("".join(n + "\n" for n in pictures)).encode("utf-8")
    list_path = os.path.join(out, PICTURES)
    if not _same(list_path, list_text):
        _write(list_path, list_text)
    package = os.path.join(out, PACKAGE)
    if changed or not os.path.exists(package):
        packfiles.write_package({n: os.path.join(assets, n) for n in outputs}, package)
        log(f"resources: {PACKAGE} holds {len(outputs)} files ({len(pictures)} pictures) in {time.time() - started:.1f} s")
    return len(pending), len(all_jobs) - len(pending)


def picture_names(state, assets):
    """The pictures a client can ask for: every PNG file, every X.png that a sprite sheet's
    frame list X.plist serves, and every picture the widget map redirects to a widget."""
    names = set()
    for ident, entry in state.items():
        for n in entry["outputs"]:
            if n.endswith(".png"):
                names.add(n)
            elif ident.startswith("sheet:") and n.endswith(".plist"):
                names.add(n[: -len(".plist")] + ".png")
    widget_map = os.path.join(assets, "gameResources/widget_map.xml")
    if os.path.exists(widget_map):
        root = ET.parse(widget_map).getroot()
        prefix = root.get("prefix", "")
        for item in root.iter("item"):
            names.add(f"{prefix}/{item.get('src')}" if prefix else item.get("src"))
    return sorted(names)


def _save_state(path, state):
    _write(path, json.dumps(state, indent=1, sort_keys=True).encode("utf-8"))


def missing(out, names_file):
    with open(os.path.join(out, PICTURES), encoding="utf-8") as f:
        held = {line.strip() for line in f if line.strip()}
    assets = os.path.join(out, "assets")
    lacking = []
    with open(names_file, encoding="utf-8") as f:
        for line in f:
            name = line.strip()
            if name and name not in held and not os.path.exists(os.path.join(assets, name)):
                lacking.append(name)
    return lacking


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--source", default=os.path.join(here, "..", "..", "resources"))
    ap.add_argument("--out", required=True)
    ap.add_argument("--jobs", type=int, default=int(os.environ.get("PQ_JOBS", "2")))
    ap.add_argument("--contact-sheet", action="store_true", help="also draw contact-sheet.png")
    ap.add_argument("--missing", metavar="NAMES", help="list the names of NAMES the package lacks")
    ap.add_argument("--stamp", help="touch this file when the build succeeds")
    args = ap.parse_args(argv)
    if args.missing:
        lacking = missing(args.out, args.missing)
        for n in lacking:
            print(f"missing: {n}")
        return 1 if lacking else 0
    try:
        build(args.source, args.out, args.jobs)
        if args.contact_sheet:
            from resbuild import contact

            path = contact.draw(args.source, args.out)
            print(f"resources: contact sheet {path}")
            path = contact.draw_figures(args.source, args.out)
            print(f"resources: figure sheet {path}")
    except SourceError as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    if args.stamp:
        _write(args.stamp, b"")
    return 0


if __name__ == "__main__":
    sys.exit(main())
