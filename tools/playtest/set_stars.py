#!/usr/bin/python3
"""Reads the CSV of `zun-playtest levels --each` and sets the stars of each level that it played.

The third star goes to a share of the wins, the second to a larger one, and the first to a fifth of the third's
score, so that its mark stands clear of the start of the star meter. Each region opens with its most generous shares
and ends ten points lower; each opens lower than the one before, down to the seventh. Where more than one win in fifty
would miss the first star, the third comes down until it does not."""

import csv
import math
import re
import sys
from collections import defaultdict
from pathlib import Path

from plot_difficulty import REGION_ENDS

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content"))
from builder.levels.rules import MAX_STAR_RATIO  # noqa: E402  (the build's own rule, found beside it)

LEVELS = ROOT / "content" / "levels"
# A tutorial ends with the first star, so any win must earn it, and a win scores at least 6 a move. The third star
# can then ask no more than five times that, which every win reaches.
TUTORIALS = (0, 1, 2, 3, 4, 5, 10, 15, 20, 25, 30)
TUTORIAL_STARS = [90, 250, 450]
# The shares of wins with two stars or more, and with three, on the first level of the first and the seventh region.
FIRST_AIMS, LAST_AIMS = (0.75, 0.40), (0.45, 0.20)
FALL_IN_A_REGION = 0.10
MOST_WITHOUT_A_STAR = 0.02
TIDY = 50


def aims(level):
    """The shares of wins that should earn two stars or more, and three."""
    region = next(index for index, end in enumerate(REGION_ENDS) if level < end)
    first = REGION_ENDS[region - 1] if region else 0
    along = (level - first) / (REGION_ENDS[region] - 1 - first)
    opening = min(region, 6) / 6
    return [
        start + (end - start) * opening - FALL_IN_A_REGION * along for start, end in zip(FIRST_AIMS, LAST_AIMS)
    ]


def reached_by(share, scores):
    """The highest tidy score that at least that share of the scores, sorted from the highest, reach."""
    return scores[math.ceil(share * len(scores)) - 1] // TIDY * TIDY


def stars(level, scores):
    if level in TUTORIALS:
        return TUTORIAL_STARS
    scores = sorted(scores, reverse=True)
    second, third = (reached_by(share, scores) for share in aims(level))
    while True:
        first = third // MAX_STAR_RATIO
        if sum(score < first for score in scores) <= MOST_WITHOUT_A_STAR * len(scores):
            return [first, second, third]
        third -= TIDY


def main():
    wins = defaultdict(list)
    for run in csv.DictReader(sys.stdin):
        if run["won"] == "1":
            wins[int(run["level"])].append(int(run["score"]))
    for level, scores in sorted(wins.items()):
        first, second, third = stars(level, scores)
        if not first < second < third:
            sys.exit(f"level_{level}: the wins are too close together for three stars: {first}, {second}, {third}")
        source = LEVELS / f"level_{level}.toml"
        text = re.sub(r"^stars = .*$", f"stars = [{first}, {second}, {third}]", source.read_text(), 1, re.M)
        source.write_text(text)


if __name__ == "__main__":
    main()
