/*
 * Destroys the targets in the picked block's column under a carpet that unrolls from the topmost
 * one. startShow takes an extra hold on the turn, which is why destroyPointed releases twice.
 * Between them, delayed calls and tween completions lead from the rolled-up carpet to the strip,
 * its removal and a short pause. The effects on the targets are scheduled when the unrolling
 * starts.
 */
#include "minigames/common/actions/powerups/DestroyColumn.h"

#include "minigames/LevelTools.h"
#include "minigames/common/actions/powerups/ShowEffects.h"
#include "minigames/match3/Match3.h"
#include "platform/ui/Scale9Image.h"
#include "zun/manager/GlobalAssetManager.h"

#include <algorithm>
#include <cmath>

using namespace platform;

namespace minigames {
namespace {

constexpr double ENTRANCE_SECONDS = 0.2;
constexpr double UNROLL_SECONDS = 1;
/// The roll is a little slower than the strip, so that it stays on the strip's end.
constexpr double ROLL_SECONDS = 1.05;
constexpr double CLOSING_SECONDS = 0.2;
constexpr double STRIP_INDENT = 5;
constexpr double ROLL_INDENT = 2;

/// From one target to the next, once the carpet is down.
constexpr double BURST_STEP_SECONDS = 0.02;
constexpr double BUBBLE_STEP_SECONDS = 0.07;
constexpr double SHRINK_STEP_SECONDS = 0.08;
constexpr double SHRINK_SECONDS = 0.2;

double stageYOf(const BlockPtr& block) {
    return block->parentNode()->globalPosition().y;
}

} // namespace

BlockList DestroyColumn::blocksOfZone(Node& picked) const {
    return hub().logicManager().getVerticalLine(picked.block());
}

void DestroyColumn::onRemoteNodePointedHandler(const Value& nodeId) {
    logRemoteNode(nodeId);
    ZonePowerUp::onRemoteNodePointedHandler(nodeId);
}

void DestroyColumn::startShow() {
    holdTurn();
    // An empty column skips the show but still passes through destroyPointed, which marks the use
    // and gives back both holds.
    if (_targets.empty())
        return destroyPointed();
    staggerTargets();
    // Stage y grows downwards, so the smallest value belongs to the topmost target. min needs at
    // least one element, which the return above guarantees.
    startBannerAnim(std::ranges::min(_targets, {}, stageYOf));
}

void DestroyColumn::startBannerAnim(const BlockPtr& topmost) {
    const Point top = topmost->parentNode()->globalPosition();
    ShowEffects::bigBurst(topLayer(), top);
    _carpet = topLayer().add<Sprite>();
    _carpet->addChild(centredImage("Long-Across-Banner", top));
    playLevelSound("bannerUse_01");
    levelClock().delayCall(ENTRANCE_SECONDS, this, [this, topmost] { showBanner(*topmost); });
}

void DestroyColumn::showBanner(const Block& topmost) {
    const auto& assets = zun::GlobalAssetManager::instance();
    const Point centre = topmost.parentNode()->globalPosition();
    const double left = std::trunc(centre.x - topmost.graphic()->width() / 2);
    const double top = std::trunc(centre.y - topmost.graphic()->height() / 2);
    // Five targets of height 70 give a strip 350 long.
    const double length = topmost.height() * static_cast<double>(_targets.size());

    _carpet->removeChildren(true);
    const auto strip =
        _carpet->add<Scale3Image>(assets.getTexture("banner_strip"), 1, 1, Scale3Image::Direction::Vertical);
    strip->setPosition(left + STRIP_INDENT, top);
    const auto roll = _carpet->add<Image>(assets.getTexture("banner"));
    // Reads the strip's height before the tween below begins to change it.
    roll->setPosition(left + ROLL_INDENT, top + std::trunc(strip->height() / 2));

    levelClock()
        .tween(strip, UNROLL_SECONDS)
        .to(Property::Height, length)
        .onComplete(this, &DestroyColumn::destroyBlocks);
    levelClock().tween(roll, ROLL_SECONDS).to(Property::Y, roll->y() + length);
    popTargets();
}

void DestroyColumn::popTargets() {
    // Runs as the unrolling begins, hence the UNROLL_SECONDS in each delay. The third target has
    // its burst after 1.06 seconds, its bubble after 1.21 and its shrinking after 1.24.
    int place = 0;
    for (const BlockPtr& target : _targets) {
        ++place;
        const Point position = target->parentNode()->globalPosition();
        ShowEffects::smallBurst(topLayer(), position, UNROLL_SECONDS + BURST_STEP_SECONDS * place);
        ShowEffects::bubble(topLayer(), position, UNROLL_SECONDS + BUBBLE_STEP_SECONDS * place);
        ShowEffects::shrinkPicture(*target, SHRINK_SECONDS, UNROLL_SECONDS + SHRINK_STEP_SECONDS * place);
    }
}

void DestroyColumn::destroyBlocks() {
    std::exchange(_carpet, nullptr)->removeFromParent(true);
    levelClock().delayCall(CLOSING_SECONDS, this, &DestroyColumn::destroyPointed);
}

void DestroyColumn::destroyPointed() {
    markAsUsed();
    // Gives back one of the two holds; the other stays in place until the destruction has been
    // requested.
    releaseTurn();
    if (!_targets.empty()) {
        playDestructionSound();
        requestDestruction(_targets);
    }
    releaseTurn();
}

} // namespace minigames
