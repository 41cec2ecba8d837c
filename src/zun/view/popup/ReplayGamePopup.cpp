/*
 * Adds a body text, a replay button and an interstitial to the shared level popup. The base reads
 * levelID and this class reads exitGame from the same data.
 */
#include "zun/view/popup/ReplayGamePopup.h"

#include "sdkController/ChartBoostManager.h"
#include "sdkController/FlurryManager.h"
#include "zun/config/Language.h"
#include "zun/config/PopupNames.h"
#include "zun/manager/LanguageManager.h"

using namespace platform;
using namespace sdkController;

namespace zun {

namespace {

constexpr Point REPLAY_BUTTON_SIZE{380, 96};

} // namespace

ReplayGamePopup::ReplayGamePopup(const Value& data)
    : LevelPopup(PopupNames::REPLAY_GAME_POPUP, data), _exitGame(data["exitGame"].toBool()) {
    setBodyText("bScore");
    addGreenButton(group("replayButton"), REPLAY_BUTTON_SIZE, &ReplayGamePopup::onReplayButtonHandler,
                   LanguageManager::byKey(Language::BUTTON_REPLAY));
    // Requested from the constructor, so once for each popup built, whichever way the player then
    // leaves it.
    ChartBoostManager::instance().showInterstitial(ChartBoostManager::PLACEMENT_REPLAY);
}

void ReplayGamePopup::onReplayButtonHandler() {
    // Logged only for an actual replay, not when the popup is closed otherwise.
    logLevelEvent(FlurryManager::LEVEL_REPLAY);
    closeWith(OK);
}

} // namespace zun
