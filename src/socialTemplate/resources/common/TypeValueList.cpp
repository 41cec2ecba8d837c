/*
 * Builds lists of amounts from description entries and combines them. Parsing keeps duplicates and
 * their order; append() and simplify() add up entries through merge(), which, like the filters,
 * compares type id and variable together. Lists made by clone() carry only targets and amounts, so
 * scalar texts and time-skip data stay with the original.
 */
#include "socialTemplate/resources/common/TypeValueList.h"

#include "platform/core/Number.h"
#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/resources/common/Section.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

template <class Function>
std::string joined(const std::vector<SingleTypeValue>& list, std::string_view separator, Function textOf) {
    std::vector<std::string> texts;
    std::ranges::transform(list, std::back_inserter(texts), textOf);
    return fmt::to_string(fmt::join(texts, separator));
}

} // namespace

bool SingleTypeValue::isCurrencyFilter(const SingleTypeValue& entry) {
    const auto* description = ResourceManager::instance().getResourceDescriptionByTypeId(entry.typeId);
    // For a variable, typeId holds a machine's uid, so a resource of the same name must not make
    // it a currency.
    return !entry.isVariable() && description && description->currency();
}

std::string SingleTypeValue::toString() const {
    return fmt::format("[{}*{}{}{}]", numberText(value), typeId, isVariable() ? "|" : "", variable);
}

TypeValueList::TypeValueList(const Value::List& entries, std::string_view ownerUid) {
    for (const Value& entry : entries)
        addParsed(entry, ownerUid);
}

TypeValueList TypeValueList::clone() const {
    TypeValueList copy;
    for (const SingleTypeValue& entry : list)
        copy.list.push_back(entry.clone());
    return copy;
}

void TypeValueList::append(const TypeValueList* other) {
    if (!other)
        return;
    // Going through a clone lets a list be appended to itself, since merge() may grow the list
    // during the loop.
    for (SingleTypeValue& entry : other->clone().list)
        merge(std::move(entry));
}

TypeValueList TypeValueList::exclude(const TypeValueList& other) const {
    TypeValueList copy = clone();
    std::erase_if(copy.list, [&](const Target& entry) { return other.names(entry); });
    return copy;
}

TypeValueList TypeValueList::includeOnly(const TypeValueList& other) const {
    TypeValueList copy = clone();
    std::erase_if(copy.list, [&](const Target& entry) { return !other.names(entry); });
    return copy;
}

void TypeValueList::simplify() {
    // The list is emptied first and then rebuilt: gold 5, wood 2, gold 3 become gold 8, wood 2.
    for (SingleTypeValue& entry : std::exchange(list, {}))
        merge(std::move(entry));
}

int TypeValueList::indexOf(std::string_view typeId) const {
    // Compares the type id alone, so a variable is found under its machine's uid.
    const auto found = std::ranges::find(list, typeId, &SingleTypeValue::typeId);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::string TypeValueList::findTypeIds() const {
    return joined(list, "|", &SingleTypeValue::typeId);
}

std::string TypeValueList::entriesText() const {
    return joined(list, ",", &SingleTypeValue::toString);
}

std::string TypeValueList::toString() const {
    return "[TypeValueList]: " + entriesText();
}

void TypeValueList::addParsed(const Value& entry, std::string_view ownerUid) {
    const auto textOf = [&](std::string_view key) { return Section(entry).readOnlyIfText(key).value_or(""); };
    const std::string target = textOf(SingleTypeValue::TYPE_ID);
    const std::string conditionName = textOf(SingleTypeValue::TSC_CONDITION_NAME);
    // Set before the target check, so even an entry that is dropped marks the list.
    _isDynamicTimeCost |= !conditionName.empty();
    if (target.empty()) {
        Debug::error("TypeId can't be empty.");
        return;
    }

    const Value amount = entry[SingleTypeValue::VALUE];
    const Value fullTime = entry[SingleTypeValue::TSC_FULL_TIME];
    // A fractional time such as 1500.5 is not accepted and becomes 0.
    const bool wholeFullTime = fullTime == fullTime.toInt();
    // A text amount such as "gold" gives value 1 and is kept in dynamicCostScalar; a missing one
    // gives 1 and an empty scalar.
    list.push_back({Target::parse(target, ownerUid), amount.isNumber() ? amount.toNumber() : 1,
                    wholeFullTime ? fullTime.toInt() : 0, conditionName, textOf(SingleTypeValue::VALUE)});
}

// When the target is already held, only the amount of the new entry survives; the held one keeps
// its other fields.
void TypeValueList::merge(SingleTypeValue entry) {
    const auto same = std::ranges::find_if(list, [&](const Target& held) { return held.sameTarget(entry); });
    if (same == list.end())
        list.push_back(std::move(entry));
    else
        same->value += entry.value;
}

bool TypeValueList::names(const Target& target) const {
    return std::ranges::any_of(list, [&](const Target& entry) { return entry.sameTarget(target); });
}

} // namespace socialTemplate
