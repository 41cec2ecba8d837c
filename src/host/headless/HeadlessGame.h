#pragma once

#include "host/headless/Driver.h"

#include <optional>

namespace host {

/// The whole game on a headless host. It can be killed and started again, and then finds what it had stored.
class HeadlessGame {
public:
    /// Runs on every new host before the game starts: the place to install services or to change files and settings.
    using Preparation = std::function<void(HeadlessHost&)>;

    /// Launches the game without stepping it.
    explicit HeadlessGame(HeadlessOptions options = {}, Preparation prepare = {});

    /// Kills the game where it stands and launches it again, that much later by the wall clock.
    void restart(double secondsLater = 0);

    /// Steps until the scene has started and the preloader has gone.
    void waitForScene(std::string_view sceneName);
    void waitForTitle();

    /// Both are good until the next restart.
    HeadlessHost& host() { return *_host; }
    Driver driver() { return Driver(*_host); }

private:
    void launch();

    HeadlessOptions _options;
    Preparation _prepare;
    std::optional<HeadlessHost> _host;
};

} // namespace host
