/*
 * A key press goes from checkKeypress to goBack, which tries its answers in a fixed order and
 * gives at most one per press. A question for the scene is opened through the popup factory and
 * kept in a weak list only if it is not on the stage yet. enterScene and leaveScene both empty
 * that list, and between them they set the flag that tells goBack whether the scene may still be
 * asked.
 */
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

#include <utility>

using namespace platform;

namespace zun {

void BackButtonManager::init() {
    if (BuildSettings::instance().mobile)
        Device::instance().addListener(KeyEvent::KEY_DOWN, this, &BackButtonManager::checkKeypress);
}

void BackButtonManager::checkKeypress(const KeyEvent& event) {
    // The block covers all keys, not just back and Escape, and also keeps the press from listeners
    // added later.
    if (blockBackButton)
        event.stopImmediatePropagation();
    else if (event.key() == Key::Back || event.key() == Key::Escape)
        goBack();
}

void BackButtonManager::enterScene(std::string_view sceneName) {
    dropWaitingQuestions();
    // Without this the flag set by leaveScene would carry over, and the back key could ask nothing
    // in the new scene.
    _sceneLeaving = false;
    currentSceneName = sceneName;
}

void BackButtonManager::leaveScene() {
    dropWaitingQuestions();
    _sceneLeaving = true;
}

void BackButtonManager::goBack() {
    if (const auto popup = PopUpManager::getCurrentPopup<BasePopup>())
        popup->closeByBackButton();
    else if (const auto hud = hudView(); hud && hud->settingsButtonVisibleState())
        hud->resetSettingsButtonView(/*animate=*/true);
    else if (_sceneLeaving)
        return;
    else if (currentSceneName == SceneNames::INIT_SCENE || currentSceneName == SceneNames::MAP_SCENE)
        askOfScene(PopupNames::EXIT_GAME_POPUP, {});
    else if (currentSceneName == SceneNames::MINIGAME_SCENE)
        askOfScene(PopupNames::GAMEPLAY_SETTINGS_POPUP, Value::map({{"exitFromBackButton", true}}));
}

void BackButtonManager::askOfScene(std::string_view popupName, const Value& data) {
    const auto question = PopupFactory::instance().openPopup(popupName, data);
    if (question && !question->stage())
        _waitingQuestions.push_back(question);
}

// The list is emptied before the first removal, so a call that comes back here meanwhile finds
// nothing to remove twice.
void BackButtonManager::dropWaitingQuestions() {
    // One that has come on screen meanwhile was seen in its own scene, and stays.
    for (const auto& waiting : std::exchange(_waitingQuestions, {}))
        if (const auto question = waiting.lock(); question && !question->stage())
            PopUpManager::removePopUp(question);
}

// Null when the controller is gone or its view is not an IHudView; goBack then passes over the
// settings fan.
std::shared_ptr<IHudView> BackButtonManager::hudView() const {
    const auto controller = topHudController.lock();
    return controller ? std::dynamic_pointer_cast<IHudView>(controller->currentView()) : nullptr;
}

} // namespace zun
