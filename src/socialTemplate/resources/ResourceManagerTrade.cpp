// The bank's costs, rewards, purchases, sales and exchanges.
#include "socialTemplate/resources/ResourceManager.h"

#include "socialTemplate/resources/behaviors/ShopBehaviors.h"
#include "socialTemplate/resources/common/Count.h"
#include "socialTemplate/resources/dataBank/ExchangeDraw.h"
#include "socialTemplate/resources/events/InterfaceEvent.h"
#include "socialTemplate/stateMachine/StateMachineManager.h"
#include "utils/Debug.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace socialTemplate {

// A null or empty cost is affordable. Otherwise each entry needs its amount times `times` held: an
// entry of 3 with `times` 4 passes at 12 and fails at 11.
bool ResourceManager::checkCost(const TypeValueList* cost, int times) const {
    return !cost || std::ranges::none_of(cost->list, [&](const SingleTypeValue& entry) {
        return amountHeld(entry) < amountRequired(entry) * times;
    });
}

// Each entry applies its own comparison to the amount held, be it a resource count or a machine
// variable. An empty list of requirements is met.
bool ResourceManager::checkRequirement(const Requirement& requirement) const {
    return std::ranges::all_of(requirement.requirements,
                               [&](const SingleRequirement& entry) { return entry.compare(amountHeld(entry)); });
}

// Works out the shortfall for a single purchase. Entries that are covered are left out, so an
// empty result means that nothing is missing: a cost of 10 with 4 held gives 6.
TypeValueList ResourceManager::getMissingCost(const TypeValueList& cost) const {
    TypeValueList missing;
    for (const SingleTypeValue& entry : cost.list)
        if (const double amount = amountRequired(entry) - amountHeld(entry); amount > 0)
            missing.list.push_back({{entry.typeId, entry.variable}, amount});
    return missing;
}

// The whole cost is checked before anything is taken, so a cost that fails the check takes
// nothing. That failure is only logged, so a caller that needs to know must call checkCost first.
void ResourceManager::payWithCost(const TypeValueList* cost, int times, bool updateInterface) {
    if (!checkCost(cost, times)) {
        Debug::error("Can't pay with gived cost. Not enough resources.");
        return;
    }
    if (!cost)
        return;
    // A copy, since a listener may end the life of the list's owner.
    const std::vector entries = cost->list;
    for (const SingleTypeValue& entry : entries) {
        const double amount = amountRequired(entry) * times;
        if (entry.isVariable())
            changeVariable(entry, -amount);
        else
            takeResource(entry.typeId, toCount(amount), updateInterface);
    }
}

// Grants from a clone, so the loop and the closing event do not depend on the caller's list while
// listeners run. A null reward grants nothing.
void ResourceManager::addReward(const TypeValueList* reward, bool updateInterface) {
    if (!reward) {
        Debug::warning("Null pointer reference: reward.");
        return;
    }
    const TypeValueList granted = reward->clone();
    // Queueing covers every grant and the REWARDS_ADDED event. A new early return below would have
    // to switch it off again, or it would stay on after this reward.
    _reporter.setQueueReports(true);
    for (const SingleTypeValue& entry : granted.list) {
        if (entry.isVariable())
            changeVariable(entry, entry.value);
        else
            grantResource(entry, updateInterface);
    }
    announce(InterfaceEvent(InterfaceEvent::REWARDS_ADDED, granted.findTypeIds()));
    _reporter.setQueueReports(false);
}

// Treats every entry as a machine variable, without asking isVariable. The values are changes and
// not new values: a variable at 5 with an entry of 2 becomes 7.
void ResourceManager::updateStateMachineValue(const TypeValueList& changes) {
    for (const SingleTypeValue& entry : changes.clone().list)
        changeVariable(entry, entry.value);
}

// A resource without a purchasable behaviour can't be bought and gives false, unlike a null cost
// in checkCost, which counts as free.
bool ResourceManager::checkCostWithDescription(const ResourceDescription& description, int times) const {
    const auto* purchase = description.purchasableBehavior();
    return purchase && checkCost(&purchase->cost, times);
}

// True means that the unlock requirement is met. False means that it is not, or that the resource
// can't be purchased at all.
bool ResourceManager::checkLockedWithDescription(const ResourceDescription& description) const {
    const auto* purchase = description.purchasableBehavior();
    return purchase && checkRequirement(purchase->unlockRequirement);
}

// An empty list has two meanings here: nothing is missing, or the resource has no purchasable
// behaviour. checkCostWithDescription tells them apart.
TypeValueList ResourceManager::getMissingCostWithDescription(const ResourceDescription& description) const {
    const auto* purchase = description.purchasableBehavior();
    return purchase ? getMissingCost(purchase->cost) : TypeValueList();
}

// Pays first and then adds. The check also proves that the purchasable behaviour exists, which the
// payment dereferences. Buying 3 of a collectible raises one item by 3, while other resources get
// three items, each with its own uid.
bool ResourceManager::buyItemsWithDescription(const ResourceDescription& description, int amount,
                                              bool updateInterface) {
    if (!checkCostWithDescription(description, amount))
        return false;
    payWithCost(&description.purchasableBehavior()->cost, amount, updateInterface);

    // What has been paid for is added in full, even when that takes the count past the maximum.
    const AddOptions unclipped{.ignoreMaximum = true, .updateInterface = updateInterface};
    if (description.collectible()) {
        const auto held = _userBank.firstOfType(description.typeId());
        addResourceItem(held ? held : makeItem(description, {}), amount, unclipped);
    } else {
        for (int bought = 0; bought < amount; ++bought)
            addResourceItem(makeItem(description, getNextUID(description.typeId())), 1, unclipped);
    }
    return true;
}

