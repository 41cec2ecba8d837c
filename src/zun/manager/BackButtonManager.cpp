#include "zun/manager/BackButtonManager.h"

#include "platform/services/Device.h"
#include "platform/services/KeyEvent.h"
#include "platform/ui/PopUpManager.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/interfaces/IController.h"
#include "zun/interfaces/IHudView.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/view/base/BasePopup.h"

using namespace platform;

namespace zun {

void BackButtonManager::init() {
    if (BuildSettings::instance().mobile)
        Device::instance().addListener(KeyEvent::KEY_DOWN, this, &BackButtonManager::checkKeypress);
}

void BackButtonManager::checkKeypress(const KeyEvent& event) {
    if (blockBackButton)
        event.stopImmediatePropagation();
    else if (event.key() == Key::Back || event.key() == Key::Escape)
        goBack();
}

void BackButtonManager::goBack() {
    if (const auto popup = PopUpManager::getCurrentPopup<BasePopup>())
        popup->closeByBackButton();
    else if (const auto hud = hudView(); hud && hud->settingsButtonVisibleState())
        hud->resetSettingsButtonView(/*animate=*/true);
    else if (currentSceneName == SceneNames::INIT_SCENE || currentSceneName == SceneNames::MAP_SCENE)
        PopupFactory::instance().openPopup(PopupNames::EXIT_GAME_POPUP);
    else if (currentSceneName == SceneNames::MINIGAME_SCENE)
        PopupFactory::instance().openPopup(PopupNames::GAMEPLAY_SETTINGS_POPUP,
                                           Value::map({{"exitFromBackButton", true}}));
}

std::shared_ptr<IHudView> BackButtonManager::hudView() const {
    const auto controller = topHudController.lock();
    return controller ? std::dynamic_pointer_cast<IHudView>(controller->currentView()) : nullptr;
}

} // namespace zun
