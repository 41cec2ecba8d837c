"""The eight regions of the tour, from the first level to the last.

Each is laid out in its own coordinates, with y running down from its top edge. Its road runs upwards, from the
point after the last one of the region before. Flora is not placed: it grows wherever there is room.
"""

from dataclasses import dataclass

from scenery.draw import blend

from . import landmarks as sights
from .grounds import fans, grand_trophy, knockabout, stadium, village_green
from .land import NIGHT_WATER, beach, city_block, cliff, field, flower_bed, hedge, railway, river, square, water
from .nature import (
    banyan, bush, cactus, camel, cow, cypress, dune, elephant, haystack, palm, peacock, rocks, thorn_tree, tree,
)
from .town import (
    boat, cottage, double_decker, fairy_lights, high_rise, hot_air_balloon, kite, parasol, rickshaw, signboard, stall,
    street_lamp, taxi, tent, town_house, tractor, train, tram, waterfall,
)


@dataclass(frozen=True)
class Region:
    levels: int
    height: int
    ground: str
    road: list
    patches: list
    props: list
    trees: list
    undergrowth: list
    tree_count: int = 44
    # How far below its top edge the land begins.
    horizon: int = 0
    # The colour that the ground turns to at the top of the region, and that of the light which dapples it.
    far_ground: str | None = None
    light: str = "yellow_light"


def kind(plant, *details):
    """A plant of a given colouring, still to be placed."""
    return lambda x, y, **pose: plant(x, y, *details, **pose)


CHENNAI = Region(
    levels=11,
    height=1480,
    ground=blend("grass", "grass_light", 0.45),
    road=[
        (170, 1290), (320, 1275), (450, 1205), (478, 1090), (385, 995), (215, 950), (115, 835), (165, 695), (355, 628),
        (555, 585), (650, 460), (610, 320), (505, 220), (470, 110), (470, 0),
    ],
    patches=[
        beach(
            (-80, 1340), (150, 1335), (380, 1290), (510, 1170), (560, 1020), (680, 950), (850, 930), (850, 1560),
            (-80, 1560),
        ),
        water(
            (-90, 1440), (130, 1425), (330, 1410), (520, 1340), (620, 1230), (720, 1170), (770, 1060), (880, 1040),
            (880, 1580), (-90, 1580),
        ),
        square(450, 915, 180, 46),
        square(230, 570, 190, 36),
    ],
    props=[
        signboard(135, 1118, "Chennai"), knockabout(310, 1182, "red"), cottage(55, 1215, "pink"), rickshaw(335, 1110),
        sights.lighthouse(665, 1130), parasol(560, 1215, "red"), parasol(255, 1385, "blue", scale=0.85),
        fans(460, 1335, "yellow"), boat(660, 1340, "orange"), boat(540, 1440, "pink", scale=0.85),
        rocks(725, 1140), palm(50, 1385), palm(590, 1075), palm(735, 1010, flip=True),
        sights.temple_tower(450, 920, scale=0.88), elephant(665, 860, flip=True), stall(245, 840, "orange"),
        sights.railway_station(230, 565), stadium(215, 215, "yellow"), fans(500, 490, "blue"),
        cottage(640, 175, "teal"), cottage(715, 230, "cream"),
    ],
    trees=[palm, palm, kind(palm, "grass"), kind(tree, "green", "orange")],
    undergrowth=[bush, kind(bush, "green", "pink"), kind(bush, "green", "yellow")],
)

DELHI = Region(
    levels=9,
    height=1080,
    ground="grass",
    road=[
        (462, 950), (375, 860), (210, 812), (118, 690), (170, 552), (350, 492), (550, 445), (650, 325), (625, 165),
        (592, 0),
    ],
    patches=[
        river((-100, 1060), (60, 1075), (260, 1050), (470, 1070), (650, 1090), (870, 1060), width=76),
        square(420, 770, 140, 42, "rose"),
        square(270, 420, 220, 32, "rose"),
        flower_bed(255, 670, "orange", "cream", "green"),
    ],
    props=[
        signboard(215, 985, "Delhi"), boat(680, 1092, scale=0.8), sights.lotus_temple(640, 970),
        sights.india_gate(420, 772), sights.victory_tower(660, 800), fans(560, 845, "blue"), cypress(565, 700),
        cypress(730, 770), sights.red_fort(265, 420), village_green(350, 142, "blue"), rickshaw(540, 350),
        kite(100, 190, "pink", "yellow"), stall(55, 560, "red"),
    ],
    trees=[kind(tree, "green"), kind(tree, "green"), kind(tree, "orange"), cypress, banyan],
    undergrowth=[kind(bush, "green"), kind(bush, "green", "orange"), kind(bush, "green", "cream")],
)

