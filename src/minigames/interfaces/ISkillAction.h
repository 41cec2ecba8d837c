#pragma once

#include "platform/core/Value.h"

namespace minigames {

class IAbility;
class MinigameManager;

/// Something that is done to the board: a power-up's effect, or an aid such as the hint or the reshuffle.
/// Nobody is called back at its end; an action that takes time holds the end-of-turn lock instead.
class ISkillAction : public virtual platform::Object {
public:
    /// Each action says which keys it reads.
    virtual void execute(const platform::Value& params = {}) = 0;
    /// Ends the action's lasting effect, when its ability runs out.
    virtual void remove() = 0;
    /// Whether running it now would do anything.
    virtual bool isUseful() const = 0;
    virtual void clean() = 0;
    virtual MinigameManager& targetMinigame() const = 0;

    virtual void suspendEffect() = 0;
    virtual void continueEffect() = 0;

    /// Null for an action that belongs to no skill.
    virtual IAbility* parentAbility() const = 0;
    virtual void setParentAbility(IAbility* ability) = 0;
};

using SkillActionPtr = std::shared_ptr<ISkillAction>;

} // namespace minigames
