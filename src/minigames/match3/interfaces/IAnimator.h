#pragma once

#include "minigames/match3/interfaces/EngineComponent.h"

#include <string_view>

namespace minigames {

/// Would play the animations of a list of blocks in an order of its own. The game has none.
class IAnimator : public EngineComponent {
public:
    virtual void sequenceAnimation(const BlockList& blocks, std::string_view sequence) = 0;
    virtual void clean() = 0;
};

} // namespace minigames
