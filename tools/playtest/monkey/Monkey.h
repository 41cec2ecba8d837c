#pragma once

#include "playtest/monkey/Hands.h"

namespace playtest {

/// Plays the whole game as nobody should: good moves and eager purchases, mixed with stray touches, the back key,
/// kills, a bad clock and failing services. Every so often it calms down to prove that the game can still be played.
/// The same seed and device play the same way. Whatever is wrong throws an error that says what and where.
class Monkey {
public:
    /// A talkative monkey prints each deed before doing it, and saves a picture of a fault as monkey.png.
    Monkey(std::uint32_t seed, host::DeviceKind device, bool talkative);

    /// Gives what was reached.
    Tally play(int minutes);

private:
    void takeTurn();
    void act();
    void meddle();
    /// Stops all mischief and plays on until the game answers as it should.
    void proveNotStuck();
    /// Each makes one try. The game must take a move or change its screen, or else unfold the fan of its gear.
    bool answers();
    bool gearAnswers();
    void announce(std::string_view deed);
    double seconds() const;

    Dice _dice;
    Tally _tally;
    Handset _handset;
    Hands _hands{_handset, _dice};
    bool _talkative;
    /// One deed in so many is a wild one.
    int _patience;
    double _nextMeddling = 0;
    double _nextProof = 0;
};

} // namespace playtest
