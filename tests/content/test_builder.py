"""The builder's steps, on small content folders of their own."""

import json
import sys
import tempfile
import unittest
from itertools import combinations
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content"))

from builder import asset_list, atlases, fonts, layouts, packing, pictures, stamp
from builder.cache import Cache
from builder.catalog import FONT_ATLASES
from builder.context import Context, run_tool
from builder.errors import ContentError
from builder.nodes import group, image, nine_slice, text
from builder.parts import Parts

PARTS = Parts(ROOT / "content")


def svg(body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="10" height="8" {attributes}>{body}</svg>'


FILLED = svg('<rect width="10" height="8" fill="#f00" opacity=".5"/>')


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.out = self.folder / "content", self.folder / "out"

    def context(self, files=None, content=None):
        for name, source in (files or {}).items():
            (self.content / name).parent.mkdir(parents=True, exist_ok=True)
            (self.content / name).write_text(source)
        return Context(content or self.content, self.out, Cache(self.folder / "cache"), jobs=2)


class Atlases(BuilderTest):
    def build(self, files):
        context = self.context(files)
        textures = pictures.render_all(context, PARTS)
        pictures.index_by_name(textures)
        atlases.build(context, textures)

    def region(self, atlas, name):
        element = ElementTree.parse(self.out / f"assets/{atlas}.xml").find(f".//SubTexture[@name='{name}']")
        return {key: int(value) for key, value in element.items() if key != "name"}

    def test_a_picture_keeps_straight_alpha_and_has_its_edge_repeated(self):
        self.build(
            {"art/splash/deep/red.svg": FILLED, "art/splash/ball.svg": svg('<use href="#ball" x="-40" y="-40"/>')}
        )

        region = self.region("splash/splash", "red")
        self.assertEqual((region["width"], region["height"]), (10, 8))
        with Image.open(self.out / "assets/splash/splash.png") as sheet:
            for place in ((region["x"], region["y"]), (region["x"] - 1, region["y"] + 8)):
                self.assertEqual(sheet.getpixel(place), (255, 0, 0, 128))

    def test_gameplay_is_doubled_and_softened_and_a_trimmed_picture_keeps_its_frame(self):
        self.build(
            {"art/gameplay/dot.svg": svg('<rect x="2" y="3" width="4" height="1" fill="$red"/>', 'data-trim="true"')}
        )

        self.assertEqual(
            self.region("gameplay/gameplay", "dot"),
            dict(x=1, y=1, width=12, height=6, frameX=-2, frameY=-4, frameWidth=20, frameHeight=16),
        )

    def test_a_large_picture_gets_a_premultiplied_page_of_its_own(self):
        large = FILLED.replace('width="10"', 'width="300"').replace('height="8"', 'height="200"')
        self.build({"art/splash/large.svg": large, "art/splash/small.svg": FILLED})

        root = ElementTree.parse(self.out / "assets/splash/splash.xml").getroot()
        self.assertEqual([region.get("name") for region in root.findall("SubTexture")], ["small"])
        self.assertEqual(root.find("Page/SubTexture").get("name"), "large")
        page = self.out / "assets/splash" / root.find("Page").get("imagePath")
        pixels = run_tool(page, ["zstd", "--decompress", "--stdout", page])
        self.assertEqual((len(pixels), set(pixels[::4])), (300 * 200 * 4, {128}))

    def test_an_edited_picture_is_drawn_anew(self):
        self.build({"art/splash/a.svg": FILLED})
        self.build({"art/splash/a.svg": FILLED.replace("#f00", "#00f")})

        with Image.open(self.out / "assets/splash/splash.png") as sheet:
            self.assertEqual(sheet.getpixel((1, 1)), (0, 0, 255, 128))

    def test_a_faulty_picture_is_named(self):
        self.build({"art/splash/taken.svg": FILLED})
        for name, source, complaint in (
            ("blank", svg(""), "renders empty"),
            ("taken", FILLED, "is taken by"),
            ("colour", svg('<rect width="4" height="4" fill="$mauve"/>'), "mauve"),
            ("part", svg('<use href="#zebra"/>'), "zebra"),
            ("broken", svg("<rect"), "rsvg-convert failed"),
        ):
            with self.subTest(name):
                with self.assertRaisesRegex(ContentError, f"(?s)common/{name}.svg.*{complaint}"):
                    self.build({f"art/common/{name}.svg": source})
                (self.content / f"art/common/{name}.svg").unlink()

    def test_packed_rectangles_lie_apart_inside_the_sheet(self):
        sizes = [(7 + 37 * n % 90, 5 + 53 * n % 70) for n in range(60)]
        (width, height), places = packing.pack(sizes)

        boxes = [(x, y, x + w, y + h) for (x, y), (w, h) in zip(places, sizes)]
        self.assertTrue(all(box[2] <= width and box[3] <= height for box in boxes))
        for a, b in combinations(boxes, 2):
            self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (a, b))
        self.assertIsNone(packing.pack([(3000, 3000)] * 2))


