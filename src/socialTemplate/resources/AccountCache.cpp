/*
 * Writes a snapshot of the account to the local store and reads it back. Change events only mark
 * the cache dirty, and a repeating timer does the writing, so a burst of changes costs one write.
 * Running the timer is what being enabled means. The snapshot, the new-user mark and the login lie
 * under separate keys, so each can be replaced without the others.
 */
#include "socialTemplate/resources/AccountCache.h"

#include "platform/services/CredentialStore.h"
#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/stateMachine/StateMachineManager.h"
#include "utils/Debug.h"
#include "utils/FlashCookies.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

constexpr std::string_view STORE_NAME = "Qyx_Account";
constexpr std::string_view NEW_USER = "NEW_USER";
constexpr std::string_view ACCOUNT_DATA = "ACCUONT_DATA";
constexpr std::string_view LOGIN_PASS = "LOGIN_PASS";

// Reports a runtime error from the store instead of passing it on, so callers carry on as if the
// write had succeeded.
void write(std::string_view key, const Value& value) {
    try {
        FlashCookies::setData(key, value);
    } catch (const std::runtime_error& failure) {
        Debug::error(fmt::format("Can't save {} of the account. {}", key, failure.what()), Debug::LOG_LEVEL_CRITICAL,
                     Debug::LOG_DONT_THROW_ERROR);
    }
}

Value itemRecords(const ResourceManager& bank) {
    const Value records = Value::map();
    // An item without a uid is filed under its type id, so two such items of one type would share
    // a key.
    for (const auto& item : bank.getAllResources())
        records.set(item->uid().value_or(item->typeId()), item->serialize());
    return records;
}

Value machineRecords(const ResourceManager& bank) {
    const Value records = Value::map();
    // Without a manager the result is an empty map rather than null.
    if (const auto* manager = bank.stateMachineManager())
        for (const auto& machine : manager->getAllStateMachines())
            records.set(machine->uid(), machine->serialize());
    return records;
}

} // namespace

AccountCache::AccountCache() {
    if (Singletons::find<AccountCache>())
        throw std::logic_error("singleton!");
}

void AccountCache::init(EventDispatcher& dispatcher) {
    dispatcher.addListener(ResourceEvent::RESOURCE_AMOUNT_CHANGED, this, &AccountCache::onAccountChanged);
    dispatcher.addListener(ComponentEvent::RESOURCE_COMPONENT_CHANGED, this, &AccountCache::onAccountChanged);
    FlashCookies::init(STORE_NAME);
    // Anything but the stored text "false" counts as new, including a store that has never been
    // written.
    _isNewUser = FlashCookies::data(NEW_USER) != "false";
    if (_isNewUser) {
        setEnabled(true);
        // Marked at once, so the next launch is not a first one even if no snapshot is ever
        // written.
        write(NEW_USER, "false");
    }
}

void AccountCache::setEnabled(bool enabled) {
    if (enabled)
        _flushTimer.start(this, &AccountCache::flushIfDirty);
    else
        _flushTimer.stop();
}

Value AccountCache::dumpData() const {
    const ResourceManager& bank = ResourceManager::instance();
    return Value::map({
        {"resources", itemRecords(bank)},
        {"stateMachines", machineRecords(bank)},
        {"volume", Value::map({{"sounds", soundsTransform.volume}, {"music", musicTransform.volume}})},
        {"oneClickCast", _oneClickCast},
    });
}

Value AccountCache::getCookieData() const {
    return FlashCookies::data(ACCOUNT_DATA);
}

void AccountCache::forceFlushData() {
    write(ACCOUNT_DATA, dumpData());
    // Cleared whether or not the write succeeded, so after a failure the timer tries again only
    // once something else changes.
    _dirty = false;
}

void AccountCache::forceSaveData(const Value& snapshot) {
    if (snapshot.isNothing())
        return;
    write(NEW_USER, "false");
    write(ACCOUNT_DATA, snapshot);
    // A running timer could replace the given snapshot with one of the current state.
    setEnabled(false);
}

void AccountCache::deletePlayer() {
    write(NEW_USER, "true");
    // Null replaces the snapshot, and stopping the timer keeps it from writing the old account
    // back.
    write(ACCOUNT_DATA, nullptr);
    setEnabled(false);
}

void AccountCache::saveLoginAndPass(std::string_view login, std::string_view password) {
    // Only the login goes into this record; the password takes the other path below.
    write(LOGIN_PASS, Value::map({{"login", login}}));
    if (auto* credentials = Singletons::find<CredentialStore>())
        credentials->setSecret(STORE_NAME, password);
}

OptionalText AccountCache::userLogin() const {
    return Section(FlashCookies::data(LOGIN_PASS)).readOptionalText("login");
}

OptionalText AccountCache::userPass() const {
    const auto* credentials = Singletons::find<CredentialStore>();
    return credentials ? credentials->secret(STORE_NAME) : std::nullopt;
}

bool AccountCache::spellOneClickCast() {
    _oneClickCast = getCookieData()["oneClickCast"].toBool();
    return _oneClickCast;
}

void AccountCache::setSpellOneClickCast(bool oneClick) {
    _oneClickCast = oneClick;
    // Written at once, even while the cache is disabled, because spellOneClickCast() reads the
    // stored snapshot and would otherwise return the old choice.
    forceFlushData();
}

void AccountCache::onAccountChanged() {
    // Changes are ignored while the cache is disabled, but a mark already set is kept until the
    // next flush.
    _dirty = _dirty || enabled();
}

void AccountCache::flushIfDirty() {
    if (_dirty)
        forceFlushData();
}

} // namespace socialTemplate
