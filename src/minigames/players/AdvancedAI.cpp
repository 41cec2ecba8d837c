/*
 * Picks a move or spell for a computer player and plays it after a delay. requestSolution walks
 * the priorities in order; follow parses one, lets a chooser look for a swap or spell, and play
 * schedules the result. One action can wait at a time, marked by _pending, and further requests
 * are ignored until it fires or disable drops it. The delay runs on the level clock, so a paused
 * level holds the action back. setPlayer must come before the first request, because the choosers
 * use the player unchecked.
 */
#include "minigames/players/AdvancedAI.h"

#include "minigames/BattleRules.h"
#include "minigames/consts/ManaNames.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/data/BlockProperties.h"
#include "minigames/match3/interfaces/IRefillLogic.h"
#include "minigames/match3/utils/LevelClock.h"
#include "minigames/match3/utils/Lists.h"
#include "minigames/players/MoveChooser.h"
#include "minigames/players/Player.h"
#include "minigames/players/Spell.h"
#include "platform/core/Number.h"
#include "platform/core/System.h"
#include "utils/Collections.h"
#include "utils/Debug.h"
#include "utils/StringUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace minigames {

using namespace platform;

namespace {

constexpr std::size_t MAX_SWAPS_TRIED = 161;
constexpr std::size_t ULTI_ELEMENTS = 2;
constexpr double FAST_MOVE_DELAY = 0.1;
constexpr double SPELL_DELAY = 0.5;
/// Without its colours the board takes longer to read.
constexpr double DRAINED_COLOUR_SLOWNESS = 2.5;

// The order is the ranking. With each probability at 1.0, a later entry gets its turn only when
// those before it yield nothing.
AdvancedAI::Priorities defaultPriorities() {
    return {"SPELL:1.0",
            "SWAP:1.0:amplifier|amplifier",
            "SWAP:1.0:amplifier|ULTI",
            "SWAP:1.0:amplifier|powerBlock",
            "SWAP:1.0:powerBlock|powerBlock",
            "MATCH:1.0:powerBlock",
            "MATCH:1.0:4",
            "MATCH:1.0:CHARGE",
            "MATCH:1.0:BIG"};
}

AdvancedAI::Priorities fastPriorities() {
    return {"MATCH:1.0:5",      "MATCH:1.0:4",  "SWAP:1.0:powerBlock|powerBlock", "MATCH:1.0:powerBlock",
            "MATCH:1.0:swords", "SPELL:1.0",    "SWAP:1.0:amplifier|powerBlock",  "SWAP:1.0:amplifier",
            "MATCH:1.0:CHARGE", "MATCH:1.0:BIG"};
}

// Mana counts only if its type is a known one and at least one of the player's spells asks for it.
bool needsMana(const Player& player, std::string_view type) {
    return contains(ManaNames::MANA_TYPES, type) &&
           std::ranges::any_of(player.spells(), [&](const auto& spell) { return spell->needsManaType(type); });
}

int neededManaIn(const SwapToMatch& match, const Player& player) {
    int sum = 0;
    for (const BlockPtr& block : match.blocks()) {
        const Value mana = block->getPropertyParam(BlockProperties::ADD_MANA);
        if (block->hasProperty(BlockProperties::ADD_MANA) && needsMana(player, mana["type"].textOr()))
            sum += mana["value"].toInt();
    }
    return sum;
}

void logSolution(std::string_view priority, double startTime) {
    const std::string line =
        fmt::format("AI solution type: {} time: {}", priority, toInt(System::instance().now() - startTime));
    utils::Debug::logHtml(line, "AI", utils::Debug::LOG_CHANNEL_AI);
}

} // namespace

AdvancedAI::AdvancedAI(IGameEngine& engine, double moveDelay, double moveDelayVariation,
                       std::optional<Priorities> priorities)
    : _engine(engine),
      _moveDelay(moveDelay),
      _moveDelayVariation(moveDelayVariation),
      _priorities(priorities.value_or(defaultPriorities())) {
    // Comes after the initialisers, so the fast settings replace whatever the caller passed.
    if (BattleRules::instance().MODE_AI_FAST) {
        _moveDelay = FAST_MOVE_DELAY;
        _moveDelayVariation = 0;
        _priorities = fastPriorities();
    }
}

std::vector<Swap> AdvancedAI::findAllAvailableSwaps(IGameEngine& engine) {
    std::vector<Swap> swaps;
    for (const auto& [block, neighbour] : engine.engineSettings().refillLogic().getAvailableSwaps())
        swaps.push_back({block, neighbour});
    return swaps;
}

std::vector<SwapToMatch> AdvancedAI::findAllAvailableMatches(std::vector<Swap>& swaps, IGameEngine& engine) {
    // Reorders the caller's list. As only the first MAX_SWAPS_TRIED are examined, the shuffle
    // varies which swaps a long list leaves out.
    utils::VectorUtils::shuffleVector(swaps);
    std::vector<SwapToMatch> matches;
    for (const Swap& swap : std::span(swaps).first(std::min(swaps.size(), MAX_SWAPS_TRIED))) {
        GroupList groups = engine.engineSettings().refillLogic().getGroupsAfterSwap(swap.swapPairA, swap.swapPairB);
        if (!groups.empty())
            matches.emplace_back(swap, std::move(groups));
    }
    return matches;
}

// The result points into the given list, so it is valid only while that list lives unchanged.
const SwapToMatch* AdvancedAI::findNeededMana(const std::vector<SwapToMatch>& matches, const Player& player) {
    const SwapToMatch* best = nullptr;
    int mostMana = 0;
    for (const SwapToMatch& match : matches) {
        // Starting from 0 with a strict comparison rules out matches without needed mana and keeps
        // the earlier of two equal ones.
        if (const int mana = neededManaIn(match, player); mana > mostMana) {
            mostMana = mana;
            best = &match;
        }
    }
    return best;
}

