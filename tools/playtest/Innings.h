#pragma once

#include "host/headless/LevelDriver.h"
#include "playtest/Bot.h"

namespace playtest {

/// All that decides how a run goes: the same plan plays the same way.
struct Plan {
    /// The level's index, from 0.
    int level = 0;
    std::uint32_t seed = 1;
    /// Takes every booster that the level allows.
    bool boosters = false;
    /// Has a full stock of the level's power-ups, and uses one now and then.
    bool powerUps = false;
};

struct Outcome {
    bool won = false;
    int score = 0;
    int stars = 0;
    /// The swaps that the bot made.
    int moves = 0;
    /// Why the level could not be played to its end; empty when it could.
    std::string stall;
};

/// The bot's one attempt at a level, by touch, with a look after every move at whether the board has come to rest.
/// The level's first star is set beforehand, so that no tutorial runs.
class Innings {
public:
    /// The game must be showing its title. Enters the level, and stops at its introduction.
    Innings(host::HeadlessGame& game, const Plan& plan);

    /// Until the level is won, runs out of moves or stalls.
    Outcome play();

private:
    void equip() const;
    void playTurn();
    void usePowerUp();
    void awaitRest();
    std::string unrest() const;
    bool isOver() const { return !_level.endRequests().empty(); }

    host::HeadlessGame& _game;
    Plan _plan;
    host::LevelDriver _level;
    Bot _bot;
    Outcome _outcome;
};

} // namespace playtest
