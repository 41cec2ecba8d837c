/*
 * Builds the part that level popups have in common. The constructor stores the level's index,
 * loads the layout and then fills it in: close button, social panel, leaderboard and title. The
 * same fbAuthenticated flag decides both halves of the panel, so a player who is not connected
 * gets the connect button and no score rows. Stars and event logging are left for derived popups
 * to call.
 */
#include "zun/view/popup/LevelPopup.h"

#include "sdkController/FlurryManager.h"
#include "zun/config/FontNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/Language.h"
#include "zun/data/UserModel.h"
#include "zun/manager/LanguageManager.h"
#include "zun/manager/LeaderboardManager.h"
#include "zun/view/popup/LeaderboardSlot.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;
using namespace sdkController;

namespace zun {

namespace {

using Rows = LeaderboardManager::Rows;

/// The backend's board may lag behind the player's best score, or not have the player at all. The player then goes
/// in by rank, after equal scores, and takes the last row even from a better friend.
void includePlayer(Rows& rows, const LevelLeaderboardModel& player) {
    if (const auto own = std::ranges::find(rows, player.id, &LevelLeaderboardModel::id); own != rows.end()) {
        own->score = std::max(own->score, player.score);
        return;
    }
    if (rows.size() == LevelPopup::NO_OF_SLOTS)
        rows.pop_back();
    // The search stops at the first strictly lower score, which keeps the rows in descending
    // order. With 50, 40, 40, 30 and a player at 40, the new row goes before the 30; if no row is
    // lower, it goes at the end.
    const auto beaten = [&player](const LevelLeaderboardModel& row) { return row.score < player.score; };
    rows.insert(std::ranges::find_if(rows, beaten), player);
}

Rows rowsToShow(int levelIndex, int storedBest) {
    if (!GlobalConfig::userModel().fbAuthenticated)
        return {};

    const auto& leaderboards = LeaderboardManager::instance();
    const Rows* board = leaderboards.getLevelLeaderboards(levelIndex);
    Rows rows = board ? *board : Rows();
    // Trimming a copy leaves the manager's board untouched and guarantees includePlayer at most
    // NO_OF_SLOTS rows. A player ranked below the cut is no longer found there, and so is inserted
    // as a new row.
    rows.resize(std::min(rows.size(), LevelPopup::NO_OF_SLOTS));
    if (const auto& profile = GlobalConfig::userProfile())
        includePlayer(rows, {profile->id, std::max(storedBest, leaderboards.getMyBestScore(levelIndex))});
    return rows;
}

} // namespace

LevelPopup::LevelPopup(std::string_view layoutName, const Value& data) : levelNum(data["levelID"].toInt()) {
    createPopup(layoutName);
    registerCloseButton();
    registerSocialButtons();
    fillLeaderboard();
    registerHeadPopupText(levelTitle());
}

std::string LevelPopup::levelTitle() const {
    // The index counts from 0 and the title from 1, so index 0 is shown as level 1.
    return LanguageManager::byKey(Language::LEVEL_HEAD_TEXT, Value::map({{"level_num", levelNum + 1}}));
}

LevelRecord LevelPopup::levelRecord() const {
    return GlobalConfig::mapData().levels.at(levelNum);
}

void LevelPopup::showStars() {
    const auto stars = levelRecord().stars;
    for (std::size_t index = 0; index < stars.size(); ++index)
        group(fmt::format("star_{}", index)).setVisible(stars[index]);
}

void LevelPopup::logLevelEvent(std::string_view event) const {
    FlurryManager::instance().logEventWithParams(event, FlurryManager::LEVEL_NO, std::to_string(levelNum));
}

void LevelPopup::registerSocialButtons() {
    const bool connected = GlobalConfig::userModel().fbAuthenticated;
    group("inviteFriendsButton").setVisible(connected);
    group("fbContainer").setVisible(!connected);
    if (connected) {
        registerInviteFriendsButton();
    } else {
        textField("fbContainer/fbText").setFontName(FontNames::BLUE_TEXT_FONT);
        registerFbButton("Facebook Connect", &group("fbContainer"));
    }
}

// The layout names its slots from 1 while rows count from 0. With four rows, slot1 to slot4 are
// shown and get a LeaderboardSlot, and slot5 and slot6 are hidden. _slots shares ownership of
// these objects for as long as the popup holds them.
void LevelPopup::fillLeaderboard() {
    const Rows rows = rowsToShow(levelNum, levelRecord().score);
    for (std::size_t index = 0; index < NO_OF_SLOTS; ++index) {
        const auto slot = content().child<Sprite>(fmt::format("slot{}", index + 1));
        slot->setVisible(index < rows.size());
        if (slot->visible())
            _slots.push_back(create<LeaderboardSlot>(slot, rows[index]));
    }
}

} // namespace zun
