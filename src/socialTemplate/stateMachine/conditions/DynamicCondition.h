#pragma once

#include "socialTemplate/stateMachine/conditions/LeafCondition.h"

namespace socialTemplate {

/// A "get" or "has" leaf whose target is the amount of another resource, and moves with it.
/// Unlike the plain leaf it reads every entry of an action, counts losses too, and forgets its result when deactivated.
class DynamicCondition : public LeafCondition {
public:
    DynamicCondition(std::weak_ptr<const ResourceManager> bank, Watch watch, std::string targetValueName);

    const std::string& targetValueName() const { return _targetValueName; }

    ConditionPtr clone() const override { return std::make_unique<DynamicCondition>(_bank, _watch, _targetValueName); }
    void deactivate() override;
    void setStartTimestamp(double time) override;
    std::string toString() const override { return describe(_active ? _current : 0, _targetValueName); }

private:
    bool isSupported() const;
    bool startWatching() override;
    double startingTarget() const override;
    bool apply(const GameAction::Entries& entries) override;
    void restoreCompact(double target, const std::string& current) override;

    std::string _targetValueName;
};

} // namespace socialTemplate
