#pragma once

#include "minigames/interfaces/IDestroyedGroupObserver.h"
#include "minigames/interfaces/ISkillAction.h"

namespace minigames {

/// A skill's rule: its actions run once for each destroyed block of one type that has a property with a given value.
class MatchAction : public IDestroyedGroupObserver {
public:
    /// Takes the two lists of an outcome entry.
    MatchAction(const platform::Value& conditions, const platform::Value& actions, std::string_view skillName,
                MinigameManager& minigame);

    void beforeGroupDestroy(const BlockList&, bool) override {}
    void afterGroupDestroy(const BlockList& group, bool byMatch) override;
    void clean() override { _actions.clear(); }

private:
    bool meetsCondition(const Block& block) const;
    void runActions();

    MinigameManager& _minigame;
    std::string _skillName;
    std::string _blockType;
    std::string _propertyName;
    std::string _propertyValue;
    std::vector<SkillActionPtr> _actions;
};

} // namespace minigames
