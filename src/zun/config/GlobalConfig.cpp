/*
 * Keeps the shared game state in one object and answers questions about the current level from
 * small tables. The accessors hand out references into that object, so a change made through one
 * is seen by the next reader. The level rules are worked out afresh on each call from the current
 * level index, so nothing needs refreshing when the level changes.
 */
#include "zun/config/GlobalConfig.h"

#include "platform/services/Device.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/gameCenters/AchivmentManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace zun::GlobalConfig {

namespace {

/// Something that a level is the first to bring.
struct Novelty {
    int levelIndex;
    std::string_view id;
};

// Sorted by level, and getSkills() returns ids in this order. It differs from POWERUP_IDS, where
// the oven mitt comes before the destroy-balloon skill.
constexpr Novelty POWERUP_UNLOCKS[] = {
    {5, POWERUP_LONG_ACROSS_BANNER}, {10, POWERUP_LONG_BALLON}, {15, POWERUP_CLOWN_COSTUME}, {20, POWERUP_HORN},
    {25, POWERUP_DESTROY_BALLOON},   {30, POWERUP_OWEN_MITT},
};

// At most one entry for a level, since the lookup stops at the first match.
constexpr Novelty TUTORIALS[] = {
    {0, "t-match3"},     {1, "t-match4"},     {2, "t-match5"},     {3, "t-matchL"},
    {4, "t-matchT"},     {5, "t-powerup01"},  {10, "t-powerup02"}, {15, "t-powerup03"},
    {20, "t-powerup04"}, {25, "t-powerup05"}, {30, "t-powerup06"},
};

// Counted from 0, so 16 is the seventeenth level.
constexpr int SECOND_BOOSTER_LEVEL_INDEX = 16;
constexpr int THIRD_BOOSTER_LEVEL_INDEX = 26;

struct State {
    UserModel userModel;
    MapData mapData;
    PowerUpFlags powerUpObject{};
    std::optional<UserProfile> userProfile;
    std::vector<std::string> activeBoosters;
    MuteStatus muteStatus;
    std::string userHash;
    int lastLaunchDate = 0;
    int currentLevel = 0;
};

State& state() {
    return platform::Singletons::get<State>();
}

// Finds the flag by the id's place in POWERUP_IDS: the horn is at 3, so its flag is element 3. An
// unknown id gives null.
bool* findPowerUpFlag(std::string_view id) {
    const auto found = std::ranges::find(POWERUP_IDS, id);
    return found == POWERUP_IDS.end() ? nullptr : &powerUpObject()[found - POWERUP_IDS.begin()];
}

} // namespace

UserModel& userModel() {
    return state().userModel;
}

MapData& mapData() {
    return state().mapData;
}

PowerUpFlags& powerUpObject() {
    return state().powerUpObject;
}

std::optional<UserProfile>& userProfile() {
    return state().userProfile;
}

std::vector<std::string>& activeBoosters() {
    return state().activeBoosters;
}

MuteStatus& muteStatus() {
    return state().muteStatus;
}

const std::string& userHash() {
    return state().userHash;
}

void setUserHash(std::string_view hash) {
    state().userHash = hash;
}

int lastLaunchDate() {
    return state().lastLaunchDate;
}

void setLastLaunchDate(int dayOfMonth) {
    state().lastLaunchDate = dayOfMonth;
}

bool isKindla() {
    return platform::Device::instance().isKindle();
}

int currentLevel() {
    return state().currentLevel;
}

// The index is stored before SAVE goes out, so that a listener reads the new level.
void setCurrentLevel(int index) {
    setCurrentLevelWOSave(index);
    GameEventDispatcher::instance().dispatch(EventList::SAVE);
}

void setCurrentLevelWOSave(int index) {
    state().currentLevel = index;
}

std::string getLevelXML_id() {
    return fmt::format("level_{}", currentLevel());
}

// Unlocks add up: level index 12 gives the banner and the long balloon.
std::vector<std::string> getSkills() {
    std::vector<std::string> skills;
    for (const auto& unlock : POWERUP_UNLOCKS)
        if (currentLevel() >= unlock.levelIndex)
            skills.emplace_back(unlock.id);
    return skills;
}

// The comparisons turn into 0 or 1, so index 16 gives {1, 1, 0}.
std::array<int, BOOSTER_IDS.size()> getBoosters() {
    return {1, currentLevel() >= SECOND_BOOSTER_LEVEL_INDEX, currentLevel() >= THIRD_BOOSTER_LEVEL_INDEX};
}

std::optional<std::string> getTutorialId() {
    const auto tutorial = std::ranges::find(TUTORIALS, currentLevel(), &Novelty::levelIndex);
    // The table is checked first, so the level list is read only for a level that has a tutorial.
    if (tutorial == std::end(TUTORIALS) || mapData().levels[currentLevel()].stars[0])
        return std::nullopt;
    return std::string(tutorial->id);
}

void setPowerupObject(std::string_view id, bool used) {
    if (bool* flag = findPowerUpFlag(id)) {
        *flag = used;
        AchivmentManager::instance().checkAchivmentRequirements(AchivmentManager::USE_POWERUP, 1);
    }
}

bool getPowerupObject(std::string_view id) {
    const bool* flag = findPowerUpFlag(id);
    return flag && *flag;
}

} // namespace zun::GlobalConfig