class Layouts(unittest.TestCase):
    def export(self, node):
        return layouts.Exporter("popup.py", {"ball": (40, 20)}, PARTS).export(node)

    def test_nodes_are_placed_sized_and_anchored(self):
        root = self.export(
            group(
                "hud",
                [image("ball", scale=2, center=(100, 50))],
                nine_slice("ball", (4, 5, 6, 7), size=(200, 90), anchor=dict(top=3, left=(8, "label"))),
                text("label", "Ok", "PopupText", 30, at=(10, 20), size=(50, 30), color="$ink"),
                layout="anchor",
            )
        )

        picture, frame, label = root["children"]
        self.assertEqual(root["attributes"], dict(name="hud", x=0, y=0, width=200, height=90))
        self.assertEqual(root["layoutData"], {"layoutType": "anchor"})
        self.assertEqual(picture["attributes"], dict(name="", x=60, y=30, width=80, height=40))
        self.assertEqual(frame["scalingGridRect"], dict(left=4, top=5, right=34, bottom=13))
        self.assertEqual(frame["layoutData"], {"anchorData": dict(top=3, left=8, instanceleft="label")})
        self.assertEqual((label["attributes"]["x"], label["attributes"]["y"]), (12, 22))
        self.assertRegex(label["fontColor"], "^#[0-9a-f]{6}$")

    def test_a_faulty_node_is_named(self):
        for node, complaint in (
            (image("bat"), 'no texture "bat"'),
            (text("label", "", "Gothic", 20, size=(9, 9)), 'no font "Gothic"'),
            (nine_slice("ball", 10), "nothing of"),
        ):
            with self.subTest(complaint), self.assertRaisesRegex(ContentError, f"popup.py.*{complaint}"):
                self.export(group("", node))


class Fonts(BuilderTest):
    def test_every_font_can_write_the_language_file(self):
        texts = json.loads((ROOT / "content/texts/en_EN.json").read_bytes())
        needed = set("".join(texts.values()) + "éÑß") - {" "}

        pages = fonts.build(self.context(content=ROOT / "content"), PARTS)

        self.assertCountEqual([page.name for page in pages], FONT_ATLASES)
        for page in pages:
            descriptor = ElementTree.parse(next(self.out.rglob(f"{page.name}.fnt")))
            glyphs = {chr(int(char.get("id"))): char for char in descriptor.iter("char")}
            with self.subTest(page.name), Image.open(page.png) as sheet:
                for character in needed:
                    x, y, width, height = (int(glyphs[character].get(key)) for key in ("x", "y", "width", "height"))
                    self.assertIsNotNone(sheet.getchannel("A").crop((x, y, x + width, y + height)).getbbox(), character)


class Outputs(BuilderTest):
    def test_the_asset_list_and_the_output_must_agree(self):
        listing = json.dumps({"scenes": [{"sceneName": "common", "assets": ["./assets/popup/a.json"]}]})
        for written, complaint in (
            ([], "lists assets/popup/a.json"),
            (["a", "b"], "does not list assets/popup/b.json"),
        ):
            context = self.context({"asset_list.json": listing})
            for name in written:
                context.write(f"assets/popup/{name}.json", "{}")
            with self.subTest(complaint), self.assertRaisesRegex(ContentError, complaint):
                asset_list.check(context)

    def test_a_build_is_current_until_a_source_changes_or_an_output_goes(self):
        context = self.context({"a.svg": "one"})
        context.write("assets/a.png", "")
        first = stamp.fingerprint([self.content])
        stamp.record(self.out, first, context.outputs)
        self.assertTrue(stamp.is_current(self.out, stamp.fingerprint([self.content])))

        later = self.context({"a.svg": "other"})
        self.assertFalse(stamp.is_current(self.out, stamp.fingerprint([self.content])))

        later.remove_stale_outputs()
        self.assertFalse(stamp.is_current(self.out, first))
