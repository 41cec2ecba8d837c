#pragma once

#include "platform/core/Geometry.h"

#include <string_view>

namespace minigames {

/// The measures of the level screen in the classic layout, the only one that the game has.
namespace LayoutHelper {

inline constexpr std::string_view CLASSIC = "classic";
inline constexpr std::string_view IPHONE_H = "iPhone_horizontal";
inline constexpr std::string_view IPHONE_V = "iPhone_Verticlal";
/// The board's side in the layout it was first drawn for; the board now takes its size from the level.
inline constexpr int BOARD_SIZE = 583;

constexpr std::string_view getMode() {
    return CLASSIC;
}
constexpr bool isClassic() {
    return getMode() == CLASSIC;
}

constexpr int getRight() {
    return 1024;
}
constexpr int getBgWidth() {
    return getRight();
}
constexpr int getWidth() {
    return getRight();
}
constexpr int getHeight() {
    return 768;
}
constexpr int getCenterX() {
    return getWidth() / 2;
}
constexpr int getCenterY() {
    return getHeight() / 2;
}

/// From the size at which blocks were designed to their size on the board.
constexpr double getBoardScale() {
    return 0.896;
}
constexpr platform::Point getBoardPosition() {
    return {154, 320};
}
constexpr platform::Point getDamagePoint(bool rightSide) {
    constexpr double MARGIN = 80;
    return {rightSide ? getWidth() - MARGIN : MARGIN, 20};
}

} // namespace LayoutHelper

} // namespace minigames
