/*
 * Offers typed getters and setters over one map of doubles keyed by Statistic. Whole-number
 * getters convert through count, the others return the stored double, and the setters share
 * setStatistic, where the reporting happens. The unlocking side comes from MachineComponent, which
 * builds the machine from the description and uid supplied by the overrides here.
 */
#pragma once

#include "socialTemplate/resources/components/MachineComponent.h"

#include <map>

namespace socialTemplate {

/// A hero's statistics and the machine that unlocks the hero. Its rewards are not paid.
/// It passes each change of state on, as a plain STATE_CHANGED event of its own.
class HeroComponent : public MachineComponent {
public:
    // Keys of the in-memory map only: the saved record uses the text keys from the rules in the
    // source file, so the order here does not affect saved data. A new entry needs a rule there as
    // well, or setting it fails.
    enum class Statistic {
        Wins,
        Losts,
        MaxDamageWithOneBlow,
        MaxDamageInSingleTurn,
        MaxDamageInSingleGame,
        MaxChainComb,
        LongestGameTime,
        LongestGameTurns,
        Match4Count,
        Match5AndAboveStraightCount,
        Match5AndAboveNotStraightCount,
        DoneMatches,
        PlayedTurns,
    };

    std::string_view componentId() const override { return "comp::HeroComponent"; }
    platform::Value serialize() const override;
    void deserialize(const platform::Value& record) override;

    int wins() const { return count(Wins); }
    int losts() const { return count(Losts); }
    double maxDamageWithOneBlow() const { return statistic(MaxDamageWithOneBlow); }
    double maxDamageInSingleTurn() const { return statistic(MaxDamageInSingleTurn); }
    double maxDamageInSingleGame() const { return statistic(MaxDamageInSingleGame); }
    int maxChainComb() const { return count(MaxChainComb); }
    double longestGameTime() const { return statistic(LongestGameTime); }
    int longestGameTurns() const { return count(LongestGameTurns); }
    int match4Count() const { return count(Match4Count); }
    int match5AndAboveStraightCount() const { return count(Match5AndAboveStraightCount); }
    int match5AndAboveNotStraightCount() const { return count(Match5AndAboveNotStraightCount); }
    int doneMatches() const { return count(DoneMatches); }
    int playedTurns() const { return count(PlayedTurns); }

    // All but the last two report the change as "word:typeId" and "word:ANY", so that conditions can count it like
    // a resource.
    void setWins(int value) { setStatistic(Wins, value); }
    void setLosts(int value) { setStatistic(Losts, value); }
    // Stored as given, without comparison with the old value. The caller decides whether it is a
    // new maximum; passing a smaller number lowers the statistic.
    void setMaxDamageWithOneBlow(double value) { setStatistic(MaxDamageWithOneBlow, value); }
    void setMaxDamageInSingleTurn(double value) { setStatistic(MaxDamageInSingleTurn, value); }
    void setMaxDamageInSingleGame(double value) { setStatistic(MaxDamageInSingleGame, value); }
    void setMaxChainComb(int value) { setStatistic(MaxChainComb, value); }
    void setLongestGameTime(double value) { setStatistic(LongestGameTime, value); }
    void setLongestGameTurns(int value) { setStatistic(LongestGameTurns, value); }
    void setMatch4Count(int value) { setStatistic(Match4Count, value); }
    void setMatch5AndAboveStraightCount(int value) { setStatistic(Match5AndAboveStraightCount, value); }
    void setMatch5AndAboveNotStraightCount(int value) { setStatistic(Match5AndAboveNotStraightCount, value); }
    void setDoneMatches(int value) { setStatistic(DoneMatches, value); }
    void setPlayedTurns(int value) { setStatistic(PlayedTurns, value); }

    // The sum of wins and losts, so 3 wins and 2 losts give 5. DoneMatches and PlayedTurns play no
    // part in it.
    int playedGames() const;
    /// Rounded to a whole number: 1 when at least half of the games were won, otherwise 0.
    int winsRatio() const { return ratioWith(wins()); }

    // Looks in the "locked" state whatever state the machine is in now, so the price can still be
    // read after unlocking. Null when the machine, the state or its skip transition does not
    // exist.
    const TypeValueList* getUnlockPrice() const { return costOf(findTransition("locked", Transition::SKIP)); }

private:
    using enum Statistic;

    platform::Value machineDescription(const ResourceDescription& description) const override;
    // Built from the type id, so two items of one hero type would give the same uid. The suffix
    // keeps it apart from the uids other components build from the same type id.
    std::string machineUid() const override { return itemTypeId() + "_Hero"; }
    void onStateChanged(const StateMachineEvent& event) override;
    double statistic(Statistic which) const;
    // The cast drops any fraction, so 7.9 would come back as 7.
    int count(Statistic which) const { return static_cast<int>(statistic(which)); }
    void setStatistic(Statistic which, double value);
    // Takes the wins as an argument so that setStatistic can work out the ratio for a value not
    // yet stored; losts come from the map.
    int ratioWith(double wins) const;
    void report(std::string_view word, double before, double after) const;

    // A missing entry reads as 0, so a new hero needs no setup.
    std::map<Statistic, double> _statistics;
};

} // namespace socialTemplate
