#pragma once

#include "minigames/match3/interfaces/EngineComponent.h"

#include <optional>
#include <string_view>

namespace minigames {

/// Two blocks that can be swapped: the one whose neighbours were searched, and the neighbour.
struct Move {
    BlockPtr block;
    BlockPtr neighbour;

    bool operator==(const Move&) const = default;
};

struct MoveWithGroup {
    Move move;
    BlockList group;
};

/// Fills the board, keeps it full, drives the cascades and searches for moves.
/// A search leaves the board as it found it, but for the blocks' order stamps. A size of 0 means the hub's minimum.
class IRefillLogic : public EngineComponent {
public:
    /// Fills every node, without chance groups and with a move, and shows the blocks above their nodes.
    virtual void initFill() = 0;
    /// Drops the first blocks in; REFILL_ANIMATION_COMPLETE follows.
    virtual void validateInitFill() = 0;

    /// Fills what can be filled now. REFILL_ANIMATION_COMPLETE follows the drops, or comes at once on a full board.
    virtual void propagateAndRefill() = 0;
    /// One cascade step: requests the groups' destruction, refills, or sends NO_GROUPS_AND_REFILLS.
    virtual void findGroupsAfterRefill() = 0;
    /// Holes that no block can ever reach do not count.
    virtual bool checkIfBoardIsFull() const = 0;
    virtual void startBlocksAnimations() {}
    /// Exchanges the blocks in random pairs; REFILL_ANIMATION_COMPLETE or NO_SOLUTION follows.
    virtual void shuffle() = 0;
    virtual void clean() = 0;

    /// Every pair that may be swapped, once, whether or not it would match.
    virtual std::vector<Move> getAvailableSwaps() const = 0;
    /// The first move of the blocks that makes a group; with a type, the first of a block of that type.
    virtual std::optional<Move> validate(const BlockList& blocks, int minimumSize = -1,
                                         std::string_view matchType = {}) const = 0;
    /// At most one move for each block.
    virtual std::vector<Move> getAllAvailableMoves(int minimumSize = 0) const = 0;
    virtual std::vector<Move> getMovesCreatingGroupsOfType(std::string_view matchType, int minimumSize = 0) const = 0;
    virtual std::optional<MoveWithGroup> getMovesCreatingGroupsOfTypeAndGroup(std::string_view matchType,
                                                                              int minimumSize = 0) const = 0;
    /// A move whose group holds a block with the property.
    virtual std::optional<MoveWithGroup> getMovesCreatingGroupsWithPropertyAndGroup(std::string_view property,
                                                                                    int minimumSize = 0) const = 0;
    /// The groups that the two blocks would then be in: none, one or two.
    virtual GroupList getGroupsAfterSwap(BlockPtr a, BlockPtr b) const = 0;
};

} // namespace minigames
