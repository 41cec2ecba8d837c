#include "support/SocialTest.h"

#include "zun/config/CommandNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/event/GameEventDispatcher.h"

using namespace platform;

namespace test {

SocialTest::SocialTest() {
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

host::Driver SocialTest::win(int levelNum, int score, int stars) {
    game->playLevel(levelNum);
    host().advance(5);
    zun::GameEventDispatcher::instance().execute(zun::CommandNames::END_GAME_COMMAND,
                                                 Value::map({{"won", true}, {"score", score}, {"stars", stars}}));
    return popup("endGamePopup");
}

host::Driver SocialTest::sheet() {
    player().waitUntil([this] { return player().sees("sandboxSheet"); }, "the sandbox's sheet");
    return player().inside("sandboxSheet");
}

std::string SocialTest::counter(std::string_view name) {
    return player().inside(name).textOf("label");
}

zun::UserModel& SocialTest::user() {
    return zun::GlobalConfig::userModel();
}

} // namespace test
