#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/EventDispatcher.h"

namespace minigames {

class Match3LogicEvent;

/// Would change blocks as a level goes on. The game has none.
class IBlockPropertiesModifier : public platform::EventDispatcher {
public:
    virtual bool update() = 0;
    virtual void init(IGameEngine& engine) = 0;
    virtual void enablePauseHandler(const Match3LogicEvent& event) = 0;
    virtual void disablePauseHandler(const Match3LogicEvent& event) = 0;
    virtual void clean() = 0;
};

/// Would change the grid as a level goes on. The game has none.
class IGridPropertiesModifier : public platform::EventDispatcher {
public:
    virtual void init() = 0;
    virtual void update() = 0;
    virtual void clean() = 0;
    virtual void enablePauseHandler(const Match3LogicEvent& event) = 0;
    virtual void disablePauseHandler(const Match3LogicEvent& event) = 0;
};

} // namespace minigames
