#pragma once

#include "platform/assets/AssetLoader.h"

namespace zun {

/// One asset set: a fixed list of files that is loaded and released as a whole, any number of times.
class SceneAssetManager : public platform::AssetLoader {
public:
    /// Data: the scene data of the latest request.
    static constexpr std::string_view ASSET_LOAD_COMPLETE = "preloadComplete";

    using AssetLoader::AssetLoader;

    void initAssetList(std::string_view sceneName, const std::vector<std::string>& paths);
    /// Reports its progress on the bus. With `notify` false in the scene data it does not announce its completion.
    void preloadAssets(platform::Value sceneData);
    void loadProgress(double ratio);

    const std::string& sceneName() const { return _sceneName; }

private:
    std::string _sceneName;
    std::vector<std::string> _paths;
    platform::Value _sceneData;
};

} // namespace zun