void AdvancedAI::requestSolution() {
    if (_pending)
        return;
    const double startTime = System::instance().now();
    // One chooser serves all priorities of this request.
    MoveChooser moves(_engine);
    for (const std::string& priority : _priorities) {
        if (follow(priority, moves)) {
            logSolution(priority, startTime);
            return;
        }
    }
    // No priority yielded anything, so a random match is taken, or failing that a swap that passes
    // swapIsAMoveFilter. If there is neither, nothing is scheduled and a new request can be made
    // at once.
    logSolution("ANY", startTime);
    if (!play(moves.randomMatch()))
        play(moves.swapWhere(Swap::swapIsAMoveFilter));
}

// The scheduled call holds a bare pointer to this object, so it must be removed before the object
// goes. Clearing the flag lets requestSolution work again.
void AdvancedAI::disable() {
    levelClock().removeCallsOf(this);
    _pending = false;
}

bool AdvancedAI::follow(std::string_view priority, MoveChooser& moves) {
    const std::vector<std::string> fields = utils::StringUtil::split(priority, ':');
    // No draw exceeds a probability that cannot be read, so such a priority is always tried.
    const double probability = fields.size() > 1 ? std::clamp(parseLeadingNumber(fields[1]), 0.0, 1.0) : 1;
    // With "MATCH:0.5:4" a draw of 0.7 passes the priority over, while a draw of 0.3 goes on to
    // look for a match of at least 4.
    if (System::instance().random() > probability)
        return false;

    const std::string& kind = fields.front();
    const std::string parameter = fields.size() > 2 ? fields[2] : "";
    if (kind == SKILL)
        return play(chooseSpell(parameter));
    // Only a spell can do without a parameter; a match or swap priority that lacks one yields
    // nothing.
    if (parameter.empty())
        return false;
    if (kind == MATCH)
        return play(chooseMatch(parameter, moves));
    return kind == SWAP && play(chooseSwap(parameter, moves));
}

std::optional<Swap> AdvancedAI::chooseMatch(std::string_view parameter, MoveChooser& moves) const {
    moves.rankByBiggestGroup();
    // Numbers are tried before names, since a parameter that does not start with one reads as NaN.
    // Whatever fits no name below is taken as a block type, such as "swords".
    if (const double size = parseLeadingInt(parameter); !std::isnan(size))
        return moves.matchOfAtLeast(toInt(size));
    if (parameter == PARAM_MATCH_BIG)
        return moves.bestMatch();
    if (parameter == PARAM_MATCH_SMALL)
        return moves.worstMatch();
    if (parameter == PARAM_POWERBLOCK)
        return moves.matchThatDetonates();
    if (parameter == PARAM_MATCH_CHARGE)
        return moves.matchThatCharges(*_player);
    if (parameter == PARAM_MATCH_DontCHARGE)
        return _opponent ? moves.matchThatCharges(*_opponent) : std::nullopt;
    return moves.matchOfType(parameter);
}

std::optional<Swap> AdvancedAI::chooseSwap(std::string_view parameter, const MoveChooser& moves) const {
    std::vector<std::string> values = utils::StringUtil::split(parameter, '|');
    if (values.size() > 2)
        return std::nullopt;
    // Takes the ULTI marker out of the values, leaving none or one beside it.
    // "amplifier|powerBlock" has no marker and asks for that pair, while "amplifier|ULTI" leaves
    // "amplifier" to be combined with the player's elements.
    if (!utils::VectorUtils::removeFromVector(values, PARAM_ULTI))
        return values.size() == 1 ? moves.swapWith(values[0]) : moves.swapOf(values[0], values[1]);

    std::vector<std::string> elements = _player->elements;
    // Works on a copy, so the player keeps the full list. The minimum stops resize from padding a
    // shorter list with empty names.
    elements.resize(std::min(elements.size(), ULTI_ELEMENTS));
    return moves.swapWhere([&](const Swap& swap) {
        return values.empty() ? swap.hasType(elements) : swap.isSpecialWithType(values[0], elements);
    });
}

// The player's spell order decides between several that are ready and useful.
std::shared_ptr<Spell> AdvancedAI::chooseSpell(std::string_view useType) const {
    for (const auto& spell : _player->spells()) {
        if (spell->isReady() && spell->isUseful() && (useType.empty() || spell->abilityUseType() == useType))
            return spell;
    }
    return nullptr;
}

// True means that the swap has been scheduled, not that it has been made.
bool AdvancedAI::play(const std::optional<Swap>& swap) {
    if (!swap)
        return false;
    const double slowness = _engine.engineSettings().drainColor ? DRAINED_COLOUR_SLOWNESS : 1;
    // The slowness stretches only the random part. A delay of 1, a variation of 2 and a draw of
    // 0.5 give 2 seconds, or 3.5 on a drained board. The move is captured by value because it must
    // outlive this call.
    schedule(_moveDelay + _moveDelayVariation * System::instance().random() * slowness,
             [this, move = *swap] { _engine.requestSwap(move.swapPairA, move.swapPairB); });
    return true;
}

bool AdvancedAI::play(const std::shared_ptr<Spell>& spell) {
    if (!spell)
        return false;
    // The captured pointer keeps the spell alive until it is cast.
    schedule(SPELL_DELAY, [this, spell] { _player->castSpell(*spell, true); });
    return true;
}

void AdvancedAI::schedule(double seconds, std::function<void()> action) {
    _pending = true;
    levelClock().delayCall(seconds, this, [this, action = std::move(action)] {
        // Cleared before the action runs, so that a request made from within the action is not
        // ignored.
        _pending = false;
        action();
    });
}

} // namespace minigames
