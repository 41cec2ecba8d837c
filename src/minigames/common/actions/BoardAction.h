#pragma once

#include "minigames/interfaces/ISkillAction.h"
#include "minigames/match3/Match3Types.h"

namespace minigames {

/// What all actions on a board share: their way to it, and the answers of one that has no lasting effect.
class BoardAction : public ISkillAction {
public:
    explicit BoardAction(MinigameManager& minigame) : _minigame(minigame) {}

    void remove() override {}
    bool isUseful() const override { return true; }
    void clean() override {}
    MinigameManager& targetMinigame() const override { return _minigame; }

    void suspendEffect() override {}
    void continueEffect() override {}

    IAbility* parentAbility() const override { return _parentAbility; }
    void setParentAbility(IAbility* ability) override { _parentAbility = ability; }

protected:
    IGameEngine& engine() const;
    IEngineSettings& hub() const;

    /// Retires a block that is still in play, and gives the new one of that type that takes its node.
    BlockPtr transform(BlockPtr block, std::string_view typeId) const;

private:
    MinigameManager& _minigame;
    IAbility* _parentAbility = nullptr;
};

} // namespace minigames
