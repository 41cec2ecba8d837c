#pragma once

#include "platform/core/Value.h"

namespace minigames {

/// The level's sounds, as the engine reaches them through the hub.
class ISoundProxy : public virtual platform::Object {
public:
    static constexpr std::string_view MATCH = "match";

    virtual void playSound(std::string_view kind, const platform::Value& parameter = {}) = 0;
};

} // namespace minigames
