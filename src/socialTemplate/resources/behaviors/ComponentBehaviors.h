/*
 * Turns the raw section of a behaviour into typed fields, one struct for each behaviour. The
 * fields are filled by their initialisers, which works because the Section base is constructed
 * before the members. Later use reads the finished fields, apart from the champion check of a
 * skin, which goes back to the section. Inheritance is private, so the reading functions stay
 * hidden from users of the structs.
 */
#pragma once

#include "socialTemplate/resources/ResourceDescription.h"

#include <algorithm>

// The behaviours that give an item a component. A `stateMachine` is the description from which the component builds
// its machine, or null.
namespace socialTemplate {

struct ConfigBehavior : private Section {
    using Section::Section;

    platform::Value lobbyWinRewards = readObject("lobbyWinRewards");
    platform::Value lobbyLoseRewards = readObject("lobbyLoseRewards");
    // Both level ids fall back to a text equal to their own key, so they are not empty when
    // nothing is written.
    std::string multiplayer_defaultLevel = readText("level-multiplayer-default", "level-multiplayer-default");
    std::string multiplayer_brawlLevel = readText("level-multiplayer-brawl", "level-multiplayer-brawl");
    platform::Value rankData = readAny("rank", platform::Value::map({
                                                   {"starLooseRankTopLimit", 20},
                                                   {"streakBonusRankTopLimit", 20},
                                                   {"streakBonusRankBottomLimit", 6},
                                                   {"streakBonusStreakMinimum", 3},
                                                   {"rankGainStarsMinimum", 4},
                                               }));
    // Not read from the section: both counters start at 0 in each new object.
    int win = 0;
    int lose = 0;
};

// An unwritten group or type becomes "none", which equals none of the constants here, so such a
// quest matches no known group or type.
struct QuestBehavior : private Section {
    static constexpr std::string_view GROUP_DAILY = "daily";
    static constexpr std::string_view GROUP_CAMPAIGN = "campaign";
    static constexpr std::string_view TYPE_COMBAT = "combat";
    static constexpr std::string_view TYPE_CRAFT = "craft";

    using Section::Section;

    std::vector<std::string> taskTypeIds = readTexts("tasks");
    platform::Value stateMachine = readOptionalObject("stateMachine");
    // The large default puts a quest without a written order behind those with ordinary numbers in
    // an ascending sort.
    int order = readInt("order", 99999999);
    std::string group = readText("group", "none");
    std::string type = readText("type", "none");
};

struct QuestTaskBehavior : private Section {
    using Section::Section;

    platform::Value stateMachine = readOptionalObject("stateMachine");
    OptionalText hintId = readOptionalText("hint");
};

struct LocationBehavior : private Section {
    using Section::Section;

    platform::Value stateMachine = readOptionalObject("stateMachine");
    OptionalText levelTypeId = readOptionalText("levelTypeId");
    // The keys of both counters are spelled "Couter", unlike the members. The data must use the
    // same spelling, or the counter reads as absent.
    OptionalText playCounterTypeId = readOptionalText("playCouterTypeId");
    OptionalText winCounterTypeId = readOptionalText("winCouterTypeId");
    OptionalText anchor = readOptionalText("anchor");
};

struct LadderBehavior : private Section {
    using Section::Section;

    platform::Value::List locations = readList("locations");
};

// Unwritten settings get working defaults: 100 health and control by "ai".
struct HeroBehavior : private Section {
    using Section::Section;

    std::string control = readText("control", "ai");
    platform::Value::List skills = readList("skills");
    int health = readInt("health", 100);
    platform::Value::List elements = readList("elements");
    std::string avatar = readText("avatar");
    OptionalText aura = readOptionalText("aura");
    platform::Value aiData = readOptionalObject("aiData");
    platform::Value emotions = readObject("emotions");
    std::string heroType = readText("heroType", "typeNotSet");
    platform::Value soundsData = readObject("sounds");
    platform::Value stateMachine = readOptionalObject("stateMachine");
    // Comes from the key "avatarName" and is separate from `avatar`, which has a key of its own.
    OptionalText defaultSkinName = readOptionalText("avatarName");

    // The comparison is exact, so any other text, even "AI", means that the hero is not
    // computer-controlled.
    bool isAI() const { return control == "ai"; }
};

struct AuraBehavior : private Section {
    // The section does not carry the type id, so it is copied from the owner, and the behaviour
    // can name its resource without keeping a reference to it.
    AuraBehavior(const platform::Value& section, const ResourceDescription& owner)
        : Section(section), typeId(owner.typeId()) {}

    std::string typeId;
    OptionalText useType = readOptionalText("useType");
    platform::Value::List availableJewels = readList("availableJewels");
    OptionalText availableEssense = readOptionalText("availableEssense");
    platform::Value::List outcomeData = readList("outcomeData");
    platform::Value stateMachine = readOptionalObject("stateMachine");
};

struct SkinBehavior : private Section {
    using Section::Section;

    platform::Value stateMachine = readOptionalObject("stateMachine");
    std::string avatar = readText("avatar");

    // Reads the list from the section on every call and looks for an exact match, so a caller that
    // asks often may want to keep the answer.
    bool checkChampion(std::string_view typeId) const { return std::ranges::count(readTexts("champions"), typeId) > 0; }
};

} // namespace socialTemplate
