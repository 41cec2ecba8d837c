#pragma once

#include "minigames/match3/interfaces/EngineComponent.h"

namespace minigames {

/// Turns the player's touches into USER_INTERACTION and SWAP_BLOCKS requests. It swaps nothing itself.
class IUserActionController : public EngineComponent {
public:
    virtual void init() {}
    virtual void makeClickable(const BlockList& blocks) = 0;
    /// With noBlockingLogic() on and without force, this only drops the selection.
    virtual void makeUnclickable(const BlockList& blocks, bool force = false) = 0;
    virtual void clean() = 0;

    /// Every touch is ignored while locked.
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual bool noBlockingLogic() const = 0;
    virtual void setNoBlockingLogic(bool noBlockingLogic) = 0;

    /// Hooks that the game's controller has no use for.
    virtual void updateTimeStamp() {}
    virtual void blockClickedHandler() {}
    virtual void blockClicksHandler() {}
    virtual void unblockClicksHandler() {}
};

} // namespace minigames
