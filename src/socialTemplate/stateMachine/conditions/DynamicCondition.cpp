/*
 * Compares a resource with a target that is itself the count of a second resource or variable. The
 * target is read from the bank when watching starts, and from then on entries for either name move
 * their own side before the two are judged again. Only "get" and "have" are supported; other
 * actions are reported, both on construction and when watching starts.
 */
#include "socialTemplate/stateMachine/conditions/DynamicCondition.h"

#include "socialTemplate/resources/ResourceManager.h"
#include "utils/Debug.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace socialTemplate {

using namespace GameActionNames;

DynamicCondition::DynamicCondition(std::weak_ptr<const ResourceManager> bank, Watch watch, std::string targetValueName)
    : LeafCondition(std::move(bank), std::move(watch)), _targetValueName(std::move(targetValueName)) {
    if (!isSupported())
        Debug::error(
            fmt::format("Dynamic condition supports only 'get' and 'have' actions. Action '{}' is not supported.",
                        actionNameDebug()));
}

void DynamicCondition::deactivate() {
    if (!std::exchange(_active, false))
        return;
    _current = _target = 0;
    _fulfilled = false;
}

void DynamicCondition::setStartTimestamp(double) {
    Debug::error("Dynamic condition doesn't support this - can't be used with wait/waitAbsolute action.");
}

bool DynamicCondition::isSupported() const {
    return _watch.action == GET_RESOURCE || _watch.action == HAVE_RESOURCE;
}

bool DynamicCondition::startWatching() {
    if (!isSupported()) {
        // A target of 1 keeps a count of 0 from looking complete, as 0 of 0 would.
        _target = 1;
        Debug::error(fmt::format("Unsuported action '{}'", actionNameDebug()));
        return false;
    }
    _target = startingTarget();
    if (_watch.action == HAVE_RESOURCE) {
        announceHasCondition();
        updateVariableHasData();
    }
    return true;
}

double DynamicCondition::startingTarget() const {
    const auto bank = _bank.lock();
    // The bank is held weakly and may be gone; the target is then 0.
    return bank ? bank->getResourceCountByTypeId(_targetValueName) : 0;
}

bool DynamicCondition::apply(const GameAction::Entries& entries) {
    for (const GameActionData& entry : entries) {
        // If both names are the same, the entry counts for the current value only. Unlike
        // Condition, the loop reads every entry, so one action can move both sides.
        const bool watched = entry.targetName == _watch.target;
        if (watched || entry.targetName == _targetValueName) {
            _progress = true;
            change(watched ? _current : _target, entry);
        }
    }
    return _progress && evaluate();
}

void DynamicCondition::restoreCompact(double target, const std::string& current) {
    _target = target;
    // For "have" the saved amount is ignored and only the target is restored.
    if (_watch.action != HAVE_RESOURCE)
        _current = parseNumber(current);
}

} // namespace socialTemplate
