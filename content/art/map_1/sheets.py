"""The lower three pictures of the map."""

from tour.painting import sheet


def pictures():
    return map(sheet, (1, 2, 3))
