#pragma once

#include "platform/core/EventDispatcher.h"

namespace minigames {

class MinigameManager;
class Player;

/// The players of a level, and whose turn it is. Every lookup gives null when there is no such player.
class PlayerManager : public platform::EventDispatcher {
public:
    /// Data: {enabledPlayer, disabledPlayer}.
    static constexpr std::string_view PLAYER_CHANGED = "playerChanged";
    static constexpr std::string_view SINGLE_PLAYER_GAMEPLAY = "singlePlayerGameplay";
    static constexpr std::string_view MULTIPLAYER_GAMEPLAY = "multiplayerGameplay";

    /// This side leads a game over the network.
    bool host = false;

    void setSinglePlayer();
    void setMultiplayer() { _online = true; }
    bool isMultiplayer() const { return _online; }

    void addPlayer(std::shared_ptr<Player> player) { _playerList.push_back(std::move(player)); }
    const std::vector<std::shared_ptr<Player>>& playerList() const { return _playerList; }
    int playerCount() const { return static_cast<int>(_playerList.size()); }

    void setFirstAndSecondPlayer(Player* first, Player* second);
    Player* currentPlayer() const { return _currentPlayer; }
    Player* currentEnemy() const { return _currentEnemy; }
    /// The current enemy for the current player, and the current player for anybody else.
    Player* otherSideOf(const Player& player) const;

    void initCurrentPlayer();
    void disableCurrentPlayer();
    /// Both send PLAYER_CHANGED even if the turn stays where it is.
    Player* switchPlayer();
    void switchToPlayer(const Player& player);
    void switchPlayersWithoutActivation();
    void stopPlayers();

    Player* findPlayerById(std::string_view id) const;
    Player* findPlayerByLogin(std::string_view login) const;
    /// -1 for a stranger.
    int playerIndex(const Player* player) const;
    Player* playersOpponent(const Player& player) const;
    /// The board on which that player's skill acts: its own for a defensive one, else the opponent's.
    MinigameManager* findTargetMinigameByPlayerAndSkill(std::string_view playerId, std::string_view useType) const;

    /// Silences the players, who stay seated for callers further up the stack. May be called twice.
    void clean();

private:
    Player* findPlayer(const std::function<bool(const Player&)>& matches) const;
    void announceChange();

    std::vector<std::shared_ptr<Player>> _playerList;
    Player* _currentPlayer = nullptr;
    Player* _currentEnemy = nullptr;
    bool _online = false;
};

} // namespace minigames
