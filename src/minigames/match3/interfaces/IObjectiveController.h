#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <string_view>

namespace minigames {

/// The level's objectives, as the engine and its observers reach them through the hub.
class IObjectiveController : public virtual platform::Object {
public:
    static constexpr std::string_view TILES = "tile";
    static constexpr std::string_view MATCH_TYPE = "matchType";
    static constexpr std::string_view BLOCK_TYPE = "blockType";
    static constexpr std::string_view CAGE = "cage";

    /// Ticks the objectives of that kind; an empty type stands for none. True when any ticked.
    virtual bool updateObjectiveProgress(std::string_view kind, std::string_view type, platform::Point globalPosition,
                                         double delay) = 0;
    virtual bool allComplete() const = 0;
    virtual void clean() = 0;
};

} // namespace minigames
