#pragma once

#include "socialTemplate/stateMachine/conditions/LeafCondition.h"

namespace socialTemplate {

/// A leaf whose target is a number from the description; for a wait, that is the delay in milliseconds.
/// It reads only an action's first entry for its target, and spending never lowers its count of gains.
class Condition : public LeafCondition {
public:
    Condition(std::weak_ptr<const ResourceManager> bank, Watch watch, double targetValue)
        : LeafCondition(std::move(bank), std::move(watch)), _staticTarget(targetValue) {}

    double staticTargetValue() const { return _staticTarget; }
    /// When the wait began, if a compact record said so; otherwise NaN.
    double deserializedEnterTimestamp() const { return _restoredEnterTime; }
    /// How far the value still has to move; negative when it has to fall.
    double remainingValue() const;

    ConditionPtr clone() const override { return std::make_unique<Condition>(_bank, _watch, _staticTarget); }
    void deactivate() override;
    void setStartTimestamp(double time) override;
    platform::Value serialize() const override;
    bool deserialize(const platform::Value& record) override;
    std::string toString() const override;

private:
    bool startWatching() override;
    double startingTarget() const override { return _staticTarget; }
    bool apply(const GameAction::Entries& entries) override;
    void restoreCompact(double target, const std::string& current) override;

    double _staticTarget;
    double _restoredEnterTime = platform::NOT_A_NUMBER;
};

} // namespace socialTemplate
