/*
 * Keeps animation prototypes by id and hands out the shared object itself, which is to be copied
 * with getAnimation, not run. An unknown id gives null.
 */
#include "minigames/match3/animations/AnimationFactory.h"

namespace minigames {

void AnimationFactory::registerAnimation(std::string_view id, AnimationPtr prototype) {
    _prototypes.emplace(id, std::move(prototype));
}

AnimationPtr AnimationFactory::getAnimationPrototype(std::string_view id) const {
    const auto found = _prototypes.find(id);
    return found == _prototypes.end() ? nullptr : found->second;
}

void AnimationFactory::clean() {
    for (const auto& [id, prototype] : std::exchange(_prototypes, {}))
        prototype->clean();
}

} // namespace minigames
