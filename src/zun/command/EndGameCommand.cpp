/*
 * Carries a level from its end to the map, step by step, on one object that outlives the level.
 * execute() filters the request by phase and sends it to win(), lose() or quit(), which book what
 * is due at once and leave the next visible step to afterDelay(). A win goes on through
 * showResult() and the end popup, a loss through the offer and perhaps the replay popup, and a
 * quit straight on, until returnToMap() changes the scene. The level is held weakly, so steps that
 * need it later first check that it still exists.
 */
#include "zun/command/EndGameCommand.h"

#include "platform/core/Clock.h"
#include "platform/ui/PopUpManager.h"
#include "sdkController/FlurryManager.h"
#include "utils/Debug.h"
#include "zun/command/SceneFlow.h"
#include "zun/config/ControllerNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/controller/ControllerFactory.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/event/PopupEvents.h"
#include "zun/gameCenters/AchivmentManager.h"
#include "zun/gameCenters/GameCenterManager.h"
#include "zun/interfaces/ILevelController.h"
#include "zun/manager/BackButtonManager.h"
#include "zun/manager/JugglerManager.h"
#include "zun/manager/LeaderboardManager.h"
#include "zun/manager/SaveManager.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/manager/remote/RemoteManager.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;
using namespace sdkController;

namespace zun {

namespace {

constexpr double STEP_DELAY_SECONDS = 0.5;
constexpr int OFFERED_MOVES = 5;
constexpr int MAX_STARS = 3;
/// The indices of the levels whose first win is followed by the request for a rating.
constexpr int RATE_US_LEVELS[] = {4, 15, 45, 66};

// A next level that is still locked stands for a first win. The list is checked first, so other
// levels never reach the lookup of levelIndex + 1.
bool winEarnsRatingRequest(int levelIndex) {
    return std::ranges::count(RATE_US_LEVELS, levelIndex) > 0 &&
           !GlobalConfig::mapData().levels.at(levelIndex + 1).unlocked;
}

/// Opens the next level and keeps the better stars and score. Gives the points by which the best score rose.
int writeProgress(int levelIndex, int score, int stars) {
    auto& levels = GlobalConfig::mapData().levels;
    if (MapData::hasLevel(levelIndex + 1))
        levels.at(levelIndex + 1).unlocked = true;

    LevelRecord& record = levels.at(levelIndex);
    // Two stars become {true, true, false}; an equal or lower count leaves the earlier result
    // untouched.
    if (stars > record.starsCount) {
        record.starsCount = stars;
        record.stars = {stars >= 1, stars >= 2, stars >= 3};
    }
    // With a record of 1200, a score of 1500 gives a gain of 300 and lifts the record to 1500; a
    // score of 900 gives 0 and leaves it.
    const int gain = std::max(0, score - record.score);
    record.score += gain;
    return gain;
}

// The leaderboard is sent the rise of the level's best score, not the score itself, so a replay
// without a new best adds nothing.
void reportToGameCenter(int regionId, int gain, int stars) {
    if (gain > 0)
        GameCenterManager::instance().addPointsToLeaderboard(gain, regionId);

    auto& achievements = AchivmentManager::instance();
    if (stars == MAX_STARS) {
        achievements.checkAchivmentRequirements(AchivmentManager::COMPLETE_ANY_LEVEL_WITH_3_STARS, stars);
        achievements.checkAchivmentRequirements(AchivmentManager::COMPLETE_LEVEL_WITH_3_STARS, regionId);
    }
    achievements.checkAchivmentRequirements(AchivmentManager::PLAY_LEVEL_IN_REGION, regionId);
}

} // namespace

void EndGameCommand::execute(const Value& request) {
    const auto level = controllers().findLiveController<ILevelController>(ControllerNames::MINIGAME_CONTROLLER);
    if (!level || !level->isInPlay())
        return;
    follow(level);

    const bool won = request["won"].toBool();
    const bool exitGame = request["exitGame"].toBool();
    const int score = request["score"].toInt();
    const int stars = request["stars"].toInt();
    // While moves are being offered, a second loss would only start another offer, but a win or a
    // quit still goes through and takes the offer back.
    const bool repeatsLoss = _phase == Phase::OfferingMoves && !won && !exitGame;
    // Returning before withdrawOffer() matters: that call would also cancel the delayed step that
    // a win or quit has under way.
    if (_phase == Phase::Leaving || repeatsLoss)
        return;
    withdrawOffer();

    utils::Debug::log(fmt::format("END GAME: won: {} score: {} stars: {}", won, score, stars));
    GameEventDispatcher::instance().dispatch(EventList::LOCK_HUD, Value::map({{"unlock", true}}));
    if (won)
        RemoteManager::instance().saveLevelScore(_levelIndex, score);
    logLevelEvent(FlurryManager::LEVEL_END);
    if (won)
        win(score, stars);
    else if (exitGame)
        quit(request["restart"].toBool());
    else
        lose();
    SaveManager::instance().saveDataOnBackend();
}

// The phase has to fall back to Playing for a new level, because a Leaving left over from the last
// one would make execute() ignore its requests.
void EndGameCommand::follow(const std::shared_ptr<ILevelController>& level) {
    _levelIndex = GlobalConfig::currentLevel();
    if (level == _level.lock())
        return;
    withdrawOffer();
    _level = level;
    _phase = Phase::Playing;
}

// The call is filed under this object, so withdrawOffer() can cancel it; returnToMap() disarms it
// as well by clearing _level.
void EndGameCommand::afterDelay(std::function<void()> step) {
    JugglerManager::instance().ui()->delayCall(STEP_DELAY_SECONDS, this, [this, step = std::move(step)] {
        if (!_level.expired())
            step();
    });
}

void EndGameCommand::leave() {
    _phase = Phase::Leaving;
    BackButtonManager::instance().leaveScene();
}

void EndGameCommand::logLevelEvent(std::string_view event) const {
    FlurryManager::instance().logEventWithParams(event, FlurryManager::LEVEL_NO, std::to_string(_levelIndex + 1));
}

// leave() comes first, so that an end request sent from inside endGame() is ignored. Score and
// energy are booked at once; stars and the level record wait for showResult().
void EndGameCommand::win(int score, int stars) {
    leave();
    LeaderboardManager::instance().addMyScore(_levelIndex, score);

    UserModel& user = GlobalConfig::userModel();
    // A win gives one energy back, but never takes the player above MAX_ENERGY.
    user.setEnergy(std::min(GlobalConfig::MAX_ENERGY, user.energy() + 1));
    _level.lock()->endGame();
    user.setCompleteLevel(user.completeLevel() + 1);
    afterDelay([=, this] { showResult(score, stars); });

    auto& analytics = FlurryManager::instance();
    logLevelEvent(FlurryManager::LEVEL_COMPLETE);
    analytics.logEventWithObject(FlurryManager::LEVEL_MOVES, Value::map({{"LevelNo", std::to_string(_levelIndex + 1)},
                                                                         {"moves", std::to_string(analytics.MOVES)}}));
}

void EndGameCommand::showResult(int score, int stars) {
    // Has to be asked before writeProgress(), which unlocks the very level this looks at.
    _showRateUs = winEarnsRatingRequest(_levelIndex);
    const int gain = writeProgress(_levelIndex, score, stars);
    reportToGameCenter(GlobalConfig::mapData().levels.at(_levelIndex).regionId, gain, stars);
    // The progress is written after execute() has already saved, so it asks for a save of its own.
    GameEventDispatcher::instance().dispatch(EventList::SAVE);

    PopupFactory::instance()
        .openPopup(PopupNames::END_GAME_POPUP, Value::map({{"levelID", _levelIndex}, {"currentScore", score}}))
        ->addListener(PopupEvents::POPUP_HIDDEN, this, &EndGameCommand::onEndPopupHidden);
}

void EndGameCommand::onEndPopupHidden(const Value& outcome) {
    const auto sceneData = Value::map({{"rateUs", _showRateUs}});
    // Indices count from 0 and the map's level numbers from 1: after index 4, nextIndex is 5 and
    // the map is given 6. After the last level, or on an exit other than OK, no start popup is
    // asked for.
    const int nextIndex = _levelIndex + 1;
    if (PopupEvents::exitOf(outcome) == PopupEvents::OK && MapData::hasLevel(nextIndex))
        sceneData.set("showStartGamePopup", nextIndex + 1);
    returnToMap(sceneData);
}

void EndGameCommand::lose() {
    _phase = Phase::OfferingMoves;
    logLevelEvent(FlurryManager::LEVEL_FAIL);
    afterDelay([this] { offerMoves(); });
}

void EndGameCommand::offerMoves() {
    // Ends the wait for SHOW_NO_MOVES_POPUP that onGoBuyCoins() began, so one return from the coin
    // shop brings one offer.
    GameEventDispatcher::instance().removeListeners(this);
    const auto level = _level.lock();
    if (!level || !level->isInPlay())
        return;
    level->pause();

    const auto offer = PopupFactory::instance().openPopup(PopupNames::BUY_MOVES_POPUP);
    offer->addListener(PopupEvents::POPUP_HIDDEN, this, &EndGameCommand::onOfferHidden);
    offer->addListener(PopupEvents::GO_BUY_COINS, this, &EndGameCommand::onGoBuyCoins);
    _offer = offer;
}

void EndGameCommand::onGoBuyCoins() {
    // withdrawOffer() removes this object's listeners from the bus, so the new one can only be
    // added after it.
    withdrawOffer();
    GameEventDispatcher::instance().addListener(EventList::SHOW_NO_MOVES_POPUP, this, &EndGameCommand::offerMoves);
}

void EndGameCommand::onOfferHidden(const Value& outcome) {
    _offer.reset();
    const auto level = _level.lock();
    if (!level)
        return;

    const std::string exit = PopupEvents::exitOf(outcome);
    if (exit == PopupEvents::OK) {
        // Back to Playing, so that the next loss is taken as a new one and not as a repeat.
        _phase = Phase::Playing;
        level->buyMoves(OFFERED_MOVES);
    } else if (exit == PopupEvents::CLOSE) {
        leave();
        level->endGame();
        PopupFactory::instance()
            .openPopup(PopupNames::REPLAY_GAME_POPUP, Value::map({{"levelID", _levelIndex}}))
            ->addListener(PopupEvents::POPUP_HIDDEN, this, &EndGameCommand::onReplayPopupHidden);
    }
}

void EndGameCommand::withdrawOffer() {
    // The offer may still be due, be waiting for the end of a trip to the coin shop, or be queued or on screen.
    JugglerManager::instance().ui()->removeCallsOf(this);
    GameEventDispatcher::instance().removeListeners(this);
    if (const auto offer = std::exchange(_offer, {}).lock()) {
        // With its listeners gone, the popup's removal cannot come back as onOfferHidden(), which
        // might end the level.
        offer->removeListeners(this);
        PopUpManager::removePopUp(offer);
    }
}

void EndGameCommand::onReplayPopupHidden(const Value& outcome) {
    returnToMap(replayData(PopupEvents::exitOf(outcome) == PopupEvents::OK));
}

// A quit is logged as a failed level, but books no score and opens no popup of its own. With
// restart, the map is told to open this level's start popup.
void EndGameCommand::quit(bool restart) {
    leave();
    logLevelEvent(FlurryManager::LEVEL_FAIL);
    afterDelay([=, this] { returnToMap(replayData(restart)); });
}

Value EndGameCommand::replayData(bool replay) const {
    return replay ? Value::map({{"showStartGamePopup", _levelIndex + 1}}) : Value();
}

void EndGameCommand::returnToMap(const Value& sceneData) {
    // From here on even the same controller object counts as a new level in follow(), which resets
    // the phase.
    _level.reset();
    SceneFlow::returnToMap(sceneData);
}

} // namespace zun
