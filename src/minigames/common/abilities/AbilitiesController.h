#pragma once

#include "minigames/interfaces/IAbility.h"
#include "platform/core/EventDispatcher.h"

#include <map>

namespace minigames {

class Player;

/// Keeps the abilities that are in force for each player, and the end-of-turn lock: a count of holds that board
/// actions take while they animate, so that the move does not end under them.
/// A player must have been added before any other call names it.
class AbilitiesController : public platform::EventDispatcher {
public:
    explicit AbilitiesController(MinigameManager& minigame) : _minigame(minigame) {}

    void addPlayer(const Player& player);
    void clean();

    /// The first hold locks gameplay.
    void increaseEndOfTurnLock();
    /// The last release sends END_OFF_TURN_LOCK_OFF, so the rest of the move, or of the level, may run inside it.
    void decreaseEndOfTurnLock();
    bool endOfTurnLock() const { return _endOfTurnHolds != 0; }

    void addPassiveAbility(const AbilityPtr& ability, Player& player);
    /// Adding an ability again restarts its count.
    void addLimitedAbility(const AbilityPtr& ability, const Player& player);
    /// Counts one event, and removes the abilities that it wears out. The player may be null.
    void updateLimits(std::string_view limitType, Player* player, int amount = 1, std::string_view params = {});
    void removeAbility(AbilityPtr ability, Player& player);

    /// Suspends the limited abilities of the side that is out of turn, and continues the others.
    void suspendEffects();
    void updateActiveAbilities(std::string_view updateType, const Player& player);
    /// The value as the player's abilities for that moment change it; their actions are run with the result.
    double updateModifiers(Player& player, std::string_view conditionName, double value,
                           const AbilityCondition::Types& types = {});

    void addToActivateOnEndOfTurnList(const AbilityPtr& ability);
    /// Has the player trigger the queued abilities. Without a player they stay queued.
    void activateAllOnEndOfTurn(Player* player);

    AbilityList getActiveAbiliteisForPlayer(const Player& player) const;
    AbilityList getActiveAbiliteisForOpponent(const Player& player) const;
    /// Whether the player's opponent is immune to skills of that use type.
    bool checkImmunity(std::string_view useType, const Player& player) const;

    /// Both sum the parameters as they stand: "-" counts like "+", and "/" like "*".
    static double getModifyAddValue(const std::vector<AbilityModifier>& modifiers, bool cursed = false);
    static double getModifyMultiplyValue(const std::vector<AbilityModifier>& modifiers, bool cursed = false);
    static bool hasDefenseEffect(const AbilityList& abilities);

private:
    struct PlayersAbilities {
        PlayersAbilities();

        std::map<std::string, AbilityList, std::less<>> limitedAbilities;
        AbilityList activeAbilities;
    };

    AbilityList* getLimitedAbilites(std::string_view limitType, const Player& player);
    bool countsEventsOf(const IAbility& ability, const Player& player) const;
    void logModifierUse(const IAbility& ability, const Player& player, const AbilityCondition::Types& types) const;

    MinigameManager& _minigame;
    std::map<const Player*, PlayersAbilities> _players;
    AbilityList _endOfTurnQueue;
    int _endOfTurnHolds = 0;
};

} // namespace minigames
