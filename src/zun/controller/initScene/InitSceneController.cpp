/*
 * Shows the title screen and waits for the player to start. init() builds the view and lifts the
 * preloader, and the view's START_GAME event then brings the preloader back and requests the map.
 * The change of scene is what gets this controller cleaned.
 */
#include "zun/controller/initScene/InitSceneController.h"

#include "platform/services/Device.h"
#include "zun/command/SceneFlow.h"
#include "zun/config/SceneNames.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/payments/PaymentsController.h"
#include "zun/view/initScene/StartSceneView.h"

using namespace platform;

namespace zun {

namespace {

/// Elsewhere the map does it.
bool connectsToStoreOnTitle() {
    const auto& device = Device::instance();
    return device.isAndroid() || device.manufacturer().find("Macintosh") != std::string::npos;
}

} // namespace

void InitSceneController::onCreated() {
    _view = create<StartSceneView>();
}

void InitSceneController::init(const Value&) {
    if (connectsToStoreOnTitle())
        PaymentsController::instance();
    _view->createView();
    _view->addListener(StartSceneView::START_GAME, this, &InitSceneController::onStartGame);
    SceneFlow::hidePreloader();
}

std::shared_ptr<BaseView> InitSceneController::currentView() const {
    return _view;
}

void InitSceneController::clean() {
    _view->removeFromParent(/*dispose=*/true);
    _view->clean();
}

void InitSceneController::onStartGame() {
    // Comes first, so that a second press cannot request the map twice.
    _view->removeListeners(this);
    // The preloader covers the loading, and MapController::init() hides it again.
    SceneFlow::showPreloader();
    // The firstInit flag makes the map set up the HUD and greet the player.
    GameEventDispatcher::instance().executeChangeSceneCommand(SceneNames::MAP_SCENE, {},
                                                              Value::map({{"firstInit", true}}));
}

} // namespace zun
