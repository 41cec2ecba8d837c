/*
 * Finds the swaps that a board still offers by making each swap on the real nodes, measuring the
 * groups, and swapping back. The queries for matching moves choose which blocks to try and hand
 * them to validateWithNeighbours, which walks the neighbours of one block and stops at the first
 * swap that matches. validate and firstMovesOf share one set of tried paths across their blocks,
 * so a path is not tested twice. getAvailableSwaps stands apart: it lists the swaps that are
 * allowed without asking whether they match.
 */
#include "minigames/match3/managers/refill/Match3RefillLogic.h"

#include "minigames/match3/Match3.h"
#include "minigames/match3/utils/Lists.h"

namespace minigames {
namespace {

// Once this has returned true, the block is not null and its parentNode may be dereferenced, which
// the callers do without a check of their own.
bool canMove(const BlockPtr& block) {
    return block && block->parentNode() && !block->hasProperty(BlockProperties::BLOCK_MOVEMENT) &&
           !block->hasProperty(BlockProperties::STATIC);
}

} // namespace

void Match3RefillLogic::quickSwap(Node& a, Node& b) {
    // The first take replaces the block on a, so it has to be kept here for b. A second call with
    // the same nodes restores the board, and the trial swaps rely on that.
    const BlockPtr blockOfA = a.block();
    a.take(b.block());
    b.take(blockOfA);
}

bool Match3RefillLogic::hasMove() const {
    return validate(settings().logicManager().blockList(), settings().minimumGroupSize, {}).has_value();
}

int Match3RefillLogic::sizeOrDefault(int minimumSize) const {
    return minimumSize == 0 ? settings().minimumGroupSize : minimumSize;
}

// Measures the group around the block where it stands now, so a trial swap must be in place during
// the call. A group of exactly the minimum size counts.
bool Match3RefillLogic::validatePerBlock(const BlockPtr& block, int minimumSize) const {
    return std::ssize(settings().logicManager().retrieveGroupForElement(block, true)) >= minimumSize;
}

std::optional<Move> Match3RefillLogic::validateWithNeighbours(const BlockPtr& block, int minimumSize, TriedPaths& tried,
                                                              std::string_view matchType) const {
    if (!canMove(block))
        return std::nullopt;
    Node& node = *block->parentNode();
    for (Node* neighbour : node.neighbours()) {
        // Copied before the swap, because afterwards the neighbour holds the other block of the
        // pair.
        const BlockPtr other = neighbour->block();
        const Path* path = node.getPathByNode(neighbour);
        // The insert stands last, so that only a path that passed the other checks is marked as
        // tried.
        if (!canMove(other) || !path || !path->swapAndMatch || !tried.insert(path).second)
            continue;

        quickSwap(node, *neighbour);
        // Without a type, either block may form the group. With one, a single block is measured:
        // other if it has the type, else block. If other lands in a group of 2 and block in one of
        // 3, a minimum of 3 is met without a type, but not when the type is that of other.
        const bool matches = matchType.empty()
                                 ? validatePerBlock(other, minimumSize) || validatePerBlock(block, minimumSize)
                                 : validatePerBlock(other->type() == matchType ? other : block, minimumSize);
        // Undone before the result is looked at, so that both ways out leave the board as it was.
        quickSwap(node, *neighbour);
        if (matches)
            return Move{block, other};
    }
    return std::nullopt;
}

std::optional<Move> Match3RefillLogic::validate(const BlockList& blocks, int minimumSize,
                                                std::string_view matchType) const {
    TriedPaths tried;
    for (const BlockPtr& block : blocks) {
        auto move = validateWithNeighbours(block, minimumSize, tried);
        if (move && (matchType.empty() || block->type() == matchType))
            return move;
    }
    return std::nullopt;
}

std::vector<Move> Match3RefillLogic::firstMovesOf(const BlockList& blocks, int minimumSize,
                                                  std::string_view matchType) const {
    std::vector<Move> moves;
    TriedPaths tried;
    // Adds at most one move per block, and a path tried for an earlier block is not tried again
    // for a later one. The list can therefore be shorter than the number of swaps that match.
    for (const BlockPtr& block : blocks)
        if (const auto move = validateWithNeighbours(block, sizeOrDefault(minimumSize), tried, matchType))
            moves.push_back(*move);
    return moves;
}

std::vector<Move> Match3RefillLogic::getAllAvailableMoves(int minimumSize) const {
    return firstMovesOf(settings().logicManager().blockList(), minimumSize, {});
}

std::vector<Move> Match3RefillLogic::getMovesCreatingGroupsOfType(std::string_view matchType, int minimumSize) const {
    return firstMovesOf(settings().logicManager().getBlocksOfType(matchType), minimumSize, matchType);
}

std::optional<MoveWithGroup> Match3RefillLogic::firstMoveWithGroup(const BlockPtr& block, int minimumSize,
                                                                   std::string_view matchType) const {
    TriedPaths tried;
    const auto move = validateWithNeighbours(block, sizeOrDefault(minimumSize), tried, matchType);
    if (!move)
        return std::nullopt;
    // The trial swap has been undone by now, so it is repeated to read the groups. The front one
    // belongs to the moved block, or to its neighbour if the block itself has no group.
    const GroupList groups = getGroupsAfterSwap(move->block, move->neighbour);
    return MoveWithGroup{*move, groups.empty() ? BlockList() : groups.front()};
}

std::optional<MoveWithGroup> Match3RefillLogic::getMovesCreatingGroupsOfTypeAndGroup(std::string_view matchType,
                                                                                     int minimumSize) const {
    for (const BlockPtr& block : settings().logicManager().getBlocksOfType(matchType))
        if (auto found = firstMoveWithGroup(block, minimumSize, matchType))
            return found;
    return std::nullopt;
}

std::optional<MoveWithGroup> Match3RefillLogic::getMovesCreatingGroupsWithPropertyAndGroup(std::string_view property,
                                                                                           int minimumSize) const {
    const ILogicManager& logic = settings().logicManager();
    // Only the first move of each block of the same type is looked at, and it counts only if its
    // group holds the wanted block itself.
    for (const BlockPtr& wanted : logic.getBlocksWithProperty(property))
        for (const BlockPtr& block : logic.getBlocksOfType(wanted->type()))
            if (auto found = firstMoveWithGroup(block, minimumSize, wanted->type());
                found && contains(found->group, wanted))
                return found;
    return std::nullopt;
}

GroupList Match3RefillLogic::getGroupsAfterSwap(BlockPtr a, BlockPtr b) const {
    // The nodes are dereferenced next, so a block that is not on one ends the query without
    // groups.
    if (!a->isOnNode() || !b->isOnNode())
        return {};
    Node& nodeOfA = *a->parentNode();
    Node& nodeOfB = *b->parentNode();
    GroupList groups;
    quickSwap(nodeOfA, nodeOfB);
    // The group of a comes before that of b, but empty groups are left out, so a position in the
    // list does not tell whose group it is.
    for (const BlockPtr& block : {a, b})
        if (BlockList group = settings().logicManager().retrieveGroupForElement(block, true); !group.empty())
            groups.push_back(std::move(group));
    quickSwap(nodeOfA, nodeOfB);
    return groups;
}

std::vector<Move> Match3RefillLogic::getAvailableSwaps() const {
    const bool freeMoves = settings().freeMoves;
    std::vector<Move> swaps;
    // Blocks that already lead a swap. Passing over them as partners keeps a pair from being
    // listed in both directions: the first of two neighbours lists the swap, and the second then
    // skips the first.
    std::set<BlockPtr> leaders;
    for (const BlockPtr& block : settings().logicManager().blockList()) {
        if (!canMove(block) || block->hasProperty(BlockProperties::CAGE))
            continue;
        const Node& node = *block->parentNode();
        // With free moves the candidates are the whole nodesList, and the path between the two
        // nodes no longer matters.
        for (const Node* candidate : freeMoves ? settings().nodesList : node.neighbours()) {
            const BlockPtr& other = candidate->block();
            if (!other || other == block || leaders.contains(other) || candidate->locked() ||
                other->hasProperty(BlockProperties::BLOCK_MOVEMENT))
                continue;
            const Path* path = node.getPathByNode(candidate);
            if (freeMoves || (path && path->swapAndMatch && path->allowMovement)) {
                leaders.insert(block);
                swaps.push_back({block, other});
            }
        }
    }
    return swaps;
}

} // namespace minigames
