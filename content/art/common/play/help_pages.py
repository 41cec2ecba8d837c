"""The twelve pictures of "How to play". Each reads from left to right: what the player does, and what comes of it."""

from common.play.help_board import PIECES, HelpBoard, flash
from parts.board import special
from parts.drawing import filtered, place, svg, use
from parts.fans import fan
from parts.power_ups import POWER_UPS

WIDTH, HEIGHT = 520, 400
MIDDLE = HEIGHT / 2
PITCH = 64

# From the picture's edge to the middle of the board, of the arrow and of the badges.
BOARD_INSET, ARROW_INSET, BADGE_INSET = 182, 150, 74


def pictures():
    pages = (_three, _four, _five, _shapes, _combining, _crumbling, _horn, _balloon, _carpet, _wave, _clown, _swapper)
    for number, page in enumerate(pages, 1):
        yield f"TutorialScreen_{number}", svg(WIDTH, HEIGHT, _lawn(), *page())


def _three():
    trio = "".join(place(use("ball"), x, y, 52) for x, y in ((50, 27), (26, 68), (74, 68)))
    return _match("ybgop gpbRy bRRyg ogypb pyobo", (3, 1), (3, 2), trio)


def _four():
    return _match("yrgop gpBry BByBg ogrpr pyoro", (2, 1), (2, 2), special("hline", "gloves"), special("vline", "gloves"))


def _five():
    return _match("ybgor grPby PPyPP ogrob bybgo", (2, 1), (2, 2), use("clown"))


def _shapes():
    for y, rows, row, result in ((108, "yGbor bGryp GoGGb", 2, special("bomb", "umpire")),
                                 (292, "bOyrg OpOOb yOgbr", 1, special("x", "bat"))):
        board = HelpBoard(rows, (BOARD_INSET, y), 54)
        yield from (board.draw(), board.swipe((0, row), (1, row)), _arrow(WIDTH - ARROW_INSET, y))
        yield _badges(WIDTH - BADGE_INSET, y, result)


def _combining():
    board, scene = _effect("ybGop gpYry OPHVG ogRpb pyBro", PIECES["h"], PIECES["v"])
    beams = board.beam((-.3, 2), (1.3, 2)) + board.beam((3.7, 2), (4.3, 2))
    beams += board.beam((2, -.3), (2, 1.3)) + board.beam((2, 2.7), (2, 4.3))
    return *scene, beams, board.swipe((3, 2), (2, 2))


def _crumbling():
    board = HelpBoard("ybgop gpbYr bYYrg oWCWb pwcwo", (BOARD_INSET, MIDDLE), PITCH)
    return (board.draw(), board.pops(((1, 3), (2, 3), (3, 3))), board.swipe((3, 1), (3, 2)),
            _arrow(WIDTH - ARROW_INSET, MIDDLE),
            _badges(WIDTH - BADGE_INSET, MIDDLE, _shattered("long-grass"), _shattered("bad-pitch")))


def _horn():
    board, scene = _effect("ybgop gpbry broYg ogypb pyobo", POWER_UPS["Air-Horn"])
    return (*scene, board.put(use("air-horn"), (1.75, 2.3), 1.5), board.pops([(3, 2)]), board.tap((3, 2)))


def _balloon():
    board, scene = _effect("ybgop gPBRy bROYg oGYPb pyobo", POWER_UPS["Balloon"])
    return (*scene, board.pops(board.lit_cells()), board.put(flash(), (2, 2), 1.8),
            board.put(use("balloon"), (2, 2.1), 1.4), board.tap((2.2, 2.2)))


def _carpet():
    board, scene = _effect("ybGop gpBry brOyg ogYpb pyRbo", POWER_UPS["Red-Carpet"])
    unrolled = ('<rect x="9" y="6" width="82" height="160" rx="4" fill="$red" class="ink"/>'
                '<path d="M19 8V164M81 8V164" stroke="$gold" stroke-width="6"/><use href="#carpet-roll" y="150"/>')
    return *scene, board.put(unrolled, (2, 0)), board.pops(board.lit_cells()[2:]), board.tap((2, 3))


