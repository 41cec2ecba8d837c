/*
 * Compares the game's state on every frame with what the frame before left behind, tallies the
 * changes and throws when a value breaks a rule. Once onCreated has hooked it to the frame loop,
 * onFrame drives all the checks, while the answer to the progress popup arrives through a listener
 * of its own. That answer can set _restoring, which excuses the next frame's changes in coins,
 * power-ups and progress.
 */
#include "playtest/monkey/Watch.h"

#include "platform/core/FrameLoop.h"
#include "platform/ui/PopUpManager.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/data/UserModel.h"
#include "zun/manager/BackButtonManager.h"
#include "zun/view/base/BasePopup.h"

#include <fmt/format.h>

using namespace platform;
using namespace zun;

namespace playtest {
namespace {

// One lower value is enough: three stars falling to two is behind even if the score rose.
bool isBehind(const LevelRecord& now, const LevelRecord& before) {
    return now.unlocked < before.unlocked || now.score < before.score || now.starsCount < before.starsCount;
}

void requireBetween(int amount, int least, int most, std::string_view what) {
    if (amount < least || amount > most)
        throw std::runtime_error(fmt::format("The player has {} {}.", amount, what));
}

} // namespace

// Starting from the present coins keeps the opening balance from counting as a credit.
Watch::Watch(host::HeadlessHost& host, const host::LevelDriver& level, Tally& tally, const MapData& progress)
    : _host(host), _level(level), _tally(tally), _progress(progress), _coins(GlobalConfig::userModel().coins()) {}

void Watch::onCreated() {
    FrameLoop::instance().addListener(FrameLoop::ENTER_FRAME, this, &Watch::onFrame);
}

// checkProgress must stay last, because it clears _restoring, which the coin and stock checks
// still read.
void Watch::onFrame() {
    noteScene();
    notePopup();
    noteLevelEnds();
    noteLoggedErrors();
    checkLivesAndCoins();
    checkStocks();
    checkProgress();
}

void Watch::noteScene() {
    const std::string& scene = BackButtonManager::instance().currentSceneName;
    if (scene == _scene)
        return;
    _scene = scene;
    _tally.add(Heading::SCREENS, scene);
    if (scene == SceneNames::MINIGAME_SCENE)
        _tally.add(Heading::LEVELS, std::to_string(GlobalConfig::currentLevel()));
}

void Watch::notePopup() {
    const DisplayObjectPtr popup = PopUpManager::getCurrentPopup();
    // Popups are compared by identity, so one that stays open counts once, and another of the same
    // name counts again.
    if (!popup || popup == _popup.lock())
        return;
    _popup = popup;
    _tally.add(Heading::POPUPS, popup->name());
    if (popup->name() == PopupNames::PROGRESS_POPUP)
        popup->addListener(BasePopup::POPUP_HIDDEN, this, &Watch::onProgressOfferAnswered);
}

void Watch::onProgressOfferAnswered(const Value& outcome) {
    _restoring = BasePopup::exitOf(outcome) == BasePopup::OK;
}

void Watch::noteLevelEnds() {
    // _levelEnds persists between frames, so each request is counted once.
    for (const auto& ends = _level.endRequests(); _levelEnds < ends.size(); ++_levelEnds) {
        const Value& end = ends[_levelEnds];
        _tally.add(Heading::EVENTS, end["won"].toBool() ? "wins" : end["exitGame"].toBool() ? "quits" : "losses");
    }
}

void Watch::noteLoggedErrors() {
    // An error is kept from "ERROR: " up to the next tab or newline, or to the end of the line. A
    // tab inside it would break the encoded tally.
    for (const std::string& line : _host.system().traceLines())
        if (const std::size_t start = line.find("ERROR: "); start != std::string::npos)
            _tally.add(Heading::ERRORS, line.substr(start, line.find_first_of("\t\n", start) - start));
    _host.system().clearTrace();
}

void Watch::checkLivesAndCoins() {
    UserModel& user = GlobalConfig::userModel();
    requireBetween(user.energy(), 0, GlobalConfig::MAX_ENERGY, "lives");
    // Each missing life needs a refill date: if the maximum were 5, a player with 3 lives would
    // need at least 2.
    if (user.energy() + std::ssize(user.refillManager().refillDates()) < GlobalConfig::MAX_ENERGY)
        throw std::runtime_error("A spent life will never come back.");
    requireBetween(user.coins(), 0, std::numeric_limits<int>::max(), "coins");
    if (const int gain = user.coins() - std::exchange(_coins, user.coins()); gain != 0 && !_restoring)
        _tally.add(Heading::EVENTS, gain > 0 ? "credits" : "payments");
}

void Watch::checkStocks() {
    const UserModel& user = GlobalConfig::userModel();
    for (const std::string_view id : GlobalConfig::BOOSTER_IDS)
        requireBetween(user.getBoosterAmountById(id), 0, GlobalConfig::MAX_BOOSTER_AMOUNT, id);
    for (const std::string_view id : GlobalConfig::POWERUP_IDS) {
        const int stock = user.getPowerupAmountById(id);
        requireBetween(stock, 0, GlobalConfig::MAX_POWERUP_AMOUNT, id);
        // The first frame compares with 0 and so counts nothing. The exchange stands before the
        // _restoring test so that the stock is remembered during a restore too.
        if (stock < std::exchange(_powerUps[id], stock) && !_restoring)
            _tally.add(Heading::POWER_UPS, id);
    }
}

void Watch::checkProgress() {
    const MapData& now = GlobalConfig::mapData();
    if (std::exchange(_restoring, false))
        _tally.add(Heading::EVENTS, "restores");
    else
        for (int index = 0; index < MapData::LEVEL_COUNT; ++index)
            if (isBehind(now.levels[index], _progress.levels[index]))
                throw std::runtime_error(fmt::format("The progress in level {} went backwards.", index));
    // What was reached in this frame is the least allowed in the next. After a restore this may
    // lower the bar.
    _progress = now;
}

} // namespace playtest
