// The bank's items: finding, counting, adding and removing them.
#include "socialTemplate/resources/ResourceManager.h"

#include "socialTemplate/resources/common/Count.h"
#include "socialTemplate/resources/events/InterfaceEvent.h"
#include "utils/Debug.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace socialTemplate {

using DataOwners::FRIEND_DATA;
using DataOwners::USER_DATA;

int ResourceManager::getResourceCountByTypeId(std::string_view typeId, std::string_view owner) const {
    const auto* description = _descriptions.byTypeId(typeId);
    return description ? getResourceCountByDescription(*description, owner) : 0;
}

int ResourceManager::getResourceCountByDescription(const ResourceDescription& description,
                                                   std::string_view owner) const {
    return bankOf(owner).count(description);
}

int ResourceManager::getResourceMaxValue(std::string_view typeId) const {
    const auto* description = _descriptions.byTypeId(typeId);
    return description ? description->maxValue() : 0;
}

Value ResourceManager::generateResourcesSummary(std::string_view owner) const {
    if (owner == USER_DATA)
        return _userBank.summary();
    Debug::error("Not supported data owner.");
    return nullptr;
}

ResourceItemPtr ResourceManager::getResourceItemByTypeId(std::string_view typeId, std::string_view owner) {
    ResourceItemPtr item = bankOf(owner).firstOfType(typeId);
    const auto* description = _descriptions.byTypeId(typeId);
    if (!item && description && description->collectible()) {
        // A collectible has one holder per bank, so its type id serves as uid and no number is
        // drawn from the counters.
        item = makeItem(*description, typeId, owner);
        // This goes the normal way, so a mere lookup can announce and report a change, and the
        // default is clipped too: a default of 5 with a maximum of 3 gives 3.
        addResourceItem(item, description->defaultValue(), {.owner = owner});
    }
    return item;
}

ResourceItemPtr ResourceManager::getResourceItemByUid(std::string_view uid, std::string_view owner) const {
    return bankOf(owner).byUid(uid);
}

// The kind of empty result matters to getResourceItemListByTypeIdOrAlias(): an empty list is an
// answer, while nothing makes it try the id as an alias.
std::optional<ItemList> ResourceManager::getResourceItemListByTypeId(std::string_view typeId,
                                                                     std::string_view owner) const {
    if (typeId.empty())
        return ItemList();
    const auto* description = _descriptions.byTypeId(typeId);
    if (!description)
        return std::nullopt;
    const auto items = bankOf(owner).ofType(typeId);
    // A collectible without a holder counts as an empty list; a type of instances passes the
    // bank's answer on, which may be nothing.
    return description->collectible() ? items.value_or(ItemList()) : items;
}

ItemList ResourceManager::getResourceItemListByTypeIdOrAlias(std::string_view id, std::string_view owner) const {
    const auto byType = getResourceItemListByTypeId(id, owner);
    return byType ? *byType : getResourceItemListByAlias(id, owner);
}

ItemList ResourceManager::getResourceItemListByAlias(std::string_view alias, std::string_view owner) const {
    if (owner != USER_DATA)
        return {};
    ItemList found;
    // The result follows the order of the descriptions, and types for which the bank has no list
    // are skipped.
    for (const auto* description : _descriptions.byAlias(alias))
        if (const auto items = _userBank.ofType(description->typeId()))
            found.insert(found.end(), items->begin(), items->end());
    return found;
}

ItemList ResourceManager::getResourceItemListByBehaviour(std::string_view behaviorName, std::string_view owner) const {
    return bankOf(owner).withBehavior(behaviorName);
}

ItemList ResourceManager::getAllResources(std::string_view owner) const {
    return bankOf(owner).all();
}

std::string ResourceManager::getNextUID(std::string_view typeId) {
    // A new type's counter starts at 0 and is raised before use, so the first uid of "sword" is
    // "sword_1".
    return fmt::format("{}_{}", typeId, ++_uidCounters[std::string(typeId)]);
}

ResourceItemPtr ResourceManager::addResourceItemByDesc(const ResourceDescription& description, std::string_view owner) {
    const auto item = makeItem(description, getNextUID(description.typeId()), owner);
    addResourceItem(item, 1, {.owner = owner});
    return item;
}

// The bank is picked by options.owner, not by the item's own dataOwner(). The item's description
// must also be in the index: an unknown type has a maximum of 0, so nothing is added unless
// ignoreMaximum is set.
int ResourceManager::addResourceItem(ResourceItemPtr item, int amount, const AddOptions& options) {
    if (!item || !item->itemDescription())
        return 0;
    amount = toCount(amount);
    if (amount >= 0 && !options.ignoreMaximum) {
        const double maximum = getResourceMaxValue(item->typeId());
        // With a maximum of 10 and 8 held, room is 2, so an amount of 5 becomes 2 and 2 is
        // returned. With 10 held, the call ends here and nothing is announced or reported.
        const double room = maximum - getResourceCountByTypeId(item->typeId(), options.owner);
        if (room <= 0)
            return 0;
        amount = std::min(amount, toCount(room));
    }

    // For a collectible the amount is the change of the count, and even 0 goes through. For an
    // instance only the sign counts: 3 still adds the one item, and 0 does nothing.
    if (item->itemDescription()->collectible())
        changeCollectible(item, amount, options);
    else if (amount > 0)
        addInstance(item, options);
    else if (amount < 0)
        removeInstance(item, options);
    return amount;
}

