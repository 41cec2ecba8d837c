#pragma once

#include "zun/interfaces/IController.h"

namespace zun {

/// What the commands that end a level ask of its controller.
class ILevelController : public IController {
public:
    /// False when the level could not be built, after endGame() and after clean().
    virtual bool isInPlay() const = 0;
    /// Ends the level for good: its effects stop and the board no longer reacts.
    virtual void endGame() = 0;

    virtual void pause() = 0;
    /// Lets a lost level go on.
    virtual void buyMoves(int moves) = 0;

    virtual int score() const = 0;
    virtual void showResultText(bool won) = 0;
};

} // namespace zun
