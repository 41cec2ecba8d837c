/*
 * Owns the running game and does to it what can happen to a device. launch() and shutDown() frame
 * each life of the game; restart() and reinstall() are built from the two. _options outlives the
 * game and carries the stores, the clock, the network state and the services' script from one
 * launch to the next. _storedProgress is carried along as well, and is handed to the new Watch as
 * the least that the next launch must find.
 */
#include "playtest/monkey/Handset.h"

#include "platform/core/FrameLoop.h"
#include "platform/display/Stage.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"

using namespace platform;
using namespace zun;

namespace playtest {
namespace {

struct Screen {
    int width;
    int height;
};

constexpr Screen SCREENS[]{{768, 1024}, {1536, 2048}, {1080, 1920}, {640, 960}, {800, 1280}, {1080, 2340}};

// In milliseconds, the unit of the system clock that these are added to.
constexpr double MINUTE = 60'000;
constexpr double HOUR = 60 * MINUTE;
constexpr double DAY = 24 * HOUR;
constexpr double TIMES_AWAY[]{0, MINUTE, 31 * MINUTE, 3 * HOUR, DAY, 31 * DAY};
// An entry listed twice is drawn twice as often: three hours come up in two of eight jumps.
constexpr double CLOCK_JUMPS[]{-DAY, -HOUR, 29 * MINUTE, 31 * MINUTE, 3 * HOUR, 3 * HOUR, DAY, 400 * DAY};

/// Those that teach something, or that end the map.
constexpr int NOTABLE_LEVELS[]{0, 1, 2, 3, 4, 5, 10, 15, 20, 25, 30, MapData::LEVEL_COUNT - 1};
constexpr int PURSES[]{0, 24, 100, 100, 400, 5000};

// Grouped by service, because upsetService() draws one group and troubles no other.
const std::vector<std::vector<std::string_view>> CALLS_BY_SERVICE{
    {"store.start", "store.details", "store.inventory", "store.purchase", "store.consume"},
    {"social.login", "social.logout", "social.profile", "social.permission", "social.request", "social.share"},
    {"graph.inbox", "graph.delete", "graph.picture"},
    {"backend.find", "backend.insert", "backend.deleteAll", "backend.friends", "backend.link", "backend.postLink",
     "backend.saveScore", "backend.topScores"},
    {"gameCenter.start", "gameCenter.signIn", "gameCenter.signOut", "gameCenter.loadAchievements",
     "gameCenter.submitScore", "gameCenter.unlock"},
    {"adverts.cache", "adverts.show"},
};
constexpr double LONGEST_DELAY_SECONDS = 20;

} // namespace

// The head start changes the loaded profile, so it has to follow launch(), which waits for that.
Handset::Handset(host::DeviceKind device, Dice& dice, Tally& tally) : _dice(dice), _tally(tally) {
    _options.device = device;
    launch();
    giveHeadStart();
}

std::int64_t Handset::frames() const {
    return _earlierFrames + FrameLoop::instance().frameCount();
}

void Handset::launch() {
    const Screen screen = _dice.pick(SCREENS);
    _options.screenWidth = screen.width;
    _options.screenHeight = screen.height;
    _options.seed = _dice.seed();
    _game = std::make_unique<host::HeadlessGame>(_options);
    _level = std::make_unique<host::LevelDriver>(*_game);
    driver().waitUntil([] { return !GlobalConfig::userHash().empty(); }, "the profile to be loaded");
    _watch = create<Watch>(host(), *_level, _tally, _storedProgress);
    _tally.add(Heading::EVENTS, "launches");
}

// Wins a run of levels from the first on. With won = 3, the records 0, 1 and 2 get one star and a
// score of 1, and record 3 is unlocked. Both draws stay below LEVEL_COUNT, so index + 1 is at most
// the last level.
void Handset::giveHeadStart() {
    const int won = _dice.oneIn(3) ? _dice.pick(NOTABLE_LEVELS) : _dice.below(MapData::LEVEL_COUNT);
    for (int index = 0; index < won; ++index) {
        LevelRecord& level = GlobalConfig::mapData().levels.at(index);
        level.score = level.starsCount = 1;
        level.stars[0] = true;
        GlobalConfig::mapData().levels.at(index + 1).unlocked = true;
    }
    GlobalConfig::userModel().setCoins(_dice.pick(PURSES));
}

void Handset::shutDown() {
    // With a full disk, the progress was already noted when the disk filled up, and what was won
    // since could not be stored. The exchange also clears the flag for the next launch.
    if (!std::exchange(_diskFull, false))
        _storedProgress = _watch->progress();
    // Frames, time and progress must be read while the game still exists. It is then taken down in
    // the reverse order of launch(), users before what they use.
    _earlierFrames = frames();
    _options.startTime = host().system().now() + _dice.pick(TIMES_AWAY);
    _watch.reset();
    _level.reset();
    _game.reset();
    _options.stores->setFailing(false);
    _options.sandbox.script->forgetCalls();
}

void Handset::restart() {
    shutDown();
    launch();
}

void Handset::reinstall() {
    shutDown();
    // This has to come after shutDown(), which sets _storedProgress from the old game. The emptied
    // progress tells the next Watch to expect nothing.
    _options.stores = std::make_shared<host::MemoryStoreMedium>();
    _options.sandbox.installation = std::to_string(_dice.seed());
    _storedProgress = {};
    launch();
    if (_dice.oneIn(2))
        giveHeadStart();
}

void Handset::resize() {
    const Screen screen = _dice.pick(SCREENS);
    Stage::instance().resizeScreen(screen.width, screen.height);
    // Only popups are laid out again, so a screen built in another shape could keep its controls out of reach. No
    // host changes the stage's shape after the start: the shape comes back before a frame could build anything in it.
    Stage::instance().resizeScreen(_options.screenWidth, _options.screenHeight);
}

void Handset::jumpClock() {
    host().system().setNow(host().system().now() + _dice.pick(CLOCK_JUMPS));
}

// When offline it comes back for certain, without a draw; when online it goes with a chance of one
// in four.
void Handset::toggleNetwork() {
    // It comes back more readily than it goes.
    _options.online = !_options.online || !_dice.oneIn(4);
    host().device().setOnline(_options.online);
}

// Failure and delay are drawn separately for each call, so a call may get both or neither. For the
// two calls of adverts, the chance that nothing happens at all is one in nine.
void Handset::upsetService() {
    for (const std::string_view call : _dice.pick(CALLS_BY_SERVICE)) {
        if (_dice.oneIn(3))
            host().script().failNext(call);
        if (_dice.oneIn(2))
            host().script().delayNext(call, _dice.between(0, LONGEST_DELAY_SECONDS));
    }
}

void Handset::visitBackground() {
    for (const std::string_view event : {Device::DEACTIVATE, Device::ACTIVATE, Device::INVOKE})
        host().device().dispatch(event);
}

void Handset::fillDisk() {
    // Noted before the stores begin to fail. A second call while the disk is full keeps the first
    // note.
    if (!std::exchange(_diskFull, true))
        _storedProgress = _watch->progress();
    _options.stores->setFailing(true);
}

} // namespace playtest
