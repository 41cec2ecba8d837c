/*
 * Plays the game at random, one turn after another, until the asked amount of game time has
 * passed. A turn does one thing: launches a game that wanted to exit, proves that play can go on,
 * brings about a mishap, or touches the screen. Deeds come from weighted tables and are announced
 * before they are done. Faults arrive as exceptions from anywhere below; play() adds the time and
 * place and throws them on.
 */
#include "playtest/monkey/Monkey.h"

#include "host/headless/Camera.h"
#include "minigames/MinigameManager.h"
#include "platform/core/FrameLoop.h"
#include "playtest/Workers.h"

#include <fmt/format.h>

#include <numeric>

using namespace platform;

namespace playtest {
namespace {

/// A weight is a deed's share of the draws.
template <class Doer>
struct Deed {
    std::string_view name;
    void (Doer::*act)();
    int weight;
};

// The weights add up to 60, so "go on" comes up in 14 of 60 draws. They are relative, and a change
// to one shifts the share of the others.
constexpr Deed<Hands> SCREEN_DEEDS[]{
    {"go on", &Hands::goOn, 14},
    {"tap a control", &Hands::tapControl, 10},
    {"double tap", &Hands::doubleTapControl, 3},
    {"tap controls at once", &Hands::tapTwoControls, 2},
    {"hold", &Hands::hold, 1},
    {"tap anywhere", &Hands::tapAnywhere, 3},
    {"swipe anywhere", &Hands::swipeAnywhere, 3},
    {"back key", &Hands::pressBack, 2},
    {"wait", &Hands::wait, 20},
    {"draw", &Hands::glance, 2},
};

constexpr Deed<Hands> BOARD_DEEDS[]{
    {"swipe a block", &Hands::swipeCells, 30},
    {"tap a block", &Hands::tapCell, 30},
    {"tap a power-up", &Hands::tapPowerUp, 20},
    {"tap a control", &Hands::tapControl, 3},
    {"double tap", &Hands::doubleTapControl, 2},
    {"tap controls at once", &Hands::tapTwoControls, 2},
    {"hold", &Hands::hold, 3},
    {"tap anywhere", &Hands::tapAnywhere, 5},
    {"swipe anywhere", &Hands::swipeAnywhere, 5},
    {"back key", &Hands::pressBack, 1},
    {"wait", &Hands::wait, 10},
    {"draw", &Hands::glance, 10},
};

constexpr Deed<Handset> MISHAPS[]{
    {"upset a service", &Handset::upsetService, 24},
    {"switch the network", &Handset::toggleNetwork, 16},
    {"jump the clock", &Handset::jumpClock, 12},
    {"resize", &Handset::resize, 6},
    {"visit the background", &Handset::visitBackground, 6},
    {"restart", &Handset::restart, 6},
    {"reinstall", &Handset::reinstall, 2},
    {"fill the disk", &Handset::fillDisk, 1},
};

// act() draws from the tables once in this many turns on a board, and goes on otherwise. With 6
// that is one turn in six; with 1 the monkey is at its wildest.
constexpr int PATIENCES[]{1, 2, 2, 3, 6};
/// A wild monkey is sometimes quick enough to act on every frame.
constexpr int LONGEST_PAUSE_FRAMES = 12;
constexpr double LONGEST_PEACE_SECONDS = 40;
constexpr double LONGEST_PROOF_GAP_SECONDS = 60;
/// Longer than the longest bonus at the end of a level, or than a chain of slow services.
constexpr double PROOF_SECONDS = 300;

// Takes the weights off the lot until it falls below zero. In MISHAPS, a lot of 30 becomes 6 after
// the first entry and -10 after the second, so the network is switched. The lot is less than the
// sum of the weights, so an entry is always found and the result can be dereferenced.
template <class Doer, std::size_t COUNT>
const Deed<Doer>& draw(const Deed<Doer> (&deeds)[COUNT], Dice& dice) {
    int lot =
        dice.below(std::accumulate(deeds, deeds + COUNT, 0, [](int sum, auto& deed) { return sum + deed.weight; }));
    return *std::ranges::find_if(deeds, [&lot](const auto& deed) { return (lot -= deed.weight) < 0; });
}

} // namespace

// The handset draws from _dice and counts in _tally while it is being built, so both must exist
// before it.
Monkey::Monkey(std::uint32_t seed, host::DeviceKind device, bool talkative)
    : _dice(seed), _handset(device, _dice, _tally), _talkative(talkative), _patience(_dice.pick(PATIENCES)) {}

Tally Monkey::play(int minutes) {
    try {
        // Game time, which runs on over restarts, and not time by the wall clock.
        while (seconds() < minutes * 60)
            takeTurn();
    } catch (const std::exception& error) {
        if (_talkative)
            _handset.host().screenshot().save("monkey.png");
        throw std::runtime_error(fmt::format("At {:.2f} s, in {}: {}", seconds(), _hands.describe(), error.what()));
    }
    _tally.add(Heading::FRAMES, "played", _handset.frames());
    return _tally;
}

void Monkey::takeTurn() {
    // Starts the worker's time limit anew, so that it applies to a single turn and not to the
    // whole sitting.
    Workers::showSignOfLife();
    if (_handset.host().device().exitRequested()) {
        announce("launch again");
        _handset.restart();
    } else if (seconds() > _nextProof) {
        proveNotStuck();
        // Counted from the end of the proof, which may itself have taken minutes of game time.
        _nextProof = seconds() + _dice.between(0, LONGEST_PROOF_GAP_SECONDS);
    } else if (seconds() > _nextMeddling) {
        meddle();
        _nextMeddling = seconds() + _dice.between(0, LONGEST_PEACE_SECONDS);
    } else {
        act();
    }
    // From 1 to 12 frames. At least one must pass, or a row of deeds that take no time would never
    // reach the end.
    _handset.host().step(1 + _dice.below(LONGEST_PAUSE_FRAMES));
}

void Monkey::act() {
    const Sight sight = _hands.sight();
    const bool onBoard = sight == Sight::Level || sight == Sight::Picker;
    // Even the wildest monkey makes a move now and then, or no level would end.
    if (onBoard && (!_dice.oneIn(_patience) || (_hands.boardWaits() && _dice.oneIn(3)))) {
        announce("go on");
        return _hands.goOn();
    }
    const Deed<Hands>& deed = onBoard ? draw(BOARD_DEEDS, _dice) : draw(SCREEN_DEEDS, _dice);
    announce(deed.name);
    (_hands.*deed.act)();
}

void Monkey::meddle() {
    const Deed<Handset>& mishap = draw(MISHAPS, _dice);
    announce(mishap.name);
    (_handset.*mishap.act)();
}

// Repeats one kind of attempt, chosen at the start, until it succeeds or the deadline passes. An
// attempt that fails is no fault in itself, as it may just have closed a popup on the way. A game
// that asks to exit has answered too, and the next turn launches it again.
void Monkey::proveNotStuck() {
    const double deadline = seconds() + PROOF_SECONDS;
    const auto attempt = _dice.oneIn(4) ? &Monkey::gearAnswers : &Monkey::answers;
    while (!_handset.host().device().exitRequested() && !(this->*attempt)()) {
        if (seconds() > deadline)
            throw std::runtime_error("Nothing leads on from here.");
        _hands.wait();
    }
}

// The gear is tried on the map and in a level; in front of anything else, answers() clears the way
// or settles the matter itself.
bool Monkey::gearAnswers() {
    if (const Sight sight = _hands.sight(); sight != Sight::Map && sight != Sight::Level)
        return answers();
    announce("try the gear");
    _hands.tapGear();
    return _hands.sight() == Sight::Fan;
}

// True once the game has shown that it responds. What merely covers a screen is dealt with and
// gives false, so that the caller looks again at what was behind it. The title and the map must
// give way to another sight, and a level must take a move.
bool Monkey::answers() {
    announce("look for a way on");
    switch (const Sight sight = _hands.sight()) {
    case Sight::Popup:
        // A way out must be in sight: not every device has a back key.
        _dice.oneIn(2) ? _hands.goOn() : _hands.tapControl();
        return false;
    case Sight::Fan:
        _hands.tapControl();
        return false;
    case Sight::Title:
    case Sight::Map:
        _hands.goOn();
        _hands.wait();
        return _hands.sight() != sight;
    case Sight::Level:
        // A board in motion proves nothing either way.
        if (!_hands.boardWaits() || !_handset.level().board().isSettled())
            return false;
        if (_hands.playMove())
            return true;
        _hands.goOn();
        // A tutorial may insist on a power-up that the player cannot afford.
        return _hands.sight() == Sight::Popup && _handset.level().isInLevel() &&
               _handset.level().minigame().isTutorialActive();
    case Sight::Loader:
    case Sight::Sheet:
    case Sight::Picker:
        _hands.goOn();
        break;
    }
    return false;
}

// Called before the deed, so that if the deed fails, the last line printed names it.
void Monkey::announce(std::string_view deed) {
    _tally.add(Heading::DEEDS, deed);
    if (_talkative)
        fmt::print(stderr, "{:8.2f}  {}, in {}\n", seconds(), deed, _hands.describe());
}

double Monkey::seconds() const {
    return static_cast<double>(_handset.frames()) * FrameLoop::STEP_SECONDS;
}

} // namespace playtest
