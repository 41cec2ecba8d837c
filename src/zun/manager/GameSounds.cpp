/*
 * Keeps the music in one group and the effects in a group for each asset set, nested under a
 * common parent. The groups get their mute ids first; the common sounds can be added only once
 * their assets have loaded, and the music then starts to loop. Muting changes the groups and the
 * state in GlobalConfig together.
 */
#include "zun/manager/GameSounds.h"

#include "zun/config/GlobalConfig.h"
#include "zun/config/SceneNames.h"
#include "zun/manager/GlobalAssetManager.h"

using namespace platform;

namespace zun::GameSounds {

namespace {

// Each is the name of a group and its mute id.
constexpr std::string_view MUSIC = "music";
constexpr std::string_view SOUNDS = "sounds";

// Mute ids and muting go through this list, so a set with effects that is not named here would get
// neither.
constexpr std::string_view EFFECT_GROUPS[] = {SceneNames::COMMON, SceneNames::MAP_SCENE, SceneNames::MINIGAME_SCENE};

constexpr std::string_view BACKGROUND_MUSIC = "musicBg";
constexpr std::string_view COMMON_EFFECTS[] = {
    "popupButton_01", "popupWhoosh_01",   "popupWhoosh_02",         "levelStart_01",
    "levelFail_01",   "levelComplete_01", "popupXColsedClicked_01",
};

// The sound keeps its asset name in the group, so the same name both loads and plays it.
void addCommonSound(SoundGroup& group, std::string_view name) {
    group.addSound(name, GlobalAssetManager::instance().getSound(name, SceneNames::COMMON));
}

} // namespace

void createGroups() {
    music().setMuteId(MUSIC);
    for (const auto name : EFFECT_GROUPS)
        effects(name).setMuteId(SOUNDS);
}

void startCommonSounds() {
    for (const auto name : COMMON_EFFECTS)
        addCommonSound(effects(SceneNames::COMMON), name);
    addCommonSound(music(), BACKGROUND_MUSIC);
    music().playLoop(BACKGROUND_MUSIC);
}

SoundGroup& music() {
    return SoundLibrary::instance().group(MUSIC);
}

// The path for the map is "sounds", then "mapScene".
SoundGroup& effects(std::string_view sceneName) {
    return SoundLibrary::instance().group(SOUNDS).group(sceneName);
}

void muteMusic(bool muted) {
    music().setMuted(muted);
    GlobalConfig::muteStatus().music = muted;
}

void muteEffects(bool muted) {
    for (const auto name : EFFECT_GROUPS)
        effects(name).setMuted(muted);
    GlobalConfig::muteStatus().sound = muted;
}

} // namespace zun::GameSounds
