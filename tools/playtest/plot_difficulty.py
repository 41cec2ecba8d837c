#!/usr/bin/python3
"""Reads the CSV of `zun-playtest levels` and prints the difficulty curve as an SVG picture."""

import csv
import sys

REGION_ENDS = (11, 20, 28, 38, 48, 59, 70, 80)
# First level, last level, and the least and most of its runs that the bot should win there.
AIMS = ((1, 10, 0.85, 1), (11, 59, 0.5, 0.85), (60, 80, 0.25, 0.6))
LEFT, TOP, STEP, HEIGHT = 50, 40, 11, 260
RIGHT = LEFT + STEP * REGION_ENDS[-1]


def x_of(level):
    return LEFT + (level - 0.5) * STEP


def y_of(share):
    return round(TOP + (1 - share) * HEIGHT, 1)


def label(text, x, y, anchor="middle"):
    return f'<text x="{x}" y="{y}" text-anchor="{anchor}">{text}</text>'


def frame():
    yield label("Runs that the bot wins, by level. Shaded: the aim. Red: a region's last level.", LEFT, 22, "start")
    for first, last, least, most in AIMS:
        size = f'width="{(last - first + 1) * STEP}" height="{(most - least) * HEIGHT:.1f}"'
        yield f'<rect x="{x_of(first - 0.5)}" y="{y_of(most)}" {size} fill="#e2f2d9"/>'
    for percent in range(0, 101, 25):
        yield f'<path d="M{LEFT} {y_of(percent / 100)}H{RIGHT}" stroke="#ccc"/>'
        yield label(f"{percent}%", LEFT - 6, y_of(percent / 100) + 4, "end")
    for level in REGION_ENDS:
        yield f'<path d="M{x_of(level + 0.5)} {TOP}v{HEIGHT}" stroke="#ccc"/>'
        yield label(level, x_of(level), TOP + HEIGHT + 18)


def curve(rows):
    points = {int(row["level"]) + 1: y_of(int(row["wins"]) / int(row["runs"])) for row in rows}
    path = " ".join(f"{x_of(level)},{y}" for level, y in points.items())
    yield f'<polyline points="{path}" fill="none" stroke="#24476b" stroke-width="2"/>'
    for level, y in points.items():
        radius, colour = (5, "#d8322f") if level in REGION_ENDS else (3, "#24476b")
        yield f'<circle cx="{x_of(level)}" cy="{y}" r="{radius}" fill="{colour}"/>'


def main():
    size = f'width="{RIGHT + 20}" height="{TOP + HEIGHT + 30}"'
    print(f'<svg xmlns="http://www.w3.org/2000/svg" {size} font-family="sans-serif" font-size="13">')
    print(f'<rect {size} fill="white"/>', *frame(), *curve(csv.DictReader(sys.stdin)), "</svg>", sep="\n")


if __name__ == "__main__":
    main()
