#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Number.h"
#include "socialTemplate/stateMachine/interfaces/ICondition.h"

namespace socialTemplate {

class ResourceManager;

/// Sent on LeafCondition::eventDispatcher() when a "has" leaf is activated.
struct ConditionEvent : platform::Event {
    static constexpr std::string_view VARIABLE_HAS_CONDTION_SET = "VARIABLE_HAS_CONDTION_SET";

    ConditionEvent(std::string_view type, const ICondition& condition) : Event(type), condition(condition) {}

    const ICondition& condition;
};

/// What a leaf watches, and how it compares.
struct Watch {
    ActionId action = GameActionNames::INVALID;
    /// A wait needs none.
    OptionalText target;
    /// ">=" when there is none.
    OptionalText comparator;
    /// Once fulfilled, the leaf ignores actions until it is activated again.
    bool lockIfFulfilled = false;
};

/// What the plain and the dynamic leaf share: each follows one kind of action, and compares a value with a target.
class LeafCondition : public ICondition {
public:
    /// One for all leaves.
    static platform::EventDispatcher& eventDispatcher();

    ActionId actionName() const { return _watch.action; }
    std::string_view actionNameDebug() const;
    const OptionalText& targetName() const { return _watch.target; }

    bool isActive() const final { return _active; }
    void activate() final;
    bool updateVariableHasData() final;
    bool update(const GameAction& action) final;
    bool conditionProgress() const final { return _progress; }

    bool isFulfilled() const final { return _fulfilled; }
    bool isFulfilledWithMask(std::span<const ActionId> actions, std::span<const std::string> targets) const final;
    double currentValue() const final { return _current; }
    double targetValue() const final { return _target; }

    bool waitsForAction(ActionId action) const final { return action == _watch.action; }
    bool waitsOnlyForAction(ActionId action) const final { return waitsForAction(action); }

    platform::Value serialize() const override;
    bool deserialize(const platform::Value& record) override;
    /// Restores from the compact form {"target": current}, which may stand alone in a list.
    bool deserialize2(const platform::Value& record);

    void visit(const Visitor& visitor) const final { visitor(*this); }
    void clean() final { _bank.reset(); }

protected:
    LeafCondition(std::weak_ptr<const ResourceManager> bank, Watch watch)
        : _bank(std::move(bank)), _watch(std::move(watch)) {}

    /// Sets the values that a watch starts with; false when this kind of action cannot be watched.
    virtual bool startWatching() = 0;
    /// The target at the start of a watch of amounts.
    virtual double startingTarget() const = 0;
    /// Takes an action's entries of the watched kind, and answers as update() does.
    virtual bool apply(const GameAction::Entries& entries) = 0;
    virtual void restoreCompact(double target, const std::string& current) = 0;

    /// True when the result changed. An inactive leaf keeps its result.
    bool evaluate();
    /// Adds the entry to the value, or sets it; a count of gains is never set.
    void change(double& value, const GameActionData& entry) const;
    void announceHasCondition() const;
    std::string describe(double current, std::string_view target) const;

    std::weak_ptr<const ResourceManager> _bank;
    Watch _watch;
    double _current = platform::NOT_A_NUMBER;
    double _target = platform::NOT_A_NUMBER;
    bool _active = false;
    bool _fulfilled = false;
    bool _progress = false;

private:
    bool isLocked() const { return _fulfilled && _watch.lockIfFulfilled; }
};

} // namespace socialTemplate
