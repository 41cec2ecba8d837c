/*
 * Keeps a table of achievements and turns reported values into announcements. init() builds one
 * model per table row, and checkAvchivmentRequirements() then walks the models of the reported
 * type, tests each and dispatches its platform id. The status flag in a model stops it from firing
 * twice; achivmentByName() hands out the model itself, so that the flag can be changed from
 * outside. The region tests and the region score read the level records of the global map data.
 */
#include "zun/gameCenters/AchivmentManager.h"

#include "platform/core/Number.h"
#include "platform/services/Device.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/GlobalConfig.h"

#include <algorithm>

namespace zun {

namespace {

using enum AchivmentManager::Type;

// One achievement before its Google id is added; init() takes that id from the build settings.
struct Row {
    AchivmentManager::Type type;
    int count;
    const char* appleId;
    const char* amazonId;
};

// The position of a row picks its Google id, so rows and achievementIds must be kept in the same
// order. A type without a row here can be reported but fires nothing.
constexpr Row ACHIEVEMENTS[] = {
    {PLAY_LEVEL_COUNT, 1, "drafted_1", "drafted_1"},
    {PLAY_LEVEL_IN_REGION, 1, "chennai_tour", "west_indies_tour"},
    {PLAY_LEVEL_IN_REGION, 2, "delhi_tour", "ireland_tour"},
    {PLAY_LEVEL_IN_REGION, 3, "punjab_tour", "scotland_tour"},
    {PLAY_LEVEL_IN_REGION, 4, "kolkata_tour", "england_tour"},
    {PLAY_LEVEL_IN_REGION, 5, "mumbai_tour", "zimbabwe_tour"},
    {PLAY_LEVEL_IN_REGION, 6, "banglore_tour", "south_africa_tour"},
    {PLAY_LEVEL_IN_REGION, 7, "rajasthan_tour", "united_arab_emirates_tour"},
    {PLAY_LEVEL_IN_REGION, 8, "hyderabad_tour", "afghanistan_tour"},
    {COMPLETE_LEVEL_WITH_3_STARS, 1, "chennai_champion", "west_indies_champion"},
    {COMPLETE_LEVEL_WITH_3_STARS, 2, "delhi_champion", "ireland_champion"},
    {COMPLETE_LEVEL_WITH_3_STARS, 3, "punjab_champion", "scotland_champion"},
    {COMPLETE_LEVEL_WITH_3_STARS, 4, "kolkata_champion", "england_champion"},
    {COMPLETE_LEVEL_WITH_3_STARS, 5, "mumbai_champion", "zimbabwe_champion"},
    {COMPLETE_LEVEL_WITH_3_STARS, 6, "banglore_champion", "south_africa_champion"},
    {COMPLETE_LEVEL_WITH_3_STARS, 7, "rajasthan_champion", "united_arab_emirates_champion"},
    {COMPLETE_LEVEL_WITH_3_STARS, 8, "hyderabad_champion", "afghanistan_champion"},
    {COMPLETE_ANY_LEVEL_WITH_3_STARS, 1, "upcoming_star_1", "upcoming_star"},
    {SEND_INVITE, 1, "all_i_need_is_a_friend_1", "all_i_need_is_a_friend"},
    {SEND_LIVES, 1, "my_heart_is_your_heart_1", "my_heart_is_your_heart"},
    {SEND_LIVES, 10, "all_the_love_i_can_give_1", "all_the_love_i_can_give"},
    {SEND_LIVES, 100, "i_will_not_stop_giving_1", "i_will_not_stop_giving"},
    {RECEIVE_LIVES, 1, "i_love_presents_1", "i_love_presents"},
    {RECEIVE_LIVES, 10, "i_love_more_presents_1", "i_love_more_presents"},
    {RECEIVE_LIVES, 100, "i_love_all_presents_1", "i_love_all_presents"},
    {USE_POWERUP, 1, "tour_de_force_1", "tour_de_force"},
};

/// Null on a platform without a game centre.
const std::string* platformIdOf(const AchivmentModel& model) {
    const auto& device = platform::Device::instance();
    if (device.isIos())
        return &model.iosId;
    if (device.isAndroid())
        return GlobalConfig::isKindla() ? &model.kinldaId : &model.googleId;
    return nullptr;
}

// Whether the region has levels and all of them pass the test. The first check is needed because
// all_of is true for an empty set, which would grant a region without levels.
bool wholeRegion(int regionId, bool (*passes)(const LevelRecord&)) {
    const auto& levels = GlobalConfig::mapData().levels;
    const auto inRegion = [regionId](const LevelRecord& level) { return level.regionId == regionId; };
    return std::ranges::any_of(levels, inRegion) &&
           std::ranges::all_of(levels, [&](const LevelRecord& level) { return !inRegion(level) || passes(level); });
}

bool isWon(const LevelRecord& level) {
    return level.unlocked && level.starsCount != 0;
}

bool hasThreeStars(const LevelRecord& level) {
    return level.starsCount == 3;
}

// The region types need an exact match of the number and then a look at the levels: reporting
// region 3 tests only the row for region 3. The other types are thresholds, so a report of 12 sent
// lives meets the rows for 1 and 10 but not the one for 100.
bool isMet(const AchivmentModel& model, int value) {
    switch (model.achivmentType) {
    case PLAY_LEVEL_IN_REGION:
        return model.requirementCount == value && wholeRegion(value, isWon);
    case COMPLETE_LEVEL_WITH_3_STARS:
        return model.requirementCount == value && wholeRegion(value, hasThreeStars);
    default:
        return model.requirementCount <= value;
    }
}

} // namespace

void AchivmentManager::init() {
    const auto& googleIds = BuildSettings::instance().googleGames.achievementIds;
    // The size of the list serves as the index of the next Google id, so it has to start at 0.
    // Building the list again also resets each status.
    _models.clear();
    for (const auto& row : ACHIEVEMENTS)
        _models.push_back({googleIds.at(_models.size()), row.appleId, row.amazonId, row.type, row.count});
}

void AchivmentManager::checkAchivmentRequirements(Type type, int value) {
    for (auto& model : _models) {
        if (model.achivmentType != type || model.status || !isMet(model, value))
            continue;
        if (const auto* id = platformIdOf(model))
            dispatch(EARNED, *id);
        // Set even where the platform has no id to announce, so the model is skipped from then on
        // unless its status is cleared from outside.
        model.status = true;
    }
}

int AchivmentManager::checkRegionScore(int regionId) const {
    double sum = 0;
    for (const auto& level : GlobalConfig::mapData().levels)
        if (level.regionId == regionId)
            sum += level.score;
    return platform::toInt(sum);
}

// The pointer leads into _models and is valid only until init() builds the list again.
AchivmentModel* AchivmentManager::achivmentByName(std::string_view id) {
    for (auto& model : _models)
        if (const auto* platformId = platformIdOf(model); platformId && *platformId == id)
            return &model;
    return nullptr;
}

} // namespace zun
