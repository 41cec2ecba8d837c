/*
 * Turns the highlight name of a tutorial step into holes in the mask's shape, with one helper for
 * each kind of target. Hints, swap pairs, properties and spells first freeze the blocks and the
 * current player and then release just what may be touched, so the freeze has to come before the
 * release. Colours, node lists, bars and the timer are only shown. Holes add up in the shared
 * shape; the caller clears the mask before a search and calls unfreeze() before the next step.
 */
#include "minigames/tutorial/Highlighter.h"

#include "minigames/MinigameManager.h"
#include "minigames/consts/LayoutHelper.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/animations/AnimationEvent.h"
#include "minigames/match3/interfaces/ILogicManager.h"
#include "minigames/match3/interfaces/IRefillLogic.h"
#include "minigames/match3/utils/Lists.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "minigames/players/Spell.h"
#include "minigames/tutorial/TutorialStep.h"
#include "platform/core/Number.h"
#include "platform/display/Shape.h"
#include "utils/Debug.h"
#include "zun/event/GameEventDispatcher.h"

namespace minigames {

using namespace platform;

namespace {

constexpr double BLOCK_CORNER = 15;
constexpr double PANEL_CORNER = 10;
constexpr double TIMER_RADIUS = 80;
constexpr Point TIMER_CENTRE{LayoutHelper::getCenterX(), 80};
/// Seen from the owner's damage point.
constexpr Rect LEFT_BAR{-90, -18, 440, 88};
constexpr Rect RIGHT_BAR{-346, -18, 440, 88};

// The block's global point is taken as the centre of its cell: a block at (100, 100) gets a cell
// from 62 to 138 on both axes.
Rect cellOf(const Block& block) {
    const Point centre = block.globalCoordinates();
    return {centre.x - Highlighter::BLOCK_WIDTH / 2, centre.y - Highlighter::BLOCK_HEIGHT / 2, Highlighter::BLOCK_WIDTH,
            Highlighter::BLOCK_HEIGHT};
}

double cutToEven(double value) {
    return 2.0 * toInt(value / 2);
}

int groupSizeOf(const TutorialStep& step) {
    return toInt(parseLeadingInt(step.highlightParam(1)));
}

} // namespace

// The board highlight draws no hole and passes silently, while an unknown name leaves a warning
// and the holes as they were. The event data matters only to the long match, which reads node ids
// from it.
void Highlighter::findHighlight(const TutorialStep& step, const Value& data) {
    const std::string& highlight = step.highlight();
    const PlayerManager& players = _minigame.playerManager();
    if (highlight == TutorialStep::HIGHLIGHT_HINT)
        highlightHint(step);
    else if (highlight == TutorialStep::HIGHLIGHT_SWAP_PAIR)
        highlightSwapPair(step.highlightParam(0), step.highlightParam(1));
    else if (highlight == TutorialStep::HIGHLIGHT_GEM_PROP)
        highlightProperty(step);
    else if (highlight == TutorialStep::HIGHLIGHT_ALL_GEMS)
        highlightColour(step.highlightParam(0));
    else if (highlight == TutorialStep::HIGHLIGHT_LONG_MATCH)
        highlightNodes(data);
    else if (highlight == TutorialStep::HIGHLIGHT_PLAYER_SPELL)
        highlightSpells(players.currentPlayer(), step.highlightParam(0));
    else if (highlight == TutorialStep::HIGHLIGHT_OPPONENT_SPELL)
        highlightSpells(players.currentEnemy(), step.highlightParam(0));
    else if (highlight == TutorialStep::HIGHLIGHT_PLAYER_BAR)
        highlightBar(players.currentPlayer());
    else if (highlight == TutorialStep::HIGHLIGHT_OPPONENT_BAR)
        highlightBar(players.currentEnemy());
    else if (highlight == TutorialStep::HIGHLIGHT_TIMER)
        _holes.fillCircle(TIMER_CENTRE, TIMER_RADIUS);
    else if (highlight != TutorialStep::HIGHLIGHT_BOARD)
        utils::Debug::warning("Can't find highlight like: " + highlight);
}

std::optional<Rect> Highlighter::findHintedCell(const TutorialStep& step) const {
    if (step.highlight() != TutorialStep::HIGHLIGHT_HINT)
        return std::nullopt;
    const std::string colour = step.highlightParam(0);
    const auto found = _minigame.hub().refillLogic().getMovesCreatingGroupsOfTypeAndGroup(colour, groupSizeOf(step));
    if (!found)
        return std::nullopt;
    // A move swaps two blocks, and the one to drag is the one of the wanted colour; if the first
    // has another colour, the neighbour is taken.
    return cellOf(found->move.block->type() == colour ? *found->move.block : *found->move.neighbour);
}

void Highlighter::unfreeze() {
    for (const BlockPtr& block : blocks())
        block->unfreeze();
    zun::GameEventDispatcher::instance().dispatch(AnimationEvent::RESUME_HINT);
}

void Highlighter::freezze() {
    for (const BlockPtr& block : blocks())
        block->freeze();
    if (Player* player = _minigame.playerManager().currentPlayer())
        player->freeze();
    zun::GameEventDispatcher::instance().dispatch(AnimationEvent::PAUSE_HINT);
}

void Highlighter::highlightHint(const TutorialStep& step) {
    const IRefillLogic& moves = _minigame.hub().refillLogic();
    const std::string property = step.highlightParam(2);
    // A third parameter switches the search from a colour, given first, to a property; the group
    // size comes from the second parameter in both cases.
    const auto found = property.empty()
                           ? moves.getMovesCreatingGroupsOfTypeAndGroup(step.highlightParam(0), groupSizeOf(step))
                           : moves.getMovesCreatingGroupsWithPropertyAndGroup(property, groupSizeOf(step));
    // Without a move nothing is frozen, or the player would face a board on which no block can be
    // picked.
    if (!found)
        return;
    freezze();
    open(*found->move.block);
    open(*found->move.neighbour);
    // The group is only shown: its blocks stay frozen unless they belong to the move.
    for (const BlockPtr& block : found->group)
        highlightBlock(*block);
}

void Highlighter::highlightSwapPair(std::string_view propertyA, std::string_view propertyB) {
    // The two properties may sit on either block. Only the first fitting swap is opened, and
    // without one nothing is frozen.
    for (const auto& [first, second] : _minigame.hub().refillLogic().getAvailableSwaps()) {
        if ((first->hasProperty(propertyA) && second->hasProperty(propertyB)) ||
            (first->hasProperty(propertyB) && second->hasProperty(propertyA))) {
            freezze();
            open(*first);
            open(*second);
            return;
        }
    }
}

void Highlighter::highlightProperty(const TutorialStep& step) {
    const std::string property = step.highlightParam(0);
    // A lone parameter accepts any value of the property. With "x", "2" and "neighbours", the
    // blocks whose x is "2" are opened together with the blocks around them.
    const bool anyValue = step.highlightParams().size() == 1;
    const bool withNeighbours = contains(step.highlightParams(), "neighbours");
    freezze();
    for (const BlockPtr& block : _minigame.hub().logicManager().getBlocksWithProperty(property)) {
        if (!anyValue && block->getPropertyParam(property).textOr() != step.highlightParam(1))
            continue;
        open(*block);
        // A node may be empty. A neighbour shared by two matches is opened twice, which only
        // repeats the same hole.
        for (const Node* neighbour : block->parentNode()->neighbours()) {
            if (withNeighbours && neighbour->block())
                open(*neighbour->block());
        }
    }
}

void Highlighter::highlightColour(std::string_view colour) {
    for (const BlockPtr& block : blocks()) {
        if (colour.empty() || block->isType(colour))
            highlightBlock(*block);
    }
}

void Highlighter::highlightNodes(const Value& nodeIds) {
    for (const Value& id : nodeIds.items()) {
        // An id whose node holds no block is skipped.
        if (const BlockPtr block = _minigame.hub().logicManager().getBlockByNodeId(static_cast<unsigned>(id.toInt())))
            highlightBlock(*block);
    }
}

void Highlighter::highlightSpells(const Player* owner, std::string_view typeId) {
    if (!owner)
        return;
    freezze();
    for (const auto& spell : owner->spells()) {
        const auto button = spell->spellButton();
        // A spell without a slot has no button to show. An empty type or ANY takes all the others,
        // and touch is given back here because freezze() has just run.
        if (button && (typeId.empty() || typeId == TutorialStep::ANY || typeId == spell->typeId())) {
            button->setTouchable(true);
            _holes.fillRoundRect(button->boundsIn(nullptr), PANEL_CORNER);
        }
    }
}

void Highlighter::highlightBar(const Player* owner) {
    if (!owner)
        return;
    // With the damage point at (100, 60), the left bar covers x from 10 to 450 and y from 42 to
    // 130.
    Rect bar = owner->rightSidePlayer ? RIGHT_BAR : LEFT_BAR;
    bar.x += owner->damagePoint.x;
    bar.y += owner->damagePoint.y;
    _holes.fillRoundRect(bar, PANEL_CORNER);
}

void Highlighter::highlightBlock(const Block& block) {
    const Rect cell = cellOf(block);
    _holes.fillRoundRect({cutToEven(cell.x), cutToEven(cell.y), cell.width, cell.height}, BLOCK_CORNER);
}

void Highlighter::open(Block& block) {
    block.unfreeze();
    highlightBlock(block);
}

const BlockList& Highlighter::blocks() const {
    return _minigame.hub().logicManager().blockList();
}

} // namespace minigames
