/*
 * Keeps the opener's flag until the player confirms, and with it set runs the end-of-game command
 * as a level not won, with exitGame on and restart off; without it, confirming runs no command
 * here.
 */
#include "zun/view/popup/GameplaySettingsPopup.h"

#include "zun/config/CommandNames.h"
#include "zun/config/PopupNames.h"
#include "zun/event/GameEventDispatcher.h"

using namespace platform;

namespace zun {

GameplaySettingsPopup::GameplaySettingsPopup(const Value& data)
    : QuitConfirmationPopup(PopupNames::GAMEPLAY_SETTINGS_POPUP),
      _exitFromBackButton(data["exitFromBackButton"].toBool()) {}

void GameplaySettingsPopup::onQuitConfirmed() {
    if (_exitFromBackButton) {
        GameEventDispatcher::instance().execute(CommandNames::END_GAME_COMMAND,
                                                Value::map({{"won", false}, {"exitGame", true}, {"restart", false}}));
    }
}

} // namespace zun
