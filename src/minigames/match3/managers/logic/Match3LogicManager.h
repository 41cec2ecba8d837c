/*
 * Declares the board's logic: group search, swaps, activation, and lookups by type, property or
 * place. The state is two containers, both handed out by reference so that a fill can append to
 * them directly; such an append leaves the nodes untouched.
 */
#pragma once

#include "minigames/match3/interfaces/ILogicManager.h"

namespace minigames {

/// Finds a group by a flood fill over straight links, of which the hub's matching rule keeps the match.
class Match3LogicManager : public ILogicManager {
public:
    BlockList& blockList() override { return _blockList; }
    std::vector<std::string>& blocksToInject() override { return _blocksToInject; }
    // Replaces the list and nothing else: the old blocks are not cleaned, and the nodes keep
    // theirs until resetNodes.
    void resetBoard(BlockList blocks) override { _blockList = std::move(blocks); }
    void resetNodes() override;
    void sortBlockList() override;
    bool sortBlocks(const Block& before, const Block& after) const override;
    BlockPtr generateRandomBlock() override;
    void swapBlocks(const BlockList& blocks) override;
    void clean() override;

    // Empty if the block cannot match or the rule rejects its surroundings.
    BlockList retrieveGroupForElement(const BlockPtr& block, bool ignoreLocks) const override;
    GroupList retrieveGroups(int minimum, bool firstOnly) const override;
    bool hasGroups() const override;

    Path* getPathBetweenNodes(const Node* a, const Node* b) const override;
    PathList activatePaths(const NodeList& nodes) override;
    AreaList activateAreas(const PathList& paths) override;
    NodeList activateNodes(const NodeList& nodes) override;

    BlockList getBlocksOfType(std::string_view type) const override;
    BlockList getBlocksWithProperty(std::string_view property) const override;
    BlockList getHorizontally(int rows, bool fromTop) const override;
    NodeList getRadius(Node* node, int rings) const override;
    // A negative count means no limit.
    NodeList getDirection(const Node* node, platform::Point direction, int count) const override;
    BlockList getLine(const BlockPtr& block, int extra, bool vertical) const override;
    BlockList getVerticalLine(const BlockPtr& block) const override;
    BlockPtr getBlockByPosition(platform::Point position) const override;
    BlockPtr getBlockByNodeId(unsigned id) const override;
    std::string traceBlocks() const override;

    /// The first node without a block.
    Node* getFirstAvailableNode() const;

private:
    // New blocks are appended at the end, so the order holds only until the next fill and has to
    // be restored by sortBlockList.
    BlockList _blockList;
    std::vector<std::string> _blocksToInject;
};

} // namespace minigames
