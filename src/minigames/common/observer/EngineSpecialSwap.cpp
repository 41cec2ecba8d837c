/*
 * Decides what happens when a swap involves a special block. checkSwap() picks a centre, joins the
 * two swap values into a key that ignores their order, and tries the conditions registered with
 * addCondition(). Only when none fits does it look in the fixed table, so a condition can override
 * a built-in combination. A true result means that the swap has set something off.
 */
#include "minigames/common/observer/EngineSpecialSwap.h"

#include "minigames/MinigameManager.h"
#include "minigames/SoundProxy.h"
#include "minigames/common/SpecialNames.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/common/observer/Combination.h"
#include "minigames/common/observer/SkillRule.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/data/BlockProperties.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace minigames {

using namespace platform;

namespace {

struct Recipe {
    std::string_view key;
    /// Null for a swap that is known to combine nothing.
    void (Combination::*steps)();
};

// Keys must have the form that sortParams() gives: alphabetical order around the bar, or a single
// value if the other side is empty. An entry written "line|bomb" would not be found. Entries
// without steps keep a harmless swap from being logged as undefined.
constexpr auto RECIPES = std::to_array<Recipe>({
    {"line", nullptr},
    {"fish", nullptr},
    {"none|rainbow", nullptr},
    {"line|line", &Combination::destroyCross},
    {"bomb|line", &Combination::destroyLine},
    {"bomb|bomb", &Combination::destroyRadius},
    {"rainbow", &Combination::destroySameType},
    {"line|rainbow", &Combination::detonateSameType},
    {"bomb|rainbow", &Combination::detonateSameType},
    {"fish|rainbow", &Combination::detonateSameType},
    {"rainbow|rainbow", &Combination::destroyAll},
    {"fish|fish", &Combination::destroyBest},
    {"fish|line", &Combination::destroyWorst},
    {"bomb|fish", &Combination::destroyWorst},
});

void propagateDamageType(Block& centre, const Block& other) {
    const Value damage = centre.getPropertyParam(BlockProperties::ADD_DAMAGE);
    if (!centre.hasProperty(BlockProperties::ADD_DAMAGE) || !damage.isMap())
        return;
    // The map may be shared with the block's description.
    const Value own = damage.shallowCopy();
    // set() writes through to the map even on a const Value, hence the copy. The centre's damage
    // then carries the type of the block it was swapped with.
    own.set("type", other.type());
    centre.setPropertyParam(BlockProperties::ADD_DAMAGE, own);
}

} // namespace

// "rainbow" and "bomb" give "bomb|rainbow" either way round, an empty value and "line" give
// "line", and two empty values give an empty key.
std::string EngineSpecialSwap::sortParams(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty())
        return std::string(a.empty() ? b : a);
    return fmt::format("{}|{}", std::min(a, b), std::max(a, b));
}

BlockPtr EngineSpecialSwap::findCenterBlock(const BlockPtr& first, const BlockPtr& second) {
    // The order of this list is the rank. A line swapped with a fish makes the fish the centre,
    // leaving the line as the other block, whose blast the comet then carries. On equal values the
    // second block wins, as it is tested first.
    for (const std::string_view value : {SwapValues::RAINBOW, SwapValues::FISH, SwapValues::BOMB, SwapValues::LINE}) {
        if (second->swapValue() == value)
            return second;
        if (first->swapValue() == value)
            return first;
    }
    return second;
}

void EngineSpecialSwap::addCondition(const Value& conditions, const Value& actions, std::string_view typeId,
                                     std::string_view name) {
    _conditions.push_back({SkillRule::conditionParams(conditions, "CONDITION_SWAP_ACTION")["type"].textOr(),
                           SkillRule::blockType(conditions), SkillRule::createActions(actions, _minigame),
                           std::string(typeId), std::string(name)});
    // A broken condition is logged but stays in the list. checkCustom() passes over it, and
    // clean() still reaches its actions.
    if (_conditions.back().isBroken())
        utils::Debug::error("Condition for Swap Skill is broken. " + _conditions.back().typeId);
}

bool EngineSpecialSwap::checkSwap(const BlockList& blocks) {
    // The list must hold two blocks, as at() throws on a shorter one.
    const BlockPtr first = blocks.at(0);
    const BlockPtr second = blocks.at(1);
    if (!first->hasProperty(BlockProperties::SWAP_ACTION) && !second->hasProperty(BlockProperties::SWAP_ACTION))
        return false;

    const BlockPtr centre = findCenterBlock(first, second);
    const BlockPtr other = centre == first ? second : first;
    const std::string key = sortParams(first->swapValue(), second->swapValue());
    // The sound comes before the outcome is known, so it is requested even for a swap that
    // combines nothing.
    _minigame.soundProxy().playSound(SoundProxy::SWAP, key);
    if (checkCustom(key, centre, other))
        return true;

    const auto recipe = std::ranges::find(RECIPES, key, &Recipe::key);
    if (recipe == RECIPES.end()) {
        utils::Debug::warning(fmt::format("SpecialSwap.checkSwap(blocksToSwap) no action defined: {} {} {}", key,
                                          centre->blockData()->toString(), other->blockData()->toString()));
        return false;
    }
    if (!recipe->steps)
        return false;
    std::invoke(recipe->steps, Combination(_minigame, centre, other));
    return true;
}

void EngineSpecialSwap::clean() {
    // The member list is emptied before the loop, so a call that comes back here during an
    // action's clean() finds nothing to clean twice.
    for (const CondAction& condition : std::exchange(_conditions, {})) {
        for (const SkillActionPtr& action : condition.actions)
            action->clean();
    }
}

bool EngineSpecialSwap::checkCustom(std::string_view key, const BlockPtr& centre, const BlockPtr& other) {
    // The first match in order of registration wins. The key must fit, and the block that is not
    // the centre must have the required type.
    const auto found = std::ranges::find_if(_conditions, [&](const CondAction& condition) {
        return !condition.isBroken() && condition.conditionSwapCombination == key &&
               condition.conditionBlockType == other->type();
    });
    if (found == _conditions.end())
        return false;
    runCustom(*found, centre, other);
    return true;
}

// The condition is taken by value, so its actions stay valid even if running one changes the list
// it came from.
void EngineSpecialSwap::runCustom(CondAction condition, const BlockPtr& centre, const BlockPtr& other) {
    // Defuse before the request below, so the centre vanishes without its normal blast and the
    // actions take its place.
    Combination::defuse(*centre);
    propagateDamageType(*centre, *other);
    for (const SkillActionPtr& action : condition.actions)
        action->execute();
    _minigame.addInfoText(condition.name);
    _minigame.effectsController().addDestroyCircleEffect(centre->globalCoordinates());
    _minigame.effectsController().addWarpCircleEffect(centre->globalCoordinates(), 1, centre->destroyDelay());
    // Only the centre is destroyed here; the other block is left to the actions.
    _minigame.engine().requestDestruction({{centre}});
    _minigame.soundProxy().playSound(SoundProxy::ELEMENTAL_SOUND, other->type());
}

} // namespace minigames
