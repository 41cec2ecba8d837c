#pragma once

#include <array>
#include <optional>
#include <string_view>

/// The kinds of game action, and the words by which machine descriptions name them.
namespace socialTemplate::GameActionNames {

enum Id : int {
    INVALID = -1,
    HAVE_RESOURCE = 1,
    GET_RESOURCE,
    WAIT_RELATIVE,
    WAIT_ABSOLUTE,
    CLICK,
    ALL_UNITS_KILLED,
    UNIT_REACH_LEVEL_END,
    BUILD,
};

inline constexpr std::array MASK_FOR_CLICK_ACTION = {CLICK};

/// An unknown word is logged, and gives INVALID.
Id translateDescriptionToEngine(std::string_view word);
std::optional<std::string_view> translateEngineToDescription(Id id);

inline bool isWait(Id id) {
    return id == WAIT_RELATIVE || id == WAIT_ABSOLUTE;
}

} // namespace socialTemplate::GameActionNames

namespace socialTemplate {

using ActionId = GameActionNames::Id;

} // namespace socialTemplate