// Sells one item per call. It is taken before its sale price is granted as a reward, so listeners
// to the reward already see the lower count.
bool ResourceManager::sellItemsWithDescription(const ResourceDescription& description) {
    const auto* purchase = description.purchasableBehavior();
    if (!purchase || _userBank.count(description) < 1)
        return false;
    takeResource(description.typeId(), 1, true);
    addReward(&purchase->sellCost);
    return true;
}

// Every refusal comes before the draw, so a refused exchange takes nothing and gives nothing. The
// returned list is the very one that was granted, so the caller can show it without drawing again.
std::optional<TypeValueList> ResourceManager::exchangeItemWithDescription(const ResourceDescription& description,
                                                                          int amount, std::string_view option) {
    const auto* exchange = description.exchangeBehavior();
    if (_userBank.count(description) < amount || !description.collectible() || !exchange ||
        !exchange->hasExchangeDataForTypeId(option))
        return std::nullopt;

    const TypeValueList granted = drawExchange(*exchange, option, amount);
    takeResource(description.typeId(), toCount(amount), true);
    addReward(&granted);
    return granted;
}

// A variable that is not set, or whose machine is missing, counts as 0, so a positive cost in it
// can't be paid.
double ResourceManager::amountHeld(const Target& target) const {
    if (!target.isVariable())
        return getResourceCountByTypeId(target.typeId);
    const auto machine = machineOf(target);
    return machine ? machine->getData(target.variable, 0).toNumber() : 0;
}

// When `dynamicCostScalar` names a type, the count held of that type is the price and `value` is
// ignored: holding 7 of it makes the price 7, or 14 for two purchases.
double ResourceManager::amountRequired(const SingleTypeValue& entry) const {
    return entry.dynamicCostScalar.empty() ? entry.value : getResourceCountByTypeId(entry.dynamicCostScalar);
}

// An unknown type is skipped without a message. A collectible gains the whole amount on one item,
// while other resources are added one by one, and `updateInterface` has no effect on them.
void ResourceManager::grantResource(const SingleTypeValue& entry, bool updateInterface) {
    const auto* description = _descriptions.byTypeId(entry.typeId);
    if (!description)
        return;
    const int amount = toCount(entry.value);
    if (description->collectible()) {
        // An empty holder is not added by itself: conditions read a batch's first entry for a type, and would miss the
        // gain.
        const bool startsEmpty = !_userBank.firstOfType(entry.typeId) && description->defaultValue() == 0;
        const auto item = startsEmpty ? makeItem(*description, entry.typeId) : getResourceItemByTypeId(entry.typeId);
        addResourceItem(item, amount, {.updateInterface = updateInterface});
    } else {
        for (int made = 0; made < amount; ++made)
            addResourceItemByDesc(*description);
    }
    Debug::log(fmt::format("Value of {} after: {}", entry.typeId, _userBank.count(*description)));
}

// Lowers the count of a collectible, or removes whole instances of other resources, for which
// `updateInterface` is not used. Unknown types are ignored, as is taking 0 of something not held.
void ResourceManager::takeResource(std::string_view typeId, int amount, bool updateInterface) {
    const auto* description = _descriptions.byTypeId(typeId);
    const auto held = _userBank.firstOfType(typeId);
    if (!description || (!held && amount == 0))
        return;
    if (!description->collectible()) {
        for (int taken = 0; taken < amount; ++taken) {
            // Looked up again on each turn, so that it reflects the removal before. Running out
            // ends the loop quietly: asking for 3 with 2 held removes both.
            const auto instances = _userBank.ofType(typeId);
            if (!instances || instances->empty())
                return;
            removeInstance(instances->back(), {});
        }
        return;
    }
    // Unlike other changes, a payment is reported before the interface hears of it.
    changeCollectible(held ? held : makeItem(*description, typeId), -amount, {.updateInterface = false});
    if (updateInterface)
        announceCountChange(*description, -amount);
}

// Adds to a variable, which counts as 0 until set; without a machine the change is dropped. The
// new value is stored before the event goes out, so listeners read the result.
void ResourceManager::changeVariable(const Target& target, double change) {
    const auto machine = machineOf(target);
    if (!machine)
        return;
    const double value = machine->getData(target.variable, 0).toNumber() + change;
    machine->setData(target.variable, value);
    announce(Event(fmt::format("{}.{}{}", target.typeId, target.variable, InterfaceEvent::UPDATE)));

    const std::string name = variableTarget(target.typeId, target.variable);
    // The reporter gets the size of the change without its sign: 10 changed by -3 is reported as 3
    // removed and 7 left. A change of 0 is reported as a removal.
    if (change > 0)
        _reporter.resourceAddedByType(name, toCount(change), toCount(value));
    else
        _reporter.resourceRemovedByType(name, toCount(-change), toCount(value));
}

// A missing manager gives null silently, while a missing machine is also logged. Callers must
// handle null.
std::shared_ptr<StateMachine> ResourceManager::machineOf(const Target& target) const {
    if (!_stateMachineManager)
        return nullptr;
    auto machine = _stateMachineManager->getStateMachineByUid(target.typeId);
    if (!machine)
        Debug::error(
            fmt::format("State machine with uid '{}' not exists (probably was not started yet).", target.typeId));
    return machine;
}

} // namespace socialTemplate
