/*
 * Runs the turns of a match-3 level, from the introduction to the last switch of players. start
 * wires the board's events and locks the board; the end of the introduction or of a turn signal
 * opens the turn. During it, moves are counted down and destroyed blocks scored, and whenever the
 * board settles, actionsComplete either switches players or hands the board back. A switch runs
 * through requestSwitchPlayer and endTurn, and playerChangedHandler sets up the next turn. The
 * handlers rely on the board and the players that start has set, and clean detaches them.
 */
#include "minigames/BattleManager.h"

#include "minigames/BattleRules.h"
#include "minigames/LevelTools.h"
#include "minigames/MinigameManager.h"
#include "minigames/ScoreHelper.h"
#include "minigames/SoundProxy.h"
#include "minigames/common/abilities/AbilitiesController.h"
#include "minigames/common/abilities/ActiveAbility.h"
#include "minigames/common/abilities/Skill.h"
#include "minigames/consts/AbilityNames.h"
#include "minigames/consts/LayoutHelper.h"
#include "minigames/events/GameplayEvent.h"
#include "minigames/events/MinigameEvent.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/animations/AnimationEvent.h"
#include "minigames/match3/data/StatNames.h"
#include "minigames/match3/events/TutorialEvent.h"
#include "minigames/players/AdvancedAI.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "minigames/ui/Hud.h"
#include "socialTemplate/resources/ResourceManager.h"
#include "utils/Collections.h"
#include "utils/Debug.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/popup/PopupFactory.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace minigames {
namespace {

/// When the tutorial is told that the level is there.
constexpr double GAME_INIT_SECONDS = 1.4;

zun::GameEventDispatcher& bus() {
    return zun::GameEventDispatcher::instance();
}

void logSeat(std::string_view seat, const Player* player) {
    Debug::logHtml(fmt::format("Start With Players, {}{}", seat, player ? player->toString() : "null"),
                   Debug::LOG_CHANNEL_MULTIPLAYER, Debug::LOG_CHANNEL_MULTIPLAYER);
}

} // namespace

BattleManager::BattleManager(SpritePtr container)
    : _container(std::move(container)), _playerManager(create<PlayerManager>()), _hud(create<Hud>()) {}

// These two are bound once, ahead of any level; the listeners that need a board wait for
// bindEvents. clean removes both kinds.
void BattleManager::onCreated() {
    _playerManager->addListener(PlayerManager::PLAYER_CHANGED, this, &BattleManager::playerChangedHandler);
    bus().addListener(GameplayEvent::NODE_POINTED, this, &BattleManager::onNodePointed);
}

// Builds the player completely, skills included, before the PlayerManager and the abilities
// controller get to see it. Skill ids that createSkill rejects are left out, so the player may
// have fewer skills than ids were given.
std::shared_ptr<Player> BattleManager::createPlayer(MinigameManager& minigame, std::string_view id,
                                                    std::string_view login, int health, bool rightSide, Value soundData,
                                                    const std::vector<std::string>& skillIds) {
    auto player = create<Player>(minigame, id, health, std::move(soundData));
    player->login = login;
    player->rightSidePlayer = rightSide;
    player->damagePoint = LayoutHelper::getDamagePoint(rightSide);

    Player::SkillList skills;
    for (const std::string& skillId : skillIds)
        if (auto skill = createSkill(skillId, minigame))
            skills.push_back(std::move(skill));
    player->initActiveSkills(skills);

    _playerManager->addPlayer(player);
    // The count includes the player just added, so in multiplayer the second one created becomes
    // the remote side. isRemoteTurn and isLocalTurnOnline rest on this flag.
    if (_playerManager->isMultiplayer() && _playerManager->playerCount() == 2)
        player->userControlled = false;
    minigame.abilitiesController().addPlayer(*player);
    player->addListener(GameplayEvent::HP_CHECK, this, &BattleManager::onHpCheck);
    return player;
}

