#pragma once

#include "socialTemplate/stateMachine/gameActionsComponents/GameAction.h"

#include <span>

namespace socialTemplate {

/// A node of the tree that says when a transition may fire. It counts only while it is active, and starts afresh
/// with each activation.
class ICondition {
public:
    using Visitor = std::function<void(const ICondition&)>;

    virtual ~ICondition() = default;

    /// The same tree, inactive and without values.
    virtual std::unique_ptr<ICondition> clone() const = 0;

    virtual bool isActive() const = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;

    /// Has the "has" leaves read their amounts again; true when the result of one changed.
    virtual bool updateVariableHasData() = 0;
    /// True when the result may have changed.
    virtual bool update(const GameAction& action) = 0;
    /// Whether the last update brought anything for a watched target.
    virtual bool conditionProgress() const = 0;
    /// Makes the waits count from that time.
    virtual void setStartTimestamp(double time) = 0;

    virtual bool isFulfilled() const = 0;
    /// The result if the leaves of the given kinds, and those on the given targets, were all fulfilled.
    virtual bool isFulfilledWithMask(std::span<const ActionId> actions, std::span<const std::string> targets) const = 0;
    virtual double currentValue() const = 0;
    virtual double targetValue() const = 0;

    virtual bool waitsForAction(ActionId action) const = 0;
    /// Whether actions of that kind alone can fulfil it.
    virtual bool waitsOnlyForAction(ActionId action) const = 0;

    virtual platform::Value serialize() const = 0;
    /// False when the record does not fit the tree.
    virtual bool deserialize(const platform::Value& record) = 0;

    /// Visits a parent before its children.
    virtual void visit(const Visitor& visitor) const = 0;
    virtual void clean() = 0;
    virtual std::string toString() const = 0;
};

using ConditionPtr = std::unique_ptr<ICondition>;

} // namespace socialTemplate
