/*
 * Plays through the scenes of a level and has the visit show each moment worth a picture under a
 * name of its own. Each chapter launches the game first and then makes a LevelDriver for it; a
 * chapter that needs a special board calls borrowBoard() before the launch. Timed pictures depend
 * on the state that the steps before them leave behind, so most steps end by waiting for the board
 * to settle. levelChapters() hands out the table of chapters.
 */
#include "gallery/Tour.h"

#include "host/headless/LevelDriver.h"
#include "minigames/MinigameManager.h"
#include "minigames/common/actions/ShuffleBoard.h"
#include "minigames/ui/Hud.h"
#include "playtest/Bot.h"
#include "zun/config/CommandNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/GameEventDispatcher.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace platform;
using namespace zun;
using namespace zun::PopupNames;
using host::LevelDriver;

namespace gallery {
namespace {

// Levels are indexed from zero, so the number of levels won is also the index of the next one.
constexpr int NEXT_LEVEL_INDEX = Visit::LEVELS_WON;
constexpr int FIRST_POWER_UP_LEVEL_INDEX = 5;
constexpr int MOVES_TO_MID_PLAY = 6;
constexpr int SHORTEST_PRAISED_CHAIN = 2;
constexpr int LONGEST_PRAISED_CHAIN = 6;
/// Longer than a tooltip takes to fade in or out.
constexpr double TOOLTIP_SECONDS = 0.5;

struct PowerUp {
    std::string_view id;
    std::string_view name;
    /// From the touch that casts it to the height of its show.
    double seconds;
};

// The times are tuned to each show, and the first entry is singled out by showOffer(), so the
// order matters.
constexpr PowerUp POWER_UPS[] = {
    {GlobalConfig::POWERUP_LONG_ACROSS_BANNER, "mexicanWave", 0.9},
    {GlobalConfig::POWERUP_LONG_BALLON, "redCarpet", 0.7},
    {GlobalConfig::POWERUP_CLOWN_COSTUME, "clown", 0.58},
    {GlobalConfig::POWERUP_HORN, "airHorn", 0.8},
    {GlobalConfig::POWERUP_DESTROY_BALLOON, "balloon", 0.14},
    {GlobalConfig::POWERUP_OWEN_MITT, "swapper", 0.03},
};

/// Has one of the boards that lie off the map take the place of the seasoned player's next level.
void borrowBoard(Visit& visit, std::string_view boardName) {
    // The lambda owns its copy of the file name, since it may run after boardName has gone. It
    // only replaces the level's file in the host's package, so it has to be set before the launch.
    visit.prepare = [file = fmt::format("assets/levels/{}.xml", boardName)](host::HeadlessHost& host) {
        auto board = host.package().read(file);
        if (!board)
            throw std::runtime_error(fmt::format("No board {}", file));
        host.package().put(fmt::format("assets/levels/level_{}.xml", NEXT_LEVEL_INDEX), std::move(*board));
    };
}

/// Begins the move that a decent player would make.
void beginMove(const LevelDriver& level) {
    // A new bot with the same seed is made for every move, so nothing that a bot remembers carries
    // over to the next.
    const auto move = playtest::Bot(level, /*seed=*/1).chooseMove();
    if (!move)
        throw std::runtime_error("The board offers no move to begin.");
    // Returns with the move under way. The caller decides whether to wait for the board or to
    // catch it in motion.
    level.swipe(move->from, move->to);
}

// Ends the level by command, with a result that need not match what was played on the board.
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
    // chooseLevel() is given the level's number, which is one more than the index that
    // LevelDriver::enter() takes.
    visit.game().chooseLevel(NEXT_LEVEL_INDEX + 1).tap(GlobalConfig::BOOSTER_1);
    visit.showPopup(START_GAME_POPUP).tap("okButton");
    visit.showPopup(INTRODUCTION_GAME_POPUP);
    level.waitUntilSettled();
    for (int move = 0; move < MOVES_TO_MID_PLAY; ++move) {
        beginMove(level);
        level.waitUntilSettled();
    }
    visit.showAfter(2, "level");

