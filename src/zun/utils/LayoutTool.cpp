/*
 * Builds display objects from a tree of parsed layout nodes. buildNode makes the object of one
 * node, records the node in the shared State, sets its box and name, and then does the same for
 * the children before it resolves their anchors. That order matters, because anchors are read back
 * from State and looked up among the parent's children. prepareLayoutObject empties State first,
 * so the map describes only the latest build. replaceLayoutedObject can later swap one object of
 * such a tree for another without breaking the anchors of its siblings.
 */
#include "zun/utils/LayoutTool.h"

#include "platform/core/Singletons.h"
#include "platform/display/Image.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/LinearLayout.h"
#include "platform/ui/TiledLayout.h"
#include "utils/Debug.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/utils/LayoutImages.h"

#include <fmt/format.h>

#include <charconv>

using namespace platform;

namespace zun::LayoutTool {
namespace {

/// The art tool measures a text from its glyphs, which stand this far inside the field.
constexpr int TEXT_GUTTER = 2;

// Ties one anchor field of AnchorData to its two keys in the layout data: the distance, and the
// name of the sibling it is measured from. makeAnchors and redirectAnchors loop over these, so a
// new side needs only a new row in SIDES.
struct Side {
    std::optional<Anchor> AnchorData::*anchor;
    std::string_view distanceKey;
    std::string_view siblingKey;
};

constexpr Side SIDES[] = {
    {&AnchorData::top, "top", INSTANCE_TOP},
    {&AnchorData::right, "right", INSTANCE_RIGHT},
    {&AnchorData::bottom, "bottom", INSTANCE_BOTTOM},
    {&AnchorData::left, "left", INSTANCE_LEFT},
    {&AnchorData::horizontalCenter, HORIZONTAL_CENTER, INSTANCE_HORIZONTAL_CENTER},
    {&AnchorData::verticalCenter, VERTICAL_CENTER, INSTANCE_VERTICAL_CENTER},
};

// Held by Singletons, so it outlives the build that filled it. The raw pointers used as keys keep
// no object alive.
struct State {
    std::map<const DisplayObject*, Value> nodes;
};

double numberOr(const Value& value, double fallback = 0) {
    return value.isNothing() ? fallback : value.toNumber();
}

HAlign hAlignOr(const Value& value, HAlign fallback) {
    const auto name = value.textOr();
    return name == "left"     ? HAlign::Left
           : name == "center" ? HAlign::Center
           : name == "right"  ? HAlign::Right
                              : fallback;
}

// Takes both "middle" and "center" for the centre; any other text means top.
VAlign vAlignOf(const Value& value) {
    const auto name = value.textOr();
    return name == "middle" || name == "center" ? VAlign::Center : name == "bottom" ? VAlign::Bottom : VAlign::Top;
}

// Skips everything up to a '#', so "#FF8000" and "FF8000" both give 0xFF8000. Text that does not
// start with a hex digit stays black, because from_chars leaves its target alone when it fails.
Color colorOf(std::string_view text) {
    if (const auto hash = text.find('#'); hash != std::string_view::npos)
        text.remove_prefix(hash + 1);
    Color color = BLACK;
    std::from_chars(text.data(), text.data() + text.size(), color, 16);
    return color;
}

template <class T>
void readPaddingAndAlignment(T& layout, const Value& parameters) {
    layout.padding = {numberOr(parameters[PADDING_TOP]), numberOr(parameters[PADDING_RIGHT]),
                      numberOr(parameters[PADDING_BOTTOM]), numberOr(parameters[PADDING_LEFT])};
    // An unknown name keeps the layout's own default here, while the vertical alignment falls back
    // to top.
    layout.horizontalAlign = hAlignOr(parameters[HORIZONTAL_ALIGN], layout.horizontalAlign);
    layout.verticalAlign = vAlignOf(parameters[VERTICAL_ALIGN]);
}

std::unique_ptr<Layout> makeTiledLayout(TiledLayout::Fill fill, const Value& parameters) {
    auto layout = std::make_unique<TiledLayout>(fill);
    readPaddingAndAlignment(*layout, parameters);
    layout->horizontalGap = numberOr(parameters[HORIZONTAL_GAP]);
    layout->verticalGap = numberOr(parameters[VERTICAL_GAP]);
    return layout;
}

std::unique_ptr<Layout> makeLinearLayout(LinearLayout::Direction direction, const Value& parameters) {
    auto layout = std::make_unique<LinearLayout>(direction);
    readPaddingAndAlignment(*layout, parameters);
    layout->gap = numberOr(parameters[GAP]);
    // Falls back to the gap just read, so this must come after it: a gap of 10 without a first gap
    // gives 10 for both.
    layout->firstGap = numberOr(parameters[FIRST_GAP], layout->gap);
    return layout;
}

// The name of the type is also the key of its parameters, so "vertical" finds them under
// layoutData["vertical"]. An unknown type gives null, and the group then gets no layout.
std::unique_ptr<Layout> makeLayout(const Value& layoutData) {
    const auto type = layoutData[LAYOUT_TYPE].textOr();
    const Value parameters = layoutData[type];
    if (type == "anchor")
        return std::make_unique<AnchorLayout>();
    if (type == "tiledCols")
        return makeTiledLayout(TiledLayout::Fill::Columns, parameters);
    if (type == "tiledRows")
        return makeTiledLayout(TiledLayout::Fill::Rows, parameters);
    if (type == "vertical")
        return makeLinearLayout(LinearLayout::Direction::Vertical, parameters);
    if (type == "horizontal")
        return makeLinearLayout(LinearLayout::Direction::Horizontal, parameters);
    return nullptr;
}

TexturePtr textureOf(const Value& node) {
    const auto name = node["texture"].textOr();
    auto texture = GlobalAssetManager::instance().getTexture(name);
    if (!texture)
        utils::Debug::error(fmt::format("A layout needs the texture \"{}\", which is not loaded.", name));
    return texture;
}

DisplayObjectPtr makeNineSlice(const Value& node) {
    const Value grid = node[SCALING_GRID_RECT];
    const double left = numberOr(grid["left"]);
    const double top = numberOr(grid["top"]);
    // The file gives the edges of the grid, but Rect takes a size: left 10 and right 30 make a
    // width of 20.
    auto image = create<Scale9ToolImage>(
        textureOf(node), Rect{left, top, numberOr(grid["right"]) - left, numberOr(grid["bottom"]) - top});
    image->setTiled(node[SCALING_TILES] == Value("true"));
    return image;
}

DisplayObjectPtr makePicture(const Value& node) {
    if (node[SCALING_TILES].toBool())
        return create<TiledLayoutedImage>(textureOf(node));
    return create<Image>(textureOf(node));
}

DisplayObjectPtr makeText(const Value& node) {
    auto field = create<TextField>(0, 0, node["text"].textOr(), node["fontName"].textOr(), numberOr(node["fontSize"]),
                                   colorOf(node["fontColor"].textOr()));
    field->setHAlign(hAlignOr(node["alignment"], HAlign::Center));
    field->setAutoScale(true);
    return field;
}

// The order of the checks matters: a movie clip with a scaling grid is a nine-slice picture, and
// only one without a grid becomes a group, as a button does.
DisplayObjectPtr makeObject(std::string_view type, const Value& node) {
    if (type == "movie clip" && node[SCALING_GRID_RECT].isMap())
        return makeNineSlice(node);
    if (type == "movie clip" || type == "button")
        return create<LayoutGroup>();
    if (type == "bitmap")
        return makePicture(node);
    if (type == "text")
        return makeText(node);
    throw std::invalid_argument(fmt::format("A layout has a node of the unknown type \"{}\".", type));
}

AnchorData makeAnchors(const Value& anchorData, const Sprite* parent) {
    AnchorData anchors;
    for (const Side& side : SIDES) {
        // A side without a distance stays unset, even if a sibling is named for it.
        if (anchorData[side.distanceKey].isNothing())
            continue;
        // With no sibling name, or no parent to search, the anchor keeps its distance and a null
        // sibling.
        const auto sibling = anchorData[side.siblingKey].textOr();
        anchors.*side.anchor = {anchorData[side.distanceKey].toNumber(),
                                parent && !sibling.empty() ? parent->findChild(sibling) : nullptr};
    }
    return anchors;
}

/// Runs once the object's siblings exist, because an anchor may name any of them.
void anchor(DisplayObject& object) {
    // at() throws for an object that has no entry, so buildNode must have recorded it before this
    // runs.
    const Value anchorData = parsedDataDictionary().at(&object)[LAYOUT_DATA][ANCHOR_DATA];
    if (auto* item = dynamic_cast<LayoutItem*>(&object); item && anchorData.isMap())
        item->layoutData = makeAnchors(anchorData, object.parent());
}

DisplayObjectPtr buildNode(const Value& node) {
    const auto type = node[GENERAL][TYPE].textOr();
    auto object = makeObject(type, node);
    Singletons::get<State>().nodes[object.get()] = node;

    const Value attributes = node[ATTRIBUTES];
    // The field is moved out by the gutter so that its glyphs land where the file says: a text at
    // x 50 is placed at 48.
    const double inset = type == "text" ? TEXT_GUTTER : 0;
    object->setPosition(attributes["x"].toInt() - inset, attributes["y"].toInt() - inset);
    object->setSize(attributes["width"].toInt(), attributes["height"].toInt());
    object->setName(attributes[NAME].textOr());

    // Only groups read their children; those of a picture or a text node are ignored.
    if (auto* group = dynamic_cast<LayoutGroup*>(object.get())) {
        for (const Value& child : node[CHILDREN].items())
            group->addChild(buildNode(child));
        for (const auto& child : group->children())
            anchor(*child);
        // A button's children are anchored too, but the button itself gets no layout, whatever its
        // node says.
        if (type == "movie clip")
            group->setLayout(makeLayout(node[LAYOUT_DATA]));
    }
    return object;
}

// Makes the anchors that the parent's children measure from one object use the other instead.
// Siblings are held weakly: an expired one locks to null and so never matches.
void redirectAnchors(const Sprite& parent, const DisplayObject& from, const DisplayObjectPtr& to) {
    for (const auto& child : parent.children()) {
        auto* item = dynamic_cast<LayoutItem*>(child.get());
        if (!item || !item->layoutData)
            continue;
        for (const Side& side : SIDES) {
            if (auto& anchor = *item->layoutData.*side.anchor; anchor && anchor->sibling.lock().get() == &from)
                anchor->sibling = to;
        }
    }
}

} // namespace

LayoutGroupPtr build(std::string_view layoutName, std::string_view sceneName) {
    const Value root = GlobalAssetManager::instance().getJson(layoutName, sceneName);
    if (!root.isMap())
        throw std::runtime_error(fmt::format("The layout \"{}\" is not loaded.", layoutName));
    return prepareLayoutObject(root);
}

LayoutGroupPtr prepareLayoutObject(const Value& root) {
    // Entries of the previous build may belong to objects that are gone, so they must not mix with
    // the new ones.
    Singletons::get<State>().nodes.clear();
    auto group = std::dynamic_pointer_cast<LayoutGroup>(buildNode(root));
    if (!group)
        throw std::invalid_argument("The root of a layout must be a group.");
    // buildNode anchors only the children of a group, so the root's own anchors are set here.
    anchor(*group);
    return group;
}

// The reference follows the shared map, so the next build empties what the caller sees. Copy a
// node that must last longer.
const std::map<const DisplayObject*, Value>& parsedDataDictionary() {
    return Singletons::get<State>().nodes;
}

void replaceLayoutedObject(DisplayObject& oldObject, const DisplayObjectPtr& newObject, bool dispose) {
    Sprite* parent = oldObject.parent();
    if (!parent)
        throw std::invalid_argument("Parent is null");

    newObject->setPosition(oldObject.position());
    newObject->setSize(oldObject.width(), oldObject.height());
    newObject->setName(oldObject.name());
    // The anchors carry over only when both objects can be placed by a layout; otherwise the new
    // one keeps what it has.
    const auto* oldItem = dynamic_cast<const LayoutItem*>(&oldObject);
    if (auto* newItem = dynamic_cast<LayoutItem*>(newObject.get()); newItem && oldItem)
        *newItem = *oldItem;

    // This must run while the old object is alive. Once it is destroyed, weak pointers to it lock
    // to null and the siblings' anchors can no longer be matched.
    redirectAnchors(*parent, oldObject, newObject);
    // The old object must still be in the parent to give its index. If that is 2, the new one
    // takes 2 and pushes the old one to 3, from where it is removed.
    parent->addChildAt(newObject, parent->childIndex(&oldObject));
    parent->removeChild(&oldObject, dispose);
}

} // namespace zun::LayoutTool
