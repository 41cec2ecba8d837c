#pragma once

#include "minigames/match3/data/SwapToMatch.h"
#include "minigames/players/IPlayerController.h"

#include <functional>
#include <optional>

namespace minigames {

class MoveChooser;
class Spell;

/// The computer opponent. It goes through its priorities, and after a moment's thought plays the first that yields a
/// move or a spell. A priority reads "KIND:probability:parameter", such as "MATCH:0.5:4"; the last two may be missing.
class AdvancedAI : public IPlayerController {
public:
    using Priorities = std::vector<std::string>;

    /// The parameter is a least group size, a block type or one of the PARAM_MATCH names or PARAM_POWERBLOCK.
    static constexpr std::string_view MATCH = "MATCH";
    /// The parameter is a swap value, or two joined by "|". PARAM_ULTI stands for the player's first two elements.
    static constexpr std::string_view SWAP = "SWAP";
    /// The parameter is a use type; without one any spell will do.
    static constexpr std::string_view SKILL = "SPELL";

    static constexpr std::string_view PARAM_MATCH_BIG = "BIG";
    static constexpr std::string_view PARAM_MATCH_SMALL = "SMALL";
    static constexpr std::string_view PARAM_MATCH_CHARGE = "CHARGE";
    /// Takes the mana that the opponent needs.
    static constexpr std::string_view PARAM_MATCH_DontCHARGE = "DontCHARGE";
    static constexpr std::string_view PARAM_POWERBLOCK = "powerBlock";
    static constexpr std::string_view PARAM_AMPLIFIER = "amplifier";
    static constexpr std::string_view PARAM_ULTI = "ULTI";
    static constexpr std::string_view PARAM_SPELL_OFFENSIVE = "offensive";
    static constexpr std::string_view PARAM_SPELL_DEFENSIVE = "defensive";
    static constexpr std::string_view PARAM_SPELL_CONTROL = "control";

    /// A move comes after the delay and a random share of its variation. MODE_AI_FAST overrides all three settings.
    explicit AdvancedAI(IGameEngine& engine, double moveDelay = 0, double moveDelayVariation = 0,
                        std::optional<Priorities> priorities = {});

    /// Every swap that the board allows, whether or not it would match.
    static std::vector<Swap> findAllAvailableSwaps(IGameEngine& engine);
    /// Shuffles the swaps, and tries a limited number of them.
    static std::vector<SwapToMatch> findAllAvailableMatches(std::vector<Swap>& swaps, IGameEngine& engine);
    /// The first of the matches that give most of the mana that the player's spells need; null when none gives any.
    static const SwapToMatch* findNeededMana(const std::vector<SwapToMatch>& matches, const Player& player);

    void requestSolution() override;
    void pause() override {}
    void resume() override {}
    void clean() override { disable(); }
    void disable() override;
    void setOpponent(Player* opponent) override { _opponent = opponent; }
    void setPlayer(Player* player) override { _player = player; }

private:
    /// False when the priority is passed over or yields nothing.
    bool follow(std::string_view priority, MoveChooser& moves);
    std::optional<Swap> chooseMatch(std::string_view parameter, MoveChooser& moves) const;
    std::optional<Swap> chooseSwap(std::string_view parameter, const MoveChooser& moves) const;
    std::shared_ptr<Spell> chooseSpell(std::string_view useType) const;

    bool play(const std::optional<Swap>& swap);
    bool play(const std::shared_ptr<Spell>& spell);
    void schedule(double seconds, std::function<void()> action);

    IGameEngine& _engine;
    double _moveDelay;
    double _moveDelayVariation;
    Priorities _priorities;
    Player* _player = nullptr;
    Player* _opponent = nullptr;
    bool _pending = false;
};

} // namespace minigames
