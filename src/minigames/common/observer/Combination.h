#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/Value.h"

namespace minigames {

class EffectsController;
class MinigameManager;

/// What two swapped blocks do together. Everything is measured from the centre block, on its node after the swap.
/// The two use up their own blasts; other specials that are hit still detonate.
class Combination {
public:
    Combination(MinigameManager& minigame, BlockPtr centre, BlockPtr other);

    /// The block will not detonate when it is destroyed.
    static void defuse(Block& block);

    /// The centre's row and column.
    void destroyCross();
    /// The centre's row, and the rows above and below it.
    void destroyLine();
    /// The four rings around the centre.
    void destroyRadius();
    /// Every block of the other block's colour.
    void destroySameType();
    /// The same, and each of them detonates like the other block.
    void detonateSameType();
    /// The whole board, on which nothing detonates.
    void destroyAll();
    /// Comets fly to the four strongest blocks.
    void destroyBest();
    /// A comet carries the other block's blast to the weakest block.
    void destroyWorst();

private:
    void defuseBoth();
    void destroyBoth();
    void clearColour(const platform::Value& destroyAction);
    void sweepRow(Node& node, NodeList& swept);
    void spreadTo(const BlockList& targets);
    void spreadWithBothTo(const NodeList& nodes);
    void sendCometsTo(const BlockList& targets);

    BlockList allTargets() const;
    BlockList weakestFirst() const;
    EffectsController& effects() const;
    void playSound(std::string_view kind, const platform::Value& parameter = {}) const;

    MinigameManager& _minigame;
    BlockPtr _centre;
    BlockPtr _other;
};

} // namespace minigames
