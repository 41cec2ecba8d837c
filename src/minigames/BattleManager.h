#pragma once

#include "minigames/Referee.h"
#include "minigames/RemoteDataQueue.h"
#include "minigames/data/Objective.h"
#include "platform/display/Sprite.h"

namespace minigames {

class Hud;
class Match3LogicEvent;
class PlayerManager;
class Skill;

/// Drives one level from its introduction to the end-of-game command: it hands the board to the player, counts the
/// moves, takes the level's life at the first of them, keeps the score, and asks the referee whenever the board has
/// settled. It is written for two players taking turns, though the game seats only one. Make it with create().
class BattleManager : public platform::EventDispatcher {
public:
    /// Sent on the bus when the turn passes to the other player.
    static constexpr std::string_view TURN_CHANGE = "turnChange";
    /// Sent on the driver, for a transport to carry to a remote opponent.
    static constexpr std::string_view SEND_MOVE_COORDINATES = "sendMoveCoordinates";
    static constexpr std::string_view SEND_SKILL_USE = "sendSkillUse";
    static constexpr std::string_view SEND_SKILL_CHARGE = "sendSkillCharge";
    static constexpr std::string_view SEND_NODE_POINTED = "sendNodePointed";

    explicit BattleManager(platform::SpritePtr container);

    /// Seats a player, with one spell for each skill id.
    std::shared_ptr<Player> createPlayer(MinigameManager& minigame, std::string_view id, std::string_view login,
                                         int health, bool rightSide, platform::Value soundData,
                                         const std::vector<std::string>& skillIds);
    /// Shows the objectives, and hands over the board when they have gone. The second player may be null.
    void start(Player& first, Player* second, const ObjectiveList& objectives);
    void clean();

    /// The moves that are left, despite the name.
    int moveUsed() const { return _movesUsed; }
    void setMoveUsed(int movesLeft);
    int score() const { return _score; }
    void setScore(int score);
    int stars() const;
    int playedTurns() const { return _currentGamePlayedTurns; }

    /// Set by the commands that end a level, once the outcome is final.
    bool gameEnded() const { return _gameEnded; }
    void setGameEnded(bool ended) { _gameEnded = ended; }

    /// The turn is over, and can be ended now that the board is idle.
    bool shouldChangePlayer() const;
    bool canChangePlayer() const;
    /// A hook at each change of player, for which this game has no use.
    void changePlayer() {}
    /// Ends the turn as soon as the board is idle. No timer of this game calls it.
    void timerUpHandler();
    /// The same for whoever's turn it is, a remote player's included.
    void endTurnTime();

    /// Gives the player to the computer. Reads {minDelay, delaySpread, priorities}, all optional.
    void setAI(Player& player, const platform::Value& settings = {});
    /// Takes a record of a remote opponent's play; see RemoteDataQueue.
    void addRemoteData(platform::Value record) { _remoteData.add(std::move(record)); }
    /// The same text for two boards that hold the same blocks.
    std::string boardCheckSum() const;

    /// The board in play; null before start().
    MinigameManager* currentInstance() const { return _currentInstance.get(); }
    void setCurrentInstance(std::shared_ptr<MinigameManager> board) { _currentInstance = std::move(board); }
    /// The current enemy's board; null without an enemy.
    MinigameManager* enemy() const;
    const std::shared_ptr<PlayerManager>& playerManager() const { return _playerManager; }
    const std::shared_ptr<Hud>& hud() const { return _hud; }
    void registerHud(std::shared_ptr<Hud> hud) { _hud = std::move(hud); }
    const platform::SpritePtr& gameplayContainer() const { return _container; }

protected:
    void onCreated() override;

private:
    static std::shared_ptr<Skill> createSkill(std::string_view skillId, MinigameManager& minigame);
    void showIntroduction(const ObjectiveList& objectives);
    void registerPassives(Player& owner, Player* opponent);
    void bindEvents();

    void turnSignalAnimationEndHandler();
    void onSwapBlocks(const Match3LogicEvent& event);
    void lockBoard();
    void moveUsedHandler();
    void blocksToDestroyHandler(const Match3LogicEvent& event);
    void onObjectiveUpdate();
    void onBoardSettled();
    void onCastSpellHandler(const platform::Value& skillId);
    void onChargeSpell(const platform::Value& charge);
    void onNodePointed(const platform::Value& pick);
    void onHpCheck(const platform::Value& data);
    void onAddTimeHandler(const platform::Value& data);
    void playerChangedHandler(const platform::Value& change);

    void actionsComplete();
    void handBoardToPlayer();
    void requestSwitchPlayer();
    void endTurn();

    Player& currentPlayer() const;
    bool isLocalTurnOnline() const;
    bool isRemoteTurn() const;

    platform::SpritePtr _container;
    std::shared_ptr<PlayerManager> _playerManager;
    std::shared_ptr<Hud> _hud;
    std::shared_ptr<MinigameManager> _currentInstance;
    std::weak_ptr<platform::EventDispatcher> _introduction;
    Referee _referee{*this};
    RemoteDataQueue _remoteData{*this, _referee};

    int _movesUsed = 0;
    int _score = 0;
    int _currentGamePlayedTurns = 0;
    int _playersChangeCounter = 0;
    bool _userEnergyDecremented = false;
    bool _turnTimeOver = false;
    bool _gameEnded = false;
};

} // namespace minigames
