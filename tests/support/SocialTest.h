#pragma once

#include "host/sandbox/social/Community.h"
#include "support/GameTest.h"

namespace zun {
class UserModel;
}

namespace test {

/// A test on the whole game with the sandbox's friends. They send nothing unless the test has them do so.
class SocialTest : public GameTest {
protected:
    SocialTest();

    /// Launches, presses Play, and taps Connect in the invitation that greets the player on the map.
    void launchAndTapConnect(host::HeadlessGame::Preparation prepare = {});
    /// The same, through the login to the map at rest.
    void launchConnected(host::HeadlessGame::Preparation prepare = {});
    /// Dismisses the notice of a successful login.
    void finishConnecting();
    /// Plays a level from the map and has it end as a win. Stops at the end popup.
    host::Driver win(int levelNum, int score, int stars);

    /// Waits for the sandbox's sheet.
    host::Driver sheet();
    void answerSheet(std::string_view button) { sheet().tap(button); }
    /// A counter of the top HUD: "heardButton", "coinButton" or "inboxButton".
    std::string counter(std::string_view name);

    host::Script& script() { return *options.sandbox.script; }
    static host::Community& community() { return platform::Singletons::require<host::Community>(); }
    static zun::UserModel& user();
};

} // namespace test
