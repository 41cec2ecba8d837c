"""The upper two pictures of the map."""

from tour.painting import sheet


def pictures():
    return map(sheet, (4, 5))
