#pragma once

#include "minigames/match3/interfaces/IGraphObject.h"
#include "platform/display/DisplayObject.h"

namespace minigames {

/// A closed loop of links. Level files may name some; they play no part in the game.
class Area : public IGraphObject {
public:
    PathList descriptionPaths;
    platform::DisplayObjectPtr areaGraphic;

    void activate() override;
    /// Whether the links do form a loop.
    bool validate() const;
};

} // namespace minigames
