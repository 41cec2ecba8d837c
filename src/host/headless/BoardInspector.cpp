/*
 * Shows a match-3 board as text and says what, if anything, keeps it from rest. node() finds a
 * cell through the grid helper, and block() and rows() build on it, while unrest() walks the
 * engine's list of nodes. One table links marks and type ids in both directions. No answer is
 * kept, so each call reads the board as it stands.
 */
#include "host/headless/BoardInspector.h"

#include "minigames/match3/Match3.h"
#include "minigames/match3/animations/AnimationController.h"

#include <algorithm>
#include <cctype>

using namespace minigames;

namespace host {
namespace {

// markOf() compares last words alone and takes the first match, so the last word of each id here
// must be unique.
constexpr std::pair<char, std::string_view> MARKS[]{
    {'r', "block-red"},
    {'o', "block-orange"},
    {'y', "block-yellow"},
    {'g', "block-green"},
    {'b', "block-blue"},
    {'p', "block-purple"},
    {'=', "block-red-hline"},
    {'|', "block-red-vline"},
    {'x', "block-red-x"},
    {'@', "block-red-bomb"},
    {'*', "block-rainbow"},
    {'$', "block-cascade"},
    {'^', "block-clouds"},
    {'#', "block-blocker"},
    {'1', "block-delivery-trumpets"},
    {'2', "block-delivery-band"},
    {'3', "block-delivery-microphone"},
};

// "block-red-hline" gives "hline", which drops the colour of a special. Without a hyphen, rfind's
// npos plus 1 wraps to 0 and the whole id is returned.
std::string_view lastWordOf(std::string_view typeId) {
    return typeId.substr(typeId.rfind('-') + 1);
}

char markOf(const Node* node) {
    if (!node)
        return '-';
    if (!node->block())
        return node->dontFill ? '~' : '_';
    // A cage shows only on letters, since toupper leaves marks such as '=' or '1' as they are.
    for (const auto& [mark, typeId] : MARKS)
        if (lastWordOf(typeId) == lastWordOf(node->block()->typeId()))
            return node->block()->hasProperty(BlockProperties::CAGE) ? static_cast<char>(std::toupper(mark)) : mark;
    return '?';
}

// The answer follows the node's own text in unrest(), hence the leading space. A node without a
// block passes here; holes are looked for later, over the whole board.
std::string_view unrestOf(const Node& node) {
    if (node.locked())
        return " is locked";
    const BlockPtr& block = node.block();
    if (!block)
        return {};
    if (block->parentNode() != &node)
        return " holds the block of another node";
    if (!block->visible() || block->alpha() != 1 || block->position() != node.position())
        return " does not show its block";
    if (block->scaleX() != 1 || block->scaleY() != 1 || block->pivotY() != 0)
        return " shows its block squashed";
    return {};
}

} // namespace

Node* BoardInspector::node(int column, int row) const {
    return _engine.engineSettings().gridHelper.nodeAt({column, row});
}

BlockPtr BoardInspector::block(int column, int row) const {
    const Node* found = node(column, row);
    return found ? found->block() : nullptr;
}

std::vector<std::string> BoardInspector::rows() const {
    const GridHelper& grid = _engine.engineSettings().gridHelper;
    std::vector<std::string> rows(grid.gridHeight());
    for (int row = 0; row < grid.gridHeight(); ++row)
        for (int column = 0; column < grid.gridWidth(); ++column)
            rows[row] += markOf(node(column, row));
    return rows;
}

// Names the first cause found. Destruction and movement come before the nodes, so that a block on
// its way is reported as moving and not as misplaced.
std::string BoardInspector::unrest() const {
    const IEngineSettings& hub = _engine.engineSettings();
    if (_engine.isDestroying())
        return "blocks are being destroyed";
    if (hub.animationController().anyAnimationInProgress())
        return "blocks are moving";
    for (const Node* node : hub.nodesList)
        if (const std::string_view fault = unrestOf(*node); !fault.empty())
            return node->toString().append(fault);
    // The loop above has matched each block with its parent node, so none is counted for two
    // nodes.
    const auto held = std::ranges::count_if(hub.nodesList, [](const Node* node) { return node->block() != nullptr; });
    if (held != std::ssize(hub.logicManager().blockList()))
        return "the block list and the nodes disagree";
    if (!hub.refillLogic().checkIfBoardIsFull())
        return "there is a hole";
    return hub.logicManager().hasGroups() ? "there is a group" : "";
}

std::string_view BoardInspector::typeIdOf(char mark) {
    for (const auto& [known, typeId] : MARKS)
        if (known == mark)
            return typeId;
    return {};
}

} // namespace host
