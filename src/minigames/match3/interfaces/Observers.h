#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/Object.h"

namespace minigames {

/// May take a swap over before the engine treats it as a match or a miss.
class ISwapBlocksObserver : public virtual platform::Object {
public:
    /// The blocks stand on their new nodes, in the order of the request; a swap back is checked too.
    /// True means that the observer has requested whatever the swap destroys, inside this call.
    virtual bool checkSwap(const BlockList& blocks) = 0;
    virtual void clean() = 0;
};

/// Adds the blocks that a destruction takes along.
class IDestroyBlocksObserver : public virtual platform::Object {
public:
    /// Appends each as a group of one. Armour is applied afterwards.
    virtual void concatExtraBlocks(GroupList& groups, bool byMatch) = 0;
    virtual void clean() = 0;
    /// The first blocks are on their nodes and have not yet dropped in.
    virtual void onInitFill() = 0;
};

/// Looks at the board whenever the level's driver finds it settled.
class ICascadeCompleteObserver : public virtual platform::Object {
public:
    virtual void update() = 0;
    virtual void clean() = 0;
};

} // namespace minigames