// Returns null for an id without a description or without skill behaviour.
std::shared_ptr<Skill> BattleManager::createSkill(std::string_view skillId, MinigameManager& minigame) {
    const auto* description = socialTemplate::ResourceManager::instance().getResourceDescriptionByTypeId(skillId);
    if (!Debug::assertThat(description && description->skillBehavior(), fmt::format("Unknown skill: {}", skillId)))
        return nullptr;
    const auto& behavior = *description->skillBehavior();
    auto skill = std::make_shared<Skill>(*description, "", 0);
    // Each outcome gets an ability of its own that knows its index: three entries in outcomeData
    // give abilities 0, 1 and 2, all on the same behaviour.
    for (int index = 0; index < std::ssize(behavior.outcomeData); ++index)
        skill->abilities.push_back(create<ActiveAbility>(behavior, minigame, index));
    return skill;
}

// The second player may be null, for a level without an opponent. The board is left locked here;
// turnSignalAnimationEndHandler unlocks it once the introduction has finished.
void BattleManager::start(Player& first, Player* second, const ObjectiveList& objectives) {
    logSeat("first:   ", &first);
    logSeat("seccond: ", second);
    _currentGamePlayedTurns = 0;
    showIntroduction(objectives);

    // Must be set before the passives are registered and the events bound, as both work on this
    // board.
    _currentInstance = shared(&first.minigame());
    registerPassives(first, second);
    if (second)
        registerPassives(*second, &first);
    setMoveUsed(BattleRules::instance().MOVES);
    bindEvents();

    // Has to come before lockBoard, which reaches the board through the current player.
    _playerManager->setFirstAndSecondPlayer(&first, second);
    lockBoard();
    _currentInstance->soundProxy().init();
    levelClock().delayCall(GAME_INIT_SECONDS, this,
                           [this] { _currentInstance->sendTutorialEvent(TutorialEvent::GAME_INIT); });
}

// The popup reports its end with the same event as the turn signal of the Hud, so the first turn
// begins in the same handler as the later ones. Only a weak reference is kept, enough for clean to
// detach from a popup that still exists.
void BattleManager::showIntroduction(const ObjectiveList& objectives) {
    const auto popup = zun::PopupFactory::instance().openPopup(
        zun::PopupNames::INTRODUCTION_GAME_POPUP, Value::map({{"objective", VectorUtils::toArray(objectives)}}));
    popup->addListener(GameplayEvent::TURN_SIGNAL_ANIMATION_END, this, &BattleManager::turnSignalAnimationEndHandler);
    _introduction = popup;
}

void BattleManager::registerPassives(Player& owner, Player* opponent) {
    // Walks a copy, so a registration that alters the owner's list cannot disturb the loop. An
    // ability aimed at the opponent is held by the opponent, and is skipped when there is none.
    for (const AbilityPtr& ability : AbilityList(owner.passives))
        if (Player* holder = ability->outcomeTarget() == IAbility::PLAYER ? &owner : opponent)
            _currentInstance->abilitiesController().addPassiveAbility(ability, *holder);
}

void BattleManager::bindEvents() {
    MinigameManager& board = *_currentInstance;
    EventDispatcher& engine = board.engine().eventDispatcher();
    engine.addListener(Match3LogicEvent::BLOCKS_TO_DESTROY, this, &BattleManager::blocksToDestroyHandler);
    engine.addListener(Match3LogicEvent::SWAP_BLOCKS, this, &BattleManager::onSwapBlocks);
    engine.addListener(Match3LogicEvent::BLOCKS_MATCH_AFTER_SWAP, this, &BattleManager::lockBoard);
    engine.addListener(Match3LogicEvent::BLOCKS_MATCH_AFTER_SWAP, this, &BattleManager::moveUsedHandler);
    // An observers' update costs a move just as a matching swap does, but does not lock the board
    // here.
    engine.addListener(Match3LogicEvent::OBSERVERS_UPDATE, this, &BattleManager::moveUsedHandler);

    // The board can settle after an ability or after ordinary play; both lead to the same decision
    // on whether the turn goes on.
    board.abilitiesController().addListener(GameplayEvent::END_OFF_TURN_LOCK_OFF, this, &BattleManager::onBoardSettled);
    board.addListener(MinigameEvent::ALL_ACTIONS_COMPLETE, this, &BattleManager::onBoardSettled);
    board.addListener(GameplayEvent::ADD_TIME, this, &BattleManager::onAddTimeHandler);
    board.addListener(GameplayEvent::CAST_SPELL, this, &BattleManager::onCastSpellHandler);
    board.addListener(GameplayEvent::CHARGE_SPELL, this, &BattleManager::onChargeSpell);
    bus().addListener(GameplayEvent::UPDATE_OBJECTIVE, this, &BattleManager::onObjectiveUpdate);

    board.addMatch3Listeners();
}

