/*
 * Tracks one number against a fixed target: a count, a click or a wait. _staticTarget keeps the
 * number from the description, while _target is the live one, set when watching starts and moved
 * again when a relative wait gets its start time. Entries of an action change _current, and then
 * evaluate judges the two. Saving writes the live target only where it differs from the
 * description.
 */
#include "socialTemplate/stateMachine/conditions/Condition.h"

#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/stateMachine/Complaints.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;
using namespace utils;

namespace socialTemplate {

using namespace GameActionNames;

// With a target of 10, ">=" gives 6 at 4 and 0 at 12, while "<=" gives -2 at 12 and 0 at 4. For
// "!=" the result is 1 as long as both are equal, since any move will do. A missing comparator
// counts as ">=".
double Condition::remainingValue() const {
    const std::string comparator = _watch.comparator.value_or(">=");
    const double distance = _target - _current;
    if (comparator == ">=" || comparator == ">")
        return std::max(distance, 0.0);
    if (comparator == "<=" || comparator == "<")
        return std::min(distance, 0.0);
    if (comparator == "=" || comparator == "==")
        return distance;
    if (comparator == "!=")
        return _target == _current ? 1 : 0;
    reportMisuse("Invalid comparator.");
    return 0;
}

void Condition::deactivate() {
    // An inactive condition is left untouched, so values restored before activation survive this
    // call.
    if (!std::exchange(_active, false))
        return;
    _current = _target = 0;
    _restoredEnterTime = NOT_A_NUMBER;
}

void Condition::setStartTimestamp(double time) {
    // A relative wait ends at its start plus the delay: 1000 and 5000 give 6000. An absolute wait
    // keeps its target and is only evaluated again.
    if (_watch.action == WAIT_RELATIVE)
        _target = time + _staticTarget;
    if (isWait(_watch.action))
        evaluate();
    else if (_watch.action != CLICK)
        Debug::error("This method can be used only for 'wait' or 'click' actions.");
}

Value Condition::serialize() const {
    const Value record = LeafCondition::serialize();
    if (_target != _staticTarget)
        record.set("targetValue", _target);
    return record;
}

bool Condition::deserialize(const Value& record) {
    // Without a saved target the present one stays, which matches serialize leaving it out when it
    // equals the static one.
    if (record["targetValue"].toBool())
        _target = record["targetValue"].toNumber();
    return LeafCondition::deserialize(record);
}

std::string Condition::toString() const {
    return _active ? describe(_current, numberText(_target)) : describe(0, numberText(_staticTarget));
}

bool Condition::startWatching() {
    if (!translateEngineToDescription(_watch.action)) {
        Debug::error(fmt::format("Invalid action name '{}'", static_cast<int>(_watch.action)));
        return false;
    }
    if (_watch.action == WAIT_RELATIVE)
        _current = ResourceManager::getTimestamp();
    // For a relative wait _current is now the present time, so the target becomes a moment. For
    // "have" this must come before the refresh below, so that the target builds on the earlier
    // _current.
    _target = _current + _staticTarget;
    if (_watch.action == HAVE_RESOURCE) {
        updateVariableHasData();
        announceHasCondition();
    }
    return true;
}

bool Condition::apply(const GameAction::Entries& entries) {
    const auto entry = std::ranges::find(entries, _watch.target, &GameActionData::targetName);
    if (entry == entries.end())
        return false;
    _progress = true;

    const bool countsGains = _watch.action == GET_RESOURCE && entry->changeType == GameActionData::CHANGE_TYPE_ADD;
    const bool gained = countsGains && entry->value > 0;
    if (gained || !countsGains)
        change(_current, *entry);
    // A gain reports a change even if evaluate does not, so partial progress is passed on too. For
    // "get", an added amount of 0 or less only sets _progress and leaves the count alone.
    return evaluate() || gained;
}

// The saved value may be followed by the time at which the wait began: "current:time".
void Condition::restoreCompact(double target, const std::string& current) {
    // "5:1000" gives a value of 5 and a start time of 1000. Without exactly one colon the whole
    // text is parsed as the value and the time stays NaN.
    const auto colon = std::ranges::count(current, ':') == 1 ? current.find(':') : std::string::npos;
    _target = target;
    // A relative wait's restored target is a moment, not a delay. Stored as the static target, it
    // would be added to a start time again.
    if (_watch.action != WAIT_RELATIVE)
        _staticTarget = target;
    if (_watch.action != HAVE_RESOURCE)
        _current = parseNumber(current.substr(0, colon));
    _restoredEnterTime = colon == std::string::npos ? NOT_A_NUMBER : parseNumber(current.substr(colon + 1));
}

} // namespace socialTemplate
