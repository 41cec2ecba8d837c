/*
 * Carries out the joint effect of two swapped blocks. Each public destroy or detonate method picks
 * its targets, starts sounds and effects, and passes the blocks to the engine in groups. Delays
 * and blast properties are set before the request, because whatever handles the destruction reads
 * them from the blocks. The spreading methods time their targets by distance from the centre, and
 * the comet methods by flight.
 */
#include "minigames/common/observer/Combination.h"

#include "minigames/MinigameManager.h"
#include "minigames/SoundProxy.h"
#include "minigames/common/Targeting.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/consts/ManaNames.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/data/BlockProperties.h"
#include "minigames/match3/interfaces/ILogicManager.h"
#include "minigames/match3/utils/Lists.h"

#include <algorithm>

namespace minigames {

using namespace platform;
using BlockProperties::DESTROY_ACTION;

namespace {

constexpr int DOUBLE_BOMB_RINGS = 4;
constexpr std::size_t DOUBLE_FISH_TARGETS = 4;
constexpr int WHOLE_BOARD_CIRCLE = 15;
constexpr int WHOLE_BOARD_WARP = 5;

void arm(Block& block, const Value& destroyAction) {
    // Without an action the block stays as it is, so a special target keeps its own blast.
    if (destroyAction.isNothing())
        return;
    if (!block.hasProperty(DESTROY_ACTION))
        block.addProperty(DESTROY_ACTION);
    block.setPropertyParam(DESTROY_ACTION, destroyAction);
}

BlockList firstOf(BlockList blocks, std::size_t count) {
    // The limit matters because resize() would pad a short list with null blocks. With three
    // candidates and a count of 4, three come back.
    blocks.resize(std::min(count, blocks.size()));
    return blocks;
}

} // namespace

Combination::Combination(MinigameManager& minigame, BlockPtr centre, BlockPtr other)
    : _minigame(minigame), _centre(std::move(centre)), _other(std::move(other)) {}

void Combination::defuse(Block& block) {
    block.removeProperty(DESTROY_ACTION);
}

void Combination::destroyCross() {
    defuseBoth();
    const Point origin = _centre->globalCoordinates();
    NodeList swept;
    for (const Point direction : {Direction::DOWN, Direction::UP, Direction::RIGHT, Direction::LEFT}) {
        append(swept, _minigame.hub().logicManager().getDirection(_centre->parentNode(), direction));
        effects().addDestroyLineEffect(origin, direction);
    }
    for (const bool vertical : {true, false})
        effects().addWarpLineEffect(origin, vertical, _centre->destroyDelay());
    playSound(SoundProxy::ROW_DESTROY);
    // The swapped pair is added here, so the cross need not contain the other block.
    spreadWithBothTo(swept);
}

void Combination::destroyLine() {
    defuseBoth();
    const GridHelper& grid = _minigame.hub().gridHelper;
    const GridCell middle = grid.convertToGridPosition(_centre->coordinates());
    NodeList swept;
    // Each row is entered through the node in the centre's column. For a centre on row 0 this asks
    // for rows -1, 0 and 1, and a row that yields no node is skipped.
    for (const int row : {middle.row - 1, middle.row, middle.row + 1}) {
        if (Node* node = grid.nodeAt({middle.column, row}))
            sweepRow(*node, swept);
    }
    playSound(SoundProxy::ROW_DESTROY);
    spreadWithBothTo(swept);
}

void Combination::destroyRadius() {
    defuseBoth();
    playSound(SoundProxy::RADIUS_DESTROY);
    spreadTo(Targeting::targetsOn(_minigame.hub().logicManager().getRadius(_centre->parentNode(), DOUBLE_BOMB_RINGS)));
}

void Combination::destroySameType() {
    clearColour({});
}

void Combination::detonateSameType() {
    clearColour(_other->getPropertyParam(DESTROY_ACTION));
}

void Combination::destroyAll() {
    // One list serves both steps, so the blocks that are defused are exactly those that are then
    // destroyed.
    const BlockList targets = allTargets();
    for (const BlockPtr& target : targets)
        defuse(*target);
    const Point origin = _centre->globalCoordinates();
    // One burst for each rainbow.
    effects().addDestroyCircleEffect(origin, WHOLE_BOARD_CIRCLE);
    effects().addDestroyCircleEffect(origin, WHOLE_BOARD_CIRCLE);
    effects().addWarpCircleEffect(origin, WHOLE_BOARD_WARP, _centre->destroyDelay());
    playSound(SoundProxy::ALL_DESTROY);
    spreadTo(targets);
}

void Combination::destroyBest() {
    destroyBoth();
    BlockList targets = weakestFirst();
    // The list comes weakest first, so it is reversed before firstOf() cuts it to the strongest
    // four.
    std::ranges::reverse(targets);
    sendCometsTo(firstOf(targets, DOUBLE_FISH_TARGETS));
}

void Combination::destroyWorst() {
    // Read the blast before destroyBoth(), which strips it from the other block.
    const Value destroyAction = _other->getPropertyParam(DESTROY_ACTION);
    destroyBoth();
    const BlockList targets = firstOf(weakestFirst(), 1);
    for (const BlockPtr& target : targets)
        arm(*target, destroyAction);
    sendCometsTo(targets);
}

// Both swapped blocks lose their destroy action before they are requested. Otherwise each would
// also go off by itself, on top of the combination.
void Combination::defuseBoth() {
    defuse(*_centre);
    defuse(*_other);
}

void Combination::destroyBoth() {
    defuseBoth();
    _minigame.engine().requestDestruction({{_centre}, {_other}});
}

// Serves both colour methods: an empty action only clears the colour, while a real one is first
// copied onto each target. The other block supplies the colour, so it must be the one that is not
// the rainbow.
void Combination::clearColour(const Value& destroyAction) {
    const std::string colour = _other->type();
    playSound(SoundProxy::ELEMENTAL_SOUND, colour);
    playSound(SoundProxy::ELEMENTAL_SOUND, colour);
    defuse(*_centre);
    // The centre goes in a request of its own, since its type need not match the colour that the
    // targets are filtered by.
    _minigame.engine().requestDestruction({{_centre}});

    playSound(SoundProxy::DESTROY_TYPE);
    BlockList targets = allTargets();
    std::erase_if(targets, [&](const BlockPtr& block) { return block->type() != colour; });
    // Arm before spreadTo(), whose request must already find the action on the targets.
    for (const BlockPtr& target : targets)
        arm(*target, destroyAction);
    spreadTo(targets);
    effects().addDestroyCircleEffect(_centre->globalCoordinates());
}

void Combination::sweepRow(Node& node, NodeList& swept) {
    // A node can be empty, in which case the line effects start from the node's own position.
    const Point origin = node.block() ? node.block()->globalCoordinates() : node.globalPosition();
    swept.push_back(&node);
    for (const Point direction : {Direction::LEFT, Direction::RIGHT}) {
        append(swept, _minigame.hub().logicManager().getDirection(&node, direction));
        effects().addDestroyLineEffect(origin, direction);
    }
}

void Combination::spreadTo(const BlockList& targets) {
    // Every delay is set before the single request, and each target forms a group of its own.
    for (const BlockPtr& target : targets)
        target->setDestroyDelay(Targeting::spreadDelay(*_centre, *target));
    _minigame.engine().requestDestruction(Targeting::oneGroupEach(targets));
}

void Combination::spreadWithBothTo(const NodeList& nodes) {
    BlockList targets = Targeting::targetsOn(nodes);
    // addOnce() keeps a swapped block that the sweep has already found from being listed twice.
    addOnce(targets, _centre);
    addOnce(targets, _other);
    spreadTo(targets);
}

void Combination::sendCometsTo(const BlockList& targets) {
    playSound(SoundProxy::ROW_DESTROY);
    for (const BlockPtr& target : targets) {
        // The target's delay is matched to the comet's flight, so that it goes when the comet
        // arrives, and the comet itself waits for the centre's destroy delay.
        target->setDestroyDelay(Targeting::homingDelay(*_centre, *target));
        effects().addHomingEffect(_centre->globalCoordinates(), target->globalCoordinates(), _centre->destroyDelay(),
                                  ManaNames::manaColor(_centre->type()));
    }
    _minigame.engine().requestDestruction(Targeting::oneGroupEach(targets));
}

BlockList Combination::allTargets() const {
    return Targeting::targetsOn(_minigame.hub().nodesList);
}

BlockList Combination::weakestFirst() const {
    BlockList targets = allTargets();
    // The centre is where the comets start, so it must not be picked as a target.
    std::erase(targets, _centre);
    return Targeting::sortedByStrength(std::move(targets));
}

EffectsController& Combination::effects() const {
    return _minigame.effectsController();
}

void Combination::playSound(std::string_view kind, const Value& parameter) const {
    _minigame.soundProxy().playSound(kind, parameter);
}

} // namespace minigames