PUNJAB = Region(
    levels=8,
    height=960,
    ground=blend("grass_light", "yellow", 0.3),
    road=[(572, 850), (465, 765), (280, 728), (150, 620), (165, 475), (285, 385), (325, 260), (268, 130), (250, 0)],
    patches=[
        hedge(955),
        field(100, 850, 170, 110, "yellow"),
        field(105, 330, 170, 84, "gold"),
        field(100, 215, 170, 100, "green"),
        field(690, 770, 140, 90, "yellow"),
        field(480, 75, 190, 80, "yellow"),
        field(690, 75, 170, 80, "gold"),
    ],
    props=[
        signboard(370, 912, "Punjab"), sights.golden_temple(500, 590, scale=1.05), village_green(570, 270, "red"),
        tractor(110, 140), haystack(45, 450), haystack(60, 740), haystack(110, 765, scale=0.8), cow(235, 815),
        cottage(700, 905, "pitch", "gold"), cottage(80, 70, "pitch", "gold"), fans(700, 430, "orange"),
    ],
    trees=[tree, kind(tree, "green", "yellow"), kind(cypress, "grass"), kind(banyan, "grass")],
    undergrowth=[bush, kind(bush, "grass", "yellow"), haystack],
    tree_count=30,
)

KOLKATA = Region(
    levels=10,
    height=1240,
    ground=blend("grass", "teal_dark", 0.3),
    road=[
        (235, 1120), (150, 1010), (92, 880), (120, 770), (220, 738), (400, 738), (575, 738), (672, 680), (670, 545),
        (545, 455), (345, 415), (190, 335), (150, 175), (170, 0),
    ],
    patches=[
        water(
            (-90, 440), (110, 470), (300, 505), (460, 560), (520, 680), (535, 800), (640, 850), (860, 820), (860, 930),
            (640, 960), (420, 930), (290, 850), (262, 700), (190, 620), (-90, 590),
        ),
        square(480, 335, 215, 40, "cream"),
    ],
    props=[
        signboard(105, 1215, "Kolkata", scale=0.9), stadium(560, 1105, "purple"), sights.cantilever_bridge(398, 702),
        boat(420, 870), boat(680, 912, "red", scale=0.85), boat(90, 555, flip=True), tram(250, 985),
        stall(205, 865, "yellow"), fans(310, 1075, "purple"), sights.marble_memorial(480, 332),
        taxi(700, 440, flip=True), knockabout(465, 85, "purple"), town_house(300, 165, "yellow"),
        town_house(630, 150, "brick"), town_house(715, 170, "teal"), town_house(55, 330, "rose"),
    ],
    trees=[banyan, kind(tree, "green"), kind(palm, "grass"), kind(tree, "grass", "red")],
    undergrowth=[bush, kind(bush, "grass", "red"), kind(bush, "green", "cream")],
)

MUMBAI = Region(
    levels=10,
    height=1120,
    ground=blend("grass", "grass_light", 0.3),
    road=[
        (215, 1010), (360, 950), (550, 915), (668, 800), (655, 655), (545, 590), (380, 588), (220, 588), (112, 520),
        (115, 385), (240, 290), (385, 225), (440, 110), (450, 0),
    ],
    patches=[
        water(
            (-90, 660), (120, 660), (215, 610), (240, 470), (380, 375), (600, 345), (860, 320), (860, 520), (660, 510),
            (560, 545), (530, 680), (430, 770), (250, 830), (110, 900), (-90, 930),
        ),
        square(440, 858, 160, 34),
        railway(1120),
        city_block(130, 195, 400, 190),
    ],
    props=[
        signboard(400, 1078, "Mumbai", scale=0.9), train(700, 1132, "purple"),
        sights.harbour_gateway(440, 858, scale=0.92), sights.sea_link(380, 552), boat(90, 790, "red"),
        boat(215, 745, "yellow", scale=0.8), boat(660, 455, "purple"), double_decker(650, 1020),
        high_rise(735, 990, "rose", 6), fans(85, 1020, "blue"), stadium(618, 212, "blue", scale=0.78),
        high_rise(75, 190, "purple", 8), high_rise(205, 180, "steel", 7, "blue"), high_rise(25, 245, "teal", 7),
        high_rise(145, 215, "blue", 9), high_rise(262, 205, "orange", 5), high_rise(95, 250, "cream", 3, "blue"),
        taxi(120, 286, scale=0.7), rickshaw(35, 286, scale=0.7),
    ],
    trees=[palm, kind(palm, "grass"), kind(tree, "green")],
    undergrowth=[kind(bush, "green"), kind(bush, "green", "pink"), rocks],
)

PLATEAU = blend("grass", "green_dark", 0.25)

