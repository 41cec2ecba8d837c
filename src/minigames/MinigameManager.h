#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/display/Sprite.h"
#include "utils/Stats.h"

namespace minigames {

class AbilitiesController;
class EffectsController;
class HintAction;
class Hud;
class IBlockPropertiesModifier;
class IDestroyedGroupObserver;
class IGridPropertiesModifier;
class Match3LogicEvent;
class PlayerManager;
class SetupCommands;
class SoundProxy;
class TutorialController;
struct GameData;

/// One board in play. It builds the engine and the parts around it, keeps the engine's cycle turning, and sends
/// ALL_ACTIONS_COMPLETE on itself each time the board has settled after a move.
///
/// clean() silences the parts, but they all stay in memory for as long as the board does. So a part may keep a plain
/// reference to the board, and so may whatever lives on the level's clock, which is purged first.
class MinigameManager : public platform::EventDispatcher {
public:
    /// How the level stands. Once it is won the bonus may still be running; a lost one can be reopened.
    enum class Outcome { Open, Won, Lost };

    MinigameManager(platform::SpritePtr container, std::shared_ptr<PlayerManager> playerManager,
                    std::shared_ptr<Hud> hud);
    ~MinigameManager() override;

    /// The level file must be one that LevelParser::isPlayable().
    void init(std::shared_ptr<GameData> gameData, std::shared_ptr<TutorialController> tutorialController);
    /// Drops the first blocks in.
    void showBoard();
    /// The driver adds its own listeners first, so that it hears every event before the board does.
    void addMatch3Listeners();
    void removeMatch3Listeners();
    /// Starts the effects and the idle hint.
    void startGameplay();
    void clean();

    /// Locks are not counted: one unlock undoes them all, but only while the outcome is open.
    void lockGameplay();
    void unlockGameplay();
    bool gameplayLocked() const { return FLAG_gameplayLocked; }
    /// From a swap request until the board has settled, and while anybody holds the end-of-turn lock.
    bool anyActionsInProgress() const;

    Outcome outcome() const { return _outcome; }
    /// A win or a loss locks gameplay.
    void setOutcome(Outcome outcome);

    void newTurnStart();
    int chainCounter() const;
    /// Has the HUD praise the chain that has just ended, and begins a new one.
    void clearChain();

    void sendTutorialEvent(std::string_view trigger, platform::Value data = {}) const;
    bool isTutorialActive() const;
    /// This game shows no such texts.
    void addInfoText(std::string_view) {}

    /// The game itself pauses by stopping the level's clock, and ends through the driver.
    void pause();
    void resume();
    void restart();
    void endGame();

    IGameEngine& engine() const { return *_engine; }
    /// The engine's settings.
    IEngineSettings& hub() const;
    GameData& gameData() const { return *_gameData; }
    PlayerManager& playerManager() const { return *_playerManager; }
    AbilitiesController& abilitiesController() const { return *_abilitiesController; }
    EffectsController& effectsController() const { return *_effectsController; }
    TutorialController& tutorialController() const { return *_tutorialController; }
    SoundProxy& soundProxy() const { return *_soundProxy; }
    Hud& hud() const { return *_hud; }
    utils::Stats& stats() { return _stats; }
    /// Holds the board's layers. Its space is that of the stage.
    const platform::SpritePtr& container() const { return _container; }

    /// The can that the reshuffle drives in.
    const platform::SpritePtr& canContainer() const { return _canContainer; }
    void setCanContainer(platform::SpritePtr can) { _canContainer = std::move(can); }

    /// Until the driver has started the first turn, a settled board is not reported.
    bool FLAG_firstGame = true;
    bool FLAG_pauseActive = false;
    /// endGame() sets these two.
    bool FLAG_gameFinished = false;
    bool FLAG_goalComplete = false;

private:
    void createEngine();
    void wireEngine(SetupCommands& setup);

    void onUserInteraction();
    void onSwapBlocks(const Match3LogicEvent& event);
    void onNoMatch();
    void onMatch();
    void onDestroyingBlocks(const Match3LogicEvent& event);
    void onBlockGroupsDestroyed(const Match3LogicEvent& event);
    void onRefillAnimationComplete();
    void onNoSolution();
    void onBoardFillComplete();

    void foldModifiers(const BlockList& group, bool byMatch);
    void checkSettled();
    void newTurn();
    void removeHints();

    platform::SpritePtr _container;
    platform::SpritePtr _canContainer;
    std::shared_ptr<PlayerManager> _playerManager;
    std::shared_ptr<Hud> _hud;
    std::shared_ptr<SoundProxy> _soundProxy;
    std::shared_ptr<GameData> _gameData;
    std::shared_ptr<IGameEngine> _engine;
    std::shared_ptr<AbilitiesController> _abilitiesController;
    std::shared_ptr<EffectsController> _effectsController;
    std::shared_ptr<TutorialController> _tutorialController;
    std::shared_ptr<HintAction> _hintAction;
    std::vector<std::shared_ptr<IDestroyedGroupObserver>> _groupObservers;
    std::vector<std::shared_ptr<IGridPropertiesModifier>> _gridModifiers;
    std::vector<std::shared_ptr<IBlockPropertiesModifier>> _blockModifiers;
    utils::Stats _stats;

    Outcome _outcome = Outcome::Open;
    bool FLAG_gameplayLocked = false;
    bool FLAG_actionsInProgress = false;
};

} // namespace minigames
