#pragma once

#include "host/headless/HeadlessGame.h"
#include "platform/core/Value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zun {
class UserModel;
}

namespace test {

/// A test on the whole game. It sets `options` and the stored profile as it needs them, then launches.
class GameTest : public testing::Test, public virtual platform::Object {
protected:
    void launch(host::HeadlessGame::Preparation prepare = {}) {
        // The old game lets go of the singletons before the new one takes them.
        game.reset();
        game = std::make_unique<host::HeadlessGame>(options, std::move(prepare));
    }
    void launchToTitle(host::HeadlessGame::Preparation prepare = {});
    void restartToTitle(double secondsLater = 0);

    /// The map of a player who has won that many levels, each with one star and 1000 points.
    void launchToMap(int levelsWon = 0, host::HeadlessGame::Preparation prepare = {});
    void restartToMap(double secondsLater = 0);

    host::Driver popup(std::string_view name) { return game->waitForPopup(name); }
    void answer(std::string_view popupName, std::string_view button) { game->answerPopup(popupName, button); }
    /// Lets popups and scenes come and go, then gives the name of the popup in front; empty when there is none.
    std::string frontPopup();
    void pressBack();
    /// Plays a level from the map and has it end as a win. Stops at the end popup.
    host::Driver win(int levelNum, int score, int stars);

    /// Waits for the sandbox's sheet.
    host::Driver sheet();
    void answerSheet(std::string_view button) { sheet().tap(button); }
    /// A counter of the top HUD: "heardButton", "coinButton" or "inboxButton".
    std::string counter(std::string_view name);

    host::HeadlessHost& host() { return game->host(); }
    host::Driver player() { return game->driver(); }
    host::Script& script() { return *options.sandbox.script; }
    static zun::UserModel& user();

    /// The profile as it is on the device, whatever the game holds in memory.
    platform::Value storedProfile() const;
    void storeProfile(const platform::Value& profile);

    host::HeadlessOptions options;
    std::unique_ptr<host::HeadlessGame> game;
};

} // namespace test
