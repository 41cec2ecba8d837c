/*
 * Fills the popup with the stored best score, the score of this play and the stars, then logs the
 * event, plays the sound, hands the level's title to the social network and asks for an
 * interstitial. Next is left to the base, while sharing first checks the network.
 */
#include "zun/view/popup/EndGamePopup.h"

#include "sdkController/ChartBoostManager.h"
#include "sdkController/FlurryManager.h"
#include "zun/config/FontNames.h"
#include "zun/config/Language.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/data/MapData.h"
#include "zun/manager/GameSounds.h"
#include "zun/manager/LanguageManager.h"
#include "zun/manager/remote/RemoteManager.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;
using namespace sdkController;

namespace zun {

namespace {

constexpr Point NEXT_BUTTON_SIZE{250, 96};

} // namespace

EndGamePopup::EndGamePopup(const Value& data) : LevelPopup(PopupNames::END_GAME_POPUP, data) {
    addGreenButton(group("okButton"), NEXT_BUTTON_SIZE, &EndGamePopup::onOkButtonHandler,
                   LanguageManager::byKey(Language::BUTTON_NEXT));
    registerShareButton();
    // The record is read here and not passed in, so a new best shows only if it was stored before
    // this popup is made.
    registerText(textField("bScore"), fmt::format("Best score: {}", levelRecord().score), FontNames::YELLOW_SCORE_FONT);
    registerText(textField("yScore"), fmt::format("Current Score: {}", data["currentScore"].toInt()),
                 FontNames::SCORE_GAME_FONT);
    showStars();

    logLevelEvent(FlurryManager::LEVEL_COMPLATE_NEXT);
    GameSounds::effects(SceneNames::COMMON).play("levelComplete_01");
    socialNetwork().graph(levelTitle());
    ChartBoostManager::instance().showInterstitial(ChartBoostManager::PLACEMENT_RESULT_SCREEN);
}

void EndGamePopup::onShareButtonHandler() {
    logLevelEvent(FlurryManager::LEVEL_COMPLATE_SHARE);
    // The stars shared are the flags set in the record, so true, true, false counts as 2.
    if (requireNetwork())
        shareAndClose(levelTitle(), static_cast<int>(std::ranges::count(levelRecord().stars, true)));
    else
        closePopup();
}

} // namespace zun
