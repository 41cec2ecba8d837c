#pragma once

#include "platform/ui/LayoutGroup.h"

#include <map>

/// Turns a layout file into a tree of display objects, in which its owner then finds the parts by name.
/// Groups become LayoutGroups, texts TextFields, and pictures Images, Scale9ToolImages or TiledLayoutedImages.
namespace zun::LayoutTool {

inline constexpr std::string_view ATTRIBUTES = "attributes";
inline constexpr std::string_view GENERAL = "general";
inline constexpr std::string_view CHILDREN = "children";
inline constexpr std::string_view TYPE = "type";
inline constexpr std::string_view MATRIX = "matrix";
inline constexpr std::string_view NAME = "name";
inline constexpr std::string_view SCALING_GRID_RECT = "scalingGridRect";
inline constexpr std::string_view SCALING_TILES = "scalingTiles";
inline constexpr std::string_view LAYOUT_DATA = "layoutData";
inline constexpr std::string_view LAYOUT_TYPE = "layoutType";
inline constexpr std::string_view ANCHOR_DATA = "anchorData";
inline constexpr std::string_view PADDING_TOP = "paddingTop";
inline constexpr std::string_view PADDING_BOTTOM = "paddingBottom";
inline constexpr std::string_view PADDING_LEFT = "paddingLeft";
inline constexpr std::string_view PADDING_RIGHT = "paddingRight";
inline constexpr std::string_view VERTICAL_GAP = "verticalGap";
inline constexpr std::string_view HORIZONTAL_GAP = "horizontalGap";
inline constexpr std::string_view HORIZONTAL_ALIGN = "horizontalAlign";
inline constexpr std::string_view VERTICAL_ALIGN = "verticalAlign";
inline constexpr std::string_view GAP = "gap";
inline constexpr std::string_view FIRST_GAP = "firstGap";
inline constexpr std::string_view HORIZONTAL_CENTER = "horizontalCenter";
inline constexpr std::string_view VERTICAL_CENTER = "verticalCenter";
inline constexpr std::string_view INSTANCE_LEFT = "instanceleft";
inline constexpr std::string_view INSTANCE_RIGHT = "instanceright";
inline constexpr std::string_view INSTANCE_TOP = "instancetop";
inline constexpr std::string_view INSTANCE_BOTTOM = "instancebottom";
inline constexpr std::string_view INSTANCE_HORIZONTAL_CENTER = "instancehorizontalCenter";
inline constexpr std::string_view INSTANCE_VERTICAL_CENTER = "instanceverticalCenter";

/// Builds the layout of that name from an asset set, or from any set when none is named. Throws when it is not loaded.
platform::LayoutGroupPtr build(std::string_view layoutName, std::string_view sceneName = {});

/// Throws when the root is no group or a node has an unknown type. A missing texture is logged and leaves a gap.
platform::LayoutGroupPtr prepareLayoutObject(const platform::Value& root);

/// The node of each object of the latest build. The objects may be gone: look them up, but never follow a key.
const std::map<const platform::DisplayObject*, platform::Value>& parsedDataDictionary();

/// Gives the new object the old one's depth, box, name and anchors, and those that siblings measure from it.
void replaceLayoutedObject(platform::DisplayObject& oldObject, const platform::DisplayObjectPtr& newObject,
                           bool dispose = true);

} // namespace zun::LayoutTool
