#pragma once

#include "platform/core/Object.h"

namespace minigames {

class Player;

/// Plays in place of a person.
class IPlayerController : public virtual platform::Object {
public:
    /// The board is idle and it is the player's turn.
    virtual void requestSolution() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void clean() = 0;
    /// Cancels the move that is on its way.
    virtual void disable() = 0;
    virtual void setOpponent(Player* opponent) = 0;
    virtual void setPlayer(Player* player) = 0;
};

} // namespace minigames
