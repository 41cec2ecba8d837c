#include "zun/manager/SceneAssetManager.h"

#include "utils/Debug.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/event/PreloaderEvents.h"
#include "zun/utils/ParseHelper.h"

using namespace platform;

namespace zun {

void SceneAssetManager::initAssetList(std::string_view sceneName, const std::vector<std::string>& paths) {
    _sceneName = sceneName;
    _paths.insert(_paths.end(), paths.begin(), paths.end());
}

void SceneAssetManager::preloadAssets(Value sceneData) {
    _sceneData = std::move(sceneData);
    purgeQueue();
    for (const auto& path : _paths) {
        utils::Debug::log("preloading: " + path, utils::Debug::LOG_CHANNEL_DEFAULT, utils::Debug::LOG_LEVEL_VERBOSE);
        enqueue(path);
    }
    loadQueue(guarded(this, &SceneAssetManager::loadProgress));
}

void SceneAssetManager::loadProgress(double ratio) {
    GameEventDispatcher::instance().dispatch(PreloaderEvents::PRELOAD_PROGRESS,
                                             Value::map({{"progress", ratio * 100}}));
    if (ratio == 1 && ParseHelper::parse(_sceneData, "notify", true).toBool())
        dispatch(ASSET_LOAD_COMPLETE, _sceneData);
}

} // namespace zun
