#pragma once

#include "socialTemplate/resources/common/Reward.h"
#include "socialTemplate/stateMachine/interfaces/ICondition.h"

namespace socialTemplate {

class Condition;
class State;

/// One way out of a state: where it leads, when it may be taken, what it costs and what it gives.
class Transition {
public:
    static constexpr std::string_view SKIP = "skip";
    static constexpr std::string_view CRAFT = "craft";
    static constexpr std::string_view PLAY = "play";
    static constexpr std::string_view WIN = "win";
    static constexpr std::string_view LOOSE = "loose";
    static constexpr std::string_view ANIMATION = "animation";
    static constexpr std::string_view CANCEL = "cancel";
    static constexpr std::string_view WAIT = "wait";
    static constexpr std::string_view COLLECT = "collect";
    static constexpr std::string_view COLLECT_PART = "collectPart";
    static constexpr std::string_view COLLECT_ALL = "collectAll";
    static constexpr std::string_view SKIP_PRODUCTION = "skipProduction";
    static constexpr std::string_view PRODUCE = "produce";
    static constexpr std::string_view UPGRADE = "upgrade";
    static constexpr std::string_view RESEARCH = "research";
    static constexpr std::string_view SELL = "sell";
    static constexpr std::string_view REMOVE_OBSTACLE = "start-destroy";
    static constexpr std::string_view CLAIM = "claim";
    static constexpr std::string_view BUY = "buy";

    using Amounts = std::map<std::string, double, std::less<>>;

    /// Overrides for a looted reward, by type id: `total` replaces amounts, or else `decrease` lowers them.
    std::optional<Amounts> total;
    std::optional<Amounts> decrease;

    Transition(int id, ConditionPtr condition, std::string name, int nextStateId, std::string nextStateName,
               std::optional<TypeValueList> cost, std::optional<Reward> reward);

    /// With a condition of its own, a cost that is never repriced, and neither overrides nor a final reward.
    std::shared_ptr<Transition> clone();
    /// Leaves a transition that never fires.
    void clean();

    int id() const { return _id; }
    const std::string& name() const { return _name; }
    int nextStateId() const { return _nextStateId; }
    const std::string& nextStateName() const { return _nextStateName; }
    void setParentState(std::weak_ptr<const State> state) { _parentState = std::move(state); }

    ICondition& condition() const { return *_condition; }
    bool waitsForAction(ActionId action) const { return _condition->waitsForAction(action); }
    bool waitsOnlyForAction(ActionId action) const { return _condition->waitsOnlyForAction(action); }

    /// Null when it is free. Every read prices the entries that skip a wait afresh.
    const TypeValueList* cost();
    void calculateCost();

    /// As described, and as worked out at the last firing; null when there is none.
    const Reward* reward() const { return _reward ? &*_reward : nullptr; }
    const Reward* finalReward() const { return _finalReward ? &*_finalReward : nullptr; }
    void calculateReward(double enterTime, double now);
    bool damaged() const { return total || decrease; }
    void resetLootedReward();

    /// The first entry of the final reward; 0 when there is none.
    double getFirstRewardValue() const;
    /// The first described entry, time-scaled ones first; empty or 0 when there is none.
    std::string getFirstRewardType() const;
    double getFirstRewardMaxValue() const;

    /// What is left of the longest wait, or targetTime() before the waiting has begun. All times are in milliseconds.
    double remainingTime() const;
    /// The delay of the last relative wait.
    double targetTime() const;
    /// When the last wait ends.
    double getEndingTime() const;
    /// The plain leaves that wait for a time, in the order of the tree.
    std::vector<const Condition*> waits() const;

private:
    double looted(const SingleTypeValue& entry) const;
    const SingleTypeValue* firstDescribedReward() const;

    int _id;
    ConditionPtr _condition;
    std::string _name;
    int _nextStateId;
    std::string _nextStateName;
    std::optional<TypeValueList> _cost;
    std::optional<Reward> _reward;
    std::optional<Reward> _finalReward;
    std::weak_ptr<const State> _parentState;
};

using TransitionPtr = std::shared_ptr<Transition>;

} // namespace socialTemplate
