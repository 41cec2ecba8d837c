#pragma once

#include "minigames/interfaces/IDestroyedGroupObserver.h"

// The two observers that turn destroyed blocks into progress, however the blocks were destroyed.

namespace minigames {

class MinigameManager;

/// Takes one level of armour off the tile under each destroyed block, and ticks the tile objectives.
class NodeArmorReducer : public IDestroyedGroupObserver {
public:
    explicit NodeArmorReducer(MinigameManager& minigame) : _minigame(minigame) {}

    void beforeGroupDestroy(const BlockList&, bool) override {}
    void afterGroupDestroy(const BlockList& group, bool byMatch) override;
    void clean() override {}

private:
    MinigameManager& _minigame;
};

/// Ticks the objectives that count a destroyed block's colour or its exact type.
class ObjectiveUpdater : public IDestroyedGroupObserver {
public:
    explicit ObjectiveUpdater(MinigameManager& minigame) : _minigame(minigame) {}

    void beforeGroupDestroy(const BlockList&, bool) override {}
    void afterGroupDestroy(const BlockList& group, bool byMatch) override;
    void clean() override {}

private:
    MinigameManager& _minigame;
};

} // namespace minigames
