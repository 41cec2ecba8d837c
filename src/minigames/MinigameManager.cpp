/*
 * Runs one board: it builds the engine, answers the engine's events with sounds, observer calls
 * and ability updates, and reports ALL_ACTIONS_COMPLETE once nothing moves any more. init() has to
 * come first, since the other steps use the engine and controllers it makes; showBoard() then
 * fills the board, and the match listeners and startGameplay() bring it into play. A swap, match
 * or destruction marks the board as busy until newTurn() clears the mark. The outcome and the
 * pause, goal and finish flags decide what may still unlock or be reported.
 */
#include "minigames/MinigameManager.h"

#include "minigames/LevelTools.h"
#include "minigames/ObjectiveController.h"
#include "minigames/SoundProxy.h"
#include "minigames/common/SetupCommands.h"
#include "minigames/common/abilities/AbilitiesController.h"
#include "minigames/common/actions/HintAction.h"
#include "minigames/common/actions/ShuffleBoard.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/consts/AbilityNames.h"
#include "minigames/events/MinigameEvent.h"
#include "minigames/interfaces/IDestroyedGroupObserver.h"
#include "minigames/interfaces/PropertiesModifiers.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/Match3Engine.h"
#include "minigames/match3/animations/AnimationEvent.h"
#include "minigames/match3/data/StatNames.h"
#include "minigames/match3/events/TutorialEvent.h"
#include "minigames/match3/utils/Lists.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "minigames/tutorial/TutorialController.h"
#include "minigames/ui/Hud.h"
#include "zun/event/GameEventDispatcher.h"

using namespace platform;

