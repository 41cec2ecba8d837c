#pragma once

#include "minigames/match3/interfaces/EngineComponent.h"
#include "platform/core/Geometry.h"

#include <string_view>

namespace minigames {

/// Owns the list of live blocks, finds their groups and answers questions about the board.
/// Queries take no notice of locks unless they say so.
class ILogicManager : public EngineComponent {
public:
    /// The live list: copy it before a walk that destroys or makes blocks.
    virtual BlockList& blockList() = 0;
    /// The type ids of the next new blocks, taken from the back.
    virtual std::vector<std::string>& blocksToInject() = 0;
    virtual void resetBoard(BlockList blocks = {}) = 0;
    /// Empties every node; the blocks still name theirs.
    virtual void resetNodes() = 0;
    /// Rightmost column first, each from the top.
    virtual void sortBlockList() = 0;
    virtual bool sortBlocks(const Block& before, const Block& after) const = 0;
    /// An injected type, or else a drawn one. The caller adds it to the list.
    virtual BlockPtr generateRandomBlock() = 0;
    /// Exchanges the nodes of each pair in the data alone, and locks them.
    virtual void swapBlocks(const BlockList& blocks) = 0;
    virtual void clean() = 0;

    /// The match that the block seeds, if any.
    virtual BlockList retrieveGroupForElement(const BlockPtr& block, bool ignoreLocks = false) const = 0;
    /// The disjoint matches on unlocked nodes, and every AUTO_DESTROY block by itself.
    virtual GroupList retrieveGroups(int minimum = -1, bool firstOnly = false) const = 0;
    /// Whether there is a group of the hub's minimum size.
    virtual bool hasGroups() const = 0;

    virtual Path* getPathBetweenNodes(const Node* a, const Node* b) const = 0;
    virtual PathList activatePaths(const NodeList& nodes) = 0;
    virtual AreaList activateAreas(const PathList& paths) = 0;
    virtual NodeList activateNodes(const NodeList& nodes) = 0;

    virtual BlockList getBlocksOfType(std::string_view type) const = 0;
    virtual BlockList getBlocksWithProperty(std::string_view property) const = 0;
    /// What the bottom or top rows hold, with a null for each empty node.
    virtual BlockList getHorizontally(int rows = 2, bool fromTop = false) const = 0;
    /// The node, then the nodes at its nearest distinct distances: 1 ring is a plus, 2 are a square.
    virtual NodeList getRadius(Node* node, int rings = 2) const = 0;
    /// The other nodes along a ray, in list order; with a count, that many nearest ones, nearest first.
    virtual NodeList getDirection(const Node* node, platform::Point direction, int count = -1) const = 0;
    /// The blocks on the unlocked nodes of the block's column or row, and of the next nearest ones.
    virtual BlockList getLine(const BlockPtr& block, int extra = 0, bool vertical = true) const = 0;
    /// The blocks below the block, those above it, and the block.
    virtual BlockList getVerticalLine(const BlockPtr& block) const = 0;
    /// The block that is drawn exactly there.
    virtual BlockPtr getBlockByPosition(platform::Point position) const = 0;
    virtual BlockPtr getBlockByNodeId(unsigned id) const = 0;
    virtual std::string traceBlocks() const = 0;
};

} // namespace minigames