void BattleManager::clean() {
    // There is no board yet if the level is cleaned before start.
    if (_currentInstance) {
        _currentInstance->engine().eventDispatcher().removeListeners(this);
        _currentInstance->abilitiesController().removeListeners(this);
        _currentInstance->removeListeners(this);
    }
    // The popup's timer runs on after the level has been left.
    if (const auto introduction = _introduction.lock())
        introduction->removeListeners(this);
    bus().removeListeners(this);
    _playerManager->removeListeners(this);
    _playerManager->clean();
    _hud->removeAllListeners();
    _hud->clean();
}

// Despite the name, _movesUsed holds the moves still left: it starts at MOVES, falls with each
// move and ends the turn at 0. It never goes below that; with 0 left, a further move passes -1 and
// 0 is stored.
void BattleManager::setMoveUsed(int movesLeft) {
    _movesUsed = std::max(movesLeft, 0);
    _hud->updateMoves(_movesUsed);
}

void BattleManager::setScore(int score) {
    _score = score;
    _hud->updateScore(score);
}

int BattleManager::stars() const {
    return _hud->stars();
}

// Null when the current player has no enemy.
MinigameManager* BattleManager::enemy() const {
    const Player* enemy = _playerManager->currentEnemy();
    return enemy ? &enemy->minigame() : nullptr;
}

// Says whether the turn is used up, not whether it may end now; that is for canChangePlayer.
// Outside the turn-based mode running out of moves does not count, only the time does.
bool BattleManager::shouldChangePlayer() const {
    return _turnTimeOver || (BattleRules::instance().MODE_TURN_BASED && _movesUsed == 0);
}

bool BattleManager::canChangePlayer() const {
    // A remote player's turn ends only when the other side says so.
    const bool turnIsOver = _turnTimeOver || (shouldChangePlayer() && !isRemoteTurn());
    // Even a finished turn waits for the board to come to rest. With no moves left in turn-based
    // mode, a local player may then be switched, while a remote one stays until _turnTimeOver is
    // set.
    return turnIsOver && !currentPlayer().minigame().anyActionsInProgress();
}

// Opens a turn, for the introduction popup as well as for the Hud's signal. For a player who is
// not user-controlled everything but the unlocking is done.
void BattleManager::turnSignalAnimationEndHandler() {
    MinigameManager& board = *_currentInstance;
    // A board that began with a match or without a move may still be busy; it is unlocked when it settles.
    if (currentPlayer().userControlled && !board.anyActionsInProgress())
        board.unlockGameplay();
    board.newTurnStart();
    _playerManager->initCurrentPlayer();
    board.engine().updateCascadeObserers();
    board.clearChain();

    board.sendTutorialEvent(TutorialEvent::GAME_START);
    // The counter rises with every change of player, so the tutorial gets a differently numbered
    // event for each turn.
    board.sendTutorialEvent(fmt::format("{}{}", TutorialEvent::SWITCH_PLAYERS, _playersChangeCounter));
    board.sendTutorialEvent(TutorialEvent::ACTIONS_COMPLETE);
    // Passes the number of turns ended so far: the first turn starts with 0 and ends with 1, and
    // the second starts with 1.
    board.abilitiesController().updateModifiers(currentPlayer(), ModifierTypes::CONDITION_TURN_START,
                                                _currentGamePlayedTurns);
    board.FLAG_firstGame = false;
}

