/*
 * Lays out up to four objectives, each with its number and icon, plays the start sound and sets a
 * timer. When the time is up, onTimeUp() sends its event first and closes the popup after that.
 */
#include "zun/view/popup/GameIntroductionPopup.h"

#include "minigames/data/Objective.h"
#include "minigames/events/GameplayEvent.h"
#include "platform/core/FrameLoop.h"
#include "platform/display/Image.h"
#include "zun/config/FontNames.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/manager/GameSounds.h"
#include "zun/manager/GlobalAssetManager.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {
namespace {

constexpr std::size_t SLOT_COUNT = 4;
constexpr double ICON_SCALE = 1.3;
constexpr double HIDE_DELAY_SECONDS = 2;

} // namespace

GameIntroductionPopup::GameIntroductionPopup(const Value& data) {
    createPopup(PopupNames::INTRODUCTION_GAME_POPUP);
    setBodyText("text");

    // The slots in use stand in the middle of the row.
    const std::size_t unused = SLOT_COUNT - std::min(SLOT_COUNT, data["objective"].items().size());
    // Each unused slot moves the row by half the distance between slots: two objectives with slots
    // 100 apart leave 2 unused, and the shift is 100 * 2 / 2 = 100. It must be worked out before
    // the loop moves the slots. More than four objectives count as four, or the unsigned
    // subtraction above would wrap around.
    const double shift = (group("objectice_1").x() - group("objectice_0").x()) * static_cast<double>(unused) / 2;
    for (std::size_t index = 0; index < SLOT_COUNT; ++index) {
        Sprite& slot = group(fmt::format("objectice_{}", index));
        slot.setX(slot.x() + shift);
        const auto objective = data["objective"].at(index).object<minigames::Objective>();
        slot.setVisible(objective != nullptr);
        if (objective)
            fillSlot(slot, *objective);
    }

    GameSounds::effects(SceneNames::COMMON).play("levelStart_01");
    rootClock().delayCall(HIDE_DELAY_SECONDS, this, &GameIntroductionPopup::onTimeUp);
}

void GameIntroductionPopup::fillSlot(Sprite& slot, const minigames::Objective& objective) {
    const auto count = slot.child<TextField>("value");
    count->setFontName(FontNames::GAMEPLAY_FONT);
    count->setText(std::to_string(objective.value));

    const auto holder = slot.child<Sprite>("image");
    holder->setScale(ICON_SCALE);
    // Without an asset id no texture is asked for, and the slot gets its number alone.
    if (!objective.assetId.empty())
        holder->add<Image>(GlobalAssetManager::instance().getTexture(objective.assetId));
}

void GameIntroductionPopup::onTimeUp() {
    dispatch(minigames::GameplayEvent::TURN_SIGNAL_ANIMATION_END);
    closeWith(CLOSE);
}

} // namespace zun
