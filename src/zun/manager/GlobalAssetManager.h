#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singletons.h"
#include "platform/display/Texture.h"

#include <map>

namespace platform {
class Sound;
class TextureAtlas;
struct XmlElement;
} // namespace platform

namespace zun {

class SceneAssetManager;

/// Keeps one asset set for each scene of the asset list, and finds assets by file name.
/// A lookup without a scene name takes the first hit in any set. What is not loaded is null, without a complaint.
class GlobalAssetManager : public platform::EventDispatcher, public platform::Singleton<GlobalAssetManager> {
public:
    /// A set has loaded. Data: a copy of the data of the request, with the set's name as `sceneName`.
    static constexpr std::string_view PRELOAD_COMPLETE = "preloadComplete";
    /// A raw asset has loaded. It can be read from the set "notCached" only until this event is over.
    static constexpr std::string_view LOAD_RAW_ASSET_COMPLETE = "loadRawAssetComplete";

    explicit GlobalAssetManager(platform::SingletonKey) {}

    /// Creates the sets, still empty, from the asset list.
    void init();

    void preloadAssetsBySceneName(std::string_view sceneName, const platform::Value& data = {});
    void disposeAssetManagerBySceneName(std::string_view sceneName);
    void loadRawAsset(std::string_view name, std::string_view path);

    platform::TexturePtr getTexture(std::string_view name, std::string_view sceneName = {}) const;
    /// The textures whose names begin with the prefix, in name order.
    std::vector<platform::TexturePtr> getTextures(std::string_view prefix, std::string_view sceneName = {}) const;
    std::shared_ptr<const platform::TextureAtlas> getTextureAtlas(std::string_view name,
                                                                  std::string_view sceneName = {}) const;
    platform::Value getJson(std::string_view name, std::string_view sceneName = {}) const;
    std::shared_ptr<const platform::XmlElement> getXML(std::string_view name, std::string_view sceneName = {}) const;
    /// Sounds are never searched for: without a scene name there is none.
    std::shared_ptr<platform::Sound> getSound(std::string_view name, std::string_view sceneName) const;

private:
    SceneAssetManager* findSet(std::string_view sceneName) const;
    template <class Lookup>
    auto firstHit(std::string_view kind, std::string_view name, std::string_view sceneName, Lookup lookup) const;

    void createSet(std::string_view sceneName, double scaleFactor);
    void readAssetList();
    void onRawProgress(double ratio);

    std::map<std::string, std::shared_ptr<SceneAssetManager>, std::less<>> _sets;
};

} // namespace zun
