/*
 * Splits reward entries in two on construction: fixed ones go to the base list, those with a full
 * time to dynamicCost. calculateReward() later turns both into one fixed list for a given span.
 */
#include "socialTemplate/resources/common/Reward.h"

#include "platform/core/Number.h"
#include "utils/Debug.h"

#include <cmath>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

bool isTimeScaled(const Value& entry) {
    return entry.has(DynamicTypeValue::REWARD_FULL_TIME);
}

Value::List withoutTimeScaled(Value::List entries) {
    std::erase_if(entries, isTimeScaled);
    return entries;
}

/// A NaN would spoil for good any variable that it was paid to.
double orZero(double number) {
    return std::isnan(number) ? 0 : number;
}

} // namespace

SingleTypeValue DynamicTypeValue::getSingleCostWithDt(double elapsed) const {
    SingleTypeValue due = SingleTypeValue::clone();
    // With value 10 and full time 60000, 27000 ms give 4.5, rounded to 5. A full time of 0 skips
    // the division and leaves the full amount; a NaN elapsed time counts as 0.
    if (rewardFullTime > 0 && orZero(elapsed) <= rewardFullTime)
        due.value = roundHalfUp(orZero(elapsed) / rewardFullTime * value);
    return due;
}

Reward::Reward(const Value::List& entries, std::string_view ownerUid)
    : TypeValueList(withoutTimeScaled(entries), ownerUid) {
    for (const Value& entry : entries) {
        const std::string target = entry[SingleTypeValue::TYPE_ID].textOr();
        // The base constructor has already dealt with fixed entries, so they are skipped before
        // the check and a missing target is not reported twice.
        if (!isTimeScaled(entry) || !Debug::assertThat(!target.empty(), "TypeId can't be empty."))
            continue;
        const SingleTypeValue full{Target::parse(target, ownerUid), orZero(entry[SingleTypeValue::VALUE].toNumber())};
        dynamicCost.push_back({full, orZero(entry[DynamicTypeValue::REWARD_FULL_TIME].toNumber())});
    }
}

Reward Reward::clone() const {
    Reward copy;
    copy.list = TypeValueList::clone().list;
    copy.dynamicCost = dynamicCost;
    return copy;
}

Reward Reward::calculateReward(double startTime, double endTime) const {
    Reward due;
    for (const DynamicTypeValue& entry : dynamicCost)
        due.list.push_back(entry.getSingleCostWithTimestamps(startTime, endTime));
    // Whole entries are copied here, so a dynamicCostScalar survives, which clone() would drop.
    due.list.insert(due.list.end(), list.begin(), list.end());
    return due;
}

} // namespace socialTemplate
