/*
 * Checks whether the level has ended under the configured win condition and carries out what
 * follows. The objectives and tiles rules set the board's outcome and run the end-of-game command,
 * whereas a duel announces a turn change and plays the closing sounds. An objectives win is spread
 * over repeated calls, with the moves left and the special blocks on the board telling which stage
 * comes next.
 */
#include "minigames/Referee.h"

#include "minigames/BattleManager.h"
#include "minigames/BattleRules.h"
#include "minigames/MinigameManager.h"
#include "minigames/ScoreHelper.h"
#include "minigames/SoundProxy.h"
#include "minigames/common/actions/ChangeMovesToBlocks.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/utils/Lists.h"
#include "minigames/match3/utils/Match3VectorFilters.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "platform/core/System.h"
#include "sdkController/FlurryManager.h"
#include "zun/config/CommandNames.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"

#include <algorithm>

using namespace platform;

namespace minigames {

using Outcome = MinigameManager::Outcome;

bool Referee::checkEndOfGame(bool outOfMoves, bool inProgress) {
    switch (BattleRules::instance().WIN_CONDITION) {
    case WinCondition::Objectives:
        return judgeObjectives(outOfMoves);
    case WinCondition::Tiles:
        return judgeTiles(outOfMoves);
    case WinCondition::Pvp:
        return judgeDuel(inProgress);
    }
    return false;
}

bool Referee::judgeObjectives(bool outOfMoves) {
    // Objectives are looked at before the moves, so meeting them with the last move wins. The same
    // order keeps the bonus stage, which leaves no moves, from turning into a loss.
    if (board().hub().objectiveController->allComplete()) {
        continueVictory();
        return true;
    }
    if (outOfMoves)
        declareLoss();
    return outOfMoves;
}

bool Referee::judgeTiles(bool outOfMoves) {
    if (outOfMoves) {
        declareLoss();
        return true;
    }
    const bool allCleared = std::ranges::all_of(board().hub().nodesList, &Node::isActivated);
    // A win by tiles goes straight to the end command, without the bonus stage.
    if (allCleared)
        declareWin();
    return allCleared;
}

bool Referee::judgeDuel(bool inProgress) {
    // The duel is decided but still playing out: report the end without sending TURN_CHANGE again.
    if (_winner && board().anyActionsInProgress())
        return true;
    Player* loser = defeatedPlayer();
    if (!loser)
        return false;

    zun::GameEventDispatcher::instance().dispatch(BattleManager::TURN_CHANGE);
    // In the middle of an action the loser is only remembered. A later check on a settled board
    // finds him through defeatedPlayer() and plays the sounds.
    if (inProgress || board().anyActionsInProgress()) {
        _winner = loser;
        return true;
    }
    board().soundProxy().playSound(SoundProxy::END, loser != board().playerManager().currentEnemy());
    board().soundProxy().playSound(loser->userControlled ? SoundProxy::LOSE : SoundProxy::WIN);
    return true;
}

void Referee::continueVictory() {
    // The moves are recorded on the first pass only, before startBonus() sets them to zero. With 5
    // moves left and two special blocks afterwards, one check records and converts the 5, two set
    // off a block each, and the fourth declares the win, provided no new special blocks appear.
    if (board().outcome() != Outcome::Won)
        sdkController::FlurryManager::instance().MOVES = _battle.moveUsed();
    board().setOutcome(Outcome::Won);

    if (_battle.moveUsed() > 0)
        startBonus();
    else if (!detonateSpecialBlock())
        declareWin();
}

void Referee::startBonus() {
    const int movesLeft = _battle.moveUsed();
    zun::GameEventDispatcher::instance().dispatch(zun::EventList::LOCK_HUD, Value::map({{"unlock", false}}));
    create<ChangeMovesToBlocks>(board())->execute(Value::map({{"num", movesLeft}}));
    _battle.setScore(_battle.score() + ScoreHelper::calulateScoreOnMovesLeft(movesLeft));
    // Zero moves send the next check on to the special blocks; otherwise it would convert and
    // score the same moves again.
    _battle.setMoveUsed(0);
}

bool Referee::detonateSpecialBlock() {
    const NodeList specials = filtered(board().hub().nodesList, Match3VectorFilters::nodeHasSpecialBlockFilter);
    if (specials.empty())
        return false;

    // The last of several is never drawn.
    const auto drawn = static_cast<std::size_t>(static_cast<double>(specials.size() - 1) * System::instance().random());
    board().engine().requestDestruction({{specials[drawn]->block()}});
    return true;
}

void Referee::declareWin() {
    board().setOutcome(Outcome::Won);
    // The flag lets the command run once, however often a won board is checked.
    if (!std::exchange(_winDeclared, true))
        runEndGameCommand(true);
}

void Referee::declareLoss() {
    // The board can settle again before the player has answered the offer of more moves, as after a reshuffle.
    if (board().outcome() == Outcome::Lost)
        return;
    // Set before the command runs, so that a check made during it returns early. A reopened level
    // is no longer Lost and can be lost again.
    board().setOutcome(Outcome::Lost);
    runEndGameCommand(false);
}

void Referee::runEndGameCommand(bool won) {
    zun::GameEventDispatcher::instance().execute(
        zun::CommandNames::END_GAME_COMMAND,
        Value::map({{"won", won}, {"score", _battle.score()}, {"stars", _battle.stars()}}));
}

Player* Referee::defeatedPlayer() const {
    if (_winner)
        return _winner;
    const PlayerManager& players = board().playerManager();
    // The enemy is looked at first, so if both are at zero health, the enemy is the loser.
    for (Player* player : {players.currentEnemy(), players.currentPlayer()})
        if (player && player->health() <= 0)
            return player;
    return nullptr;
}

MinigameManager& Referee::board() const {
    return *_battle.currentInstance();
}

} // namespace minigames
