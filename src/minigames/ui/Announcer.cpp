/*
 * Moves display objects through a rise, a hold and a shrink on the level's clock. announce()
 * handles the front item and calls itself with the rest once that item is gone, so the queue lives
 * in the callbacks and not in a field. Separate calls therefore do not wait for each other.
 * shout() sends its one reusable clip down the same path, and init() must have run before either.
 */
#include "minigames/ui/Announcer.h"

#include "minigames/LevelTools.h"
#include "minigames/consts/LayoutHelper.h"
#include "platform/display/Stage.h"
#include "zun/config/FontNames.h"
#include "zun/config/ScreenSize.h"
#include "zun/manager/GlobalAssetManager.h"

using namespace platform;

namespace minigames {
namespace {

constexpr double CAPTION_WIDTH = 0.75 * LayoutHelper::getWidth();
constexpr double CAPTION_FONT_SIZE = 84;

constexpr double RISE_SECONDS = 0.4;
constexpr double HOLD_SECONDS = 0.5;
constexpr double SHRINK_SECONDS = 0.3;
constexpr double PAUSE_BETWEEN_ITEMS = 0.2;

constexpr int SHORTEST_PRAISED_CHAIN = 2;
/// One for each frame of the shout clip.
constexpr std::array<std::string_view, 5> SHOUT_VOICES{"zun_vo_ballistic_boundary", "zun_vo_sensational_stroke",
                                                       "zun_vo_super_sixer", "zun_vo_fantastic_four",
                                                       "zun_vo_master_blaster"};

} // namespace

TextFieldPtr Announcer::createCaption(std::string_view text, double height) {
    return create<TextField>(CAPTION_WIDTH, height, text, zun::FontNames::GAMEPLAY_FONT, CAPTION_FONT_SIZE);
}

void Announcer::init(SpritePtr container) {
    _container = std::move(container);
    _shoutClip = create<MovieClip>(zun::GlobalAssetManager::instance().getTextures("Shout"));
    _shoutClip->setName("shout");
}

void Announcer::clean() {
    if (_shoutClip)
        _shoutClip->removeFromParent(true);
}

void Announcer::announce(std::deque<Item> items, double delay, std::function<void()> onGone) {
    // This ends the chain of calls. A list that is empty from the start calls back at once, before
    // announce() returns.
    if (items.empty()) {
        if (onGone)
            onGone();
        return;
    }
    const Item item = items.front();
    items.pop_front();

    const double stageHeight = Stage::instance().stageHeight();
    DisplayObject& object = *item.object;
    object.setTouchable(false);
    // The shout clip comes back here after shrinking to 0, so its scale must be restored before it
    // is measured and placed.
    object.setScale(1);
    object.centerPivot();
    // With the pivot in the centre, half the height below the stage puts the top edge exactly on
    // the bottom of the screen.
    object.setPosition(zun::ScreenSize::SCREEN_WIDTH / 2.0, stageHeight + object.height() / 2);
    _container->addChild(item.object);

    const double riseSeconds = RISE_SECONDS * item.durationFactor;
    levelClock().tween(&object, riseSeconds).delay(delay).to(Property::Y, stageHeight / 2).ease(Easing::OutBack);
    // The hold is not stretched by the factor. With factor 1 and no delay, the shrink starts at
    // 0.9 seconds and ends at 1.2; with factor 2, it starts at 1.3 and ends at 1.9.
    levelClock()
        .tween(&object, SHRINK_SECONDS * item.durationFactor)
        .delay(delay + riseSeconds + HOLD_SECONDS)
        .scaleTo(0)
        .ease(Easing::InBack)
        .onComplete(this, [this, item, items, onGone] {
            item.object->removeFromParent();
            announce(items, PAUSE_BETWEEN_ITEMS, onGone);
        });
}

void Announcer::shout(int chain) {
    if (chain < SHORTEST_PRAISED_CHAIN)
        return;
    // A chain of 2 takes frame 0 and a chain of 6 frame 4, where longer chains stay.
    const int frame = std::min(chain - SHORTEST_PRAISED_CHAIN, static_cast<int>(SHOUT_VOICES.size()) - 1);
    playLevelSound("combo");
    playLevelSound(SHOUT_VOICES[static_cast<std::size_t>(frame)]);

    // The clip may still be in flight from the last shout. Left running, the old tweens would
    // compete with the new ones, and their callback would take the clip off the screen early.
    levelClock().removeTweensOf(_shoutClip.get());
    _shoutClip->setCurrentFrame(frame);
    _shoutClip->readjustSize();
    announce({{_shoutClip}});
}

} // namespace minigames
