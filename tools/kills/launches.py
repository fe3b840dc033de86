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
    return ap


def verdict(summary, failures):
    """Prints the summary and each failure; the exit code."""
    print(summary)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 0 if not failures else 1
