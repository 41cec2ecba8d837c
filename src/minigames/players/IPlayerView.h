#pragma once

#include "platform/core/Object.h"

namespace minigames {

/// What a duel tells the health bar of one of its players.
class IPlayerView : public virtual platform::Object {
public:
    virtual void updateHealth(double health, double maximum, double shield) = 0;
    virtual void showBlockedDamage() = 0;
    virtual void showDefensiveIcon(bool active) = 0;
    virtual void hideDefensiveIcon(bool active) = 0;
    virtual void freeze() = 0;
    virtual void unfreeze() = 0;
    virtual void clean() = 0;
};

} // namespace minigames
