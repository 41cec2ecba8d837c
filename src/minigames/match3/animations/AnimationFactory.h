#pragma once

#include "minigames/match3/animations/Animation.h"

#include <map>

namespace minigames {

/// Holds one prototype for each kind of animation.
class AnimationFactory {
public:
    /// The first prototype of an id stays.
    void registerAnimation(std::string_view id, AnimationPtr prototype);
    AnimationPtr getAnimationPrototype(std::string_view id) const;
    void clean();

private:
    std::map<std::string, AnimationPtr, std::less<>> _prototypes;
};

} // namespace minigames
