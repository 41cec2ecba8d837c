/*
 * Gives blocks a delayed push away from a blast, later the farther off they are. Both public
 * functions work out a force and a distance for a block and leave the timing to pushAfter(), which
 * uses the level's clock.
 */
#include "minigames/common/effects/BoardWarp.h"

#include "minigames/common/effects/EffectsController.h"
#include "minigames/match3/Block.h"
#include "minigames/match3/utils/LevelClock.h"

#include <cmath>

namespace minigames::BoardWarp {

using platform::Point;

namespace {

constexpr double LINE_PUSH = 20;
constexpr double LINE_SLOWNESS = 0.4;
constexpr double POINT_PUSH_PER_SIZE = 12;
constexpr double POINT_SLOWNESS = 1.0 / 3;

void pushAfter(double pixels, Block& block, Point force) {
    levelClock().delayCall(EffectsController::DISTANCE_FACTOR * pixels, &block,
                           [&block, force] { block.addEffectForce(force); });
}

} // namespace

void pushFromLine(const BlockList& blocks, Point origin, bool vertical) {
    for (const BlockPtr& block : blocks) {
        const Point offset = block->globalCoordinates() - origin;
        const double across = vertical ? offset.y : offset.x;
        if (across == 0)
            continue;
        const double push = std::copysign(LINE_PUSH, across);
        // An offset of (30, 40) with vertical set gives a push of (0, 20) after 50 * 0.4 * 0.0008
        // = 0.016 seconds.
        pushAfter(offset.length() * LINE_SLOWNESS, *block, vertical ? Point{0, push} : Point{push, 0});
    }
}

void pushFromPoint(const BlockList& blocks, Point origin, int size) {
    for (const BlockPtr& block : blocks) {
        const Point offset = block->globalCoordinates() - origin;
        // Zero distance has no direction and would mean dividing by zero. Otherwise the strength
        // is 12 * size at any distance: size 2 and offset (30, 40) give (14.4, 19.2).
        if (const double distance = offset.length(); distance > 0)
            pushAfter(distance * POINT_SLOWNESS, *block, offset * (POINT_PUSH_PER_SIZE * size / distance));
    }
}

} // namespace minigames::BoardWarp
