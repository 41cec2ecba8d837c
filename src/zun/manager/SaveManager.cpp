#include "zun/manager/SaveManager.h"

#include "platform/core/System.h"
#include "platform/storage/Store.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/SceneNames.h"
#include "zun/data/ProfileFormat.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"

using namespace platform;

namespace zun {

namespace {

constexpr std::size_t HASH_LENGTH = 32;
constexpr std::string_view HASH_ALPHABET =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()_+=[]{};:,.<>?1234567890";

Store& store() {
    return Store::open(SaveManager::APP_NAME);
}

std::string makeInstallationHash() {
    std::string hash(HASH_LENGTH, ' ');
    for (char& character : hash)
        character = HASH_ALPHABET[static_cast<std::size_t>(System::instance().random() * HASH_ALPHABET.size())];
    return hash;
}

} // namespace

SaveManager::SaveManager(SingletonKey) {
    auto& bus = GameEventDispatcher::instance();
    bus.addListener(EventList::SAVE, this, &SaveManager::onSave);
    bus.addListener(EventList::LOAD, this, &SaveManager::loadData);
    bus.addListener(EventList::CLEAR, this, &SaveManager::onClear);
}

void SaveManager::loadData() {
    ProfileFormat::read(store().contents());
    if (GlobalConfig::userHash().empty())
        GlobalConfig::setUserHash(makeInstallationHash());
    _loaded = true;
}

void SaveManager::onSave() {
    if (!_loaded)
        return;
    // Key by key, since a save never removes one.
    for (const auto& [key, value] : ProfileFormat::write().entries())
        store().set(key, value);
    store().flush();
}

void SaveManager::onClear() {
    store().clear();
    store().flush();
}

void SaveManager::saveTraceData(std::string_view text) {
    if (!text.empty())
        store().set("dataToTrace", text);
    store().flush();
}

void SaveManager::saveDataOnBackend() {}

void SaveManager::loadDataFromBackend(std::function<void()> callback) {
    enterDeferredTitleScene();
    callback();
}

void SaveManager::enterDeferredTitleScene() {
    if (std::exchange(initStartScene, false))
        GameEventDispatcher::instance().executeChangeSceneCommand(SceneNames::INIT_SCENE);
}

} // namespace zun
