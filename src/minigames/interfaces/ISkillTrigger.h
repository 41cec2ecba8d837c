#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/Object.h"

#include <functional>

namespace minigames {

/// What an action waits on before it can act.
class ISkillTrigger : public virtual platform::Object {
public:
    /// Both may be called any number of times, also from inside the callback.
    virtual void clean() = 0;
    virtual void abort() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    /// The node that the action is to work on; null until the trigger has fired, and once it is cleaned.
    virtual Node* triggerParams() const = 0;
    /// Starts waiting. The callback may run before this returns.
    virtual void trigger(std::function<void()> callback) = 0;
};

} // namespace minigames
