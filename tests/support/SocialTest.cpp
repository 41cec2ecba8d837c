/*
 * Takes the whole game from the launch through the login to the map, by way of the same buttons
 * and popups that a player meets.
 */
#include "support/SocialTest.h"

namespace test {

SocialTest::SocialTest() {
    // Done in the constructor, so it already holds when a test launches the game.
    script().withhold(host::Community::DAILY_REQUESTS);
}

void SocialTest::launchAndTapConnect(host::HeadlessGame::Preparation prepare) {
    launchToTitle(std::move(prepare));
    player().waitUntil([this] { return player().canTap("startButton"); }, "the title's Play button");
    player().tap("startButton");
    popup("facebookConnectionPopup").tap("fbButton");
}

void SocialTest::launchConnected(host::HeadlessGame::Preparation prepare) {
    launchAndTapConnect(std::move(prepare));
    answerSheet("confirm");
    finishConnecting();
}

void SocialTest::finishConnecting() {
    popup("fbConnectedConfirm");
    pressBack();
    host().advance(2);
}

} // namespace test
