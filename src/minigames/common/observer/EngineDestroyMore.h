#pragma once

#include "minigames/match3/interfaces/Observers.h"

namespace minigames {

class MinigameManager;

/// Detonates the special blocks of a destruction. The blocks that they reach join it, each with a delay that grows
/// with its distance, and the specials among those detonate in turn.
class EngineDestroyMore : public IDestroyBlocksObserver {
public:
    explicit EngineDestroyMore(MinigameManager& minigame) : _minigame(minigame) {}

    void concatExtraBlocks(GroupList& groups, bool byMatch) override;
    void onInitFill() override {}
    void clean() override {}

private:
    MinigameManager& _minigame;
};

} // namespace minigames
