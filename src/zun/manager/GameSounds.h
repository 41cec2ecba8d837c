#pragma once

#include "platform/audio/SoundLibrary.h"

/// The game's groups in the sound library: the music, and the effects, with one group for each asset set.
namespace zun::GameSounds {

void createGroups();
/// Registers the sounds of the common asset set and starts the music.
void startCommonSounds();

platform::SoundGroup& music();
/// The effects of "common", "mapScene" or "minigameScene".
platform::SoundGroup& effects(std::string_view sceneName);

/// These two also note the state in GlobalConfig; saving it in the profile is up to the caller.
void muteMusic(bool muted);
void muteEffects(bool muted);

} // namespace zun::GameSounds
