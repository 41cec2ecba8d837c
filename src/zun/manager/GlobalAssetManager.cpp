/*
 * Keeps one asset loader for each named set and passes loading, lookup and disposal on to it. init
 * creates the sets and then hands them their paths from the built-in list, so it must run before
 * any other call. When a set has loaded, its event is sent on with the set's name added. Single
 * files outside the list go through the NOT_CACHED set, which is emptied as soon as their
 * completion has been announced.
 */
#include "zun/manager/GlobalAssetManager.h"

#include "platform/core/Json.h"
#include "platform/core/MissingAssets.h"
#include "platform/display/TextureAtlas.h"
#include "utils/Debug.h"
#include "zun/config/SceneNames.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/event/PreloaderEvents.h"
#include "zun/manager/SceneAssetManager.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace platform;

namespace zun {

namespace {

/// The text of content/asset_list.json.
constexpr std::string_view ASSET_LIST =
#include "asset_list.inc"
    ;

// A set exists only if it is listed here; other names are reported by findSet and ignored. The
// level's two sets differ in scale, 2 for the full one and 1 for SD.
constexpr std::pair<std::string_view, double> SCALE_FACTOR_OF_SET[] = {
    {SceneNames::MAP_SCENE, 1},  {SceneNames::MINIGAME_SCENE, 2}, {SceneNames::MINIGAME_SCENE_SD, 1},
    {SceneNames::COMMON, 1},     {SceneNames::NOT_CACHED, 1},     {SceneNames::TOP_HUD, 1},
    {SceneNames::INIT_SCENE, 1},
};

// These overloads tell firstHit what a miss looks like for each kind of result: nothing for a
// document, an empty list for textures, null for a pointer.
bool isHit(const Value& document) {
    return !document.isNothing();
}

bool isHit(const std::vector<TexturePtr>& textures) {
    return !textures.empty();
}

template <class Asset>
bool isHit(const std::shared_ptr<Asset>& asset) {
    return asset != nullptr;
}

} // namespace

// With an empty scene name all sets are searched in the map's order and the first hit wins, so an
// asset whose name occurs in two loaded sets should be asked for with its scene. A set that is
// named but lacks the asset is not made up for by another.
template <class Lookup>
auto GlobalAssetManager::firstHit(std::string_view kind, std::string_view name, std::string_view sceneName,
                                  Lookup lookup) const {
    using Result = std::invoke_result_t<Lookup, const AssetLoader&, std::string_view>;
    for (const auto& [setName, set] : _sets)
        if (sceneName.empty() || setName == sceneName)
            if (Result result = std::invoke(lookup, *set, name); isHit(result))
                return result;
    // A miss is recorded and yields the empty value of the result type, which callers must be
    // ready for.
    MissingAssets::note(kind, name);
    return Result();
}

void GlobalAssetManager::init() {
    // The sets come before the list, because readAssetList looks each of them up.
    for (const auto& [sceneName, scaleFactor] : SCALE_FACTOR_OF_SET)
        createSet(sceneName, scaleFactor);
    readAssetList();
}

void GlobalAssetManager::createSet(std::string_view sceneName, double scaleFactor) {
    const auto set = create<SceneAssetManager>(scaleFactor);
    // The handler keeps only a view of the scene name, so the text must live as long as the set;
    // the constants in the table do.
    set->addListener(SceneAssetManager::ASSET_LOAD_COMPLETE, this, [this, sceneName](const Event& event) {
        // The name is added to a copy, which leaves the sender's data as it was. An event without
        // a map gets a fresh one.
        const auto notice = event.data().isMap() ? event.data().shallowCopy() : Value::map();
        notice.set("sceneName", sceneName);
        dispatch(PRELOAD_COMPLETE, notice);
    });
    _sets[std::string(sceneName)] = set;
}

// The list is built into the program, so text that cannot be parsed stops the start with an
// exception. A scene without a set is merely reported and skipped.
void GlobalAssetManager::readAssetList() {
    const auto list = parseJson(ASSET_LIST);
    if (!list)
        throw std::logic_error("The built-in asset list is not JSON.");
    for (const auto& scene : (*list)["scenes"].items()) {
        std::vector<std::string> paths;
        for (const auto& path : scene["assets"].items())
            paths.push_back(path.toText());
        const auto sceneName = scene["sceneName"].textOr();
        if (auto* set = findSet(sceneName))
            set->initAssetList(sceneName, paths);
    }
}

// The pointer is lent: the set stays owned by the map. Callers must check for null.
SceneAssetManager* GlobalAssetManager::findSet(std::string_view sceneName) const {
    if (const auto found = _sets.find(sceneName); found != _sets.end())
        return found->second.get();
    utils::Debug::error(fmt::format("There is no asset set named \"{}\".", sceneName));
    return nullptr;
}

// For an unknown name nothing is loaded, so no PRELOAD_COMPLETE follows either.
void GlobalAssetManager::preloadAssetsBySceneName(std::string_view sceneName, const Value& data) {
    if (auto* set = findSet(sceneName))
        set->preloadAssets(data);
}

// Only the contents go; the set stays in the map and can be asked to load again.
void GlobalAssetManager::disposeAssetManagerBySceneName(std::string_view sceneName) {
    if (auto* set = findSet(sceneName))
        set->purge();
}

void GlobalAssetManager::loadRawAsset(std::string_view name, std::string_view path) {
    if (auto* set = findSet(SceneNames::NOT_CACHED)) {
        set->enqueueWithName(path, name);
        set->loadQueue(guarded(this, &GlobalAssetManager::onRawProgress));
    }
}

// Turns the ratio into a percentage for the preloader, so 0.25 is sent as 25.
void GlobalAssetManager::onRawProgress(double ratio) {
    GameEventDispatcher::instance().dispatch(PreloaderEvents::PRELOAD_PROGRESS,
                                             Value::map({{"progress", ratio * 100}}));
    if (ratio == 1) {
        // Listeners must take what they need while they handle this event, for the next line
        // empties the set.
        dispatch(LOAD_RAW_ASSET_COMPLETE);
        disposeAssetManagerBySceneName(SceneNames::NOT_CACHED);
    }
}

TexturePtr GlobalAssetManager::getTexture(std::string_view name, std::string_view sceneName) const {
    return firstHit("texture", name, sceneName, &AssetLoader::getTexture);
}

std::vector<TexturePtr> GlobalAssetManager::getTextures(std::string_view prefix, std::string_view sceneName) const {
    return firstHit("clip", prefix, sceneName, &AssetLoader::getTextures);
}

std::shared_ptr<const TextureAtlas> GlobalAssetManager::getTextureAtlas(std::string_view name,
                                                                        std::string_view sceneName) const {
    return firstHit("atlas", name, sceneName, &AssetLoader::getTextureAtlas);
}

// Turns the "nothing" of a miss into null, so callers see one kind of absent document.
Value GlobalAssetManager::getJson(std::string_view name, std::string_view sceneName) const {
    const auto document = firstHit("document", name, sceneName, &AssetLoader::getJson);
    return isHit(document) ? document : nullptr;
}

std::shared_ptr<const XmlElement> GlobalAssetManager::getXML(std::string_view name, std::string_view sceneName) const {
    return firstHit("document", name, sceneName, &AssetLoader::getXml);
}

SoundPtr GlobalAssetManager::getSound(std::string_view name, std::string_view sceneName) const {
    // A sound must be asked for with its scene. Without one there is no search, and the miss is
    // not recorded.
    if (sceneName.empty())
        return nullptr;
    return firstHit("sound", name, sceneName, &AssetLoader::getSound);
}

} // namespace zun