// Tells the other side of a multiplayer game about the local player's swap. Remote swaps come
// through here too and must not be sent back.
void BattleManager::onSwapBlocks(const Match3LogicEvent& event) {
    Debug::log("SEND_MOVE_COORDINATES");
    if (!isLocalTurnOnline())
        return;
    const Block& a = *event.blocksToSwap.at(0);
    const Block& b = *event.blocksToSwap.at(1);
    // A block without a parent node has no position to send, so the swap is then not reported.
    if (a.parentNode() && b.parentNode())
        dispatch(SEND_MOVE_COORDINATES, Value::map({{"nodeA", a.parentNode()->id()},
                                                    {"typeA", a.typeId()},
                                                    {"nodeB", b.parentNode()->id()},
                                                    {"typeB", b.typeId()}}));
}

void BattleManager::lockBoard() {
    currentPlayer().minigame().lockGameplay();
}

void BattleManager::moveUsedHandler() {
    // The level costs one energy, taken at its first move: exchange returns the old flag, which is
    // false only once. Later moves, by either player, skip this.
    if (!std::exchange(_userEnergyDecremented, true)) {
        zun::UserModel& user = zun::GlobalConfig::userModel();
        user.setEnergy(user.energy() - 1);
    }
    setMoveUsed(_movesUsed - 1);

    MinigameManager& board = *_currentInstance;
    // The statistics count only the moves of a user-controlled player, while limits measured in
    // moves are updated for both sides.
    if (currentPlayer().userControlled) {
        board.stats().addStatValue(StatNames::GAME_MOVES);
        board.stats().addStatValue(StatNames::TURN_MOVES);
    }
    board.abilitiesController().updateLimits(AbilityNames::LIMIT_MOVES, _playerManager->currentPlayer());
    board.abilitiesController().updateLimits(AbilityNames::LIMIT_MOVES, _playerManager->currentEnemy());
}

void BattleManager::blocksToDestroyHandler(const Match3LogicEvent& event) {
    MinigameManager& board = *_currentInstance;
    // Requests nest, so each is scored on its own list, as the engine and its observers have left it.
    GroupList& groups = event.blocksToDestroy;
    lockBoard();
    // Destroying comes before scoring, because the score depends on the list and the chain counter
    // as they stand afterwards.
    board.engine().destroyBlocks(groups, event.destroyedByMatch);

    // Only matches count towards this limit, not other destruction. The first block of the first
    // group supplies the type, so both lists must be checked for being empty.
    if (event.destroyedByMatch && !groups.empty() && !groups.front().empty())
        board.abilitiesController().updateLimits(AbilityNames::LIMIT_MATCH, _playerManager->currentEnemy(), 1,
                                                 groups.front().front()->type());
    setScore(_score + ScoreHelper::calulateScoreOnDestroy(groups, board.chainCounter()));
}

void BattleManager::onObjectiveUpdate() {
    setScore(_score + ScoreHelper::calulateScoreOnObjectiveUpdate());
}

void BattleManager::onBoardSettled() {
    // Done before the check, so that anything the observers set going holds actionsComplete back
    // until the board settles again.
    _currentInstance->engine().updateCascadeObserers();
    if (!_currentInstance->anyActionsInProgress())
        actionsComplete();
}

// Has three ways out besides the end of the game: switch players, hand the board back, or do
// neither. The last happens when a remote player has no moves left in turn-based mode but the
// other side has not ended the turn; the board is then not handed back.
void BattleManager::actionsComplete() {
    if (_referee.checkEndOfGame(false))
        return;

    // Remembered because switching changes the moves and flags that these questions are answered
    // from, and the result is needed again below.
    const bool switchesPlayer = shouldChangePlayer() && canChangePlayer();
    if (switchesPlayer) {
        requestSwitchPlayer();
    } else if (!shouldChangePlayer() && currentPlayer().enabled()) {
        handBoardToPlayer();
        _currentInstance->clearChain();
    }
    // Applied after the board has been handed on, so remote data meets the state of the turn it is
    // played in.
    _remoteData.applyRemoteData();

    // After a switch the tutorial gets its ACTIONS_COMPLETE from turnSignalAnimationEndHandler,
    // when the next turn opens. Otherwise it is told here, with the moves left in the event's
    // name, such as TURNS_LEFT followed by 3.
    if (!switchesPlayer) {
        _currentInstance->sendTutorialEvent(fmt::format("{}{}", TutorialEvent::TURNS_LEFT, _movesUsed));
        _currentInstance->sendTutorialEvent(TutorialEvent::ACTIONS_COMPLETE);
    }
}

