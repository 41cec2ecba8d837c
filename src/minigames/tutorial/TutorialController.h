#pragma once

#include "platform/display/Sprite.h"

#include <optional>

namespace minigames {

class IGameEngine;
class MinigameManager;
struct TutorialStep;

/// Runs one tutorial script during one level.
class TutorialController : public virtual platform::Object {
public:
    TutorialController(std::optional<std::string>, std::vector<std::string>) {}

    void init(IGameEngine&, const platform::SpritePtr&, MinigameManager&) {}
    void clean() {}
    const TutorialStep* currentStep() const { return nullptr; }
};

} // namespace minigames
