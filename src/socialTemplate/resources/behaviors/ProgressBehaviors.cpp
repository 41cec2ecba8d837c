/*
 * Answers which rewards a rise in a value has earned, which threshold comes next, and which league
 * a number of wins belongs to. Thresholds are used in the order written, while leagues are sorted
 * once in the constructor, and the league lookup relies on that order.
 */
#include "socialTemplate/resources/behaviors/ProgressBehaviors.h"

#include "platform/core/Number.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;
using namespace utils;

namespace socialTemplate {

// With thresholds 5, 10 and 20, going from 5 to 12 earns only the one at 10. The lower end is
// excluded, so calls that continue from the last value don't grant a threshold twice.
std::optional<Value::List> GraduationBehavior::calculateRewards(int previous, int current) const {
    Value::List earned;
    for (const Value& threshold : _thresholds) {
        const double target = threshold["targetValue"].toNumber();
        if (!(previous < target && target <= current))
            continue;
        Debug::log(fmt::format("Graduation correct: {} < {} <= {}", previous, numberText(target), current));
        const Value rewards = threshold["rewards"];
        // A list is flattened into the result, and a single reward is added as it is.
        if (rewards.isList())
            std::ranges::copy(rewards.items(), std::back_inserter(earned));
        else if (!rewards.isNothing())
            earned.push_back(rewards);
    }
    return earned.empty() ? std::nullopt : std::optional(earned);
}

// The written order decides: with 20 before 10, a value of 5 gives 20. NaN is unequal even to
// itself, so callers must test for it with isnan.
double GraduationBehavior::calculateNextThresh(int value) const {
    for (const Value& threshold : _thresholds)
        if (const double target = threshold["targetValue"].toNumber(); target > value)
            return target;
    return NOT_A_NUMBER;
}

RankBehavior::RankBehavior(const Value& section) {
    for (const auto& [leastWins, row] : section["leagueTable"].entries())
        _leagues.push_back({toInt(parseLeadingInt(leastWins)), row["name"].textOr(), row["hp"].toInt()});
    // Highest first, so that leagueFor can stop at the first league within reach.
    std::ranges::stable_sort(_leagues, std::greater(), &League::leastWins);
}

// With leagues from 0, 10 and 25 wins, 12 wins gives the one from 10. An empty table gives an
// unnamed league with 200 hp.
RankBehavior::League RankBehavior::leagueFor(int wins) const {
    for (const League& league : _leagues)
        if (league.leastWins <= wins)
            return league;
    return _leagues.empty() ? League() : _leagues.front();
}

} // namespace socialTemplate
