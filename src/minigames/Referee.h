#pragma once

namespace minigames {

class BattleManager;
class MinigameManager;
class Player;

/// Decides whether a level is over, by the rule of BattleRules, and sees it to its end.
///
/// A win by objectives takes several checks: the first turns the moves left into bonus blocks, each further one sets
/// off one special block, and the one that finds none left runs the end-of-game command.
class Referee {
public:
    explicit Referee(BattleManager& battle) : _battle(battle) {}

    /// True when the level is ending. `inProgress` says that the caller is in the middle of an action.
    bool checkEndOfGame(bool outOfMoves, bool inProgress = false);

private:
    bool judgeObjectives(bool outOfMoves);
    bool judgeTiles(bool outOfMoves);
    bool judgeDuel(bool inProgress);

    void continueVictory();
    void startBonus();
    bool detonateSpecialBlock();
    void declareWin();
    void declareLoss();
    void runEndGameCommand(bool won);

    Player* defeatedPlayer() const;
    MinigameManager& board() const;

    BattleManager& _battle;
    /// A duel's loser, despite the name, while the blow that decided it is still playing.
    Player* _winner = nullptr;
    bool _winDeclared = false;
};

} // namespace minigames
