#pragma once

#include "host/headless/Driver.h"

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
    /// Steps until that popup is in front and has slid in. The driver sees only what is in it.
    Driver waitForPopup(std::string_view popupName);
    /// Taps a button of that popup, and steps until the popup has gone.
    void answerPopup(std::string_view popupName, std::string_view button);

    /// From the title to the map at rest, past the popup that greets the player there.
    void enterMap();
    /// Taps the level's plate, which must be in view once the map is at rest, and waits for its start popup.
    Driver chooseLevel(int levelNum);
    /// Chooses the level, presses Play and waits for the level's scene.
    void playLevel(int levelNum);

    /// Both are good until the next restart.
    HeadlessHost& host() { return *_host; }
    Driver driver() { return Driver(*_host); }

private:
    void launch();
    void waitForMapToRest();

    HeadlessOptions _options;
    Preparation _prepare;
    std::unique_ptr<HeadlessHost> _host;
};

} // namespace host
