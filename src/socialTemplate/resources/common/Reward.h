#pragma once

#include "socialTemplate/resources/common/TypeValueList.h"

namespace socialTemplate {

/// An amount that grows with time, until it is full.
struct DynamicTypeValue : SingleTypeValue {
    static constexpr std::string_view REWARD_FULL_TIME = "rewardFullTime";

    /// In milliseconds.
    double rewardFullTime = 0;

    DynamicTypeValue clone() const { return {SingleTypeValue::clone(), rewardFullTime}; }

    /// Rounded up to the full time, and the exact full amount after it.
    SingleTypeValue getSingleCostWithDt(double elapsed) const;
    SingleTypeValue getSingleCostWithTimestamps(double startTime, double endTime) const {
        return getSingleCostWithDt(endTime - startTime);
    }
};

/// What a transition gives: the fixed entries of a value list, and entries scaled by the time spent in the state.
class Reward : public TypeValueList {
public:
    std::vector<DynamicTypeValue> dynamicCost;

    Reward() = default;
    explicit Reward(const platform::Value::List& entries, std::string_view ownerUid = {});

    Reward clone() const;
    /// A reward of fixed entries only: the scaled ones for that span of time, then copies of the others.
    Reward calculateReward(double startTime, double endTime) const;
};

} // namespace socialTemplate
