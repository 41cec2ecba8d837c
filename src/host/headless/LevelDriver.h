#pragma once

#include "host/headless/BoardInspector.h"
#include "host/headless/HeadlessGame.h"
#include "minigames/match3/utils/GridHelper.h"
#include "platform/core/Value.h"

namespace minigames {
class BattleManager;
class MinigameManager;
} // namespace minigames

namespace zun {
class MinigameController;
}

namespace host {

/// Plays levels of a running game with real touches. Cells are {column, row}, from 0 at the top left.
/// It is good until the game is restarted. What cannot be done throws an error that says why.
class LevelDriver : public platform::Object {
public:
    using Cell = minigames::GridCell;

    struct Move {
        Cell from;
        Cell to;
    };

    explicit LevelDriver(HeadlessGame& game);

    /// Goes straight into the level of that index, from any scene, and stops while its introduction is showing.
    void enter(int levelIndex);
    /// Goes straight to the map, whatever the level is doing.
    void leave();

    bool isInLevel() const;
    /// These need a level to be on screen.
    zun::MinigameController& controller() const;
    minigames::BattleManager& battle() const;
    minigames::MinigameManager& minigame() const;
    BoardInspector board() const;

    /// The middle of a cell on the stage.
    platform::Point pointOf(Cell cell) const;
    void tap(Cell cell) const;
    /// Returns as the swap begins, or without effect if the board does not take it.
    void swipe(Cell from, Cell to) const;
    /// Swipes, and waits for all that follows.
    void play(Cell from, Cell to);
    void play(Move move) { play(move.from, move.to); }
    /// Every swap that would make a match.
    std::vector<Move> matchingMoves() const;

    /// The board is at rest and unlocked, with no popup over it.
    bool takesInput() const;
    /// Steps until the board takes input, or the level asks for its end or has ended.
    void waitUntilSettled();
    /// The data of every end-of-game command since the level was entered: {won, score, stars}.
    const std::vector<platform::Value>& endRequests() const { return _endRequests; }

    /// As the scoreboard shows them.
    std::string movesShown() const { return digits("m", 2); }
    std::string scoreShown() const { return digits("s", 4); }
    std::string objectiveShown(int index) const;

private:
    void showTopHud();
    void onCommand(const platform::Value& message);
    std::string digits(std::string_view prefix, int count) const;

    HeadlessGame& _game;
    std::vector<platform::Value> _endRequests;
};

} // namespace host
