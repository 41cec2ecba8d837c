"""Builds the game's assets from the editable sources in content/. See docs/content.md."""

import argparse
import os
import sys
from pathlib import Path

from builder import stamp
from builder.errors import ContentError

TOOLS = Path(__file__).resolve().parent


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="receives assets/ and descriptions.json")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many files are made at once")
    parser.add_argument("--content", type=Path, default=TOOLS.parents[1] / "content", help="the sources")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    content, out = arguments.content.resolve(), arguments.out.resolve()
    fingerprint = stamp.fingerprint([content, TOOLS])
    if stamp.is_current(out, fingerprint):
        return 0

    # Imported late: loading the imaging libraries takes longer than finding that nothing has changed.
    from builder import pipeline

    stamp.clear(out)
    cache = Path(os.environ.get("ZUN_CONTENT_CACHE") or out / ".content-cache").resolve()
    try:
        outputs = pipeline.build(content, out, cache, max(1, arguments.jobs))
    except ContentError as error:
        print(f"content: {error}", file=sys.stderr)
        return 1
    stamp.record(out, fingerprint, outputs)
    print(f"content: {len(outputs)} files in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
