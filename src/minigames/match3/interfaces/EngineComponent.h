#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/Object.h"

namespace minigames {

/// A part of one board. It reaches all the others through the engine, which owns it.
class EngineComponent : public virtual platform::Object {
public:
    void setEngine(IGameEngine* engine) { _engine = engine; }
    bool hasEngine() const { return _engine != nullptr; }

protected:
    IGameEngine& engine() const;
    IEngineSettings& settings() const;

private:
    IGameEngine* _engine = nullptr;
};

} // namespace minigames
