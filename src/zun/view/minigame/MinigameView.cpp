/*
 * Builds the screen of a level from its layout and stacks empty layers over it, then the tooltips
 * and the can. Children are drawn in the order in which they are added, so the constructor's order
 * decides what covers what. Two power-up events fade the tooltips in and out on the level clock,
 * and clean() cuts both ties before the base class cleans up. The getters hand parts of the layout
 * to the code that runs the level.
 */
#include "zun/view/minigame/MinigameView.h"

#include "minigames/LevelTools.h"
#include "minigames/MinigameManager.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/ui/Hud.h"
#include "zun/config/FontNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/SceneNames.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/utils/LayoutTool.h"

#include <fmt/format.h>

#include <cmath>

using namespace platform;
using minigames::levelClock;

namespace zun {
namespace {

constexpr double BAR_HEIGHT = 90;
constexpr double BAR_PADDING = 18;
constexpr double SLOT_WIDTH = 100;
// The layout must hold a slot for each power-up id, named from powerup_0 upwards, since
// setupPowerupBar() goes through them all.
constexpr int SLOT_COUNT = GlobalConfig::POWERUP_IDS.size();

constexpr int SCORE_DIGITS = 4;
constexpr int MOVES_DIGITS = 2;

/// The middle of a tooltip's top edge.
constexpr Point TOOLTIP_ANCHOR{383, 30};
constexpr double TOOLTIP_FONT_SIZE = 32;
constexpr double TOOLTIP_FADE_SECONDS = 0.2;
/// Bottom to top, for the moment when one fades out over another that fades in.
constexpr std::array TOOLTIP_ORDER{GlobalConfig::POWERUP_LONG_ACROSS_BANNER, GlobalConfig::POWERUP_LONG_BALLON,
                                   GlobalConfig::POWERUP_OWEN_MITT,          GlobalConfig::POWERUP_HORN,
                                   GlobalConfig::POWERUP_DESTROY_BALLOON,    GlobalConfig::POWERUP_CLOWN_COSTUME};

// A field's index equals the number in its name: prefix "s" with a count of 4 gives s0, s1, s2 and
// s3.
std::vector<TextFieldPtr> digitFields(const Sprite& layout, std::string_view prefix, int count) {
    std::vector<TextFieldPtr> fields;
    for (int place = 0; place < count; ++place)
        fields.push_back(layout.child<TextField>(fmt::format("{}{}", prefix, place)));
    return fields;
}

Tween& fade(const SpritePtr& tooltip, double from, double to) {
    // An earlier fade may still be running when the power-up is locked or unlocked again; two
    // tweens would pull the alpha in opposite directions.
    levelClock().removeTweensOf(tooltip.get());
    tooltip->setAlpha(from);
    return levelClock().tween(tooltip, TOOLTIP_FADE_SECONDS).fadeTo(to);
}

} // namespace

MinigameView::MinigameView()
    : _viewContainer(LayoutTool::build(SceneNames::MINIGAME_SCENE, SceneNames::MINIGAME_SCENE_SD)) {
    setName(SceneNames::MINIGAME_SCENE);
    addChild(_viewContainer);
    // From here on each layer covers the one before, and all four cover the layout.
    _flatBottomContainer = add<Sprite>();
    _dynamicBottomContainer = add<Sprite>();
    _flatTopContainer = add<Sprite>();
    _dynamicTopContainer = add<Sprite>();

    // This has to come before addCan(), which takes the can's height on the screen from the bar's
    // position.
    fitLayoutToScreen();
    for (const std::string_view powerUpId : TOOLTIP_ORDER)
        addTooltip(powerUpId);
    addCan();

    GameEventDispatcher::instance().addListener(EventList::POWERUP_LOCK, this, &MinigameView::onPowerUpLock);
    GameEventDispatcher::instance().addListener(EventList::POWERUP_UNLOCK, this, &MinigameView::onPowerUpUnlock);
}

void MinigameView::fitLayoutToScreen() {
    _viewContainer->childAt(0)->setSize(_stageWidth, _stageHeight);
    // The bar sits flush with the bottom edge: on a stage 1024 high it starts at 934.
    powerUpBar().setY(_stageHeight - BAR_HEIGHT);
}

void MinigameView::addTooltip(std::string_view powerUpId) {
    const SpritePtr tooltip = LayoutTool::build(powerUpId, SceneNames::MINIGAME_SCENE);
    const auto description = tooltip->child<TextField>("description");
    description->setFontName(FontNames::POPUP_TEXT_FONT);
    description->setFontSize(TOOLTIP_FONT_SIZE);

    tooltip->setName(fmt::format("tooltip_{}", powerUpId));
    // Centres the tooltip on the anchor and drops the fraction: one 301 wide goes to 383 - 150.5 =
    // 232.5, so 232.
    tooltip->setPosition(std::trunc(TOOLTIP_ANCHOR.x - tooltip->width() / 2), TOOLTIP_ANCHOR.y);
    tooltip->setVisible(false);
    addChild(tooltip);
    // The map sorts by id and serves only for lookup; the drawing order comes from the addChild()
    // calls.
    _powerupTooltips.emplace(powerUpId, tooltip);
}

void MinigameView::addCan() {
    _canContainer = add<Sprite>();
    _canContainer->setName("can");
    // The blur goes in first, which makes it child 0 and puts it beneath the sharp picture.
    for (const std::string_view picture : {"car_blur", "car"})
        _canContainer->add<Image>(GlobalAssetManager::instance().getTexture(picture, SceneNames::MINIGAME_SCENE));
    // Just beyond the left edge, standing on the bar. The size comes from the pictures, so they
    // must be in by now.
    _canContainer->setPosition(-_canContainer->width(), powerUpBar().y() - _canContainer->height());
    _canContainer->setVisible(false);
}

void MinigameView::setupPowerupBar(int count) {
    // Hides all the slots whatever the count, which only sizes the frame.
    for (int index = 0; index < SLOT_COUNT; ++index)
        powerUpSlot(index)->setVisible(false);
    const DisplayObjectPtr frame = powerUpBar().child("powerupFrame");
    // Three power-ups give 18 + 100 * 3 = 318. With none the padding alone would still show as a
    // strip, so the frame is hidden.
    frame->setWidth(BAR_PADDING + SLOT_WIDTH * count);
    frame->setVisible(count != 0);
}

SpritePtr MinigameView::powerUpSlot(int index) const {
    return powerUpBar().child<Sprite>(fmt::format("powerup_{}", index));
}

SpritePtr MinigameView::getHudStarProgresFill() {
    auto fill = _viewContainer->child<Sprite>("fill");
    // Read before the pivot moves, since a new pivot shifts the picture. Putting the pivot on the
    // old middle cancels that: a fill 200 by 40 with its corner at (100, 50) is placed at (200,
    // 70).
    const Point middle = fill->bounds().centre();
    fill->centerPivot();
    fill->setPosition(middle);
    return fill;
}

minigames::HudTextFields MinigameView::getHudTextFields() const {
    return {.moves = _viewContainer->child<TextField>("moves"),
            .score = _viewContainer->child<TextField>("score"),
            .target = _viewContainer->child<TextField>("target"),
            .sDigits = digitFields(*_viewContainer, "s", SCORE_DIGITS),
            .mDigits = digitFields(*_viewContainer, "m", MOVES_DIGITS)};
}

void MinigameView::addEffectLayers(const minigames::MinigameManager& minigame) {
    _dynamicBottomContainer->addChild(minigame.effectsController().bottomLayer());
    _dynamicTopContainer->addChild(minigame.effectsController().topLayer());
}

void MinigameView::clean() {
    GameEventDispatcher::instance().removeListeners(this);
    // Fades on the level clock would otherwise run on after the screen is gone. The map is emptied
    // at the same time, so a second call finds nothing to stop.
    for (const auto& [powerUpId, tooltip] : std::exchange(_powerupTooltips, {}))
        levelClock().removeTweensOf(tooltip.get());
    BaseView::clean();
}

Sprite& MinigameView::powerUpBar() const {
    return *_viewContainer->child<Sprite>("powerups");
}

void MinigameView::onPowerUpLock(const Value& powerUpId) {
    const SpritePtr tooltip = tooltipOf(powerUpId);
    // Nothing is shown for an id without a tooltip, nor for a power-up that already has an object
    // in GlobalConfig.
    if (!tooltip || GlobalConfig::getPowerupObject(powerUpId.toText()))
        return;
    tooltip->setVisible(true);
    fade(tooltip, 0, 1);
}

void MinigameView::onPowerUpUnlock(const Value& powerUpId) {
    // An unlock may come for a tooltip that was never shown. It is still invisible then, so its
    // fade goes unseen.
    if (const SpritePtr tooltip = tooltipOf(powerUpId))
        fade(tooltip, 1, 0).onComplete(this, [tooltip] { tooltip->setVisible(false); });
}

SpritePtr MinigameView::tooltipOf(const Value& powerUpId) const {
    const auto found = _powerupTooltips.find(powerUpId.textOr());
    return found == _powerupTooltips.end() ? nullptr : found->second;
}

} // namespace zun
