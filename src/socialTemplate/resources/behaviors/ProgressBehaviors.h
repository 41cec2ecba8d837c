#pragma once

#include "socialTemplate/resources/ResourceDescription.h"

// The behaviours of what the player plays through and is given on the way.
namespace socialTemplate {

struct LevelBehavior : private Section {
    using Section::Section;

    std::string levelXML = readText("levelXML", "level_7x7");
    platform::Value::List blocksList = readList("defaultBlocksList");
    platform::Value::List limitedBlocks = readList("limitedBlocksList");
    platform::Value::List skillsList = readList("enviromentSkills");
    platform::Value::List boardCoverData = readList("coverData");
    platform::Value predefinedBlocks = readOptionalObject("predefinedGems");
    int predefinedSeed = readInt("predefinedSeed", -1);
};

struct JewelBehavior : private Section {
    JewelBehavior(const platform::Value& section, const ResourceDescription& owner)
        : Section(section), typeId(owner.typeId()) {}

    std::string typeId;
    std::string type = readText("type");
    std::string trigger = readText("trigger");
    platform::Value::List conditions = readList("conditions");
    platform::Value::List actions = readList("actions");
    platform::Value::List modifiers = readList("modifiers");
    std::string description = readText("description");
};

struct GiftBehavior : private Section {
    using Section::Section;

    std::string requestId = readText("requestId");
    int level = readInt("level");
    int value = readInt("value", 1);
    std::string group = readText("group", "OnceOnlyGroup");
};

/// Rewards for passing thresholds, which are taken in the order of the file.
struct GraduationBehavior : private Section {
    using Section::Section;

    /// The rewards of the thresholds above the previous value and up to the new one; nothing when there are none.
    std::optional<platform::Value::List> calculateRewards(int previous, int current) const;
    /// The first threshold above the value, or NaN.
    double calculateNextThresh(int value) const;

private:
    platform::Value::List _thresholds = readList("thresholds");
};

/// Leagues by the number of wins. A count below every league gets the highest one.
struct RankBehavior {
    explicit RankBehavior(const platform::Value& section);

    std::string getLeagueNameForWinsCount(int wins) const { return leagueFor(wins).name; }
    int getHpScaleForWinsCount(int wins) const { return leagueFor(wins).hp; }

private:
    struct League {
        int leastWins = 0;
        std::string name;
        int hp = 200;
    };

    League leagueFor(int wins) const;

    /// The highest first.
    std::vector<League> _leagues;
};

} // namespace socialTemplate
