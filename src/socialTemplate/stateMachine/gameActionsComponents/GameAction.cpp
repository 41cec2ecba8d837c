/*
 * Builds and reads actions whose entries are grouped by kind. Every way of adding ends in
 * addAdditionalVectorData(), which keeps two containers in step: _entries holds the data sorted by
 * kind, and _names remembers the order in which the kinds first came.
 */
#include "socialTemplate/stateMachine/gameActionsComponents/GameAction.h"

#include "platform/core/Number.h"

#include <fmt/format.h>

#include <cmath>

namespace socialTemplate {

std::string GameActionData::toString() const {
    return fmt::format("[GameActionData targetName='{}' value='{}' changeType='{}']", targetName.value_or("null"),
                       platform::numberText(value), changeType);
}

GameAction GameAction::createWithSingleData(ActionId id, OptionalText targetName, double value,
                                            std::string_view changeType) {
    return {id, {GameActionData(std::move(targetName), value, changeType)}};
}

void GameAction::addAdditionalData(ActionId id, OptionalText targetName, double value, std::string_view changeType) {
    addAdditionalVectorData(id, {GameActionData(std::move(targetName), value, changeType)});
}

void GameAction::addAdditionalVectorData(ActionId id, const Entries& entries) {
    // Must be asked before operator[] below, which creates the missing key; afterwards the kind
    // would seem known and never reach _names. An empty list still registers its kind, so
    // getActionData() then gives an empty list, not null.
    if (!_entries.contains(id))
        _names.push_back(id);
    Entries& held = _entries[id];
    held.insert(held.end(), entries.begin(), entries.end());
}

const GameAction::Entries* GameAction::getActionData(ActionId id) const {
    const auto found = _entries.find(id);
    return found == _entries.end() ? nullptr : &found->second;
}

bool GameAction::validateData() const {
    for (const auto& [id, entries] : _entries)
        for (const GameActionData& entry : entries)
            if (std::isnan(entry.value))
                return false;
    return true;
}

std::string GameAction::nameDebug() const {
    std::string text = "[ ";
    for (const ActionId id : _names)
        text += fmt::format("{} ", GameActionNames::translateEngineToDescription(id).value_or("null"));
    return text + "]";
}

// Entries come out by ascending kind, names in order of adding: with CLICK added before
// HAVE_RESOURCE, "click" is the first name but the resource entries lead the data.
std::string GameAction::toString() const {
    std::vector<std::string> texts;
    for (const auto& [id, entries] : _entries)
        for (const GameActionData& entry : entries)
            texts.push_back(entry.toString());
    return fmt::format("[GameAction name='{}' data=[{}]]", nameDebug(), fmt::join(texts, ", "));
}

} // namespace socialTemplate
