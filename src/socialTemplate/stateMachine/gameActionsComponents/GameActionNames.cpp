/*
 * Translates between kinds of action and their words through one table searched in both
 * directions. INVALID has no row, so it translates back to nothing.
 */
#include "socialTemplate/stateMachine/gameActionsComponents/GameActionNames.h"

#include "utils/Debug.h"

#include <fmt/format.h>

namespace socialTemplate::GameActionNames {
namespace {

// Words must match exactly, in spelling and case, so changing one stops descriptions that use the
// old word from being recognised.
constexpr std::pair<Id, std::string_view> WORDS[] = {
    {HAVE_RESOURCE, "has"},
    {GET_RESOURCE, "get"},
    {WAIT_RELATIVE, "wait"},
    {WAIT_ABSOLUTE, "waitAbsolute"},
    {CLICK, "click"},
    {ALL_UNITS_KILLED, "allUnitsKilled"},
    {UNIT_REACH_LEVEL_END, "oponentReachLevelEnd"},
    {BUILD, "build"},
};

} // namespace

Id translateDescriptionToEngine(std::string_view word) {
    for (const auto& [id, known] : WORDS)
        if (known == word)
            return id;
    utils::Debug::error(fmt::format("Invalid action name '{}'.", word));
    return INVALID;
}

std::optional<std::string_view> translateEngineToDescription(Id id) {
    for (const auto& [known, word] : WORDS)
        if (known == id)
            return word;
    return std::nullopt;
}

} // namespace socialTemplate::GameActionNames
