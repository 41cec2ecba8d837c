#pragma once

#include "playtest/monkey/Handset.h"

namespace playtest {

/// What is in front of the player.
enum class Sight { Loader, Sheet, Popup, Fan, Title, Map, Level, Picker };

/// What the monkey sees, and its touches. A touch for which the screen offers nothing is left out.
class Hands {
public:
    Hands(Handset& handset, Dice& dice) : _handset(handset), _dice(dice), _clumsy(dice.oneIn(2)) {}

    Sight sight() const;
    /// The scene, the popup and the board, for a report.
    std::string describe() const;
    /// The level is being played, and its board waits for a move.
    bool boardWaits() const;

    void tapControl();
    /// Both taps go to the same spot.
    void doubleTapControl();
    /// One right after the other, as with two thumbs.
    void tapTwoControls();
    /// Keeps a finger on a control or a block while the back key is pressed or time passes.
    void hold();
    void tapAnywhere();
    void swipeAnywhere();
    void pressBack();
    void wait();
    void glance();

    /// Does what takes a player further: Play, OK, a plate, a good move, a cell for the power-up.
    void goOn();
    /// Whether the board took the swap.
    bool playMove();
    void tapGear();
    void tapPowerUp();
    void tapCell();
    void swipeCells();

private:
    /// In random order, of the sheet or popup in front, or else of the screen.
    std::vector<platform::DisplayObjectPtr> controls();
    std::optional<platform::Point> controlSpot();
    std::optional<platform::Point> cellSpot();
    platform::Point anySpot();
    bool tapIfInReach(std::string_view path);
    void tapPlate();
    bool hasBoard() const;

    Handset& _handset;
    Dice& _dice;
    /// Takes any move rather than a good one, and so loses more often.
    bool _clumsy;
};

} // namespace playtest
