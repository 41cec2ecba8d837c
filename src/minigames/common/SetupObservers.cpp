/*
 * Builds the observers through which matches, swaps and cascades get their consequences. Some are
 * fixed, such as those for progress and the five rules for special blocks; the others come from
 * the level's skills. Both methods get the skills' part from outcomesOf, one asking for
 * ENVIRONMENT skills and the other for SWAP skills. The observers of destroyed groups are returned
 * to the caller, while those of the engine are stored in the hub.
 */
#include "minigames/common/SetupCommands.h"

#include "minigames/MinigameManager.h"
#include "minigames/common/observer/Delivery.h"
#include "minigames/common/observer/EngineDestroyMore.h"
#include "minigames/common/observer/EngineSpecialSwap.h"
#include "minigames/common/observer/LongMatch.h"
#include "minigames/common/observer/MatchAction.h"
#include "minigames/common/observer/NearByMatch.h"
#include "minigames/common/observer/ProgressObservers.h"
#include "minigames/consts/AbilityNames.h"
#include "minigames/consts/ManaNames.h"
#include "minigames/match3/Match3Settings.h"
#include "socialTemplate/resources/ResourceManager.h"

#include <fmt/format.h>

#include <array>
#include <set>

namespace minigames {

using namespace platform;

namespace {

// Pairs a match shape with the block it creates. Runs of four must match exactly, whereas the
// shapes of five also accept longer matches.
struct SpecialRule {
    LongMatch::Rule rule;
    /// The type id of the special block, with the match's colour in the braces.
    std::string_view special;
};

// A run of four makes the breaker that cuts across it.
constexpr auto SPECIAL_RULES = std::to_array<SpecialRule>({
    {{4, LongMatch::VERTICAL, "=="}, "block-{}-hline"},
    {{4, LongMatch::HORIZONTAL, "=="}, "block-{}-vline"},
    {{5, LongMatch::T_SHAPE, ">="}, "block-{}-x"},
    {{5, LongMatch::L_SHAPE, ">="}, "block-{}-bomb"},
    {{5, LongMatch::ONLY_INLINE, ">="}, "block-rainbow"},
});

// Fills the braces once per colour. "block-rainbow" has no braces, so all six colours lead to the
// same block.
ChangeBlock::ColourTable forEveryColour(std::string_view special) {
    using namespace ManaNames;
    ChangeBlock::ColourTable table;
    for (const std::string_view colour : {BLUE, GREEN, RED, YELLOW, ORANGE, PURPLE})
        table.emplace(colour, fmt::format(fmt::runtime(special), colour));
    return table;
}

/// One outcome entry of a skill that the level has been given.
struct SkillOutcome {
    // Not owned: the description belongs to the ResourceManager, which has to outlive the outcome.
    const socialTemplate::ResourceDescription* skill;
    Value conditions;
    Value actions;
};

std::vector<SkillOutcome> outcomesOf(const GameData& level, std::string_view useType) {
    std::vector<SkillOutcome> outcomes;
    // The set drops repeated ids, so a skill that is listed twice has its outcomes added once. It
    // also makes the order that of the sorted type ids, not that of the skill list.
    for (const std::string& typeId : std::set(level.skillList.begin(), level.skillList.end())) {
        const auto* skill = socialTemplate::ResourceManager::instance().getResourceDescriptionByTypeId(typeId);
        // Ids without a description, and skills without a behaviour, are passed over silently.
        if (!skill || !skill->skillBehavior() || skill->skillBehavior()->useType != useType)
            continue;
        for (const Value& entry : skill->skillBehavior()->outcomeData)
            outcomes.push_back({skill, entry["condition"], entry["actions"]});
    }
    return outcomes;
}

} // namespace

std::vector<std::shared_ptr<IDestroyedGroupObserver>> SetupCommands::setupDestroyObservers(MinigameManager& minigame) {
    // Progress comes first, while the block that a special will replace still has its tile.
    std::vector<std::shared_ptr<IDestroyedGroupObserver>> observers{create<NodeArmorReducer>(minigame),
                                                                    create<ObjectiveUpdater>(minigame)};
    // The table's order becomes the order of these observers in the list, after the two for
    // progress.
    for (const auto& [rule, special] : SPECIAL_RULES)
        observers.push_back(create<LongMatch>(rule, forEveryColour(special), minigame));

    for (const auto& [skill, conditions, actions] : outcomesOf(minigame.gameData(), UseTypeNames::ENVIRONMENT)) {
        // A single outcome may add several observers, one for each condition with a known name;
        // other names add none. A MatchAction receives the full conditions and actions of its
        // outcome, not just the condition that led to it.
        for (const Value& condition : conditions.items()) {
            const std::string name = condition["conditionName"].textOr();
            // A skill has no way to give a length or a shape, so its long match never fires.
            if (name == ConditionNames::CONDITION_LONG_MATCH)
                observers.push_back(create<LongMatch>(LongMatch::Rule(), ChangeBlock::ColourTable(), minigame));
            else if (name == ConditionNames::CONDITION_MATCH_ACTION)
                observers.push_back(create<MatchAction>(conditions, actions, skill->name(), minigame));
        }
    }
    return observers;
}

void SetupCommands::setupEngineObservers(MinigameManager& minigame) {
    // One observer collects the outcomes of all swap skills. It is installed even if there are
    // none.
    const auto specialSwap = create<EngineSpecialSwap>(minigame);
    for (const auto& [skill, conditions, actions] : outcomesOf(minigame.gameData(), UseTypeNames::SWAP))
        specialSwap->addCondition(conditions, actions, skill->typeId(), skill->name());

    // These assignments replace whatever the hub's three lists held before, so observers added
    // earlier would be lost.
    hub().swapObserversList = {specialSwap};
    hub().destroyObservers = {create<NearByMatch>(minigame), create<EngineDestroyMore>(minigame)};
    hub().cascadeObservers = {create<Delivery>(minigame, _settings.deliveryData.cap, _settings.deliveryData.queue)};
}

} // namespace minigames
