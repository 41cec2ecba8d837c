/*
 * Works out what a swap would strike without changing the board. The constructor first tries the
 * swap as a combination of two specials, and looks at the matches only when that strikes nothing.
 * Both ways use strike(), which records a node and follows the blast of its block to further
 * nodes, so that chains unfold by recursion into _hits. blockOn() and nodeOf() make the swapped
 * pair appear in each other's place.
 */
#include "playtest/Forecast.h"

#include "minigames/match3/Match3.h"

#include <algorithm>

using namespace minigames;
using platform::Point;

namespace playtest {
namespace {

constexpr int BALLOON_RINGS = 3;
constexpr int CLOWN_RINGS = 4;

constexpr std::pair<std::string_view, Point> RAYS[]{
    {"hline", {1, 0}}, {"hline", {-1, 0}}, {"vline", {0, 1}}, {"vline", {0, -1}},
    {"x", {1, 1}},     {"x", {-1, -1}},    {"x", {-1, 1}},    {"x", {1, -1}},
};

std::string blastOf(const Block& block) {
    using BlockProperties::DESTROY_ACTION;
    return block.hasProperty(DESTROY_ACTION) ? block.getPropertyParam(DESTROY_ACTION).textOr() : "";
}

bool isBreakerOrBalloon(const Block& block) {
    return block.swapValue() == "line" || block.swapValue() == "bomb";
}

} // namespace

Forecast::Forecast(IEngineSettings& hub, Move swap) : _hub(hub), _swap(std::move(swap)) {
    if (combine())
        return;
    for (const BlockList& group : _hub.refillLogic().getGroupsAfterSwap(_swap.block, _swap.neighbour))
        match(group);
}

bool Forecast::combine() {
    const Block& first = *_swap.block;
    const Block& second = *_swap.neighbour;
    if (first.swapValue() == "none" || second.swapValue() == "none")
        return false;

    if (first.swapValue() == "rainbow") {
        combineWithClown(first, second);
    } else if (second.swapValue() == "rainbow") {
        combineWithClown(second, first);
    } else if (isBreakerOrBalloon(first) && isBreakerOrBalloon(second)) {
        // Near enough to each of the three combinations: a cross, and each block's own blast.
        strike({nodeOf(first), nodeOf(second)});
        strike(reachOf("hline", nodeOf(first)));
        strike(reachOf("vline", nodeOf(first)));
    }
    // Also false for two blocks whose swap values form no pair handled above, which sends the
    // constructor on to the matches.
    return !_hits.empty();
}

void Forecast::combineWithClown(const Block& clown, const Block& other) {
    // Recorded and not struck, so that the clown's own blast stays out of the combination.
    record(nodeOf(clown));
    for (Node* node : _hub.nodesList) {
        const Block* block = blockOn(node);
        if (block && (block->type() == other.type() || other.swapValue() == "rainbow")) {
            strike({node});
            // Each block of the other's type acts as if it carried the other's blast: if that is
            // an hline, every one of them sweeps its row both ways. A block without a destroy
            // action has an empty blast, which adds nothing.
            strike(reachOf(blastOf(other), node));
        }
    }
}

void Forecast::match(const BlockList& group) {
    for (const BlockPtr& block : group) {
        Node* node = nodeOf(*block);
        strike({node});
        for (Node* beside : node->neighbours()) {
            // An obstacle beside the match is recorded without following any blast of its own, and
            // only if the path between the two nodes lets matches through.
            const Block* obstacle = blockOn(beside);
            if (obstacle && obstacle->hasProperty(BlockProperties::DESTROY_BY_NEARBY_MATCH) &&
                node->getPathByNode(beside)->swapAndMatch)
                record(beside);
        }
    }
    noteSpecialOf(group);
}

void Forecast::noteSpecialOf(const BlockList& group) {
    // Directions are measured from the node where this group's swapped block lands, so the shape
    // is judged as seen from there.
    const Point moved = nodeOf(std::ranges::count(group, _swap.block) ? *_swap.block : *_swap.neighbour)->position();
    bool left = false, right = false, up = false, down = false;
    int length = 0;
    for (const BlockPtr& block : group) {
        const Point offset = nodeOf(*block)->position() - moved;
        left |= offset.x < 0;
        right |= offset.x > 0;
        up |= offset.y < 0;
        down |= offset.y > 0;
        // Armoured blocks belong to the group but do not count towards a special.
        length += block->armorLevel() == 0;
    }

    const std::string colour = "block-" + group.front()->type();
    const bool across = left || right;
    const bool bent = across && (up || down);
    // Four in a row make a vline, four in a column an hline, and a straight five or more a
    // rainbow. A bent group needs five: arms in two directions, say left and up, give a bomb,
    // while three or four directions give an x.
    if (length == 4 && !bent)
        _specialsMade.push_back(colour + (across ? "-vline" : "-hline"));
    else if (length > 4 && !bent)
        _specialsMade.emplace_back("block-rainbow");
    else if (length > 4)
        _specialsMade.push_back(colour + (left + right + up + down == 2 ? "-bomb" : "-x"));
}

bool Forecast::record(Node* node) {
    const Block* block = blockOn(node);
    // Refusing nodes that are already in _hits is what ends the recursion in strike(): two
    // specials that reach each other go off once each.
    if (!block || block->hasProperty(BlockProperties::INDESTRUCTIBLE) || std::ranges::count(_hits, node, &Hit::node))
        return false;
    _hits.push_back({node, block});
    return true;
}

void Forecast::strike(const NodeList& nodes) {
    for (Node* node : nodes)
        if (record(node))
            strike(reachOf(blastOf(*blockOn(node)), node));
}

// An hline gathers two rays and an x four. An empty blast, or one that matches no ray, reaches
// nothing.
NodeList Forecast::reachOf(std::string_view blast, Node* node) const {
    if (blast == "bomb" || blast == "rainbow")
        return _hub.logicManager().getRadius(node, blast == "bomb" ? BALLOON_RINGS : CLOWN_RINGS);
    NodeList reached;
    for (const auto& [kind, direction] : RAYS)
        if (kind == blast)
            std::ranges::copy(_hub.logicManager().getDirection(node, direction), std::back_inserter(reached));
    return reached;
}

// The board still holds both blocks where they stood before the swap, so the pair is exchanged in
// the lookup. An empty node gives null.
const Block* Forecast::blockOn(const Node* node) const {
    if (node->block() == _swap.block)
        return _swap.neighbour.get();
    return node->block() == _swap.neighbour ? _swap.block.get() : node->block().get();
}

Node* Forecast::nodeOf(const Block& block) const {
    if (&block == _swap.block.get())
        return _swap.neighbour->parentNode();
    return &block == _swap.neighbour.get() ? _swap.block->parentNode() : block.parentNode();
}

} // namespace playtest
