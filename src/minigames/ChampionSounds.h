#pragma once

#include "platform/core/Value.h"

#include <map>
#include <optional>

namespace minigames {

class Player;
class PlayerManager;

/// Speaks the lines of the players' sound tables. A player who has spoken keeps quiet for five seconds.
/// A table maps a kind to a line, or to a map of lines by sub-key; a line is a sound's name or a list to draw from.
class ChampionSounds : public platform::Object {
public:
    explicit ChampionSounds(const PlayerManager& players) : _players(players) {}

    /// True when the table has the line, even if the cooldown silences it. The current player stands in for a
    /// missing enemy.
    bool playSoundForChampion(std::string_view kind, std::optional<std::string_view> subKey = {}, bool ofEnemy = false,
                              bool ignoreCooldown = false);

    /// The current player's greeting now, and the enemy's answer a little later.
    void playOppening(std::string_view playerIds);
    void playVictory(bool ofEnemy);
    void playLowHealth(std::string_view playerId);
    void clean();

private:
    void playOppeningForChampion(std::string_view subKey, bool ofEnemy);
    void playForChampion(const platform::Value& line, const Player& speaker, bool ignoreCooldown);

    const PlayerManager& _players;
    /// When each player last spoke, by id.
    std::map<std::string, double> _championCooldown;
};

} // namespace minigames
