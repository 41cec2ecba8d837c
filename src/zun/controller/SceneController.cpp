/*
 * Carries a scene change from the request to the start of the new controller. changeScene()
 * removes the old scene, asks GlobalAssetManager for the new one's assets and returns. When a set
 * has loaded, onPreloadComplete() decides whether the scene can start or still waits for others,
 * and initScene() then runs the init command for the controller in the table. init() must come
 * first, since it supplies the game view and the listener for completed sets.
 */
#include "zun/controller/SceneController.h"

#include "zun/config/CommandNames.h"
#include "zun/config/ControllerNames.h"
#include "zun/config/LayerNames.h"
#include "zun/config/SceneNames.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/event/PreloaderEvents.h"
#include "zun/manager/BackButtonManager.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/view/GameView.h"
#include "zun/view/base/BaseView.h"

#include <algorithm>

using namespace platform;

namespace zun {

namespace {

struct Scene {
    std::string_view name;
    std::string_view controller;
    std::string_view layer;
};

// A new scene needs a row here: without one its assets load, but no controller is started or
// cleaned for it. The title and the map share a layer.
constexpr Scene SCENES[] = {
    {SceneNames::INIT_SCENE, ControllerNames::INIT_SCENE_CONTROLLER, LayerNames::MAP_LAYER},
    {SceneNames::MAP_SCENE, ControllerNames::MAP_CONTROLLER, LayerNames::MAP_LAYER},
    {SceneNames::MINIGAME_SCENE, ControllerNames::MINIGAME_CONTROLLER, LayerNames::MINI_GAME_LAYER},
    {SceneNames::TOP_HUD, ControllerNames::TOP_HUD_CONTROLLER, LayerNames::HUD_LAYER},
};

/// Null for an asset set that is no scene.
const Scene* findScene(std::string_view name) {
    const auto found = std::ranges::find(SCENES, name, &Scene::name);
    return found == std::end(SCENES) ? nullptr : found;
}

void initScene(std::string_view name, const Value& notice) {
    if (const auto* scene = findScene(name)) {
        // The layer is added to a copy, which leaves the asset manager's notice as it was.
        const auto data = notice.shallowCopy();
        data.set("layerName", scene->layer);
        GameEventDispatcher::instance().executeInitSceneCommand(scene->controller, data);
    }
}

} // namespace

void SceneController::init(const Value& data) {
    _gameView = data["gameView"].object<GameView>();
    _gameView->initLayers();
    GlobalAssetManager::instance().addListener(GlobalAssetManager::PRELOAD_COMPLETE, this,
                                               &SceneController::onPreloadComplete);
}

std::shared_ptr<BaseView> SceneController::currentView() const {
    return _gameView ? _gameView->gameLayer() : nullptr;
}

void SceneController::addViewToLayer(std::string_view layerName, const std::shared_ptr<BaseView>& view) {
    _gameView->addViewToLayer(layerName, view);
}

void SceneController::changeScene(std::string_view sceneName, bool overlay, const Value& extraSets,
                                  const Value& sceneData) {
    const auto target = sceneName.empty() ? sceneToReturnTo() : std::string(sceneName);
    // Before the first scene there is none to return to, and start-up is about to enter one.
    if (target.empty())
        return;

    // An overlay skips this block, so _currentScene and the back button stay with the scene
    // beneath.
    if (!overlay) {
        removeCurrentScene();
        _currentScene = target;
        BackButtonManager::instance().enterScene(_currentScene);
    }
    GlobalAssetManager::instance().preloadAssetsBySceneName(target, sceneData);
    if (extraSets.isList())
        preloadExtraSets(target, extraSets, sceneData);
}

// Has a side effect: when a level is left for the map, the HUD is switched to its map face here.
// For other scenes the name comes back unchanged, and it is empty before the first one.
std::string SceneController::sceneToReturnTo() const {
    if (_currentScene != SceneNames::MINIGAME_SCENE)
        return _currentScene;
    GameEventDispatcher::instance().execute(CommandNames::CUSTOMIZE_HUD_COMMAND,
                                            Value::map({{"sceneName", SceneNames::MAP_SCENE}}));
    return std::string(SceneNames::MAP_SCENE);
}

void SceneController::removeCurrentScene() {
    if (_currentScene.empty())
        return;
    // A scene that is left while loading must not go on claiming completed sets.
    _awaitedSets.erase(_currentScene);
    // The controller is cleaned before its assets are disposed of, so its view does not outlive
    // what it shows.
    if (const auto* scene = findScene(_currentScene))
        GameEventDispatcher::instance().executeCleanControllerCommand(scene->controller);
    GlobalAssetManager::instance().disposeAssetManagerBySceneName(_currentScene);
}

// Counts on completions arriving after this call: the main set was requested before it was entered
// as awaited, and each extra set is entered after its request.
void SceneController::preloadExtraSets(const std::string& sceneName, const Value& extraSets, const Value& sceneData) {
    auto& awaited = _awaitedSets[sceneName];
    awaited = {sceneName};
    for (const auto& set : extraSets.items()) {
        // Each set carries the scene data, because the notice of whichever completes last is what
        // the scene is started with.
        GlobalAssetManager::instance().preloadAssetsBySceneName(set.toText(), sceneData);
        awaited.insert(set.toText());
    }
    // The scene's own set counts too, so one extra set is announced as 2 preloads.
    GameEventDispatcher::instance().dispatch(PreloaderEvents::COMPLEX_PRELOAD,
                                             Value::map({{"numPreloads", extraSets.size() + 1}}));
}

void SceneController::onPreloadComplete(const Value& notice) {
    const auto completedSet = notice["sceneName"].toText();
    const auto change =
        std::ranges::find_if(_awaitedSets, [&](const auto& entry) { return entry.second.contains(completedSet); });
    // A set that nobody waits for starts its scene at once. One marked omitInPreload does so too,
    // and is not ticked off any waiting list.
    if (change == _awaitedSets.end() || notice["omitInPreload"].toBool()) {
        initScene(completedSet, notice);
        return;
    }

    // A copy, since erasing the entry below destroys the key.
    const auto mainScene = change->first;
    change->second.erase(completedSet);
    // For a level waiting for minigameScene and minigameSceneSD: if minigameScene completes first,
    // neither branch runs. When minigameSceneSD follows, the set is empty and the level starts.
    if (change->second.empty()) {
        _awaitedSets.erase(change);
        initScene(mainScene, notice);
    } else if (completedSet != mainScene) {
        // An extra set that is itself a scene starts without waiting for the rest. For a pure
        // asset set initScene() does nothing.
        initScene(completedSet, notice);
    }
}

} // namespace zun
