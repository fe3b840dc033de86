"""What the kill loop and the damage run share: their options and their verdict."""
import argparse
import sys


def arguments(doc):
    """The options of both runs: the drive tool, the two scripts and the work folder."""
    ap = argparse.ArgumentParser(description=doc,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--drive", required=True)
    ap.add_argument("--first", required=True)
    ap.add_argument("--next", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--timeout", type=float, default=240, help="seconds a next launch may take")
    ap.add_argument("--server-seed", help="the players' state the local server starts from")
    return ap


def drive_command(drive, script, data, server_seed):
    """One launch of the drive tool on a script and a data folder."""
    command = [drive, script, "--data-dir", data]
    if server_seed:
        command += ["--seed", server_seed]
    return command


def verdict(summary, failures):
    """Prints the summary and each failure; the exit code."""
    print(summary)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 0 if not failures else 1
