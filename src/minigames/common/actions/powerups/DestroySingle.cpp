/*
 * Runs the single-block power-up as a chain of timed steps on the level's clock. The pick stores
 * the block and its place, the horn slides in, and its arrival sets off the blast; the block is
 * then shaken and a flying copy shown, after which its destruction is requested. The target and
 * the clips are given up in moveGem(), so a step added after it would find them null.
 */
#include "minigames/common/actions/powerups/DestroySingle.h"

#include "minigames/LevelTools.h"
#include "minigames/match3/Match3.h"

#include <cmath>

using namespace platform;

namespace minigames {
namespace {

constexpr double ENTRANCE_SECONDS = 0.2;
constexpr double WAVES_OVERLAP = 30;
constexpr double PUSH_SECONDS = 0.2;
/// From the start of the blast.
constexpr double BURST_DELAY = 0.5;

constexpr Point SHAKE_OFFSET{-2, 2};
constexpr double SHAKE_STROKE_SECONDS = 0.01;
constexpr int SHAKE_STROKES = 50;

constexpr double FLIGHT_SECONDS = 0.5;
constexpr double FLIGHT_LENGTH = 768;

void showInTheWind(DisplayObject& picture) {
    picture.setScaleX(1.1);
    picture.setScaleY(1.2);
    picture.setAlpha(0.85);
}

} // namespace

void DestroySingle::parsePointed(Node& node) {
    _target = node.block();
    _position = node.globalPosition();
    playLevelSound("gemBlownOutByHorn_02");
    unlockButtons();
    showHorn();
}

void DestroySingle::showHorn() {
    playLevelSound("hornEntry_01");
    _horn = ShowEffects::centredClip("airhorn_0");
    _horn->setLoop(false);
    _waves = ShowEffects::centredClip("airhorn_sfx_0");
    _waves->setX(std::trunc(_horn->width() - WAVES_OVERLAP));
    _waves->setAlpha(0);

    _hornWithWaves = topLayer().add<Sprite>();
    _hornWithWaves->addChild(_horn);
    _hornWithWaves->addChild(_waves);
    const double width = _hornWithWaves->width();
    // Starts one full width left of the stage's edge. The width is read after both clips are in,
    // since it has to cover the pair.
    _hornWithWaves->setPosition(-width, _position.y);
    levelClock()
        .tween(_hornWithWaves, ENTRANCE_SECONDS)
        .to(Property::X, _position.x - width / 2)
        .ease(Easing::OutBack)
        .onComplete(this, &DestroySingle::startHornAnim);
}

void DestroySingle::startHornAnim() {
    playLevelSound("airHorn_01");
    _waves->setAlpha(1);
    levelClock().add(_horn);
    levelClock().add(_waves);
    // Runs beside the push and the shake. For a bare block those take 0.2 + 0.5 seconds, so the
    // burst at 0.5 comes before moveGem() at 0.7.
    levelClock().delayCall(BURST_DELAY, this, &DestroySingle::destroyGem);

    const auto picture = _target->graphic();
    // An armoured block is shaken without being pushed, and so reaches moveGem() at 0.5 seconds.
    if (!picture || _target->armorLevel() > 0)
        return shakeGem();
    showInTheWind(*picture);
    levelClock()
        .tween(picture, PUSH_SECONDS)
        .to(Property::X, picture->x() + picture->width() / 2)
        .ease(Easing::OutBack);
    // Not the tween's completion: a block that something else destroys meanwhile loses its tweens.
    levelClock().delayCall(PUSH_SECONDS, this, &DestroySingle::shakeGem);
}

void DestroySingle::shakeGem() {
    // The picture is asked for again, as it may be gone since the blast began. The wait below runs
    // either way, so the chain still gets to release the turn.
    if (const auto picture = _target->graphic()) {
        const Point end = picture->position() + SHAKE_OFFSET;
        levelClock().tween(picture, SHAKE_STROKE_SECONDS).moveTo(end.x, end.y).repeat(SHAKE_STROKES).reverse();
    }
    levelClock().delayCall(SHAKE_STROKE_SECONDS * SHAKE_STROKES, this, &DestroySingle::moveGem);
}

// In spite of the name this only draws; the request for destruction comes from destroyPointed().
void DestroySingle::destroyGem() {
    ShowEffects::smallBurst(topLayer(), _position);
    ShowEffects::bubble(topLayer(), _position);
}

void DestroySingle::moveGem() {
    const bool caged = _target->armorLevel() > 0;
    const ImagePtr copy = centredImage(caged ? "Boundary-Fence" : _target->blockData()->graphicType, _position);
    showInTheWind(*copy);
    topLayer().addChild(copy);
    levelClock()
        .tween(copy, FLIGHT_SECONDS)
        .to(Property::X, copy->x() + FLIGHT_LENGTH)
        .fadeTo(0)
        .onComplete(copy.get(), [image = copy.get()] { image->removeFromParent(true); });
    removeHorn();
    destroyPointed();
}

void DestroySingle::removeHorn() {
    ShowEffects::discardClip(std::exchange(_horn, nullptr));
    ShowEffects::discardClip(std::exchange(_waves, nullptr));
    std::exchange(_hornWithWaves, nullptr)->removeFromParent(true);
}

void DestroySingle::destroyPointed() {
    const BlockPtr target = std::exchange(_target, nullptr);
    markAsUsed();
    releaseTurn();
    // Something else may have taken the block off the board during the show; the turn is released
    // in either case.
    if (target->isOnNode())
        requestDestruction({target});
}

} // namespace minigames