DataBank& ResourceManager::bankOf(std::string_view owner) {
    // Any name other than USER_DATA selects the friend's bank; no name is refused.
    return owner == USER_DATA ? _userBank : _friendBank;
}

const DataBank& ResourceManager::bankOf(std::string_view owner) const {
    return owner == USER_DATA ? _userBank : _friendBank;
}

// Only builds the item, whose components start during init(). Storing it is left to
// addResourceItem().
ResourceItemPtr ResourceManager::makeItem(const ResourceDescription& description, std::string_view uid,
                                          std::string_view owner) const {
    const auto item = create<ResourceItem>(_eventDispatcher);
    item->init(description, uid, owner);
    return item;
}

// If the bank already has a holder, the passed item only names the type, and its own uid and count
// go unused.
void ResourceManager::changeCollectible(const ResourceItemPtr& item, int amount, const AddOptions& options) {
    DataBank& bank = bankOf(options.owner);
    ResourceItemPtr held = bank.firstOfType(item->typeId());
    if (!held) {
        held = item;
        // The passed item becomes the holder, but its count starts again from 0: an item holding
        // 7, added with an amount of 3, ends at 3. To keep a restored count, pass it as the
        // amount.
        held->setValue(0);
        bank.add(held);
    }
    held->addValue(amount);

    // The count has changed by now, so a listener that asks the bank sees the new one. This event
    // goes out for the friend's items too, unlike the reports below.
    if (options.updateInterface)
        announceCountChange(*item->itemDescription(), amount);
    if (options.owner != USER_DATA)
        return;
    if (amount > 0)
        _reporter.resourceAdded(*held, amount, held->value());
    else
        _reporter.resourceRemoved(*held, -amount, held->value());
}

void ResourceManager::addInstance(const ResourceItemPtr& item, const AddOptions& options) {
    // The counter moves before the item is stored and reported, so a listener that asks for a new
    // uid during the report cannot get this one. A friend's uids leave the counters alone.
    if (const auto& uid = item->uid(); options.owner == USER_DATA && uid)
        noteUid(*uid);
    // Attached for as long as a bank holds the item; removeInstance() takes it off again.
    item->addListener(ResourceItem::CLEAR, this, &ResourceManager::onItemClear);
    bankOf(options.owner).add(item);
    if (options.owner == USER_DATA && options.report)
        _reporter.resourceAdded(*item, 1, _userBank.count(*item->itemDescription()));
}

void ResourceManager::removeInstance(const ResourceItemPtr& item, const AddOptions& options) {
    // Leaving early when the bank does not hold the item is what lets onItemClear() try both banks
    // without a false report.
    if (!bankOf(options.owner).remove(item))
        return;
    item->removeListener(ResourceItem::CLEAR, this, &ResourceManager::onItemClear);
    if (options.owner == USER_DATA && options.report)
        _reporter.resourceRemoved(*item, 1, getResourceCountByTypeId(item->typeId()));
}

// An item that was numbered elsewhere must not have its number given out again.
void ResourceManager::noteUid(std::string_view uid) {
    const std::string_view typeId = uid.substr(0, uid.find('_'));
    // For a uid without an underscore, typeId is the whole text and size() + 1 lies past its end,
    // where substr() would throw; the limit makes the rest empty instead.
    const std::string_view rest = uid.substr(std::min(typeId.size() + 1, uid.size()));
    std::int64_t& counter = _uidCounters[std::string(typeId)];
    // "sword_7" lifts a counter of 3 to 7, so the next uid is "sword_8"; "sword_2" would leave it
    // at 3. Text after a second underscore is not read.
    counter = std::max<std::int64_t>(counter, toCount(parseNumber(rest.substr(0, rest.find('_')))));
}

void ResourceManager::onItemClear(const Event& event) {
    // Holds the item for the rest of the method, since the banks may drop the last other
    // references to it.
    const auto item = shared(static_cast<ResourceItem*>(event.target()));
    removeInstance(item, {.owner = USER_DATA});
    removeInstance(item, {.owner = FRIEND_DATA});
    // Has to come last: clean() clears the description, which the removal report needs for the
    // type id and the count.
    item->clean();
}

void ResourceManager::announceCountChange(const ResourceDescription& description, int amount) const {
    // The type id leads the event's name, so a listener can follow a single type. The amount sent
    // is the change, not the new total.
    UpdateResourceInterfaceEvent event(fmt::format("{}{}", description.typeId(), InterfaceEvent::UPDATE), description,
                                       amount, UpdateResourceInterfaceEvent::UPDATE_TYPE_ADD_VALUE);
    event.maxValue = description.maxValue();
    announce(event);
}

} // namespace socialTemplate
