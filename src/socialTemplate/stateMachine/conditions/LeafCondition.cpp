/*
 * Runs the life of a leaf that compares a current value with a target. activate() lets the derived
 * class set the starting values, update() hands it the entries of the watched kind, and evaluate()
 * turns the two numbers into _fulfilled. evaluate() does nothing on an inactive leaf, so _active
 * has to be set before it can change the result. Two record forms restore a leaf: deserialize()
 * copies the saved fields, while deserialize2() rebuilds target and current value from one pair.
 */
#include "socialTemplate/stateMachine/conditions/LeafCondition.h"

#include "platform/core/Singletons.h"
#include "socialTemplate/stateMachine/Complaints.h"
#include "socialTemplate/stateMachine/StateMachineUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

struct LeafEvents : EventDispatcher {};

} // namespace

EventDispatcher& LeafCondition::eventDispatcher() {
    return Singletons::get<LeafEvents>();
}

std::string_view LeafCondition::actionNameDebug() const {
    return GameActionNames::translateEngineToDescription(_watch.action).value_or("null");
}

void LeafCondition::activate() {
    // The flag goes up before startWatching() because evaluate() refuses an inactive leaf; a
    // second call returns here and keeps the values already counted.
    if (std::exchange(_active, true))
        return;
    _current = 0;
    if (startWatching())
        evaluate();
}

bool LeafCondition::updateVariableHasData() {
    const auto bank = _bank.lock();
    if (_watch.action != GameActionNames::HAVE_RESOURCE || !bank)
        return false;
    _target = startingTarget();
    _current = StateMachineUtils::extractTargetValue(_watch.target.value_or(""), *bank);
    return evaluate();
}

bool LeafCondition::update(const GameAction& action) {
    // Cleared even when the action is then ignored, so progress from an earlier action is not
    // reported again.
    _progress = false;
    if (!_active) {
        reportMisuse("Can't update condition if was not activated. " + action.toString());
        return false;
    }
    const auto* entries = action.getActionData(_watch.action);
    return entries && !isLocked() && apply(*entries);
}

bool LeafCondition::isFulfilledWithMask(std::span<const ActionId> actions, std::span<const std::string> targets) const {
    return _fulfilled || std::ranges::count(actions, _watch.action) > 0 ||
           (_watch.target && std::ranges::count(targets, *_watch.target) > 0);
}

Value LeafCondition::serialize() const {
    const Value record = Value::map({{"currentValue", _current}, {"active", _active}});
    if (isLocked())
        record.set("fulfilled", true);
    return record;
}

bool LeafCondition::deserialize(const Value& record) {
    _active = record["active"].toBool();
    _current = record["currentValue"].toNumber();
    // serialize() writes this field only for a locked leaf, so its absence leaves the present
    // result as it is instead of clearing it.
    _fulfilled = _fulfilled || record["fulfilled"].toBool();
    return true;
}

bool LeafCondition::deserialize2(const Value& record) {
    if (record.isNothing())
        return true;
    if (record.isList() && record.size() != 1)
        return refuseRecord("Can't deserialize condition. Serialized data mismath with description.");

    const Value saved = record.isList() ? record.at(0) : record;
    Value::Entries values = saved.entries();
    // With the flag gone, the first entry left is the pair of target and current value: {"10": 4,
    // "fulfilled": true} gives target 10 and current text "4".
    std::erase_if(values, [](const Value::Entry& entry) { return entry.first == "fulfilled"; });
    if (values.empty())
        return refuseRecord(
            "Can't deserialize condition. Serialized data is invalid. Missing target and current value.");

    restoreCompact(parseNumber(values.front().first), values.front().second.toText());
    for (double* value : {&_target, &_current})
        if (std::isnan(*value))
            *value = 0;
    // For a locking leaf a saved result wins over the comparison, so it stands even if the
    // restored numbers do not meet the target.
    if (_watch.lockIfFulfilled && saved.has("fulfilled"))
        _fulfilled = saved["fulfilled"].toBool();
    else
        evaluate();
    return true;
}

bool LeafCondition::evaluate() {
    if (!_active)
        return false;
    const bool holds = StateMachineUtils::check(_watch.comparator, _current, _target);
    // Reports a change, not the result: with target 10 and ">=", going from 4 to 10 answers true,
    // and going on to 12 answers false.
    return std::exchange(_fulfilled, holds) != holds;
}

void LeafCondition::change(double& value, const GameActionData& entry) const {
    if (entry.changeType == GameActionData::CHANGE_TYPE_ADD)
        value += entry.value;
    else if (entry.changeType != GameActionData::CHANGE_TYPE_SET)
        reportMisuse("Invalid game action change type.");
    else if (_watch.action != GameActionNames::GET_RESOURCE)
        value = entry.value;
}

void LeafCondition::announceHasCondition() const {
    eventDispatcher().dispatch(ConditionEvent(ConditionEvent::VARIABLE_HAS_CONDTION_SET, *this));
}

std::string LeafCondition::describe(double current, std::string_view target) const {
    return fmt::format("{} {}{} {} {}", static_cast<int>(_watch.action), _watch.target ? *_watch.target + " " : "",
                       numberText(current), _watch.comparator.value_or(">="), target);
}

} // namespace socialTemplate
