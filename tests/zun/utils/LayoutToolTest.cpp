/*
 * Builds display objects from layout nodes and checks their kind, place and behaviour. node()
 * makes the JSON that a layout file would hold, with the same fractional position and size
 * throughout, so the expected numbers in the tests derive from one set of values.
 * prepareLayoutObject() turns such a tree into objects and remembers the data behind them. Layouts
 * and anchors then move the children when the parent changes size.
 */
#include "zun/utils/LayoutTool.h"

#include "platform/display/Image.h"
#include "support/HostedTest.h"
#include "support/Known.h"
#include "zun/utils/LayoutImages.h"

#include <fmt/format.h>

using namespace platform;
using namespace zun;

namespace {

/// A node at 526.6, 58.75 of 100.9 by 50, with further keys given as JSON.
Value node(std::string_view type, std::string_view name, std::string_view keys = {}, Value::List children = {}) {
    // The doubled braces come out as single ones, so the keys end up inside a JSON object. The
    // common keys are set afterwards and win over the same names in it.
    const Value result = test::json(fmt::format("{{{}}}", keys));
    result.set("general", Value::map({{"type", type}}));
    result.set("attributes",
               Value::map({{"name", name}, {"x", 526.6}, {"y", 58.75}, {"width", 100.9}, {"height", 50}}));
    result.set("children", Value::list(std::move(children)));
    return result;
}

constexpr std::string_view GRID = R"("scalingGridRect": {"left": 1, "top": 1, "right": 2, "bottom": 2})";

using LayoutFiles = test::HostedTest;

TEST_F(LayoutFiles, EachNodeBecomesItsKindOfObjectAtWholeUnits) {
    const auto root = LayoutTool::prepareLayoutObject(
        node("movie clip", "", {},
             {node("text", "text", R"("text": "Hi", "fontSize": 20, "fontColor": "#10a0ff", "alignment": "right")"),
              node("text", "unreadable", R"("fontColor": "pink")"), node("bitmap", "plain", R"("scalingTiles": "")"),
              node("bitmap", "tiled", R"("scalingTiles": "false")"), node("button", "button", GRID),
              node("movie clip", "sliced", fmt::format(R"({}, "layoutData": {{"layoutType": "vertical"}})", GRID))}));

    const auto text = root->child<TextField>("text");
    // Positions and sizes lose their fractions, and text also moves 2 up and to the left: 526.6
    // becomes 526 and then 524, 58.75 becomes 58 and then 56.
    EXPECT_EQ(text->bounds(), (Rect{524, 56, 100, 50}));
    EXPECT_EQ(text->color(), 0x10a0ffu);
    EXPECT_EQ(text->hAlign(), HAlign::Right);
    // A colour that cannot be read turns black and does not stop the build.
    EXPECT_EQ(root->child<TextField>("unreadable")->color(), BLACK);
    EXPECT_EQ(root->child<Image>("plain")->position(), (Point{526, 58}));
    // The text "false" still makes a tiled image, since it is not read as a boolean.
    EXPECT_TRUE(root->findChild<TiledLayoutedImage>("tiled"));
    EXPECT_TRUE(root->findChild<LayoutGroup>("button"));
    // The grid decides here: a movie clip that has one becomes a sliced image, in spite of its
    // layout data, while a button stays a group.
    EXPECT_TRUE(root->findChild<Scale9ToolImage>("sliced"));
    EXPECT_EQ(LayoutTool::parsedDataDictionary().at(text.get())["text"], Value("Hi"));

    EXPECT_THROW(LayoutTool::prepareLayoutObject(node("video", "")), std::invalid_argument);
    EXPECT_THROW(LayoutTool::build("nowhere"), std::runtime_error);
}

TEST_F(LayoutFiles, ALayoutTakesItsParametersFromTheMemberNamedLikeIt) {
    const auto root = LayoutTool::prepareLayoutObject(
        node("movie clip", "", R"("layoutData": {"layoutType": "vertical", "vertical": {"gap": 3, "paddingLeft": 7}})",
             {node("button", "first"), node("button", "second")}));

    // The layout overrides the node's own position: 7 is the left padding, and 53 is the first
    // button's height of 50 plus the gap of 3.
    EXPECT_EQ(root->child("second")->position(), (Point{7, 53}));
}

TEST_F(LayoutFiles, AnchorsNameSiblingsAndFollowAReplacement) {
    const auto root = LayoutTool::prepareLayoutObject(
        node("movie clip", "", R"("layoutData": {"layoutType": "anchor"})",
             {node("button", "above", R"("layoutData": {"anchorData": {"instancebottom": "1", "bottom": 0}})"),
              node("button", "1", R"("layoutData": {"anchorData": {"bottom": 10}})"),
              node("button", "free", R"("layoutData": {"anchorData": {"instancebottom": "1"}})")}));
    root->setHeight(500);
    // "1" ends 10 above the bottom, so its top is at 500 - 10 - 50 = 440. "above" ends where "1"
    // starts, which gives 440 - 50 = 390.
    EXPECT_EQ(root->child("above")->y(), 390);
    // Naming a sibling without giving a distance has no effect, so "free" stays where its node put
    // it.
    EXPECT_EQ(root->child("free")->y(), 58);

    const auto replacement = create<LayoutGroup>();
    LayoutTool::replaceLayoutedObject(*root->child("1"), replacement);
    root->setHeight(600);
    // The replacement takes over the name and the place among the children, so anchors that refer
    // to "1" find it.
    EXPECT_EQ(root->childAt(1), root->child("1"));
    // It also takes over size and anchor: 600 - 10 - 50 = 540, and "above" follows to 490.
    EXPECT_EQ(replacement->bounds(), (Rect{526, 540, 100, 50}));
    EXPECT_EQ(root->child("above")->y(), 490);

    // The root has no parent in which it could be replaced.
    EXPECT_THROW(LayoutTool::replaceLayoutedObject(*root, replacement), std::invalid_argument);
}

} // namespace
