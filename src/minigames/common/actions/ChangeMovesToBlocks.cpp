/*
 * Runs the bonus flights on the level's clock. The end-of-turn lock is taken first, then plain
 * blocks are chosen at random, each gets a star with a staggered start, and a delayed finish frees
 * the lock and has the engine validate the board. Each landing changes its own block, so the
 * finish must be timed behind the last of them.
 */
#include "minigames/common/actions/ChangeMovesToBlocks.h"

#include "minigames/LevelTools.h"
#include "minigames/MinigameManager.h"
#include "minigames/common/Targeting.h"
#include "minigames/common/abilities/AbilitiesController.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/common/effects/StarBurst.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/data/BlockDataFactory.h"
#include "minigames/match3/utils/Match3VectorFilters.h"
#include "utils/Collections.h"

using namespace platform;

namespace minigames {
namespace {

/// Where the HUD shows the moves.
constexpr Point MOVES_COUNTER{603, 209};
constexpr StarBurst COUNTER_BURST{
    .countFactor = 3, .lifespan = 0.3, .startSize = 30, .finishSize = {50, 40}, .gravity = {0, 100}};
constexpr double FLIGHT_SECONDS = 0.5;
constexpr double FLIGHT_STAGGER = 0.1;
/// From the start of the last flight to the end of the action.
constexpr double FINISH_SECONDS = 1;
constexpr double MAGIC_SECONDS = 1.5;

bool holdsPlainBlock(const Node* node) {
    return Targeting::isTarget(node) && Match3VectorFilters::nodeHasNoSpecialBlockFilter(node);
}

} // namespace

void ChangeMovesToBlocks::execute(const Value& params) {
    targetMinigame().abilitiesController().increaseEndOfTurnLock();

    // For three blocks the flights start at 0.1, 0.2 and 0.3 s, the last one lands at 0.8 s, and
    // the finish comes at 1.3 s. With no block to change the finish still comes, after 1 s, so the
    // lock is released.
    double lastStart = 0;
    for (const BlockPtr& block : pickBlocks(params["num"].toInt())) {
        lastStart += FLIGHT_STAGGER;
        flyTo(block, lastStart);
    }
    levelClock().delayCall(lastStart + FINISH_SECONDS, this, &ChangeMovesToBlocks::finish).keepOwnerAlive();
    COUNTER_BURST.play(effectLayer(), MOVES_COUNTER, lastStart);
}

BlockList ChangeMovesToBlocks::pickBlocks(int count) const {
    BlockList blocks;
    for (const Node* node : hub().nodesList)
        if (holdsPlainBlock(node))
            blocks.push_back(node->block());
    utils::VectorUtils::shuffleVector(blocks);
    // Asking for 5 out of 3 blocks gives 3. A negative count is raised to 0 before the cast, which
    // would otherwise make it a huge size.
    blocks.resize(std::min(blocks.size(), static_cast<std::size_t>(std::max(count, 0))));
    return blocks;
}

void ChangeMovesToBlocks::flyTo(const BlockPtr& block, double delay) {
    const ImagePtr star = centredImage("cascade", MOVES_COUNTER);
    star->setName("bonusFlight");
    // Read once here, so the star keeps its course even if the block moves before it lands.
    const Point target = block->globalCoordinates();
    levelClock()
        .tween(star, FLIGHT_SECONDS)
        .delay(delay)
        .moveTo(target.x, target.y)
        .ease(Easing::InOut)
        .onStart(this, [this, star] { effectLayer().addChild(star); })
        .onComplete(this, [this, star, block] {
            star->removeFromParent(true);
            changeBlock(block);
        });
}

void ChangeMovesToBlocks::changeBlock(const BlockPtr& block) {
    // A delivery or a last cascade may have taken the block while the star was in the air.
    if (block->isOnNode())
        transform(block, BlockDataFactory::CASCADE_TYPE_ID)->addParticle("magic", true, MAGIC_SECONDS);
}

void ChangeMovesToBlocks::finish() {
    // The last release may run the rest of the level before it returns, so the validation below
    // comes after that.
    targetMinigame().abilitiesController().decreaseEndOfTurnLock();
    engine().validateAfterLastAnimation();
}

Sprite& ChangeMovesToBlocks::effectLayer() const {
    return *targetMinigame().effectsController().topLayer();
}

} // namespace minigames
