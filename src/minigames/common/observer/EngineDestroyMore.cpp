/*
 * Extends a destruction in place with the blocks that its specials hit. The group list serves as
 * both work queue and record: the walk goes from front to back, and each detonation appends its
 * targets at the end. As a listed block is not added again, the chain ends when no special reaches
 * anything new.
 */
#include "minigames/common/observer/EngineDestroyMore.h"

#include "minigames/MinigameManager.h"
#include "minigames/SoundProxy.h"
#include "minigames/common/SpecialNames.h"
#include "minigames/common/Targeting.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/consts/ManaNames.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/data/BlockProperties.h"
#include "minigames/match3/interfaces/ILogicManager.h"
#include "minigames/match3/utils/Lists.h"

#include <algorithm>

namespace minigames {

using namespace platform;

namespace {

constexpr int RAINBOW_RINGS = 4;
constexpr int BOMB_RINGS = 3;
constexpr int CASCADE_RINGS = 1;
constexpr double RING_SLOWNESS = 2;

/// The detonations of one destruction. No block is reached twice.
class ChainReaction {
public:
    ChainReaction(MinigameManager& minigame, GroupList& groups) : _minigame(minigame), _groups(groups) {}

    /// Reached blocks queue up behind the others, so the specials go off wave by wave.
    void run() {
        // Go by index and read the size afresh, since detonations append to the list. If the
        // second of two groups is a bomb that reaches two blocks, the list grows to four and the
        // loop visits those as well.
        for (std::size_t next = 0; next < _groups.size(); ++next) {
            // Iterate over a copy of the group, because an append can reallocate the outer list
            // and leave a reference into it dangling.
            for (const BlockPtr& block : BlockList(_groups[next])) {
                // The blast is measured from the block's node, so a block that is off the board
                // must not detonate.
                if (block->hasProperty(BlockProperties::DESTROY_ACTION) && block->isOnNode() && detonate(*block))
                    _minigame.soundProxy().playSound(SoundProxy::ROW_DESTROY);
            }
        }
    }

private:
    /// False for a destroy action of no known kind.
    bool detonate(const Block& source) {
        const std::string kind = source.getPropertyParam(BlockProperties::DESTROY_ACTION).textOr();
        if (kind == DestroyActions::RAINBOW)
            blastRings(source, RAINBOW_RINGS);
        else if (kind == DestroyActions::BOMB)
            blastRings(source, BOMB_RINGS);
        else if (kind == DestroyActions::CASCADE)
            blastRings(source, CASCADE_RINGS);
        else if (kind == DestroyActions::X)
            blastRays(source, {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}});
        else if (kind == DestroyActions::VLINE)
            blastRays(source, {Direction::DOWN, Direction::UP});
        else if (kind == DestroyActions::HLINE)
            blastRays(source, {Direction::RIGHT, Direction::LEFT});
        else if (kind == DestroyActions::FISH)
            strikeBestTarget(source);
        else
            return false;
        return true;
    }

    void blastRings(const Block& source, int rings) {
        // The candidates are collected in full before the first reach(), so appending to the
        // groups does not affect this loop.
        for (const BlockPtr& target : candidatesOn(logic().getRadius(source.parentNode(), rings)))
            reach(target, Targeting::spreadDelay(source, *target, RING_SLOWNESS));
        effects().addDestroyCircleEffect(source.globalCoordinates(), rings, source.destroyDelay());
    }

    void blastRays(const Block& source, std::initializer_list<Point> directions) {
        for (const Point direction : directions) {
            for (const BlockPtr& target : candidatesOn(logic().getDirection(source.parentNode(), direction)))
                reach(target, Targeting::spreadDelay(source, *target));
            effects().addDestroyLineEffect(source.globalCoordinates(), direction, source.destroyDelay());
        }
    }

    void strikeBestTarget(const Block& source) {
        // The ranking runs from weakest to strongest, so the last entry is the best target.
        const BlockList ranked = Targeting::sortedByStrength(candidatesOn(_minigame.hub().nodesList));
        // With nothing left to strike no comet flies, yet detonate() still returns true and the
        // sound plays.
        if (ranked.empty())
            return;
        const BlockPtr& best = ranked.back();
        reach(best, Targeting::homingDelay(source, *best));
        effects().addHomingEffect(source.globalCoordinates(), best->globalCoordinates(), source.destroyDelay(),
                                  ManaNames::manaColor(source.type()));
    }

    // Leaving out listed blocks means that a block within range of two blasts keeps the delay from
    // the one that reached it first. It also keeps two specials from setting each other off
    // without end.
    BlockList candidatesOn(const NodeList& nodes) const {
        BlockList candidates = Targeting::targetsOn(nodes);
        std::erase_if(candidates, [this](const BlockPtr& block) { return isListed(block); });
        return candidates;
    }

    bool isListed(const BlockPtr& block) const {
        return std::ranges::any_of(_groups, [&](const BlockList& group) { return contains(group, block); });
    }

    void reach(const BlockPtr& target, double delay) {
        // The delay must be set now, as the target may itself be the source of a later blast. It
        // joins as a group of its own, which run() comes to in turn.
        target->setDestroyDelay(delay);
        _groups.push_back({target});
    }

    ILogicManager& logic() const { return _minigame.hub().logicManager(); }
    EffectsController& effects() const { return _minigame.effectsController(); }

    MinigameManager& _minigame;
    GroupList& _groups;
};

} // namespace

// How the destruction began makes no difference here. The caller's list is changed directly, so it
// holds the whole chain on return.
void EngineDestroyMore::concatExtraBlocks(GroupList& groups, bool) {
    ChainReaction(_minigame, groups).run();
}

} // namespace minigames
