/*
 * Executes the commands that change scenes, place views and run the top HUD, the preloader and the
 * coin balance. Most of the work is done by controllers, which are looked up by name for each
 * request. initControllerFactory() has to come before execute(), since controllers() dereferences
 * the pointer it sets.
 */
#include "zun/command/ShellCommands.h"

#include "platform/core/Number.h"
#include "utils/Debug.h"
#include "zun/config/ControllerNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/SceneNames.h"
#include "zun/controller/SceneController.h"
#include "zun/controller/preloader/PreloaderController.h"
#include "zun/data/UserModel.h"
#include "zun/interfaces/IHudView.h"
#include "zun/manager/BackButtonManager.h"
#include "zun/view/base/BaseView.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

namespace {

// Works on a copy, so the request that the caller holds keeps its keys.
Value without(const Value& data, std::initializer_list<std::string_view> keys) {
    const auto copy = data.shallowCopy();
    for (const auto key : keys)
        copy.erase(key);
    return copy;
}

std::shared_ptr<SceneController> sceneController(ControllerFactory& controllers) {
    return controllers.getControllerByID<SceneController>(ControllerNames::SCENE_CONTROLLER);
}

std::shared_ptr<BaseView> hudView(ControllerFactory& controllers) {
    const auto controller = controllers.getControllerByID(ControllerNames::TOP_HUD_CONTROLLER);
    return controller ? controller->currentView() : nullptr;
}

} // namespace

void ChangeSceneCommand::execute(const Value& data) {
    sceneController(controllers())
        ->changeScene(data["sceneName"].textOr(), data["overlayScene"].toBool(), data["additionalScenesToPreload"],
                      without(data, {"command", "action"}));
}

void InitSceneCommand::execute(const Value& data) {
    const auto name = data["controllerName"].textOr();
    const auto controller = controllers().getControllerByID(name);
    if (!controller) {
        utils::Debug::error(fmt::format("There is no controller named \"{}\".", name));
        return;
    }
    // The controller gets what is left without the routing keys: {controllerName, layerName,
    // rateUs} arrives as {rateUs}.
    controller->init(
        without(data, {"command", "action", "layerName", "additionalScenesToPreload", "controllerName", "sceneName"}));
    // A controller without a view is still initialised, but nothing is added to a layer.
    if (const auto view = controller->currentView())
        sceneController(controllers())->addViewToLayer(data["layerName"].textOr(), view);
}

void CleanControllerCommand::execute(const Value& data) {
    controllers().cleanControllerByName(data["controllerName"].textOr());
}

void CustomizeHudCommand::execute(const Value& data) {
    const auto view = hudView(controllers());
    // A view without a parent is not in the display tree yet and counts as unbuilt. Only a request
    // with initHud then loads the HUD, and the scene name travels along as customizeSceneName.
    const bool built = view && view->parent();
    if (!built) {
        if (data["initHud"].toBool())
            sceneController(controllers())
                ->changeScene(SceneNames::TOP_HUD, /*overlay=*/true, {},
                              Value::map({{"customizeSceneName", data["sceneName"]}}));
    } else if (data["show"].toBool() && !data["initHud"].toBool()) {
        // On a built HUD, show without initHud only makes it visible; other requests go to
        // customizeHud().
        view->setVisible(true);
    } else if (const auto hud = std::dynamic_pointer_cast<IHudView>(view)) {
        hud->customizeHud(data["sceneName"].textOr());
    }
}

void ManagePreloaderCommand::execute(const Value& data) {
    const auto preloader = controllers().getControllerByID<PreloaderController>(ControllerNames::PRELOADER_CONTROLLER);
    const bool show = data["show"].toBool();
    if (show)
        preloader->show(data["mainPreloader"].toBool());
    else
        preloader->hide();
    // This is a flag, not a count: after two shows, a single hide frees the back key. A hide also
    // lifts the block set in Main::launch().
    BackButtonManager::instance().blockBackButton = show;
}

void UpdateHardCurrencyCommand::execute(const Value& data) {
    auto& user = GlobalConfig::userModel();
    // The sum is taken as a double, so two large int values cannot overflow before toInt(). 100
    // coins and an hc of 30 make 130.
    user.setCoins(toInt(static_cast<double>(user.coins()) + data["hc"].toInt()));
    if (const auto hud = std::dynamic_pointer_cast<IHudView>(hudView(controllers())))
        hud->updateHardCurrencyHud();
}

} // namespace zun
