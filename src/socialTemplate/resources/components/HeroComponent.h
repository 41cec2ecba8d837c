#pragma once

#include "socialTemplate/resources/components/MachineComponent.h"

#include <map>

namespace socialTemplate {

/// A hero's statistics and the machine that unlocks the hero. Its rewards are not paid.
/// It passes each change of state on, as a plain STATE_CHANGED event of its own.
class HeroComponent : public MachineComponent {
public:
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

    double statistic(Statistic statistic) const;
    /// Reports the change as "word:typeId" and "word:ANY", so that conditions can count it like a resource.
    void setStatistic(Statistic statistic, double value);
    int playedGames() const;
    /// Rounded to a whole number: 1 when at least half of the games were won, otherwise 0.
    int winsRatio() const { return ratioWith(statistic(Statistic::Wins)); }

    const TypeValueList* getUnlockPrice() const { return costOf(findTransition("locked", Transition::SKIP)); }

private:
    platform::Value machineDescription(const ResourceDescription& description) const override;
    std::string machineUid() const override { return itemTypeId() + "_Hero"; }
    void onStateChanged(const StateMachineEvent& event) override;
    int ratioWith(double wins) const;
    void report(std::string_view word, double before, double after) const;

    std::map<Statistic, double> _statistics;
};

} // namespace socialTemplate