    // There is no wait for the board here, because the picture is to catch the match in the middle
    // of its motion.
    beginMove(level);
    visit.showAfter(0.45, "level-match");
    level.waitUntilSettled();

    visit.player().tap("settingsButton");
    visit.showAfter(1.5, "level-settingsFan");
    visit.player().tap("gameExitButton");
    visit.showAndDismiss(GAMEPLAY_SETTINGS_POPUP);

    // A lost result brings the offer of more moves first. Only once that is dismissed does the
    // popup for another try appear.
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
    // If the board offers no move before the level is won, beginMove() throws, so the loop cannot
    // go on without playing.
    while (!isWon()) {
        beginMove(level);
        // A winning move must end the wait by itself. Waiting only for input would miss the bonus
        // that is shown 0.8 seconds after the win.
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

/// Takes the power-up in hand for the first time, and puts it back.
void showTooltip(Visit& visit, const PowerUp& powerUp) {
    visit.player().tap(powerUp.id);
    visit.showAfter(TOOLTIP_SECONDS, fmt::format("powerUp-{}-tooltip", powerUp.name));
    visit.player().tap(powerUp.id);
    GlobalConfig::setPowerupObject(powerUp.id, true);
    // Lets the tooltip fade out, or it would still be seen in the picture of the cast.
    visit.host().advance(TOOLTIP_SECONDS);
}

void showCast(Visit& visit, LevelDriver& level, const PowerUp& powerUp) {
    visit.player().tap(powerUp.id);
    level.tap({4, 4});
    // This power-up exchanges two blocks, so it needs a second cell before it does anything.
    if (powerUp.id == GlobalConfig::POWERUP_OWEN_MITT)
        level.tap({7, 2});
    visit.showAfter(powerUp.seconds, fmt::format("powerUp-{}", powerUp.name));
    level.waitUntilSettled();
}

// Emptying the stock makes the tap open the shop's offer instead of taking the power-up in hand.
// The stock is filled again afterwards, so that the next level starts with it.
void showOffer(Visit& visit, const PowerUp& powerUp) {
    UserModel& user = GlobalConfig::userModel();
    user.setPowerupAmountById(powerUp.id, 0);
    visit.player().tap(powerUp.id);
    visit.showAndDismiss(BUY_POWER_UP_POPUP, powerUp.id == POWER_UPS[0].id ? "" : powerUp.name);
    user.setPowerupAmountById(powerUp.id, GlobalConfig::MAX_POWERUP_AMOUNT);
}

void powerUps(Visit& visit) {
    borrowBoard(visit, "level");
    visit.launchToMap();
    LevelDriver level(visit.game());
    for (const PowerUp& powerUp : POWER_UPS) {
        // Each power-up gets a newly entered level, so the damage of the last cast does not show.
        // The offer comes last because it empties the stock that the tooltip and the cast need.
        level.enter(NEXT_LEVEL_INDEX);
        level.waitUntilSettled();
        showTooltip(visit, powerUp);
        showCast(visit, level, powerUp);
        showOffer(visit, powerUp);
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
        // Tells the display of the chain directly, without any matches on the board. The pictures
        // are level-shout2 to level-shout6.
        level.minigame().hud().updateChain(chain);
        visit.showAfter(0.6, fmt::format("level-shout{}", chain));
        // Gives the shout time to go before the next one is set off.
        visit.host().advance(2);
    }

    // Runs the reshuffle directly, though the board may still have moves. The waits add up: the
    // second picture comes 1.7 seconds after the start.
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

// The span points at a constant table with static lifetime, so it stays valid for the whole run.
std::span<const Chapter> levelChapters() {
    return CHAPTERS;
}

} // namespace gallery
