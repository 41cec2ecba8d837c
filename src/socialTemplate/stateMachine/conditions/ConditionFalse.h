/*
 * A condition without state that ignores activation, actions and start times and answers every
 * test of fulfilment or waiting with false.
 */
#pragma once

#include "socialTemplate/stateMachine/interfaces/ICondition.h"

namespace socialTemplate {

/// Stands in for a broken leaf, so that its transition exists but never fires.
class ConditionFalse : public ICondition {
public:
    ConditionPtr clone() const override { return std::make_unique<ConditionFalse>(); }

    bool isActive() const override { return true; }
    void activate() override {}
    void deactivate() override {}

    bool updateVariableHasData() override { return false; }
    bool update(const GameAction&) override { return false; }
    bool conditionProgress() const override { return false; }
    void setStartTimestamp(double) override {}

    bool isFulfilled() const override { return false; }
    bool isFulfilledWithMask(std::span<const ActionId>, std::span<const std::string>) const override { return false; }
    double currentValue() const override { return 0; }
    // Standing at 0 of 1 keeps the goal visibly open: beside a child at 10 of 10, an "and" shows
    // 10 of 11.
    double targetValue() const override { return 1; }

    bool waitsForAction(ActionId) const override { return false; }
    bool waitsOnlyForAction(ActionId) const override { return false; }

    platform::Value serialize() const override { return nullptr; }
    // Any record is accepted, since a refusal would make the restore of a surrounding "and" fail.
    bool deserialize(const platform::Value&) override { return true; }

    void visit(const Visitor& visitor) const override { visitor(*this); }
    void clean() override {}
    std::string toString() const override { return "false"; }
};

} // namespace socialTemplate
