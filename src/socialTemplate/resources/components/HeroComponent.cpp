/*
 * Keeps a hero's numbers in one map and drives saving, loading and reporting from a single table
 * of rules. Setters in the header go through setStatistic, which reports the change to the
 * ResourceManager's reporter and then stores the value. Loading writes the map directly, so
 * restoring a record reports nothing. The win ratio and the number of played games are worked out
 * from wins and losts when asked for, not stored.
 */
#include "socialTemplate/resources/components/HeroComponent.h"

#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/resources/behaviors/ComponentBehaviors.h"
#include "socialTemplate/resources/common/Count.h"
#include "utils/DataUtils.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

using enum HeroComponent::Statistic;

// Ties one statistic to its key in the saved record and to the word it is reported under. The two
// texts may differ: Match4Count is saved as "m4" but reported as "match4Count".
struct StatisticRule {
    HeroComponent::Statistic statistic;
    std::string_view savedKey;
    /// Empty for a statistic that is not reported.
    std::string_view reportWord;
    // Chooses how the value is loaded: as a double when true, as an int otherwise.
    bool fractional = false;
};

// Every Statistic needs a row here, because setStatistic dereferences the search result without
// testing for the end. A changed savedKey would no longer find the value in records saved under
// the old one.
constexpr StatisticRule RULES[] = {
    {Wins, "wins", "wins"},
    {Losts, "losts", "losts"},
    {MaxDamageWithOneBlow, "maxDamageWithOneBlow", "maxDamageWithOneBlow", true},
    {MaxDamageInSingleTurn, "maxDamageInSingleTurn", "maxDamageInSingleTurn", true},
    {MaxDamageInSingleGame, "maxDamageInSingleGame", "maxDamageInSingleGame", true},
    {MaxChainComb, "maxChainCombo", "maxChainComb"},
    {LongestGameTime, "longestGameTime", "longestGameTime", true},
    {LongestGameTurns, "longestGameTurns", "longestGameTurns"},
    {Match4Count, "m4", "match4Count"},
    {Match5AndAboveStraightCount, "m5straight", "match5AndAboveStraightCount"},
    {Match5AndAboveNotStraightCount, "m5notStraight", "match5AndAboveNotStraightCount"},
    {DoneMatches, "mAny"},
    {PlayedTurns, "playedTurns"},
};

} // namespace

Value HeroComponent::serialize() const {
    // Wins and losts are put in first, so the record has both keys even when they are zero.
    const Value record = Value::map({{"wins", 0}, {"losts", 0}});
    for (const StatisticRule& rule : RULES)
        DataUtils::setNumberIfNotDefault(record, rule.savedKey, statistic(rule.statistic));
    return record;
}

void HeroComponent::deserialize(const Value& record) {
    for (const StatisticRule& rule : RULES)
        _statistics[rule.statistic] = rule.fractional ? DataUtils::numberValue(record, rule.savedKey)
                                                      : DataUtils::intValue(record, rule.savedKey);
}

double HeroComponent::statistic(Statistic which) const {
    // A lookup with find leaves the map as it is, where operator[] would insert an entry and could
    // not be used in a const method.
    const auto found = _statistics.find(which);
    return found == _statistics.end() ? 0 : found->second;
}

void HeroComponent::setStatistic(Statistic which, double value) {
    const StatisticRule& rule = *std::ranges::find(RULES, which, &StatisticRule::statistic);
    if (!rule.reportWord.empty())
        report(rule.reportWord, statistic(which), value);
    // Both reports must precede the store below, since they read the old value from the map. With
    // 1 win and 2 losts, setting wins to 2 moves the ratio from 1/3, rounded to 0, to 2/4, rounded
    // to 1.
    if (which == Wins)
        report("winsRatio", winsRatio(), ratioWith(value));
    _statistics[which] = value;
}

int HeroComponent::playedGames() const {
    return toCount(statistic(Wins) + statistic(Losts));
}

Value HeroComponent::machineDescription(const ResourceDescription& description) const {
    return description.heroBehavior()->stateMachine;
}

void HeroComponent::onStateChanged(const StateMachineEvent&) {
    logStateChange("Hero");
    dispatch(StateMachineEvent::STATE_CHANGED);
}

int HeroComponent::ratioWith(double wins) const {
    const double games = wins + statistic(Losts);
    // Without the test for zero, a hero with no games would divide 0 by 0 and round a NaN.
    return games == 0 ? 0 : toCount(roundHalfUp(wins / games));
}

// Sends the difference and the new total, once for this hero's type and once for "ANY". Going from
// 3 wins to 5 reports 2 added and 5 in total under both names.
void HeroComponent::report(std::string_view word, double before, double after) const {
    for (const std::string& hero : {itemTypeId(), std::string("ANY")})
        ResourceManager::instance().reporter().resourceAddedByType(fmt::format("{}:{}", word, hero),
                                                                   toCount(after - before), toCount(after));
}

} // namespace socialTemplate
