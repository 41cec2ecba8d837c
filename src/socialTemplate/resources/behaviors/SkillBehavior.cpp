/*
 * Reads a skill's outcome records and their dependency lists, and tells whether an outcome applies
 * in a given game mode.
 */
#include "socialTemplate/resources/behaviors/SkillBehavior.h"

#include "socialTemplate/resources/ResourceDescription.h"

using namespace platform;

namespace socialTemplate {

SkillBehavior::SkillBehavior(const Value& section, const ResourceDescription& owner)
    : Section(section), typeId(owner.typeId()) {
    for (const Value& dependencies : readList("outcomeDependency")) {
        // An empty inner list is kept too, so that position i still belongs to outcome i.
        auto& indexes = outcomeDependency.emplace_back();
        for (const Value& index : dependencies.items())
            indexes.push_back(index.toInt());
    }
}

bool SkillBehavior::outcomeIsActiveInGameMode(int index, std::string_view gameMode) const {
    const Value mode = outcomeData.at(index).get("gameMode", "ANY");
    return mode == "ANY" || mode == gameMode;
}

} // namespace socialTemplate
