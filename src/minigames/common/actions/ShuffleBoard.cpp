/*
 * Deals the movable blocks of a board to new nodes, then plays a show that catches up with the
 * result. The rearrangement is complete before the caption appears, and the later steps follow one
 * another by delayed calls on the level's clock. _blocks carries the same list from the
 * rearrangement into both flights. lockBoard opens the sequence and release closes it, so the
 * locks span everything in between.
 */
#include "minigames/common/actions/ShuffleBoard.h"

#include "minigames/LevelTools.h"
#include "minigames/MinigameManager.h"
#include "minigames/common/abilities/AbilitiesController.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/common/effects/StarBurst.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/utils/Lists.h"
#include "minigames/ui/Announcer.h"
#include "utils/Collections.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"

#include <algorithm>
#include <cmath>

using namespace platform;

namespace minigames {
namespace {

constexpr int MAX_SHUFFLES = 101;
// A block with one of these properties keeps its node and takes no part in the shuffle or in the
// flights.
constexpr std::array FIXING_PROPERTIES{BlockProperties::STATIC, BlockProperties::DELIVERY,
                                       BlockProperties::CAGE,   BlockProperties::DESTROY_BY_NEARBY_MATCH,
                                       BlockProperties::GHOST,  BlockProperties::IN_CENTER};

constexpr Point CAPTION_POSITION{384, 420};
constexpr double CAPTION_SECONDS = 1.1;
constexpr StarBurst CAPTION_BURST{
    .texture = "texStarD", .countFactor = 15, .lifespan = 0.75, .startSize = 40, .finishSize = {80, 40}};
constexpr double BURST_SECONDS = 0.5;
constexpr double BUBBLE_SCALE = 5;

constexpr double CAN_ENTRY_SECONDS = 0.2;
constexpr double FLIGHT_SECONDS = 0.4;
// Each further block starts this much later: of 60 blocks, the last leaves after 0.6 seconds and
// lands after 1.0.
constexpr double FLIGHT_STAGGER = 0.01;
constexpr double SHAKE_SECONDS = 1;
constexpr double REST_SECONDS = 0.6;
constexpr double CAN_EXIT_SECONDS = 0.1;
constexpr double RATTLE_DISTANCE = 20;
constexpr double RATTLE_LEG_SECONDS = 0.01;

// Blocks that are not on a node have to be left out, because shuffleBlocks asks each block for its
// parent node.
bool isMovable(const BlockPtr& block) {
    return block->isOnNode() && std::ranges::none_of(FIXING_PROPERTIES, [&](std::string_view property) {
               return block->hasProperty(property);
           });
}

} // namespace

void ShuffleBoard::shuffleBlocks(BlockList& blocks) {
    if (blocks.size() < 2)
        return;
    utils::ArrayUtils::shuffleArray(blocks);
    // The nodes are noted down before the first take, since every take changes where a block
    // stands. With the shuffled blocks A, B and C on nodes 1, 2 and 3, A goes to 2, B to 3 and C,
    // by the modulo, back to 1.
    NodeList nodes;
    for (const BlockPtr& block : blocks)
        nodes.push_back(block->parentNode());
    for (std::size_t index = 0; index < blocks.size(); ++index)
        nodes[(index + 1) % nodes.size()]->take(blocks[index]);
}

void ShuffleBoard::execute(const Value&) {
    // The locks go on before any block moves, so that matching and refill are held back while
    // arrangements are still being tried.
    lockBoard();
    rearrange();
    showCaption();
}

void ShuffleBoard::lockBoard() {
    zun::GameEventDispatcher::instance().dispatch(zun::EventList::POWERUP_LOCK);
    targetMinigame().abilitiesController().increaseEndOfTurnLock();
    hub().lockMatching = true;
    hub().lockRefill = true;
    targetMinigame().lockGameplay();
}

void ShuffleBoard::rearrange() {
    _blocks = filtered(hub().logicManager().blockList(), isMovable);
    // The count bounds the search, for a board may have no playable arrangement. When the tries
    // run out, the blocks stay as the last one left them.
    for (int shuffles = 0; shuffles < MAX_SHUFFLES; ++shuffles) {
        shuffleBlocks(_blocks);
        if (isPlayable())
            return;
    }
}

// An arrangement counts only if no group stands ready to be matched and at least one move is there
// for the player.
bool ShuffleBoard::isPlayable() const {
    return !hub().logicManager().hasGroups() && !hub().refillLogic().getAllAvailableMoves().empty();
}

void ShuffleBoard::showCaption() {
    playLevelSound("noMatches_caption_Appear_01");
    Sprite& layer = *targetMinigame().effectsController().topLayer();
    CAPTION_BURST.play(layer, CAPTION_POSITION, BURST_SECONDS);

    _caption = Announcer::createCaption("NO MATCHES");
    _caption->centerPivot();
    _caption->setPosition(CAPTION_POSITION);
    _caption->setScale(0);
    layer.addChild(_caption);
    levelClock().tween(_caption, CAPTION_SECONDS).scaleTo(1).ease(Easing::OutElastic);

    const ImagePtr bubble = centredImage("buble", CAPTION_POSITION);
    bubble->setScale(0);
    layer.addChild(bubble);
    levelClock().tween(bubble, BURST_SECONDS).scaleTo(BUBBLE_SCALE).onComplete(this, [bubble] {
        bubble->removeFromParent(true);
    });

    after(CAPTION_SECONDS, &ShuffleBoard::driveCanIn);
}

void ShuffleBoard::driveCanIn() {
    playLevelSound("canEntry_01");
    _caption->removeFromParent(true);
    showBlur(false);
    can().setVisible(true);
    // Half the can's width is taken off to centre it on the caption's place: a can 200 wide stops
    // at x = 384 - 100 = 284.
    levelClock()
        .tween(&can(), CAN_ENTRY_SECONDS)
        .to(Property::X, CAPTION_POSITION.x - can().width() / 2)
        .ease(Easing::OutBack);
    after(CAN_ENTRY_SECONDS, &ShuffleBoard::pourBlocksIn);
}

void ShuffleBoard::pourBlocksIn() {
    playLevelSound("gemsSpillIntoCan_01");
    // The blocks are moved in the coordinates of their own layer, so the can's centre is converted
    // to these first. One point serves all the blocks.
    const Point inCan = hub().displayManager().layer()->globalToLocal(can().bounds().centre());
    flyBlocks(
        Easing::In, [inCan](const Block&) { return inCan; }, &ShuffleBoard::shakeCan);
}

void ShuffleBoard::shakeCan() {
    playLevelSound("canShake_01");
    showBlur(true);
    rattle(SHAKE_SECONDS);
    after(SHAKE_SECONDS, &ShuffleBoard::restCan);
}

void ShuffleBoard::restCan() {
    showBlur(false);
    after(REST_SECONDS, &ShuffleBoard::pourBlocksOut);
}

void ShuffleBoard::pourBlocksOut() {
    playLevelSound("gemsSpillOutFromCan_01");
    // The blocks already belong to their new nodes since rearrange, so their own coordinates are
    // where they have to land.
    flyBlocks(
        Easing::Out, [](const Block& block) { return block.coordinates(); }, &ShuffleBoard::sendCanOff);
}

void ShuffleBoard::sendCanOff() {
    playLevelSound("canExit_01");
    rattle(CAN_EXIT_SECONDS);
    after(CAN_EXIT_SECONDS, &ShuffleBoard::release);
}

void ShuffleBoard::release() {
    // A rattle that is still running would go on setting the can's x, so it is stopped before the
    // can is parked one width left of zero, where the next entrance starts.
    levelClock().removeTweensOf(&can());
    can().setVisible(false);
    can().setX(-can().width());

    MinigameManager& board = targetMinigame();
    board.abilitiesController().decreaseEndOfTurnLock();
    hub().lockMatching = false;
    hub().lockRefill = false;
    // Giving back the hold may have set off a delivery, which keeps the board locked until it has settled.
    if (!board.anyActionsInProgress())
        board.unlockGameplay();
    // This also covers a search that ran out of tries and left a group on the board.
    if (!engine().boardFullNoGroups())
        hub().refillLogic().findGroupsAfterRefill();
    zun::GameEventDispatcher::instance().dispatch(zun::EventList::POWERUP_UNLOCK);
    engine().validateAfterLastAnimation();
}

void ShuffleBoard::flyBlocks(Easing easing, const std::function<Point(const Block&)>& destinationOf, Step next) {
    double delay = 0;
    for (const BlockPtr& block : _blocks) {
        delay += FLIGHT_STAGGER;
        const Point destination = destinationOf(*block);
        levelClock().tween(block, FLIGHT_SECONDS).delay(delay).moveTo(destination.x, destination.y).ease(easing);
    }
    // By time and not by the last block's arrival, for there may be no block to move.
    after(delay + FLIGHT_SECONDS, next);
}

// Each step schedules the next one through here, and the waiting call keeps the action alive, so
// it lasts from step to step without another owner.
void ShuffleBoard::after(double seconds, Step step) {
    levelClock().delayCall(seconds, this, step).keepOwnerAlive();
}

// The number of legs follows from the time: 1 second at 0.01 a leg gives 100, and 0.1 seconds give
// 10. Rounding keeps a quotient that falls a hair short of a whole number from losing a leg.
void ShuffleBoard::rattle(double seconds) {
    levelClock()
        .tween(&can(), RATTLE_LEG_SECONDS)
        .to(Property::X, can().x() - RATTLE_DISTANCE)
        .repeat(static_cast<int>(std::lround(seconds / RATTLE_LEG_SECONDS)))
        .reverse();
}

// Relies on the blur being the can's first child; another child put at index 0 would be shown and
// hidden in its place.
void ShuffleBoard::showBlur(bool shown) {
    can().childAt(0)->setAlpha(shown ? 1 : 0);
}

Sprite& ShuffleBoard::can() const {
    return *targetMinigame().canContainer();
}

} // namespace minigames
