/*
 * Looks up blocks and nodes without changing the board. Lookups by type, property or position scan
 * the block list, while those by row, ring, ray or line measure the positions of the nodes and so
 * need no grid indexes. The latter start from nodes, which may be empty, and the methods differ in
 * whether they drop the empty ones.
 */
#include "minigames/match3/managers/logic/Match3LogicManager.h"

#include "minigames/match3/Match3.h"
#include "minigames/match3/utils/Lists.h"
#include "minigames/match3/utils/NodeBuckets.h"

#include <cmath>
#include <numbers>

using namespace platform;

namespace minigames {
namespace {

constexpr double RAY_LENGTH = 5000;
// Measured to each side, so the ray is a strip 40 wide whose edges are excluded.
constexpr double RAY_HALF_WIDTH = 20;

// The direction may have any length but zero, by which it is divided. For direction (0, 2) an
// offset of (15, 60) lies 60 along and 15 aside and is on the ray; (20, 60) is not, and neither is
// anything behind the start.
bool isOnRay(Point offset, Point direction) {
    const Point unit = direction * (1 / direction.length());
    const double along = offset.x * unit.x + offset.y * unit.y;
    const double aside = offset.x * unit.y - offset.y * unit.x;
    return along >= 0 && along <= RAY_LENGTH && std::abs(aside) < RAY_HALF_WIDTH;
}

BlockList blocksOn(const NodeList& nodes) {
    BlockList blocks;
    for (const Node* node : nodes)
        if (node->block())
            blocks.push_back(node->block());
    return blocks;
}

} // namespace

BlockList Match3LogicManager::getBlocksOfType(std::string_view type) const {
    // Compares the type itself, whereas the flood fill asks isType.
    return filtered(_blockList, [type](const BlockPtr& block) { return block->type() == type; });
}

BlockList Match3LogicManager::getBlocksWithProperty(std::string_view property) const {
    return filtered(_blockList, [property](const BlockPtr& block) { return block->hasProperty(property); });
}

BlockList Match3LogicManager::getHorizontally(int rows, bool fromTop) const {
    // Negating y turns the order round, so the same buckets count rows from the bottom.
    const NodeBuckets byRow(settings().nodesList,
                            [fromTop](const Node& node) { return fromTop ? node.position().y : -node.position().y; });
    BlockList contents;
    // An empty node contributes a null entry here, unlike in blocksOn, so callers must check each
    // block.
    for (const Node* node : byRow.first(rows))
        contents.push_back(node->block());
    return contents;
}

NodeList Match3LogicManager::getRadius(Node* node, int rings) const {
    // The centre is left out of the buckets because its distance of 0 would use up the first ring;
    // it is put back at the head of the result.
    const NodeBuckets byDistance(filtered(settings().nodesList, [node](const Node* other) { return other != node; }),
                                 [node](const Node& other) { return node->position().distanceTo(other.position()); });
    NodeList nodes{node};
    append(nodes, byDistance.first(rings));
    return nodes;
}

NodeList Match3LogicManager::getDirection(const Node* node, Point direction, int count) const {
    NodeList nodes = filtered(settings().nodesList, [&](const Node* other) {
        return other != node && isOnRay(other->position() - node->position(), direction);
    });
    // Without a limit the nodes come in the order of the node list, not by distance.
    if (count < 0)
        return nodes;

    const auto distance = [node](const Node* other) { return node->position().distanceTo(other->position()); };
    std::ranges::stable_sort(nodes, {}, distance);
    nodes.resize(std::min<std::size_t>(nodes.size(), count));
    // Keeps the nearest nodes from lying beyond a gap. With a block width of 70 and a count of 2
    // the reach is trunc(197.98) + 1 = 198, the diagonal of two cells and a little slack.
    const double reach = std::trunc(std::numbers::sqrt2 * settings().blockWidth * count) + 1;
    return filtered(nodes, [&](const Node* other) { return std::trunc(distance(other)) <= reach; });
}

BlockList Match3LogicManager::getLine(const BlockPtr& block, int extra, bool vertical) const {
    if (!block || !block->parentNode())
        return {};
    const NodeBuckets byLine(settings().nodesList, [&](const Node& node) {
        const Point offset = block->parentNode()->position() - node.position();
        // The distance from the block's own line. Lines on both sides at the same distance share a
        // value, so an extra of 1 adds the pair of them, and 0 leaves the block's own line.
        return std::abs(vertical ? offset.x : offset.y);
    });
    return blocksOn(filtered(byLine.first(extra + 1), [](const Node* node) { return !node->locked(); }));
}

BlockList Match3LogicManager::getVerticalLine(const BlockPtr& block) const {
    if (!block || !block->parentNode())
        return {};
    // The ray leaves out its starting node, hence the block is added last. Locked nodes are kept,
    // unlike in getLine.
    BlockList blocks = blocksOn(getDirection(block->parentNode(), {0, 1}, -1));
    append(blocks, blocksOn(getDirection(block->parentNode(), {0, -1}, -1)));
    blocks.push_back(block);
    return blocks;
}

BlockPtr Match3LogicManager::getBlockByPosition(Point position) const {
    // The match must be exact and uses the current position, which differs from coordinates()
    // while a block is dropping in.
    const auto found = std::ranges::find(_blockList, position, &Block::position);
    return found == _blockList.end() ? nullptr : *found;
}

BlockPtr Match3LogicManager::getBlockByNodeId(unsigned id) const {
    const NodeList& nodes = settings().nodesList;
    // The result is null both for an unknown id and for a node that is empty.
    const auto found = std::ranges::find(nodes, id, &Node::id);
    return found == nodes.end() ? nullptr : (*found)->block();
}

std::string Match3LogicManager::traceBlocks() const {
    std::string text;
    for (const BlockPtr& block : _blockList)
        text += block->toString() + "\n";
    return text;
}

} // namespace minigames
