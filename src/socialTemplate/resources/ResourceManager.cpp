/*
 * Keeps the one bank reachable, loads the descriptions into it, and holds the dispatchers and
 * friend records that go with it. create() leads to onCreated(), which stores the bank for
 * instance() to return until clean() gives it up. The event dispatcher should be set before items
 * are made, since makeItem() hands the current pointer to each new item and announce() drops
 * events while there is none.
 */
#include "socialTemplate/resources/ResourceManager.h"

#include "platform/core/Deflate.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Json.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <cmath>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

// The strong reference behind instance(); null until onCreated() fills it.
struct Current {
    std::shared_ptr<ResourceManager> bank;
};

/// The entries of a descriptions file, which holds them in a list or as the values of an object.
std::optional<Value::List> entriesOf(std::string_view content) {
    auto document = parseJson(content);
    // Inflating is tried only when the text does not parse as it stands. If that fails too, the
    // parser gets an empty text, which is no JSON document, and the result is nothing.
    if (!document)
        document = parseJson(inflateRaw(content).value_or(""));
    if (!document || !(document->isList() || document->isMap()))
        return std::nullopt;

    // Keys of an object are dropped: {"a": X, "b": Y} gives the entries X and Y. An empty list is
    // still a result, so initWithData() succeeds with no descriptions.
    Value::List entries = document->items();
    for (const auto& [key, entry] : document->entries())
        entries.push_back(entry);
    return entries;
}

} // namespace

void ResourceManager::onCreated() {
    // A bank created later takes this place, and clean() on the earlier one then fails its
    // assertion.
    Singletons::get<Current>().bank = shared(this);
}

ResourceManager& ResourceManager::instance() {
    const auto& bank = Singletons::get<Current>().bank;
    if (!bank)
        throw std::logic_error("The resource manager has not been created.");
    return *bank;
}

double ResourceManager::getTimestamp() {
    return std::round(FrameLoop::instance().elapsedMilliseconds());
}

void ResourceManager::clean() {
    auto& current = Singletons::get<Current>().bank;
    Debug::assertThat(current.get() == this, "Instance reference point to invalid object.");
    // The lines below still write to members, so the bank has to outlive this call even when this
    // was its last reference.
    releaseLater(current);
    _eventDispatcher = nullptr;
    _userBank = {};
    _uidCounters.clear();
    _reporter = {};
}

// Items keep the dispatcher pointer they were made with, so a change halfway would leave older
// items on the former one.
void ResourceManager::setEventDispatcher(EventDispatcher& dispatcher) {
    Debug::assertThat(!_eventDispatcher, "Can't assign second time event dispatcher - event dispatcher should be "
                                         "attached only once and not changed during game!");
    _eventDispatcher = &dispatcher;
}

void ResourceManager::announce(const Event& event) const {
    if (_eventDispatcher)
        _eventDispatcher->dispatch(event);
}

void ResourceManager::setStateMachineManager(std::shared_ptr<StateMachineManager> manager) {
    _stateMachineManager = std::move(manager);
}

void ResourceManager::setGameActionDispatcher(std::shared_ptr<GameActionDispatcher> dispatcher) {
    _gameActionDispatcher = std::move(dispatcher);
}

bool ResourceManager::initWithData(std::string_view content) {
    // The whole content is parsed before the index is touched, so a failed read leaves the loaded
    // descriptions as they were.
    const auto entries = entriesOf(content);
    if (!entries) {
        Debug::error("Can't read resource descriptions. The data is neither plain nor compressed JSON.");
        return false;
    }
    for (const Value& entry : *entries) {
        auto description = std::make_unique<ResourceDescription>();
        description->initDescription(entry);
        // Read before the move below, which empties the local pointer. _config points at a
        // behaviour of the description and does not own it.
        if (description->configBehavior())
            _config = description->configBehavior();
        addResourceDescription(std::move(description));
    }
    Debug::log(fmt::format("Created {} resourceDescriptions ", entries->size()), Debug::LOG_CHANNEL_RESORCES);
    return true;
}

void ResourceManager::addResourceDescription(std::unique_ptr<const ResourceDescription> description) {
    _descriptions.add(std::move(description));
}

const ResourceDescription* ResourceManager::getResourceDescriptionByTypeId(std::string_view typeId) const {
    return _descriptions.byTypeId(typeId);
}

DescriptionList* ResourceManager::getResourceDescriptionListByBehavior(std::string_view behaviorName) {
    return _descriptions.byBehavior(behaviorName);
}

DescriptionList ResourceManager::getResourceDescriptionListByAlias(std::string_view alias) const {
    return _descriptions.byAlias(alias);
}

std::vector<std::string> ResourceManager::getAllTypeIds() const {
    std::vector<std::string> typeIds;
    for (const auto* description : _descriptions.all())
        typeIds.push_back(description->typeId());
    return typeIds;
}

void ResourceManager::initFriendDataBank() {
    // Only the friend's items go; the records in _friendDataList stay.
    _friendBank = {};
}

void ResourceManager::addFriendData(FriendDataPtr record) {
    // Copied before the move below, so that the list and _playerFriendData share one record.
    if (record->isOwner)
        _playerFriendData = record;
    _friendDataList.push_back(std::move(record));
}

// Compares only the records already in the list. Those added later are judged by their own isOwner
// in addFriendData().
void ResourceManager::setUserId(std::string_view userId) {
    _userId = userId;
    for (const auto& record : _friendDataList)
        if (record->uid == userId) {
            record->isOwner = true;
            _playerFriendData = record;
        }
}

} // namespace socialTemplate
