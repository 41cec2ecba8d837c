/*
 * Keeps the list of blocks on the board, finds the matching groups in it and changes nodes, paths
 * and areas on request. A search starts in retrieveGroups, which asks retrieveGroupForElement
 * about the blocks not yet listed; that floods outwards over linked blocks of one type and lets
 * the matching rule decide what remains. Searches follow the order of the block list, so sorting
 * it decides which of two overlapping groups wins. The list and the nodes are separate records of
 * the same board, and a caller that resets one has to reset the other.
 */
#include "minigames/match3/managers/logic/Match3LogicManager.h"

#include "minigames/match3/Match3.h"
#include "minigames/match3/graph/Area.h"
#include "minigames/match3/utils/LevelClock.h"
#include "minigames/match3/utils/Lists.h"

using namespace platform;

namespace minigames {
namespace {

// Locked nodes hold blocks that are still being moved, so they are left out unless the caller asks
// otherwise.
bool canMatch(const Block& block, bool ignoreLocks) {
    return block.parentNode() && (ignoreLocks || !block.parentNode()->locked()) &&
           !block.hasProperty(BlockProperties::MATCH_NONE) && !block.hasProperty(BlockProperties::STATIC);
}

// The caller has to check the first block, which must stand on a node. The list of reached blocks
// is also the record of visits: without it two neighbours would call each other forever.
void floodFill(const BlockPtr& block, std::string_view type, bool ignoreLocks, BlockList& reached) {
    reached.push_back(block);
    const Node& node = *block->parentNode();
    for (const Node* neighbour : node.neighbours()) {
        const BlockPtr& next = neighbour->block();
        if (!next || !next->isType(type) || !canMatch(*next, ignoreLocks) || contains(reached, next))
            continue;
        if (const Path* path = node.getPathByNode(neighbour); path && path->swapAndMatch)
            floodFill(next, type, ignoreLocks, reached);
    }
}

} // namespace

void Match3LogicManager::resetNodes() {
    for (Node* node : settings().nodesList)
        node->setBlock(nullptr);
}

void Match3LogicManager::sortBlockList() {
    // Stable, so blocks with equal coordinates keep their order.
    std::ranges::stable_sort(_blockList, [this](const BlockPtr& a, const BlockPtr& b) { return sortBlocks(*a, *b); });
}

bool Match3LogicManager::sortBlocks(const Block& before, const Block& after) const {
    const Point a = before.coordinates();
    const Point b = after.coordinates();
    // Larger x first, then smaller y: (100, 0) comes before (100, 50), and both come before (50,
    // 0).
    return a.x != b.x ? a.x > b.x : a.y < b.y;
}

BlockPtr Match3LogicManager::generateRandomBlock() {
    if (_blocksToInject.empty())
        return settings().blockFactory().generateRandomBlock();
    // Injected types are used from the back, so {"a", "b"} yields "b" first. The string is copied
    // because pop_back destroys it.
    const std::string typeId = _blocksToInject.back();
    _blocksToInject.pop_back();
    return settings().blockFactory().generateBlock(typeId);
}

void Match3LogicManager::swapBlocks(const BlockList& blocks) {
    for (std::size_t index = 0; index < blocks.size(); index += 2) {
        const BlockPtr& a = blocks[index];
        // With an odd count the last block is paired with the first: of three blocks, index 2
        // meets (2 + 1) % 3 = 0.
        const BlockPtr& b = blocks[(index + 1) % blocks.size()];
        // Both nodes are fetched before either block moves, so that b still goes to the node a
        // came from.
        Node& nodeOfA = *a->parentNode();
        Node& nodeOfB = *b->parentNode();
        // The second block of a pair gets the newer stamp, which decides where a special block appears.
        nodeOfB.take(a);
        nodeOfA.take(b);
        // The locks keep both blocks out of matches and further moves until someone lifts them.
        nodeOfA.setLocked(true);
        nodeOfB.setLocked(true);
    }
}

void Match3LogicManager::clean() {
    // The list is emptied first, so code reached from a block's clean-up sees an empty board.
    for (const BlockPtr& block : std::exchange(_blockList, {}))
        if (block)
            block->clean();
}

BlockList Match3LogicManager::retrieveGroupForElement(const BlockPtr& block, bool ignoreLocks) const {
    // A block that matches everything starts no search, as it has no type of its own to flood by.
    if (!canMatch(*block, ignoreLocks) || block->hasProperty(BlockProperties::MATCH_ALL))
        return {};
    BlockList candidate;
    floodFill(block, block->type(), ignoreLocks, candidate);
    return settings().matchingRules->isMatchable(candidate, settings());
}

GroupList Match3LogicManager::retrieveGroups(int minimum, bool firstOnly) const {
    GroupList groups;
    BlockList listed;
    const auto isListed = [&listed](const BlockPtr& block) { return contains(listed, block); };
    for (const BlockPtr& block : _blockList) {
        // Such a block is a group by itself, whatever the minimum. It does not end a firstOnly
        // search, but it does make hasGroups true.
        if (block->hasProperty(BlockProperties::AUTO_DESTROY)) {
            groups.push_back({block});
            listed.push_back(block);
        } else if (!isListed(block)) {
            const BlockList group = retrieveGroupForElement(block, false);
            // A group that shares even one block with a listed one is dropped whole, not trimmed.
            if (std::ssize(group) < minimum || std::ranges::any_of(group, isListed))
                continue;
            groups.push_back(group);
            append(listed, group);
            if (firstOnly)
                break;
        }
    }
    return groups;
}

bool Match3LogicManager::hasGroups() const {
    return !retrieveGroups(settings().minimumGroupSize, true).empty();
}

Path* Match3LogicManager::getPathBetweenNodes(const Node* a, const Node* b) const {
    return a && b ? a->getPathByNode(b) : nullptr;
}

PathList Match3LogicManager::activatePaths(const NodeList& nodes) {
    const PathList paths = filtered(settings().pathsList, [&](const Path* path) {
        return contains(nodes, path->node1()) && contains(nodes, path->node2());
    });
    std::ranges::for_each(paths, &Path::activate);
    return paths;
}

AreaList Match3LogicManager::activateAreas(const PathList& paths) {
    const AreaList areas = filtered(settings().areasList, [&](const Area* area) {
        // An area without description paths passes this test as well and is activated.
        return std::ranges::all_of(area->descriptionPaths, [&](const Path* path) { return contains(paths, path); });
    });
    std::ranges::for_each(areas, &Area::activate);
    return areas;
}

NodeList Match3LogicManager::activateNodes(const NodeList& nodes) {
    // A node named twice is activated once, yet the caller gets back the list as given, duplicates
    // included.
    NodeList distinct;
    for (Node* node : nodes)
        addOnce(distinct, node);
    for (Node* node : distinct) {
        // A delay of 0 bypasses the clock, so the node is active before this method returns.
        if (node->activationDelay == 0)
            node->activate();
        else
            levelClock().delayCall(node->activationDelay, node, &Node::activate);
    }
    return nodes;
}

Node* Match3LogicManager::getFirstAvailableNode() const {
    const NodeList& nodes = settings().nodesList;
    const auto found = std::ranges::find(nodes, nullptr, &Node::block);
    return found == nodes.end() ? nullptr : *found;
}

} // namespace minigames
