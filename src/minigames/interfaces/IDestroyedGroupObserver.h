#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/Object.h"

namespace minigames {

/// Is told of every destroyed group that armour has not emptied. All observers see one group before any sees the next.
class IDestroyedGroupObserver : public virtual platform::Object {
public:
    /// No block of the request has begun its destruction.
    virtual void beforeGroupDestroy(const BlockList& group, bool byMatch) = 0;
    /// The blocks' nodes are empty and locked, but the blocks still name them and are still shown.
    virtual void afterGroupDestroy(const BlockList& group, bool byMatch) = 0;
    virtual void clean() = 0;
};

} // namespace minigames
