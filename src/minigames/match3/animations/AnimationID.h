#pragma once

#include <string_view>

namespace minigames {

/// The kinds of block animation. The end of each kind is announced by itself.
namespace AnimationID {
inline constexpr std::string_view DROP_ANIMATION = "dropAnimation";
inline constexpr std::string_view INITIAL_DROP_ANIMATION = "initialDropAnimation";
inline constexpr std::string_view SWAP_ANIMATION = "swapAnimation";
inline constexpr std::string_view SHUFFLE_ANIMATION = "shuffleAnimation";
} // namespace AnimationID

/// The orders of a batch. Only TOP_TO_BOTTOM has an effect: of several drops of a block, the last runs.
namespace AnimationSequence {
inline constexpr std::string_view TOP_TO_BOTTOM = "topToBottom";
inline constexpr std::string_view BOTTOM_TO_TOP = "bottomToTop";
inline constexpr std::string_view LEFT_TO_RIGHT = "leftToRight";
inline constexpr std::string_view RIGHT_TO_LEFT = "rightToLeft";
inline constexpr std::string_view NONE = "none";
} // namespace AnimationSequence

} // namespace minigames
