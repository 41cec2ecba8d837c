#pragma once

#include "socialTemplate/stateMachine/interfaces/ICondition.h"

namespace socialTemplate {

/// What "and" and "or" share. Every child gets every action; the joint result is worked out again only after an
/// activation, a restore, a new start time, or an update that a child answered with a change.
class CombinedCondition : public ICondition {
public:
    using Children = std::vector<ConditionPtr>;

    explicit CombinedCondition(Children children) : _children(std::move(children)) {}

    const Children& conditions() const { return _children; }

    bool isActive() const final { return _active; }
    void activate() final;
    void deactivate() final;

    bool updateVariableHasData() final;
    bool update(const GameAction& action) final;
    bool conditionProgress() const final;
    void setStartTimestamp(double time) final;

    bool isFulfilled() const final;
    bool isFulfilledWithMask(std::span<const ActionId> actions, std::span<const std::string> targets) const final;
    bool waitsForAction(ActionId action) const final;
    bool waitsOnlyForAction(ActionId action) const final;

    platform::Value serialize() const final;
    void visit(const Visitor& visitor) const final;
    void clean() final;

protected:
    using Test = std::function<bool(const ConditionPtr&)>;

    /// Joins the children's answers.
    virtual bool combine(const Test& test) const = 0;

    Children cloneChildren() const;
    std::string joinTexts(std::string_view word) const;
    void recheck() { _stale = true; }

private:
    Children _children;
    bool _active = false;
    mutable bool _stale = false;
    mutable bool _fulfilled = false;
};

/// Its values are the sums of its children's, in whole numbers.
class ConditionAnd : public CombinedCondition {
public:
    using CombinedCondition::CombinedCondition;

    ConditionPtr clone() const override { return std::make_unique<ConditionAnd>(cloneChildren()); }
    double currentValue() const override { return sumOf(&ICondition::currentValue); }
    double targetValue() const override { return sumOf(&ICondition::targetValue); }
    bool deserialize(const platform::Value& record) override;
    std::string toString() const override { return joinTexts(" and "); }

private:
    bool combine(const Test& test) const override;
    int sumOf(double (ICondition::*value)() const) const;
};

/// Its values are those of the child that is nearest to its target. It can be saved, but not restored.
class ConditionOr : public CombinedCondition {
public:
    using CombinedCondition::CombinedCondition;

    ConditionPtr clone() const override { return std::make_unique<ConditionOr>(cloneChildren()); }
    double currentValue() const override { return ofNearest(&ICondition::currentValue); }
    double targetValue() const override { return ofNearest(&ICondition::targetValue); }
    bool deserialize(const platform::Value& record) override;
    std::string toString() const override { return joinTexts(" or "); }

private:
    bool combine(const Test& test) const override;
    int ofNearest(double (ICondition::*value)() const) const;
};

} // namespace socialTemplate
