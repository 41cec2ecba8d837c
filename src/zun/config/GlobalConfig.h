#pragma once

#include "zun/data/MapData.h"
#include "zun/data/SocialRecords.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zun {
class UserModel;
}

/// The game's constants, the state that screens, commands and the profile store share, and the rules that follow
/// from the current level. Addresses, ids and keys of a deployment are in BuildSettings.
namespace zun::GlobalConfig {

inline constexpr int MAX_ENERGY = 5;
inline constexpr int MAX_POWERUP_AMOUNT = 5;
inline constexpr int MAX_BOOSTER_AMOUNT = 3;

inline constexpr std::string_view POWERUP_LONG_ACROSS_BANNER = "skill-LongAcrossBanner";
inline constexpr std::string_view POWERUP_LONG_BALLON = "skill-LongBalloon";
inline constexpr std::string_view POWERUP_CLOWN_COSTUME = "skill-ClownCostume";
inline constexpr std::string_view POWERUP_HORN = "skill-Horn";
inline constexpr std::string_view POWERUP_DESTROY_BALLOON = "skill-DestroyBalloon";
inline constexpr std::string_view POWERUP_OWEN_MITT = "skill-ovenMitt";
/// In the order of the saved profile, which is not the order in which levels offer them.
inline constexpr std::array POWERUP_IDS{POWERUP_LONG_ACROSS_BANNER, POWERUP_LONG_BALLON,
                                        POWERUP_CLOWN_COSTUME,      POWERUP_HORN,
                                        POWERUP_OWEN_MITT,          POWERUP_DESTROY_BALLOON};

inline constexpr std::string_view BOOSTER_0 = "booster_0";
inline constexpr std::string_view BOOSTER_1 = "booster_1";
inline constexpr std::string_view BOOSTER_2 = "booster_2";
inline constexpr std::array BOOSTER_IDS{BOOSTER_0, BOOSTER_1, BOOSTER_2};

inline constexpr std::string_view FB_APP_NAME = "zunzorvelklq";
inline constexpr std::string_view FB_REQ_TYPE_GIFT = "Gift";
inline constexpr std::string_view FB_REQ_TYPE_INVITE = "Invite";
inline constexpr std::string_view FB_REQ_TYPE_ASKFOR = "AskFor";

inline constexpr std::string_view GAME_VERSION = "00.00.11";
inline constexpr std::string_view LANG_URL = "assets/langs/en_EN.json";

/// Whether the player has ever used each power-up, in the order of POWERUP_IDS.
using PowerUpFlags = std::array<bool, POWERUP_IDS.size()>;

/// Copies of the mute states of the sound groups.
struct MuteStatus {
    bool music = false;
    bool sound = false;
};

// Whoever changes saved state through one of these references also sends SAVE.
UserModel& userModel();
MapData& mapData();
PowerUpFlags& powerUpObject();
/// Empty until the social network has told who the player is.
std::optional<UserProfile>& userProfile();
/// The boosters chosen for the next level: "feedA", "feedB" and "feedC" for the three slots.
std::vector<std::string>& activeBoosters();
MuteStatus& muteStatus();

/// Tells this installation from others; empty until the profile has been loaded.
const std::string& userHash();
void setUserHash(std::string_view hash);
/// The day of the month of the last start; 0 before the first.
int lastLaunchDate();
void setLastLaunchDate(int dayOfMonth);
/// Whether this is the Kindle edition.
bool isKindla();

/// The index, from 0, of the level being started or played.
int currentLevel();
/// Sends SAVE.
void setCurrentLevel(int index);
void setCurrentLevelWOSave(int index);

/// The asset name of the current level's file.
std::string getLevelXML_id();
/// The power-ups that the current level offers.
std::vector<std::string> getSkills();
/// For each booster slot of the current level, 1 when it is open and 0 when it is locked.
std::array<int, BOOSTER_IDS.size()> getBoosters();
/// Nothing for a level that teaches nothing or has been won with a star.
std::optional<std::string> getTutorialId();

/// Every call with a known id also counts as a use of a power-up for the achievements.
void setPowerupObject(std::string_view id, bool used);
bool getPowerupObject(std::string_view id);

} // namespace zun::GlobalConfig
