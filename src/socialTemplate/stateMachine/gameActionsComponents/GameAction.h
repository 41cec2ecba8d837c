#pragma once

#include "socialTemplate/resources/common/Section.h"
#include "socialTemplate/stateMachine/gameActionsComponents/GameActionNames.h"

#include <map>

namespace socialTemplate {

/// What one target became, or by how much it changed.
struct GameActionData {
    static constexpr std::string_view CHANGE_TYPE_SET = "set";
    static constexpr std::string_view CHANGE_TYPE_ADD = "add";

    GameActionData(OptionalText targetName, double value, std::string_view changeType = CHANGE_TYPE_SET)
        : targetName(std::move(targetName)), value(value), changeType(changeType) {}

    /// Nothing for the time.
    OptionalText targetName;
    double value;
    std::string changeType;

    std::string toString() const;
};

/// Something that happened, and the only input of the state machines. It can be of several kinds at once.
class GameAction {
public:
    using Entries = std::vector<GameActionData>;

    GameAction(ActionId id, const Entries& entries) { addAdditionalVectorData(id, entries); }
    static GameAction createWithSingleData(ActionId id, OptionalText targetName, double value,
                                           std::string_view changeType = GameActionData::CHANGE_TYPE_SET);

    void addAdditionalData(ActionId id, OptionalText targetName, double value,
                           std::string_view changeType = GameActionData::CHANGE_TYPE_SET);
    void addAdditionalVectorData(ActionId id, const Entries& entries);

    /// The kinds, in the order of adding.
    const std::vector<ActionId>& names() const { return _names; }
    /// Null when the action is not of that kind.
    const Entries* getActionData(ActionId id) const;
    /// False when any value is NaN.
    bool validateData() const;

    std::string nameDebug() const;
    std::string toString() const;

private:
    std::vector<ActionId> _names;
    std::map<ActionId, Entries> _entries;
};

} // namespace socialTemplate
