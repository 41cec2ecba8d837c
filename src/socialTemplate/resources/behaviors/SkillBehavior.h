#pragma once

#include "socialTemplate/resources/common/Section.h"

namespace socialTemplate {

class ResourceDescription;

/// Makes a resource a skill. The game's skills are its power-ups.
struct SkillBehavior : private Section {
    SkillBehavior(const platform::Value& section, const ResourceDescription& owner);

    std::string typeId;
    /// Empty for none.
    std::string useType = readText("useType");
    /// One record for each ability of the skill.
    platform::Value::List outcomeData = readList("outcome");
    platform::Value::List cost = readList("cost");
    /// Outcome i acts only when none of the outcomes listed at i is useful. There may be fewer lists than outcomes.
    std::vector<std::vector<int>> outcomeDependency;

    bool outcomeIsActiveInGameMode(int index, std::string_view gameMode) const;
};

} // namespace socialTemplate