namespace minigames {
namespace {

// Lists the nodes that the destroyed blocks stood on, each once even if several blocks name it.
// Blocks without a node, or with either of these properties, add nothing.
NodeList nodesToActivate(const BlockList& destroyed) {
    NodeList nodes;
    for (const BlockPtr& block : destroyed) {
        Node* node = block->parentNode();
        const bool leavesNoMark = block->hasProperty(BlockProperties::DESTROY_BY_NEARBY_MATCH) ||
                                  block->hasProperty(BlockProperties::SKIP_EFFECT);
        if (node && !leavesNoMark)
            addOnce(nodes, node);
    }
    return nodes;
}

template <class Part>
void cleanAll(std::vector<std::shared_ptr<Part>>& parts) {
    // The list is emptied before the first clean(), so a part that changes it meanwhile does not
    // disturb the loop. A second call finds nothing to do, as happens to the grid modifiers when
    // clean() follows endGame().
    for (const auto& part : std::exchange(parts, {}))
        part->clean();
}

} // namespace

// The sound proxy is made from the member, as the parameter has been moved from by then. The
// player manager must not be null.
MinigameManager::MinigameManager(SpritePtr container, std::shared_ptr<PlayerManager> playerManager,
                                 std::shared_ptr<Hud> hud)
    : _container(std::move(container)),
      _playerManager(std::move(playerManager)),
      _hud(std::move(hud)),
      _soundProxy(create<SoundProxy>(*_playerManager)) {}

MinigameManager::~MinigameManager() = default;

// The game data is stored first because createEngine and the setup read it. INIT_COMPLETE goes out
// last, so its listeners find every controller in place.
void MinigameManager::init(std::shared_ptr<GameData> gameData, std::shared_ptr<TutorialController> tutorialController) {
    _tutorialController = std::move(tutorialController);
    _gameData = std::move(gameData);

    createEngine();
    SetupCommands setup(*_engine, _gameData->minigameSettings);
    wireEngine(setup);

    _abilitiesController = create<AbilitiesController>(*this);
    _effectsController = create<EffectsController>();
    _effectsController->init(*this);
    setup.setupAbilitiesController(_abilitiesController);
    _hintAction = create<HintAction>(*this);

    dispatch(MinigameEvent::INIT_COMPLETE);
}

void MinigameManager::createEngine() {
    auto settings = std::make_shared<Match3Settings>();
    settings->objectiveController = create<ObjectiveController>(_container, _gameData->objectivesData);
    settings->forceCompleteAnimations = MinigameSettings::FORCE_COMPLETE_ANIMATION;
    settings->boardHeight = _gameData->minigameSettings.BOARD_HEIGHT;
    settings->boardWidth = _gameData->minigameSettings.BOARD_WIDTH;
    settings->soundProxy = _soundProxy;

    _engine = create<Match3Engine>();
    _engine->setEngineSettings(std::move(settings));
}

// The engine's managers are set up before its init(), and the display, the level and its blocks
// after it. The destroy observers are kept here so that clean() can end them.
void MinigameManager::wireEngine(SetupCommands& setup) {
    setup.setupAnimations();
    setup.setupBlockFactory(*_gameData);
    setup.setupLogicManager();
    setup.setupRefillLogic();
    setup.setupActionController();
    setup.setupDisplayManager();
    _engine->init();

    setup.setupDisplay(*_container);
    setup.createLevel(*_gameData);
    setup.feedBlocks(_gameData->feedBlocksData);
    _groupObservers = setup.setupDestroyObservers(*this);
    setup.setupEngineObservers(*this);
    setup.initalizeBlockPool();
    setup.addBlocksToLayer();
}

// Listens before filling, so that the end of the fill is caught and passed on as HUDS_READY.
// Limited blocks are switched on only after the first fill has been made and validated.
void MinigameManager::showBoard() {
    EventDispatcher& events = _engine->eventDispatcher();
    events.addListener(Match3LogicEvent::BOARD_FILL_COMPLETE, this, &MinigameManager::onBoardFillComplete);
    events.addListener(Match3LogicEvent::LOCK_GAMEPLAY, this, &MinigameManager::lockGameplay);

    hub().displayManager().disableDisplay();
    _engine->fillBoard();
    hub().refillLogic().validateInitFill();
    hub().blockFactory().setLimitedBlocksEnabled(true);
}

void MinigameManager::addMatch3Listeners() {
    EventDispatcher& events = _engine->eventDispatcher();
    events.addListener(Match3LogicEvent::USER_INTERACTION, this, &MinigameManager::onUserInteraction);
    events.addListener(Match3LogicEvent::SWAP_BLOCKS, this, &MinigameManager::onSwapBlocks);
    events.addListener(Match3LogicEvent::NO_MATCH_AFTER_SWAP, this, &MinigameManager::onNoMatch);
    events.addListener(Match3LogicEvent::BLOCKS_MATCH_AFTER_SWAP, this, &MinigameManager::onMatch);
    events.addListener(Match3LogicEvent::DESTROYING_BLOCKS, this, &MinigameManager::onDestroyingBlocks);
    events.addListener(Match3LogicEvent::BLOCK_GROUPS_DESTROYED, this, &MinigameManager::onBlockGroupsDestroyed);
    events.addListener(Match3LogicEvent::REFILL_ANIMATION_COMPLETE, this, &MinigameManager::onRefillAnimationComplete);
    events.addListener(Match3LogicEvent::NO_GROUPS_AND_REFILLS, this, &MinigameManager::checkSettled);
    // A swap that matched nothing destroys nothing, so it needs its own way to a settled board;
    // otherwise the busy mark from onSwapBlocks would stay.
    events.addListener(Match3LogicEvent::SWAP_COMPLETE_NO_MATCH, this, &MinigameManager::checkSettled);
    events.addListener(Match3LogicEvent::NO_SOLUTION, this, &MinigameManager::onNoSolution);
    events.addListener(Match3LogicEvent::RESET_HINT, this, &MinigameManager::removeHints);
}

// Removes by owner, so the two listeners of showBoard() go as well.
void MinigameManager::removeMatch3Listeners() {
    _engine->eventDispatcher().removeListeners(this);
}

void MinigameManager::startGameplay() {
    levelClock().add(_effectsController);
    _hintAction->execute(Value::map({{"target", shared(_playerManager->currentPlayer())}}));
}

// Needs init() to have run, as the engine and the controllers are used without a test. CLEAN_UP is
// sent while the engine's listeners are still attached and the observers and modifiers still
// exist, so they can react to it before they are cleaned.
void MinigameManager::clean() {
    _soundProxy->clean();
    _engine->send(Match3LogicEvent::CLEAN_UP);
    cleanAll(_groupObservers);
    cleanAll(_gridModifiers);
    cleanAll(_blockModifiers);
    removeMatch3Listeners();
    _tutorialController->clean();
    _abilitiesController->clean();
    _hintAction->clean();
    _engine->clean();
    _gameData->clean();
    removeAllListeners();
    levelClock().remove(_effectsController.get());
    _effectsController->clean();
    _playerManager->clean();
}

void MinigameManager::lockGameplay() {
    zun::GameEventDispatcher::instance().dispatch(AnimationEvent::REMOVE_HINT);
    FLAG_gameplayLocked = true;
    hub().displayManager().disableDisplay();
    hub().userActionController().lock();
    // During a pause the blocks keep their clickability. pause() sets its flag before it locks,
    // and resume() clears it only after unlocking, so neither of them touches the blocks.
    if (!FLAG_pauseActive)
        hub().userActionController().makeUnclickable(hub().logicManager().blockList());
}

void MinigameManager::unlockGameplay() {
    // An action unlocks as it ends, unaware that giving back its hold a moment ago has ended the level.
    if (_outcome != Outcome::Open)
        return;
    zun::GameEventDispatcher::instance().dispatch(AnimationEvent::RESET_HINT);
    FLAG_gameplayLocked = false;
    hub().displayManager().enableDisplay();
    hub().userActionController().unlock();
    if (!FLAG_pauseActive)
        hub().userActionController().makeClickable(hub().logicManager().blockList());
}

// Busy has two sources: blocks on the move, and an ability that holds up the end of the turn.
bool MinigameManager::anyActionsInProgress() const {
    return FLAG_actionsInProgress || _abilitiesController->endOfTurnLock();
}

// The outcome is stored before the lock, and unlockGameplay refuses from then on. Setting it back
// to Open does not unlock by itself.
void MinigameManager::setOutcome(Outcome outcome) {
    _outcome = outcome;
    if (outcome != Outcome::Open)
        lockGameplay();
}

// Limits counted in turns are updated for both sides, but active abilities only for the player
// whose turn begins. The board is validated last, after the abilities have had their chance to
// change it.
void MinigameManager::newTurnStart() {
    Player* player = _playerManager->currentPlayer();
    Player* enemy = _playerManager->currentEnemy();

    _stats.setStatValue(StatNames::TMP_DAMAGE_GIVEN_IN_TURN, 0);
    _abilitiesController->updateLimits(AbilityNames::LIMIT_TURNS, player);
    _abilitiesController->updateLimits(AbilityNames::LIMIT_TURNS, enemy);
    _abilitiesController->updateActiveAbilities(AbilityNames::UPDATE_TURNS, *player);
    _abilitiesController->suspendEffects();
    _abilitiesController->activateAllOnEndOfTurn(enemy);
    _engine->validateAfterLastAnimation();
}

int MinigameManager::chainCounter() const {
    return hub().chainCouter;
}

// Hands the finished chain to the HUD and resets it in one step: after a chain of 4 the HUD gets 4
// and the hub holds 0. The damage of the chain is reset only on a user-controlled player's turn.
void MinigameManager::clearChain() {
    _hud->updateChain(std::exchange(hub().chainCouter, 0));
    if (_playerManager->currentPlayer()->userControlled)
        _stats.setStatValue(StatNames::TMP_DAMAGE_GIVEN_IN_CHAIN, 0);
}

void MinigameManager::sendTutorialEvent(std::string_view trigger, Value data) const {
    _engine->eventDispatcher().dispatch(TutorialEvent(trigger, std::move(data)));
}

// Also false before init(), when there is no controller yet.
bool MinigameManager::isTutorialActive() const {
    return _tutorialController && _tutorialController->currentStep();
}

void MinigameManager::pause() {
    FLAG_pauseActive = true;
    lockGameplay();
    _engine->send(Match3LogicEvent::PAUSE_GAMEPLAY);
}

// Once the game has finished this does nothing, so the board stays locked.
void MinigameManager::resume() {
    if (FLAG_gameFinished)
        return;
    // Unlocks while the pause flag is still set, to mirror pause(). If the level was decided in
    // the meantime the unlock is refused, though the resume event is still sent.
    unlockGameplay();
    FLAG_pauseActive = false;
    _engine->send(Match3LogicEvent::RESUME_GAMEPLAY);
}

void MinigameManager::restart() {
    FLAG_pauseActive = false;
    // Pausing left the blocks as they were, so their clickability has to be taken away here.
    hub().userActionController().makeUnclickable(hub().logicManager().blockList());
    _engine->send(Match3LogicEvent::RESTART_GAMEPLAY);
}

// The flags come first because later events test them: the finish flag stops checkSettled,
// onNoSolution and resume(), and the goal flag silences ALL_ACTIONS_COMPLETE. END_GAME is sent
// once the board is locked and the hints and grid modifiers are gone.
void MinigameManager::endGame() {
    FLAG_goalComplete = true;
    FLAG_gameFinished = true;
    lockGameplay();
    removeHints();
    cleanAll(_gridModifiers);
    _engine->send(Match3LogicEvent::END_GAME);
}

IEngineSettings& MinigameManager::hub() const {
    return _engine->engineSettings();
}

void MinigameManager::onUserInteraction() {
    _soundProxy->playSound(SoundProxy::USER_INTERACTION);
    removeHints();
}

void MinigameManager::onSwapBlocks(const Match3LogicEvent& event) {
    // A chain is counted from one swap to the next, so the old one is closed before this swap can
    // start another.
    clearChain();
    // Marked before the swap, so that whoever asks while it runs finds the board busy. The old
    // value is kept because an earlier cascade may still be running, and a refused swap must not
    // mark that as finished.
    const bool wasInProgress = std::exchange(FLAG_actionsInProgress, true);
    removeHints();
    // A refused swap moves nothing, so no settle will come to clear the flag.
    if (!_engine->swapBlocks(event.blocksToSwap))
        FLAG_actionsInProgress = wasInProgress;
}

void MinigameManager::onNoMatch() {
    _soundProxy->playSound(SoundProxy::NO_MATCH);
}

void MinigameManager::onMatch() {
    _soundProxy->playSound(SoundProxy::MATCH);
    FLAG_actionsInProgress = true;
}

void MinigameManager::onDestroyingBlocks(const Match3LogicEvent& event) {
    // The observers see every group before any modifier is updated, which is why there are two
    // loops. They are called from a copy of the list, so one that adds or removes observers does
    // not break the loop.
    for (const BlockList& group : event.destroyedBlockGroups)
        if (!group.empty())
            for (const auto& observer : std::vector(_groupObservers))
                observer->beforeGroupDestroy(group, event.destroyedByMatch);

    for (const BlockList& group : event.destroyedBlockGroups)
        if (!group.empty())
            foldModifiers(group, event.destroyedByMatch);
}

// Reports the group's types with one entry per block, so three blocks of one type give that type
// three times. Every group counts as destroyed, and one made by a match counts as matched too.
void MinigameManager::foldModifiers(const BlockList& group, bool byMatch) {
    Player& player = *_playerManager->currentPlayer();
    std::vector<std::string> types;
    for (const BlockPtr& block : group)
        types.push_back(block->type());

    _abilitiesController->updateModifiers(player, ModifierTypes::CONDITION_BLOCKS_DESTROYED, 0, types);
    if (!byMatch)
        return;
    // A lone block still reports a match, but with no types, so it is not counted towards its
    // type.
    if (group.size() == 1)
        types.clear();
    _abilitiesController->updateModifiers(player, ModifierTypes::CONDITION_BLOCKS_MATCHED, 0, types);
}

void MinigameManager::onBlockGroupsDestroyed(const Match3LogicEvent& event) {
    // Blocks can also be destroyed without a swap or match before it, so the board is marked busy
    // here too.
    FLAG_actionsInProgress = true;
    // Taken first: a block that an observer replaces by a special one no longer names its node.
    const NodeList nodes = nodesToActivate(event.destroyedBlocks);

    for (const BlockList& group : event.destroyedBlockGroups)
        if (!group.empty())
            for (const auto& observer : std::vector(_groupObservers))
                observer->afterGroupDestroy(group, event.destroyedByMatch);

    // Activated after the observers have run, so that special blocks they put in place are there
    // already, and before the refill moves anything.
    hub().logicManager().activateNodes(nodes);
    // The engine refills when the last block has gone. If armour saved them all, this pass keeps the cycle turning.
    hub().refillLogic().propagateAndRefill();
}

void MinigameManager::onRefillAnimationComplete() {
    if (_engine->validateAfterLastAnimation())
        checkSettled();
}

void MinigameManager::onNoSolution() {
    // A reshuffle locks matching, so a report of no solution during one must not start another.
    const bool isReshuffling = hub().lockMatching;
    if (FLAG_gameFinished || isReshuffling)
        return;
    // Nobody needs a move on a board that is being cleared for the win, and its bonus blocks often leave none.
    if (_outcome != Outcome::Won)
        create<ShuffleBoard>(*this)->execute();
    // Called even when the shuffle is left out, so that a won board still clears its busy mark and
    // reports that it has settled.
    newTurn();
}

void MinigameManager::onBoardFillComplete() {
    dispatch(MinigameEvent::HUDS_READY);
}

// A board with gaps or with groups still to destroy is not settled, so the turn is held until a
// later event asks again.
void MinigameManager::checkSettled() {
    if (!FLAG_gameFinished && _engine->boardFullNoGroups())
        newTurn();
}

// The busy mark is cleared before the dispatch, because listeners may ask at once whether the
// board is idle. A completed goal or FLAG_firstGame holds back only the report; the hints and the
// mark are cleared all the same.
void MinigameManager::newTurn() {
    removeHints();
    FLAG_actionsInProgress = false;
    if (!FLAG_goalComplete && !FLAG_firstGame)
        dispatch(MinigameEvent::ALL_ACTIONS_COMPLETE);
}

void MinigameManager::removeHints() {
    for (const BlockPtr& block : hub().logicManager().blockList())
        block->removeHint();
}

} // namespace minigames
