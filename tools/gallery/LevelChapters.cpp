#include "gallery/Tour.h"

#include "host/headless/LevelDriver.h"
#include "minigames/MinigameManager.h"
#include "minigames/common/actions/ShuffleBoard.h"
#include "minigames/ui/Hud.h"
#include "zun/config/CommandNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/GameEventDispatcher.h"

#include <fmt/format.h>

using namespace platform;
using namespace zun;
using namespace zun::PopupNames;
using host::LevelDriver;

namespace gallery {
namespace {

constexpr int NEXT_LEVEL_INDEX = Visit::LEVELS_WON;
constexpr int FIRST_POWER_UP_LEVEL_INDEX = 5;
constexpr int MOVES_TO_MID_PLAY = 7;
constexpr int SHORTEST_PRAISED_CHAIN = 2;
constexpr int LONGEST_PRAISED_CHAIN = 6;

struct PowerUp {
    std::string_view id;
    std::string_view name;
    /// From the touch that casts it to the height of its show.
    double seconds;
};

constexpr PowerUp POWER_UPS[] = {
    {GlobalConfig::POWERUP_LONG_ACROSS_BANNER, "mexicanWave", 0.9},
    {GlobalConfig::POWERUP_LONG_BALLON, "redCarpet", 0.7},
    {GlobalConfig::POWERUP_CLOWN_COSTUME, "clown", 0.58},
    {GlobalConfig::POWERUP_HORN, "airHorn", 0.8},
    {GlobalConfig::POWERUP_DESTROY_BALLOON, "balloon", 0.22},
    {GlobalConfig::POWERUP_OWEN_MITT, "swapper", 0.2},
};

/// Has one of the boards that lie off the map take the place of the seasoned player's next level.
void borrowBoard(Visit& visit, std::string_view boardName) {
    visit.prepare = [file = fmt::format("assets/levels/{}.xml", boardName)](host::HeadlessHost& host) {
        host.package().put(fmt::format("assets/levels/level_{}.xml", NEXT_LEVEL_INDEX),
                           host.package().read(file).value());
    };
}

void endLevel(const Value& result) {
    GameEventDispatcher::instance().execute(CommandNames::END_GAME_COMMAND, result);
}

void tutorials(Visit& visit) {
    visit.launchToMap(0);
    LevelDriver level(visit.game());
    level.enter(0);
    visit.showPopup(INTRODUCTION_GAME_POPUP, "firstLevel");
    visit.showAfter(6, "tutorial-match");
    level.leave();
    level.enter(FIRST_POWER_UP_LEVEL_INDEX);
    visit.showAfter(8, "tutorial-powerUp");
}

void playingALevel(Visit& visit) {
    visit.launchConnected();
    LevelDriver level(visit.game());
    visit.game().chooseLevel(NEXT_LEVEL_INDEX + 1).tap(GlobalConfig::BOOSTER_1);
    visit.showPopup(START_GAME_POPUP).tap("okButton");
    visit.showPopup(INTRODUCTION_GAME_POPUP);
    level.waitUntilSettled();
    for (int move = 0; move < MOVES_TO_MID_PLAY; ++move)
        level.play(level.matchingMoves().back());
    visit.showAfter(2, "level");

    const LevelDriver::Move move = level.matchingMoves().back();
    level.swipe(move.from, move.to);
    visit.showAfter(0.45, "level-match");
    level.waitUntilSettled();

    visit.player().tap("settingsButton");
    visit.showAfter(1.5, "level-settingsFan");
    visit.player().tap("gameExitButton");
    visit.showAndDismiss(GAMEPLAY_SETTINGS_POPUP);

    endLevel(Value::map({{"won", false}, {"score", 640}, {"stars", 0}}));
    visit.showAndDismiss(BUY_MOVES_POPUP);
    visit.showPopup(REPLAY_GAME_POPUP);
}

void winning(Visit& visit) {
    visit.launchConnected();
    LevelDriver level(visit.game());
    level.enter(0);
    level.waitUntilSettled();
    minigames::MinigameManager& minigame = level.minigame();
    const auto isWon = [&] { return minigame.outcome() == minigames::MinigameManager::Outcome::Won; };
    while (!isWon()) {
        const LevelDriver::Move move = level.matchingMoves().back();
        level.swipe(move.from, move.to);
        visit.player().waitUntil([&] { return isWon() || level.takesInput(); }, "the end of a move");
    }
    visit.showAfter(0.8, "level-bonus");
    level.waitUntilSettled();
    visit.showPopup(END_GAME_POPUP);
}

void everyBlock(Visit& visit) {
    borrowBoard(visit, "preview");
    visit.launchToMap();
    LevelDriver level(visit.game());
    level.enter(NEXT_LEVEL_INDEX);
    visit.showPopup(INTRODUCTION_GAME_POPUP, "fourObjectives");
    level.waitUntilSettled();
    visit.showAfter(1, "level-everyBlock");

    // These two set off all the others.
    level.play({2, 2}, {2, 3});
}

void powerUps(Visit& visit) {
    borrowBoard(visit, "level");
    visit.launchToMap();
    LevelDriver level(visit.game());
    for (const PowerUp& powerUp : POWER_UPS) {
        level.enter(NEXT_LEVEL_INDEX);
        level.waitUntilSettled();
        visit.player().tap(powerUp.id);
        visit.showAfter(0.5, fmt::format("powerUp-{}-tooltip", powerUp.name));
        level.tap({4, 4});
        if (powerUp.id == GlobalConfig::POWERUP_OWEN_MITT)
            level.tap({7, 2});
        visit.showAfter(powerUp.seconds, fmt::format("powerUp-{}", powerUp.name));
        level.waitUntilSettled();

        GlobalConfig::userModel().setPowerupAmountById(powerUp.id, 0);
        visit.player().tap(powerUp.id);
        visit.showAndDismiss(BUY_POWER_UP_POPUP, &powerUp == POWER_UPS ? "" : powerUp.name);
        GlobalConfig::userModel().setPowerupAmountById(powerUp.id, GlobalConfig::MAX_POWERUP_AMOUNT);
        level.leave();
    }
}

void shoutsAndReshuffle(Visit& visit) {
    borrowBoard(visit, "level");
    visit.launchToMap();
    LevelDriver level(visit.game());
    level.enter(NEXT_LEVEL_INDEX);
    level.waitUntilSettled();
    for (int chain = SHORTEST_PRAISED_CHAIN; chain <= LONGEST_PRAISED_CHAIN; ++chain) {
        level.minigame().hud().updateChain(chain);
        visit.showAfter(0.6, fmt::format("level-shout{}", chain));
        visit.host().advance(2);
    }

    create<minigames::ShuffleBoard>(level.minigame())->execute();
    visit.showAfter(0.5, "level-noMatches");
    visit.showAfter(1.2, "level-reshuffle");
    level.waitUntilSettled();
}

constexpr Chapter CHAPTERS[] = {
    {"tutorials", tutorials},   {"playingALevel", playingALevel}, {"winning", winning},
    {"everyBlock", everyBlock}, {"powerUps", powerUps},           {"shoutsAndReshuffle", shoutsAndReshuffle},
};

} // namespace

std::span<const Chapter> levelChapters() {
    return CHAPTERS;
}

} // namespace gallery
