/*
 * Joins child conditions into one "and" or "or" and passes activation, actions, start times and
 * saving down to them. The joint result is cached: recheck marks it stale, and the next
 * isFulfilled asks the children again through the subclass's combine. The same combine also
 * answers the questions about masks and about waiting for a single action, but those answers are
 * not cached.
 */
#include "socialTemplate/stateMachine/conditions/CombinedConditions.h"

#include "platform/core/Number.h"
#include "socialTemplate/stateMachine/Complaints.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;
using namespace utils;

namespace socialTemplate {

void CombinedCondition::activate() {
    if (std::exchange(_active, true))
        return;
    // Children may have changed while this was inactive, so the result cached before the last
    // deactivation must not be reused.
    recheck();
    std::ranges::for_each(_children, &ICondition::activate);
}

void CombinedCondition::deactivate() {
    if (std::exchange(_active, false))
        std::ranges::for_each(_children, &ICondition::deactivate);
}

bool CombinedCondition::updateVariableHasData() {
    bool changed = false;
    for (const auto& child : _children)
        changed |= child->updateVariableHasData();
    return changed;
}

bool CombinedCondition::update(const GameAction& action) {
    bool changed = false;
    // The "|=" calls update on every child; a "||" or any_of would stop at the first change and
    // keep the action from the rest.
    for (const auto& child : _children)
        changed |= child->update(action);
    if (changed)
        recheck();
    return changed;
}

bool CombinedCondition::conditionProgress() const {
    return std::ranges::any_of(_children, &ICondition::conditionProgress);
}

void CombinedCondition::setStartTimestamp(double time) {
    recheck();
    for (const auto& child : _children)
        child->setStartTimestamp(time);
}

bool CombinedCondition::isFulfilled() const {
    // Clears the mark and recalculates in one go. Before the first recheck the mark is unset, so
    // the answer is false without asking any child.
    if (std::exchange(_stale, false))
        _fulfilled = combine(&ICondition::isFulfilled);
    return _fulfilled;
}

bool CombinedCondition::isFulfilledWithMask(std::span<const ActionId> actions,
                                            std::span<const std::string> targets) const {
    // The answer depends on the mask, so it neither uses nor touches the cached result.
    return combine([&](const auto& child) { return child->isFulfilledWithMask(actions, targets); });
}

bool CombinedCondition::waitsForAction(ActionId action) const {
    return std::ranges::any_of(_children, [action](const auto& child) { return child->waitsForAction(action); });
}

bool CombinedCondition::waitsOnlyForAction(ActionId action) const {
    // For "and" each child must wait only for this action, for "or" one such child is enough. The
    // test for no children is needed because all_of is true for an empty list.
    return !_children.empty() && combine([action](const auto& child) { return child->waitsOnlyForAction(action); });
}

Value CombinedCondition::serialize() const {
    // Records stand in the order of the children, and ConditionAnd::deserialize matches them by
    // index, so no child may be left out, even if its record is null.
    const Value records = Value::list();
    for (const auto& child : _children)
        records.push(child->serialize());
    return records;
}

void CombinedCondition::visit(const Visitor& visitor) const {
    visitor(*this);
    for (const auto& child : _children)
        child->visit(visitor);
}

void CombinedCondition::clean() {
    std::ranges::for_each(_children, &ICondition::clean);
}

CombinedCondition::Children CombinedCondition::cloneChildren() const {
    Children clones;
    std::ranges::transform(_children, std::back_inserter(clones), &ICondition::clone);
    return clones;
}

std::string CombinedCondition::joinTexts(std::string_view word) const {
    std::vector<std::string> texts;
    std::ranges::transform(_children, std::back_inserter(texts), &ICondition::toString);
    return fmt::format("({})", fmt::join(texts, word));
}

// A missing record leaves the children as they are and counts as success. A list must have one
// record for each child. If a child refuses its record, the children before it keep what they have
// already restored.
bool ConditionAnd::deserialize(const Value& record) {
    if (record.isNothing())
        return true;
    if (!record.isList())
        return refuseRecord("Internal error - can't deserialize data, invalid input data.");
    if (record.size() != conditions().size())
        return refuseRecord("Internal error - can't deserialize condition data. Provided data mismath with object "
                            "constructed with description.");
    recheck();
    for (std::size_t index = 0; index < record.size(); ++index)
        if (!conditions()[index]->deserialize(record.at(index)))
            return false;
    return true;
}

bool ConditionAnd::combine(const Test& test) const {
    return std::ranges::all_of(conditions(), test);
}

int ConditionAnd::sumOf(double (ICondition::*value)() const) const {
    int sum = 0;
    // The sum becomes an int after each child, so fractions do not add up across children.
    for (const auto& child : conditions())
        sum = toInt(sum + std::invoke(value, child));
    return sum;
}

bool ConditionOr::deserialize(const Value& record) {
    Debug::error("ConditionOr is not supported.");
    return record.isNothing();
}

bool ConditionOr::combine(const Test& test) const {
    return std::ranges::any_of(conditions(), test);
}

// Picks the child with the smallest target minus current and returns the asked value from it. With
// children at 3 of 10 and 8 of 10 the distances are 7 and 2, so the "or" shows 8 of 10. On a tie
// the first child wins, and without children the result is 0.
int ConditionOr::ofNearest(double (ICondition::*value)() const) const {
    int least = std::numeric_limits<int>::max();
    int found = 0;
    for (const auto& child : conditions())
        if (const int distance = toInt(child->targetValue() - child->currentValue()); distance < least) {
            least = distance;
            found = toInt(std::invoke(value, child));
        }
    return found;
}

} // namespace socialTemplate