def _wave():
    board, scene = _effect("ybgop gpbry BROYG ogypb pyobo", POWER_UPS["Mexican-Wave"])
    fans = (board.put(fan(cheer), (column, 2 - .3 * cheer), 1.2) for column, cheer in enumerate((.7, 1)))
    return *scene, *fans, board.pops(board.lit_cells()[2:]), board.tap((3, 2))


def _clown():
    board, scene = _effect("Rbgop gpbRy byRog Rgypb pyobR", POWER_UPS["Clown-Costume"])
    clowns = (board.put(use("clown"), (column + .25, row - .25), .58) for column, row in board.lit_cells())
    return *scene, *clowns, board.tap((2, 2))


def _swapper():
    board, scene = _effect("Yppob gobry brgog oybpb poyyP", POWER_UPS["Swapper"])
    first, second = board.point((.6, .6)), board.point((3.4, 3.4))
    trail = f'<path d="M{first[0]:g} {first[1]:g}L{second[0]:g} {second[1]:g}" class="line" stroke-dasharray="1 17"'
    return (*scene, f'{trail} stroke="$ink" stroke-width="14"/>{trail} stroke="$gold" stroke-width="9"/>',
            board.put(use("arrow-left"), (.72, .72), .7, 45), board.put(use("arrow-right"), (3.28, 3.28), .7, 45),
            board.put(flash("cream"), (2, 2), 1.6), board.put(use("swapper"), (2, 2), .95))


def _match(rows, start, end, *results):
    """A swap on the left, and what it makes on the right."""
    board = HelpBoard(rows, (BOARD_INSET, MIDDLE), PITCH)
    return (board.draw(), board.swipe(start, end), _arrow(WIDTH - ARROW_INSET, MIDDLE),
            _badges(WIDTH - BADGE_INSET, MIDDLE, *results))


def _effect(rows, *causes):
    """What is used on the left, and the cells that it reaches on the right."""
    board = HelpBoard(rows, (WIDTH - BOARD_INSET, MIDDLE), PITCH)
    return board, (board.draw(), _badges(BADGE_INSET, MIDDLE, *causes), _arrow(ARROW_INSET, MIDDLE))


def _badges(x, middle, *drawings):
    badge = filtered("outline", '<circle cx="50" cy="50" r="46" fill="url(#night-round)" stroke="$gold" stroke-width="4"/>')
    top = middle - (len(drawings) - 1) * 66
    return "".join(filtered("shadow", place(badge, x, top + 132 * index, 116), place(drawing, x, top + 132 * index, 80))
                   for index, drawing in enumerate(drawings))


def _arrow(x, y):
    return filtered("shadow", place(use("arrow-right"), x, y, 44))


def _shattered(part):
    """The part in four pieces that fly apart."""
    shards = (("0 0 56 0 44 46 0 56", -1, -1), ("56 0 100 0 100 42 44 46", 1, -1),
              ("0 56 44 46 54 100 0 100", -1, 1), ("44 46 100 42 100 100 54 100", 1, 1))
    pieces = "".join(f'<clipPath id="shard-{index}"><polygon points="{corners}"/></clipPath>'
                     f'<g transform="translate({8 * dx} {8 * dy}) rotate({7 * dx * dy} 50 50)">'
                     f'<use href="#{part}" clip-path="url(#shard-{index})"/></g>'
                     for index, (corners, dx, dy) in enumerate(shards))
    return place(flash(), 50, 50, 112) + place(pieces, 50, 50, 72)


def _lawn():
    box = f'x="2" y="2" width="{WIDTH - 4}" height="{HEIGHT - 4}" rx="24"'
    return ('<pattern id="mown" width="104" height="10" patternUnits="userSpaceOnUse" patternTransform="skewX(-12)">'
            '<rect width="52" height="10" fill="$grass_deep" opacity=".12"/></pattern>'
            f'<rect {box} fill="url(#grass-down)"/><rect {box} fill="url(#mown)" class="ink"/>')
