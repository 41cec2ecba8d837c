#include "zun/manager/SaveManager.h"

#include "platform/core/Json.h"
#include "platform/core/System.h"
#include "platform/storage/Store.h"
#include "utils/Debug.h"
#include "zun/command/SceneFlow.h"
#include "zun/config/CommandNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/data/ProfileFormat.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/event/PopupEvents.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/manager/remote/ApiCallbacks.h"
#include "zun/manager/remote/RemoteManager.h"

using namespace platform;

namespace zun {

namespace {

constexpr std::size_t HASH_LENGTH = 32;
constexpr std::string_view HASH_ALPHABET =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()_+=[]{};:,.<>?1234567890";

constexpr std::string_view DEVICE_ONLY_KEYS[] = {"userProfile",    "friends",       "leaderboards", "giftsSendFbids",
                                                 "lastLaunchDate", "asksSendFbids", "fbAuth",       "initGameCenter",
                                                 "firstLogin",     "soundStatus",   "musicStatus"};

Store& store() {
    return Store::open(SaveManager::APP_NAME);
}

std::string makeInstallationHash() {
    std::string hash(HASH_LENGTH, ' ');
    for (char& character : hash)
        character = HASH_ALPHABET[static_cast<std::size_t>(System::instance().random() * HASH_ALPHABET.size())];
    return hash;
}

Value withoutDeviceOnlyKeys(const Value& profile) {
    const auto copy = profile.shallowCopy();
    for (const auto key : DEVICE_ONLY_KEYS)
        copy.erase(key);
    return copy;
}

/// Where the player's copies are kept. The backend is null unless the player is logged in and known.
struct PlayersCopies {
    Backend* backend = nullptr;
    Backend::Collection collection;
};

PlayersCopies playersCopies() {
    const auto& profile = GlobalConfig::userProfile();
    if (!profile || !GlobalConfig::userModel().fbAuthenticated)
        return {};
    return {RemoteManager::instance().serviceAPI(), {"userProgress", "progress_" + profile->id}};
}

void showRestoredProfile() {
    auto& bus = GameEventDispatcher::instance();
    SceneFlow::showPreloader();
    bus.executeChangeSceneCommand({});
    bus.execute(CommandNames::UPDATE_HARD_CURRENCY_COMAND, Value::map({{"hc", 0}}));
    bus.dispatch(EventList::REFILL_FINISHED);
    bus.dispatch(EventList::ENERGY_CHANGED);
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

void SaveManager::saveDataOnBackend() {
    const auto [backend, copies] = playersCopies();
    if (!backend)
        return;
    // Only the newest copy is ever read, so the older ones are cleared away now and then.
    if (++_saveCounter % 2 == 0)
        backend->deleteAllDocuments(copies, create<ApiCallback>());
    backend->insertDocument(copies, toJson(withoutDeviceOnlyKeys(store().contents())), create<ApiCallback>());
}

void SaveManager::loadDataFromBackend(std::function<void()> callback) {
    const auto [backend, copies] = playersCopies();
    if (!backend) {
        enterDeferredTitleScene();
        callback();
        return;
    }

    const auto endCheck = [this, callback = std::move(callback)] {
        callback();
        enterDeferredTitleScene();
    };
    const auto answer = create<ApiCallback>();
    answer->addListener(ApiCallback::SUCCESS_RESPONSE, this, &SaveManager::onCopiesFound);
    answer->addListener(ApiCallback::SUCCESS_RESPONSE, this, endCheck);
    answer->addListener(ApiCallback::EXCEPTION_RESPONSE, this, endCheck);
    backend->findAllDocuments(copies, answer);
}

void SaveManager::onCopiesFound(const ApiResponseEvent& event) {
    const auto& documents = event.response.documents;
    if (documents.empty())
        return;
    const auto copy = parseJson(documents.back());
    if (!copy || !copy->isMap())
        return utils::Debug::error("The progress on the backend is unreadable.");
    if ((*copy)["userHash"] == GlobalConfig::userHash())
        return;
    copy->set("userHash", GlobalConfig::userHash());
    PopupFactory::instance()
        .openPopup(PopupNames::PROGRESS_POPUP, Value::map({{"progressObject", *copy}}))
        ->addListener(PopupEvents::POPUP_HIDDEN, this, &SaveManager::onProgressPopupHidden);
}

void SaveManager::onProgressPopupHidden(const Value& outcome) {
    if (PopupEvents::exitOf(outcome) == PopupEvents::OK) {
        restore(outcome["resultData"]);
        showRestoredProfile();
    }
    // The newest copy is now this installation's, so the offer does not come again.
    saveDataOnBackend();
}

void SaveManager::restore(const Value& copy) {
    // The copy passes through memory, so that only well-shaped values reach the store, and all in one write.
    const auto contents = withoutDeviceOnlyKeys(copy);
    ProfileFormat::read(contents);
    store().setContents(contents);
    onSave();
}

void SaveManager::enterDeferredTitleScene() {
    if (std::exchange(initStartScene, false))
        GameEventDispatcher::instance().executeChangeSceneCommand(SceneNames::INIT_SCENE);
}

} // namespace zun
