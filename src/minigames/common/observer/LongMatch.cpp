/*
 * Turns a matched group into a special block in two steps around its destruction. Beforehand, each
 * block gets the latest moved block's position as its destroy target, and a tutorial event reports
 * the nodes. Afterwards a sound plays and the ChangeBlock action receives the same group. Both
 * steps apply the same length and shape test, so a rule that fits the group before its destruction
 * must still fit it afterwards.
 */
#include "minigames/common/observer/LongMatch.h"

#include "minigames/MinigameManager.h"
#include "minigames/SoundProxy.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/events/TutorialEvent.h"
#include "platform/core/Number.h"
#include "utils/Collections.h"
#include "utils/StateMachineUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace minigames {

using namespace platform;

namespace {

// An empty group passes, because front() is reached only from inside the predicate.
bool allShare(const BlockList& group, double Point::*axis) {
    return std::ranges::all_of(
        group, [&](const BlockPtr& block) { return block->coordinates().*axis == group.front()->coordinates().*axis; });
}

} // namespace

LongMatch::LongMatch(Rule rule, ChangeBlock::ColourTable specials, MinigameManager& minigame)
    : _rule(rule), _action(std::move(specials), minigame), _minigame(minigame) {}

bool LongMatch::groupIsALine(const BlockList& group) {
    return groupIs_Vertical(group) || allShare(group, &Point::y);
}

bool LongMatch::groupIs_Vertical(const BlockList& group) {
    return allShare(group, &Point::x);
}

void LongMatch::beforeGroupDestroy(const BlockList& group, bool byMatch) {
    if (!byMatch || !fits(group))
        return;
    const Point target = _minigame.engine().findLatesMoved(group)->position();
    const Value nodeIds = Value::list();
    for (const BlockPtr& block : group) {
        block->setDestroyTargetPosition(target);
        nodeIds.push(block->parentNode()->id());
    }
    _minigame.sendTutorialEvent(fmt::format("{}|{}|{}", TutorialEvent::LONG_MATCH, _rule.matchLength, _rule.inLineType),
                                nodeIds);
}

void LongMatch::afterGroupDestroy(const BlockList& group, bool byMatch) {
    if (!byMatch || !fits(group))
        return;
    _minigame.soundProxy().playSound(SoundProxy::BIG_MATCH);
    _action.execute(utils::VectorUtils::toArray(group));
}

// Goes by coordinates alone: an earlier rule may have taken the node from the block that moved last.
bool LongMatch::fits(const BlockList& group) const {
    // With "==" and a matchLength of 4, a group of five fails here and its shape is not examined.
    return utils::StateMachineUtils::check(_rule.comparison, static_cast<double>(group.size()), _rule.matchLength) &&
           hasShape(group);
}

bool LongMatch::hasShape(const BlockList& group) const {
    const std::string_view shape = _rule.inLineType;
    if (shape == ANY_SHAPE)
        return true;
    // Lines return here, before arms are counted. Otherwise a row of five whose middle block moved
    // last would show two directions and pass for an L.
    if (groupIsALine(group))
        return shape == ONLY_INLINE || shape == (groupIs_Vertical(group) ? VERTICAL : HORIZONTAL);
    const std::size_t arms = countArms(group);
    return (shape == L_SHAPE && arms == 2) || (shape == T_SHAPE && arms > 2);
}

std::size_t LongMatch::countArms(const BlockList& group) const {
    const BlockPtr latest = _minigame.engine().findLatesMoved(group);
    std::set<double> angles;
    for (const BlockPtr& block : group) {
        if (block == latest)
            continue;
        // The offset points towards the latest block, which turns each angle by half a circle but
        // keeps different directions different. With the latest at (0,0), blocks at (1,0) and
        // (2,0) both give 180, and (0,1) and (0,2) both give -90, so the set holds two arms.
        // Rounding to whole degrees merges tiny floating-point differences.
        const Point offset = latest->coordinates() - block->coordinates();
        angles.insert(roundHalfUp(std::atan2(offset.y, offset.x) * 180 / std::numbers::pi));
    }
    return angles.size();
}

} // namespace minigames