// Gives the current player another move within the same turn. The board is unlocked only for a
// user-controlled player.
void BattleManager::handBoardToPlayer() {
    // There are moves to play, so a level that was lost has had more bought.
    if (_currentInstance->outcome() == MinigameManager::Outcome::Lost)
        _currentInstance->setOutcome(MinigameManager::Outcome::Open);
    if (currentPlayer().userControlled)
        _currentInstance->unlockGameplay();
    _playerManager->initCurrentPlayer();
}

void BattleManager::onCastSpellHandler(const Value& skillId) {
    // A cast in a remote turn is the cue for applying the waiting remote data; a cast in a local
    // multiplayer turn is sent to the other side. A single-player level does neither.
    if (isRemoteTurn())
        _remoteData.applyRemoteData();
    else if (isLocalTurnOnline())
        dispatch(SEND_SKILL_USE, Value::map({{"type", skillId}}));
    if constexpr (BattleRules::MODE_SPELL_TAKES_TURN)
        moveUsedHandler();

    MinigameManager& board = *_currentInstance;
    // Makes the same choice as actionsComplete, but a spell can be cast while the board is busy,
    // so that is checked here. If the board is still moving, nothing is done and the decision
    // falls when it settles.
    if (shouldChangePlayer() && canChangePlayer()) {
        requestSwitchPlayer();
    } else if (currentPlayer().enabled() && !board.anyActionsInProgress() && !_referee.checkEndOfGame(false)) {
        handBoardToPlayer();
        board.engine().updateCascadeObserers();
        board.clearChain();
    }
}

void BattleManager::onChargeSpell(const Value& charge) {
    Debug::log("SEND_SKILL_CHARGE");
    dispatch(SEND_SKILL_CHARGE, charge);
}

// Passed on in single-player levels too, unlike a swap, which is sent only in multiplayer.
void BattleManager::onNodePointed(const Value& pick) {
    Debug::log("SEND_NODE_POINTED");
    if (currentPlayer().userControlled)
        dispatch(SEND_NODE_POINTED, pick);
}

// A check that does not say whether play is in progress is taken to come from the middle of it.
void BattleManager::onHpCheck(const Value& data) {
    _referee.checkEndOfGame(false, data.get("inProgress", true).toBool());
}

// Extra time only withdraws the mark that the turn is over. Extra moves are added to those left,
// so 2 left and 3 granted make 5, and the Hud is updated with them.
void BattleManager::onAddTimeHandler(const Value& data) {
    if (data["time"].toBool())
        _turnTimeOver = false;
    if (const int moves = data["turn"].toInt())
        setMoveUsed(_movesUsed + moves);
}

// Stops play at once for either side, but marks the time as over only for a local turn.
void BattleManager::timerUpHandler() {
    lockBoard();
    currentPlayer().disable();
    if (!isRemoteTurn())
        endTurnTime();
}

// If the board is still busy the switch is not lost: the flag stays set, and actionsComplete acts
// on it when the board settles.
void BattleManager::endTurnTime() {
    _turnTimeOver = true;
    if (canChangePlayer())
        requestSwitchPlayer();
}

void BattleManager::setAI(Player& player, const Value& settings) {
    if (BattleRules::instance().MODE_NO_AI)
        return;
    // Stays unset without a list in the settings, which the AI can tell from a list that is empty.
    std::optional<AdvancedAI::Priorities> priorities;
    if (settings["priorities"].isList())
        VectorUtils::addArray(priorities.emplace(), settings["priorities"]);
    const auto computer = create<AdvancedAI>(player.minigame().engine(), settings.get("minDelay", 0.5).toNumber(),
                                             settings.get("delaySpread", 1).toNumber(), std::move(priorities));
    player.setAIController(computer);
    computer->setPlayer(&player);
    // The opponent is looked up at this moment, so the PlayerManager should already know both
    // players.
    computer->setOpponent(_playerManager->playersOpponent(player));
}

