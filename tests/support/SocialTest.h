#pragma once

#include "host/sandbox/social/Community.h"
#include "support/GameTest.h"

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

    static host::Community& community() { return platform::Singletons::require<host::Community>(); }
};

} // namespace test
