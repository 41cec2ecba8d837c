/*
 * Starts and restarts the whole game for a test and shortens the way to the point it is about.
 * Launches pass through the title, and launchToMap rewrites the level records there, before the
 * map is entered. The profile helpers work on the store in options and not on the running game, so
 * a profile can be written before a launch.
 */
#include "support/GameTest.h"

#include "platform/core/Json.h"
#include "platform/services/KeyEvent.h"
#include "platform/ui/PopUpManager.h"
#include "zun/config/CommandNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/SaveManager.h"

using namespace platform;

namespace test {

void GameTest::launchToTitle(host::HeadlessGame::Preparation prepare) {
    launch(std::move(prepare));
    game->waitForTitle();
}

void GameTest::restartToTitle(double secondsLater) {
    game->restart(secondsLater);
    game->waitForTitle();
}

void GameTest::launchToMap(int levelsWon, host::HeadlessGame::Preparation prepare) {
    launchToTitle(std::move(prepare));
    for (zun::LevelRecord& level : zun::GlobalConfig::mapData().levels) {
        // With levelsWon at 2, levels 1 and 2 are won, level 3 is unlocked but has no score, and
        // later ones are locked.
        const bool won = level.levelNum <= levelsWon;
        level.unlocked = level.levelNum <= levelsWon + 1;
        level.score = won ? 1000 : 0;
        level.starsCount = won ? 1 : 0;
        level.stars = {won, false, false};
    }
    game->enterMap();
}

void GameTest::restartToMap(double secondsLater) {
    restartToTitle(secondsLater);
    game->enterMap();
}

std::string GameTest::frontPopup() {
    host().advance(1.5);
    const auto front = PopUpManager::getCurrentPopup();
    return front ? front->name() : "";
}

void GameTest::pressBack() {
    host().pressKey(Key::Escape);
}

host::Driver GameTest::win(int levelNum, int score, int stars) {
    game->playLevel(levelNum);
    host().advance(5);
    // The level is not played out: the end command is run with the wanted result.
    zun::GameEventDispatcher::instance().execute(zun::CommandNames::END_GAME_COMMAND,
                                                 Value::map({{"won", true}, {"score", score}, {"stars", stars}}));
    return popup("endGamePopup");
}

host::Driver GameTest::sheet() {
    player().waitUntil([this] { return player().sees("sandboxSheet"); }, "the sandbox's sheet");
    return player().inside("sandboxSheet");
}

std::string GameTest::counter(std::string_view name) {
    return player().inside(name).textOf("label");
}

zun::UserModel& GameTest::user() {
    return zun::GlobalConfig::userModel();
}

Value GameTest::storedProfile() const {
    // A missing profile and one that is not JSON both come back as an empty Value, not as an
    // error.
    return parseJson(options.stores->read(zun::SaveManager::APP_NAME).value_or("")).value_or(Value());
}

void GameTest::storeProfile(const Value& profile) {
    options.stores->write(zun::SaveManager::APP_NAME, toJson(profile));
}

} // namespace test
