/*
 * Prepares a level start: the goal, the stored stars and a row of boosters to take along. Tapping
 * a booster in stock only marks it; the stock and the active boosters change when the player
 * presses play. Pressing play without energy leads to the popup that asks for lives, and tapping a
 * booster that has run out closes this popup with a request to buy it.
 */
#include "zun/view/popup/StartGamePopup.h"

#include "minigames/consts/BoosterNames.h"
#include "sdkController/FlurryManager.h"
#include "zun/config/FontNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/popup/PopupFactory.h"

#include <fmt/format.h>

using namespace platform;
using namespace sdkController;

namespace zun {

namespace {

// The position is the slot number: the same index is used for BOOSTER_IDS, the unlocked flags and
// the names in the layout, so these must keep one order.
constexpr std::array BOOSTER_CODES{minigames::BoosterNames::RAINBOW, minigames::BoosterNames::EXTRA_MOVES,
                                   minigames::BoosterNames::BLAST};

} // namespace

StartGamePopup::StartGamePopup(const Value& data) : LevelPopup(PopupNames::START_GAME_POPUP, data) {
    registerPlayButton();
    setBodyText("objectiveLabel", "Objective:");
    setBodyText("collectLabel");
    showStars();

    const auto unlocked = GlobalConfig::getBoosters();
    for (std::size_t slot = 0; slot < _boosters.size(); ++slot)
        addBoosterSlot(slot, unlocked[slot] != 0);
}

void StartGamePopup::onPlayButtonHandler() {
    // Checked before any booster is spent, so a player without energy loses nothing.
    if (GlobalConfig::userModel().energy() <= 0) {
        PopupFactory::instance().openPopup(PopupNames::ASK_FOR_LIVES_POPUP);
        closePopup();
        return;
    }
    // Comes before the base handler so that the chosen boosters are already active when the start
    // proceeds.
    spendSelectedBoosters();
    LevelPopup::onPlayButtonHandler();
    FlurryManager::instance().logEventWithParams(FlurryManager::LEVEL_POP, FlurryManager::LEVEL_POP_PLAY);
}

void StartGamePopup::addBoosterSlot(std::size_t slot, bool unlocked) {
    const auto view = content().child<Sprite>(fmt::format("boosterActive_{}", slot));
    const auto id = GlobalConfig::BOOSTER_IDS[slot];
    _boosters[slot] = {id, BOOSTER_CODES[slot], view, GlobalConfig::userModel().getBoosterAmountById(id)};

    group(fmt::format("boosterLock_{}", slot)).setVisible(!unlocked);
    view->setVisible(unlocked);
    view->child("plus")->setVisible(false);
    for (const auto name : {"numTextField", "movesText"}) {
        // These fields are optional for the font, hence the check, but refreshView needs
        // numTextField in each slot.
        if (const auto field = view->findChild<TextField>(name))
            field->setFontName(FontNames::RED_HEAD_FONT);
    }
    _boosters[slot].refreshView();
    // The button covers the whole view and captures the slot's index, through which it finds the
    // booster at each tap.
    addButton(*view, {view->width(), view->height()}, [this, slot] { onBoosterHandler(_boosters[slot]); })->setName(id);
}

void StartGamePopup::onBoosterHandler(Booster& booster) {
    if (booster.stock > 0) {
        booster.selected = !booster.selected;
        booster.refreshView();
    } else {
        // The result data tells whoever handles BUY_BOOSTER which booster was wanted, so it is set
        // before closing.
        setResultData(Value::map({{"boosterId", booster.id}}));
        closeWith(BUY_BOOSTER);
    }
}

void StartGamePopup::spendSelectedBoosters() const {
    for (const Booster& booster : _boosters) {
        // Written for each booster, selected or not, so the saved stock equals the number on the
        // screen.
        GlobalConfig::userModel().setBoosterAmountById(booster.id, booster.shownAmount());
        if (booster.selected)
            GlobalConfig::activeBoosters().emplace_back(booster.code);
    }
    // One save after the loop covers all the amounts.
    GameEventDispatcher::instance().dispatch(EventList::SAVE);
}

// Must run after each change of selected, since the check mark and the number do not follow it by
// themselves.
void StartGamePopup::Booster::refreshView() const {
    view->child("checkMark")->setVisible(selected);
    view->child<TextField>("numTextField")->setText(std::to_string(shownAmount()));
}

} // namespace zun
