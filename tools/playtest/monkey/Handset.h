#pragma once

#include "playtest/monkey/Dice.h"
#include "playtest/monkey/Watch.h"

namespace playtest {

/// The device in the monkey's hands, with the game running on it under a Watch, and all that can befall a device.
class Handset {
public:
    /// Starts the game for a player somewhere along the map.
    Handset(host::DeviceKind device, Dice& dice, Tally& tally);

    /// These are good until the next launch.
    host::HeadlessHost& host() { return _game->host(); }
    host::Driver driver() { return _game->driver(); }
    host::LevelDriver& level() { return *_level; }

    /// The game time played, over all launches.
    std::int64_t frames() const;

    /// Kills the game where it stands, and launches it some time later.
    void restart();
    /// As restart(), with empty stores; the services remember the player.
    void reinstall();
    void resize();
    void jumpClock();
    void toggleNetwork();
    /// The next few calls of one service fail, or are slow.
    void upsetService();
    void visitBackground();
    /// Until the next launch.
    void fillDisk();

private:
    void launch();
    void giveHeadStart();
    void shutDown();

    Dice& _dice;
    Tally& _tally;
    host::HeadlessOptions _options;
    std::int64_t _earlierFrames = 0;
    /// What the next launch must find at the least.
    zun::MapData _storedProgress;
    bool _diskFull = false;

    std::unique_ptr<host::HeadlessGame> _game;
    std::unique_ptr<host::LevelDriver> _level;
    std::shared_ptr<Watch> _watch;
};

} // namespace playtest