BANGALORE = Region(
    levels=11,
    height=1320,
    ground=PLATEAU,
    road=[
        (495, 1215), (615, 1120), (640, 980), (520, 882), (300, 850), (140, 755), (128, 605), (270, 505), (500, 465),
        (640, 365), (632, 215), (505, 120), (425, 0),
    ],
    patches=[
        cliff(1275, 64, "wood", PLATEAU),
        square(270, 1135, 240, 36, "cream"),
        square(400, 370, 140, 32, "cream"),
        water((30, 190), (130, 130), (270, 135), (310, 200), (220, 260), (170, 340), (50, 320)),
        flower_bed(215, 420, "pink", "yellow", "red"),
        flower_bed(700, 560, "purple", "cream", "pink"),
        flower_bed(70, 900, "red", "yellow", "purple"),
    ],
    props=[
        signboard(660, 1268, "Bangalore", scale=0.9), waterfall(345, 1345), sights.state_house(270, 1135),
        stadium(425, 690, "red"), high_rise(655, 770, "blue", 7), high_rise(722, 810, "teal", 9),
        sights.glass_house(400, 368), boat(140, 235, "pink", scale=0.8), hot_air_balloon(700, 170, "red"),
        fans(390, 195, "red"), knockabout(470, 975, "red"), peacock(70, 480), rickshaw(715, 920, flip=True),
    ],
    trees=[kind(tree, "purple"), kind(tree, "pink"), tree, kind(banyan, "grass"), kind(cypress, "grass")],
    undergrowth=[kind(bush, "grass", "pink"), kind(bush, "grass", "purple"), kind(bush, "grass", "yellow")],
    tree_count=60,
)

RAJASTHAN = Region(
    levels=11,
    height=1340,
    ground=blend("gold", "skin_light", 0.5),
    far_ground=blend("orange_light", "rose_dark", 0.55),
    road=[
        (365, 1240), (220, 1170), (120, 1040), (170, 902), (360, 842), (560, 795), (652, 662), (590, 522), (400, 460),
        (210, 402), (128, 270), (178, 120), (230, 0),
    ],
    patches=[
        square(470, 1145, 195, 40, "rose"),
        water((20, 600), (90, 560), (170, 590), (165, 660), (90, 690), (25, 665)),
    ],
    props=[
        signboard(590, 1300, "Rajasthan"), sights.palace_of_winds(470, 1145), elephant(700, 1130, flip=True),
        peacock(245, 1040), village_green(385, 660, "pink", "pitch"), palm(45, 565), palm(175, 560, flip=True),
        palm(30, 730), camel(95, 800), camel(180, 775, "teal", scale=0.85), camel(110, 1290, "purple"),
        tent(700, 930, "purple"), tent(705, 500, "red"), sights.hill_fort(490, 355), town_house(50, 430, "blue"),
        town_house(50, 150, "blue"), town_house(300, 170, "blue", scale=0.8), stall(300, 965, "teal"),
        fans(690, 1010, "pink"), hot_air_balloon(690, 130, "pink", scale=0.85),
    ],
    trees=[dune, dune, thorn_tree],
    undergrowth=[cactus, kind(rocks, "skin")],
    tree_count=26,
)

DUSK = blend("teal_deep", "night_light", 0.45)
STREET_LAMPS = [(420, 1650), (700, 1450), (690, 1210), (300, 1085), (85, 1060), (245, 960), (100, 830)]

HYDERABAD = Region(
    levels=10,
    height=1700,
    horizon=390,
    ground=DUSK,
    far_ground=blend(DUSK, "night", 0.6),
    light="sky_dark",
    road=[
        (275, 1595), (425, 1530), (590, 1455), (650, 1315), (560, 1185), (360, 1132), (180, 1062), (132, 925),
        (225, 825), (345, 785), (384, 715),
    ],
    patches=[
        cliff(1672, 56, "slate", DUSK),
        square(300, 1455, 170, 44, "wood"),
        water(
            (330, 950), (430, 880), (600, 840), (730, 870), (760, 990), (660, 1070), (480, 1050), (370, 1020),
            colours=NIGHT_WATER,
        ),
    ],
    props=[
        signboard(548, 1664, "Hyderabad"), sights.four_minarets(300, 1455, scale=0.95), stall(105, 1480, "pink"),
        stall(490, 1400, "teal"), town_house(60, 1350, "purple", "yellow"), town_house(135, 1310, "blue", "yellow"),
        town_house(485, 1310, "rose", "yellow"), fans(110, 1590, "orange"), sights.lake_pavilion(590, 975),
        boat(450, 985, "gold", scale=0.8), boat(700, 965, "pink", scale=0.7), fairy_lights(640, 790),
        fairy_lights(100, 1245), stadium(384, 510, "orange", True, 0.7, scale=1.7), grand_trophy(384, 312, scale=1.1),
        fans(500, 770, "orange"), fans(215, 745, "blue"),
        *[street_lamp(*foot) for foot in STREET_LAMPS],
    ],
    trees=[kind(tree, "teal"), kind(palm, "teal"), kind(cypress, "teal")],
    undergrowth=[kind(bush, "teal"), kind(bush, "teal", "yellow_light"), kind(rocks, "night")],
    tree_count=36,
)

REGIONS = [CHENNAI, DELHI, PUNJAB, KOLKATA, MUMBAI, BANGALORE, RAJASTHAN, HYDERABAD]
