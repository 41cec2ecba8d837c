/*
 * Prices a transition, works out its reward and answers how long its waits last. Times come from
 * the wait leaves that waits() collects from the condition tree, and a dynamic cost is priced from
 * the remaining time of a sibling transition found through the parent state. The final reward
 * exists only after calculateReward(), which applies the overrides in total and decrease.
 */
#include "socialTemplate/stateMachine/stateMachineComponents/Transition.h"

#include "socialTemplate/stateMachine/conditions/Condition.h"
#include "socialTemplate/stateMachine/conditions/ConditionFalse.h"
#include "socialTemplate/stateMachine/stateMachineComponents/State.h"
#include "utils/StateMachineUtils.h"

#include <algorithm>
#include <cmath>

using namespace platform;

namespace socialTemplate {
namespace {

// Nothing means either no overrides or a type they do not list; a listed 0 is a real amount.
std::optional<double> amountFor(const std::optional<Transition::Amounts>& amounts, const std::string& typeId) {
    return amounts && amounts->contains(typeId) ? std::optional(amounts->at(typeId)) : std::nullopt;
}

} // namespace

Transition::Transition(int id, ConditionPtr condition, std::string name, int nextStateId, std::string nextStateName,
                       std::optional<TypeValueList> cost, std::optional<Reward> reward)
    : _id(id),
      _condition(std::move(condition)),
      _name(std::move(name)),
      _nextStateId(nextStateId),
      _nextStateName(std::move(nextStateName)),
      _cost(std::move(cost)),
      _reward(std::move(reward)) {}

TransitionPtr Transition::clone() {
    // Goes through cost() so that the copy carries the price of this moment.
    const TypeValueList* const reckonedCost = cost();
    const auto copy = std::make_shared<Transition>(_id, _condition->clone(), _name, _nextStateId, _nextStateName,
                                                   reckonedCost ? std::optional(reckonedCost->clone()) : std::nullopt,
                                                   _reward ? std::optional(_reward->clone()) : std::nullopt);
    copy->setParentState(_parentState);
    return copy;
}

void Transition::clean() {
    _parentState.reset();
    // condition() dereferences this pointer, so it must not be left null.
    _condition = std::make_unique<ConditionFalse>();
    _cost.reset();
    _reward.reset();
    _finalReward.reset();
}

const TypeValueList* Transition::cost() {
    calculateCost();
    return _cost ? &*_cost : nullptr;
}

void Transition::calculateCost() {
    if (!_cost || !_cost->isDynamicTimeCost())
        return;
    const auto state = _parentState.lock();
    for (SingleTypeValue& entry : _cost->list) {
        if (entry.timeSkipCostConditionName.empty())
            continue;
        // A missing parent or sibling counts as no time left to skip.
        const auto skipped = state ? state->getTransitionByName(entry.timeSkipCostConditionName) : nullptr;
        entry.value = utils::StateMachineUtils::getCostForSkipTime(skipped ? toInt(skipped->remainingTime()) : 0);
    }
}

void Transition::calculateReward(double enterTime, double now) {
    if (!_reward)
        return;
    _finalReward = _reward->calculateReward(enterTime, now);
    // For an entry of 100, a total of 30 gives 30; without total, a decrease of 40 gives 60 and
    // one of 120 gives 0. While total is set, decrease is ignored even for types that total does
    // not list.
    for (SingleTypeValue& entry : _finalReward->list)
        entry.value = total ? amountFor(total, entry.typeId).value_or(entry.value) : looted(entry);
}

void Transition::resetLootedReward() {
    total.reset();
    decrease.reset();
}

double Transition::getFirstRewardValue() const {
    if (!_finalReward || _finalReward->list.empty())
        return 0;
    const SingleTypeValue& first = _finalReward->list.front();
    // Only total is looked up again, because calculateReward() subtracts decrease itself and doing
    // so here too would count it twice.
    return amountFor(total, first.typeId).value_or(first.value);
}

std::string Transition::getFirstRewardType() const {
    const auto* first = firstDescribedReward();
    return first ? first->typeId : "";
}

double Transition::getFirstRewardMaxValue() const {
    const auto* first = firstDescribedReward();
    return first ? amountFor(total, first->typeId).value_or(looted(*first)) : 0;
}

double Transition::remainingTime() const {
    if (!_condition->isActive())
        return targetTime();
    double longest = 0;
    // Once total is set every wait counts as 0, so nothing remains.
    for (const auto* wait : waits())
        longest = std::max(longest, total ? 0 : std::abs(wait->remainingValue()));
    return longest;
}

double Transition::targetTime() const {
    double delay = 0;
    for (const auto* wait : waits())
        if (wait->actionName() == GameActionNames::WAIT_RELATIVE)
            delay = wait->staticTargetValue();
    return delay;
}

double Transition::getEndingTime() const {
    double latest = 0;
    for (const auto* wait : waits())
        latest = std::max(latest, wait->targetValue());
    return latest;
}

// The pointers belong to the condition tree and dangle after clean().
std::vector<const Condition*> Transition::waits() const {
    std::vector<const Condition*> found;
    _condition->visit([&found](const ICondition& node) {
        if (const auto* leaf = dynamic_cast<const Condition*>(&node);
            leaf && GameActionNames::isWait(leaf->actionName()))
            found.push_back(leaf);
    });
    return found;
}

double Transition::looted(const SingleTypeValue& entry) const {
    const auto taken = amountFor(decrease, entry.typeId);
    return taken ? std::max(0.0, entry.value - *taken) : entry.value;
}

const SingleTypeValue* Transition::firstDescribedReward() const {
    if (_reward && !_reward->dynamicCost.empty())
        return &_reward->dynamicCost.front();
    return _reward && !_reward->list.empty() ? &_reward->list.front() : nullptr;
}

} // namespace socialTemplate