// The result is readable text rather than a hash: a node 3 with a block of type 5 adds "n:3:5|",
// and an empty node 4 adds "n:4:null|". It follows the order of nodesList, so boards compare equal
// only if their nodes are listed in the same order.
std::string BattleManager::boardCheckSum() const {
    std::string checksum;
    for (const Node* node : _currentInstance->hub().nodesList)
        checksum += fmt::format("n:{}:{}|", node->id(), node->block() ? node->block()->typeId() : "null");
    return checksum;
}

// The referee is asked first, since a finished game gets no further turn. endTurn must run before
// switchPlayer, because it works on the current player, who has to be the one whose turn is
// ending.
void BattleManager::requestSwitchPlayer() {
    Debug::log("request SwitchPlayer ");
    if (_referee.checkEndOfGame(true))
        return;

    endTurn();
    _playerManager->switchPlayer();
    // Curses and queued casts are handled for both seats, so it does not matter who is current
    // after the switch. A level without an opponent has a null seat.
    for (Player* player : {_playerManager->currentPlayer(), _playerManager->currentEnemy()}) {
        if (!player)
            continue;
        player->decreaseCurseCounter();
        player->clearCastQueue();
    }
}

void BattleManager::endTurn() {
    // Raised before the turn-end modifiers are updated, so that they count the turn now ending.
    ++_currentGamePlayedTurns;
    if (currentPlayer().userControlled)
        _currentInstance->stats().addStatValue(StatNames::GAME_TURNS);
    bus().dispatch(TURN_CHANGE);
    bus().dispatch(AnimationEvent::RESET_HINT);
    _currentInstance->abilitiesController().updateModifiers(currentPlayer(), ModifierTypes::CONDITION_TURN_END,
                                                            _currentGamePlayedTurns);
    currentPlayer().disable();
    lockBoard();
    // A message with only the type TIME_UP tells the other side that the turn is over. It is sent
    // whether the time or the moves ran out.
    if (isLocalTurnOnline())
        dispatch(SEND_MOVE_COORDINATES, Value::map({{"type", GameplayEvent::TIME_UP}}));
}

void BattleManager::playerChangedHandler(const Value& change) {
    Debug::log(" playerChanged ");
    if (_referee.checkEndOfGame(true)) {
        _playerManager->stopPlayers();
        return;
    }

    // Left set, the flag would end the new turn as soon as the board settled.
    _turnTimeOver = false;
    ++_playersChangeCounter;
    // Each turn starts with the full number of moves, whatever the last one left over.
    setMoveUsed(BattleRules::instance().MOVES);
    if (currentPlayer().userControlled)
        _currentInstance->stats().setStatValue(StatNames::TURN_MOVES, 0);
    changePlayer();
    if (const auto disabled = change["disabledPlayer"].object<Player>())
        disabled->minigame().lockGameplay();

    // The turn proper begins when the signal has played, in turnSignalAnimationEndHandler. The
    // signal is told whether the turn belongs to someone other than the user.
    _hud->addListener(GameplayEvent::TURN_SIGNAL_ANIMATION_END, this, &BattleManager::turnSignalAnimationEndHandler);
    _hud->showTurnSignal(!currentPlayer().userControlled);
}

// Dereferences without a check, so it may be called only while the PlayerManager has a current
// player.
Player& BattleManager::currentPlayer() const {
    return *_playerManager->currentPlayer();
}

// In multiplayer exactly one of this and isRemoteTurn is true; in a single-player level both are
// false.
bool BattleManager::isLocalTurnOnline() const {
    return _playerManager->isMultiplayer() && currentPlayer().userControlled;
}

bool BattleManager::isRemoteTurn() const {
    return _playerManager->isMultiplayer() && !currentPlayer().userControlled;
}

} // namespace minigames
