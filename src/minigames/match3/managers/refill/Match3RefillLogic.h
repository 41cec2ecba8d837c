#pragma once

#include "minigames/match3/data/PropagationType.h"
#include "minigames/match3/interfaces/IRefillLogic.h"

#include <set>

namespace minigames {

class AnimationEvent;

/// The refill logic of the game. Its three trades have a source file each: the first fill, the refill, the moves.
class Match3RefillLogic : public IRefillLogic {
public:
    std::string_view propagationType = PropagationType::EMPTY_NODES_REQUEST_TOKENS;

    void initFill() override;
    void validateInitFill() override;
    /// With the flag, begins a first fill: empties the board and puts a block on every node, groups and all.
    void refill(bool noGroups = false);
    /// Fills the board through its generators instead of node by node.
    void randomFill2();
    /// Moves every block to the node of another, in one random cycle.
    static void shuffleBlocks(BlockList blocks);

    void propagateAndRefill() override;
    void findGroupsAfterRefill() override;
    bool checkIfBoardIsFull() const override;
    void shuffle() override;
    void clean() override;
    /// Moves blocks into the empty nodes and queues their drops; returns those that were made for it.
    BlockList propagateBlocks();
    /// The order in which empty nodes pull: rightmost column first, each from the bottom.
    static bool sortNodes(const Node* before, const Node* after);
    /// Keeps the blocks that can match and be destroyed.
    static void removeUnwantedBlocks(BlockList& blocks);

    std::vector<Move> getAvailableSwaps() const override;
    std::optional<Move> validate(const BlockList& blocks, int minimumSize, std::string_view matchType) const override;
    std::vector<Move> getAllAvailableMoves(int minimumSize) const override;
    std::vector<Move> getMovesCreatingGroupsOfType(std::string_view matchType, int minimumSize) const override;
    std::optional<MoveWithGroup> getMovesCreatingGroupsOfTypeAndGroup(std::string_view matchType,
                                                                      int minimumSize) const override;
    std::optional<MoveWithGroup> getMovesCreatingGroupsWithPropertyAndGroup(std::string_view property,
                                                                            int minimumSize) const override;
    GroupList getGroupsAfterSwap(BlockPtr a, BlockPtr b) const override;

private:
    using TriedPaths = std::set<const Path*>;

    void completeFill();
    void predefinedFill();
    void randomFill();
    void place(const BlockPtr& block, Node& node);
    void breakGroups();
    void recolour(Block& block);
    void addPredefinedProperties();
    void forceSolution();
    void initRefillComplete();

    NodeList fillableNodes() const;
    void pullBlocks();
    void pushBlocks();
    void startAndAwait(std::string_view animationId);
    void onBatchComplete(const AnimationEvent& event);
    BlockList exchangeInRandomPairs();
    void findGroupsAfterShuffle();

    bool hasMove() const;
    int sizeOrDefault(int minimumSize) const;
    bool validatePerBlock(const BlockPtr& block, int minimumSize) const;
    std::optional<Move> validateWithNeighbours(const BlockPtr& block, int minimumSize, TriedPaths& tried,
                                               std::string_view matchType = {}) const;
    std::vector<Move> firstMovesOf(const BlockList& blocks, int minimumSize, std::string_view matchType) const;
    std::optional<MoveWithGroup> firstMoveWithGroup(const BlockPtr& block, int minimumSize,
                                                    std::string_view matchType) const;
    static void quickSwap(Node& a, Node& b);

    std::set<std::string, std::less<>> _awaitedAnimations;
    /// The new blocks whose nodes stay locked until the drops end.
    BlockList _landingBlocks;
    /// A first fill has begun, and is yet to lose its groups.
    bool FLAG_noGroups = false;
    bool _isShuffling = false;
};

} // namespace minigames
