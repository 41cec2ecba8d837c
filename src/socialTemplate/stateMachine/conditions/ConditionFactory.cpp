/*
 * Turns a description into a tree of conditions by recursion. constructCondition picks the kind of
 * node, combination calls it again for each element of a list, and leaf ends the descent. A leaf
 * is first checked for completeness, then the short names of the owner's variables are written
 * out, and only then is its class chosen by the type of its value. The owner's uid is handed down
 * unchanged to every level.
 */
#include "socialTemplate/stateMachine/conditions/ConditionFactory.h"

#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/stateMachine/conditions/CombinedConditions.h"
#include "socialTemplate/stateMachine/conditions/Condition.h"
#include "socialTemplate/stateMachine/conditions/ConditionFalse.h"
#include "socialTemplate/stateMachine/conditions/DynamicCondition.h"
#include "utils/Debug.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace socialTemplate::ConditionFactory {
namespace {

template <class Combination>
ConditionPtr combination(const ResourceManager& bank, const Value& list, std::string_view ownerUid,
                         std::string_view name) {
    // A list of one needs no wrapper, so its element is returned as it is, and the resulting
    // condition then saves that element's own record instead of a list of one.
    if (list.isList() && list.size() == 1)
        return constructCondition(bank, list.at(0), ownerUid);

    CombinedCondition::Children children;
    // Missing elements give null and are dropped. If nothing is left, the whole combination is
    // null as well.
    for (const Value& element : list.items())
        if (auto child = constructCondition(bank, element, ownerUid))
            children.push_back(std::move(child));
    if (!children.empty())
        return std::make_unique<Combination>(std::move(children));
    Debug::error(fmt::format("Condition {} can't be empty.", name));
    return nullptr;
}

bool isComplete(const Watch& watch) {
    // Both checks run before they are joined, so a leaf with neither a valid action nor a target
    // gets both messages.
    const bool known =
        Debug::assertThat(watch.action != GameActionNames::INVALID, "Broken condition. Action name is invalid.");
    const bool aimed = Debug::assertThat(GameActionNames::isWait(watch.action) || !watch.target.value_or("").empty(),
                                         "Broken condition. Target name is missing. Almost all actions needs target "
                                         "name - all but 'wait' and 'waitAbsolute' actions.");
    return known && aimed;
}

/// Writes out the name of one of the owner's variables; false when there is no owner.
bool expandShortForm(OptionalText& name, std::string_view ownerUid) {
    // A missing name, or one that is not the short form, passes unchanged and counts as success.
    if (!name || !isOwnVariable(*name))
        return true;
    if (ownerUid.empty()) {
        Debug::error("Owner UID was not declared and reward definition needs it!");
        return false;
    }
    // The last character only marks the short form, so it is cut off before variableTarget joins
    // the rest with the uid.
    name = variableTarget(ownerUid, name->substr(0, name->size() - 1));
    return true;
}

ConditionPtr leaf(const ResourceManager& bank, const Value& description, std::string_view ownerUid) {
    const Section keys(description);
    Watch watch{.action = GameActionNames::translateDescriptionToEngine(description["action"].textOr("null")),
                .target = keys.readOnlyIfText("target"),
                .comparator = keys.readOnlyIfText("comparator"),
                .lockIfFulfilled = description["lock"] == true};
    OptionalText valueName = keys.readOnlyIfText("value");
    // A broken leaf must not become null, because combination drops nulls and an "and" could then
    // hold without it.
    if (!isComplete(watch) || !expandShortForm(watch.target, ownerUid) || !expandShortForm(valueName, ownerUid))
        return std::make_unique<ConditionFalse>();
    // A text names a resource or variable whose count serves as the target, so it needs the class
    // that follows a moving target.
    if (valueName)
        return std::make_unique<DynamicCondition>(shared(&bank), watch, *valueName);

    // A leaf without a value asks for 1. A value that is neither text nor a number becomes NaN.
    const Value value = description["value"].isNothing() ? 1 : description["value"];
    return std::make_unique<Condition>(shared(&bank), watch, value.isNumber() ? value.toNumber() : NOT_A_NUMBER);
}

} // namespace

ConditionPtr constructCondition(const ResourceManager& bank, const Value& description, std::string_view ownerUid) {
    if (description.isNothing()) {
        Debug::error("Can't construct condition. Missing condition description.");
        return nullptr;
    }
    // A bare list counts as an "and". That key is looked up before "or", so a description with
    // both uses only its "and".
    if (description.isList() || description.has("and"))
        return combination<ConditionAnd>(bank, description.get("and", description), ownerUid, "AND");
    if (description.has("or"))
        return combination<ConditionOr>(bank, description["or"], ownerUid, "OR");
    return leaf(bank, description, ownerUid);
}

} // namespace socialTemplate::ConditionFactory
