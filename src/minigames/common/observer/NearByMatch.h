#pragma once

#include "minigames/match3/interfaces/Observers.h"

namespace minigames {

class MinigameManager;

/// Hits the blockers that stand next to a match, each once however many of the matched blocks touch it.
class NearByMatch : public IDestroyBlocksObserver {
public:
    explicit NearByMatch(MinigameManager& minigame) : _minigame(minigame) {}

    void concatExtraBlocks(GroupList& groups, bool byMatch) override;
    void onInitFill() override {}
    void clean() override {}

private:
    BlockList blockersBeside(const Node& node) const;

    MinigameManager& _minigame;
};

} // namespace minigames
