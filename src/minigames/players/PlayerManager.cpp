/*
 * Keeps the seating order of the players and the two pointers that say who is on turn and who is
 * the enemy. A switch disables the current player, moves the pointers and announces the change;
 * enabling the new player is a separate step, initCurrentPlayer(). The pointers do not own the
 * players, which the list keeps alive. They must be set before the turn methods are used, since
 * those follow them without a test.
 */
#include "minigames/players/PlayerManager.h"

#include "minigames/consts/AbilityNames.h"
#include "minigames/players/Player.h"

#include <algorithm>

using namespace platform;

namespace minigames {

void PlayerManager::setSinglePlayer() {
    _online = false;
    host = true;
}

void PlayerManager::setFirstAndSecondPlayer(Player* first, Player* second) {
    _currentPlayer = first;
    _currentEnemy = second;
}

Player* PlayerManager::otherSideOf(const Player& player) const {
    return &player == _currentPlayer ? _currentEnemy : _currentPlayer;
}

void PlayerManager::initCurrentPlayer() {
    _currentPlayer->enable();
}

void PlayerManager::disableCurrentPlayer() {
    _currentPlayer->disable();
}

Player* PlayerManager::switchPlayer() {
    switchPlayersWithoutActivation();
    announceChange();
    return _currentPlayer;
}

void PlayerManager::switchToPlayer(const Player& player) {
    if (&player != _currentPlayer)
        switchPlayersWithoutActivation();
    announceChange();
}

void PlayerManager::switchPlayersWithoutActivation() {
    // A lone player keeps the turn and is not disabled.
    if (playerCount() < 2)
        return;
    disableCurrentPlayer();
    // The turn goes round the list: with two players, index 1 leads to (1 + 1) % 2 = 0. A current
    // player who is not in the list has index -1, so the turn goes to index 0.
    const auto next = static_cast<std::size_t>((playerIndex(_currentPlayer) + 1) % playerCount());
    _currentEnemy = std::exchange(_currentPlayer, _playerList[next].get());
}

void PlayerManager::stopPlayers() {
    for (const auto& player : _playerList)
        player->stop();
}

Player* PlayerManager::findPlayerById(std::string_view id) const {
    return findPlayer([id](const Player& player) { return player.id() == id; });
}

Player* PlayerManager::findPlayerByLogin(std::string_view login) const {
    return findPlayer([login](const Player& player) { return player.login == login; });
}

int PlayerManager::playerIndex(const Player* player) const {
    const auto found = std::ranges::find(_playerList, player, &std::shared_ptr<Player>::get);
    return found == _playerList.end() ? -1 : static_cast<int>(found - _playerList.begin());
}

Player* PlayerManager::playersOpponent(const Player& player) const {
    return findPlayer([&player](const Player& other) { return &other != &player; });
}

MinigameManager* PlayerManager::findTargetMinigameByPlayerAndSkill(std::string_view playerId,
                                                                   std::string_view useType) const {
    const bool onOwnBoard = useType == UseTypeNames::DEFENSIVE;
    // For a defensive skill this seeks the player with the given id, for any other the first
    // player with a different id.
    const Player* target = findPlayer([&](const Player& player) { return (player.id() == playerId) == onOwnBoard; });
    return target ? &target->minigame() : nullptr;
}

void PlayerManager::clean() {
    for (const auto& player : _playerList) {
        // Listeners go first, so that nothing sent during the player's clean() reaches them.
        player->removeAllListeners();
        player->clean();
    }
}

Player* PlayerManager::findPlayer(const std::function<bool(const Player&)>& matches) const {
    for (const auto& player : _playerList)
        if (matches(*player))
            return player.get();
    return nullptr;
}

void PlayerManager::announceChange() {
    dispatch(PLAYER_CHANGED,
             Value::map({{"enabledPlayer", shared(_currentPlayer)}, {"disabledPlayer", shared(_currentEnemy)}}));
}

} // namespace minigames
