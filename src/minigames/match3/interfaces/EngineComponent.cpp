/*
 * Turns the stored engine pointer into references, so that a component used before setEngine()
 * throws an InitializationError instead of dereferencing null.
 */
#include "minigames/match3/interfaces/EngineComponent.h"

#include "minigames/match3/errors/InitializationErrors.h"
#include "minigames/match3/interfaces/IGameEngine.h"

namespace minigames {

IGameEngine& EngineComponent::engine() const {
    if (!_engine)
        throw InitializationError::missing("engine");
    return *_engine;
}

IEngineSettings& EngineComponent::settings() const {
    return engine().engineSettings();
}

} // namespace minigames
