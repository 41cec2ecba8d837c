#pragma once

#include "platform/core/Singletons.h"
#include "utils/sounds/SoundObject.h"

#include <map>

namespace utils {

/// Makes a platform::Sound, or a SoundObject that brings its own sound.
using SoundDefinition = std::function<std::shared_ptr<platform::Object>()>;

/// A request to the SoundManager; each operation reads the fields that concern it.
struct SoundOptions {
    /// In a command, "*" means every sound.
    std::string name;
    /// In a command, the group counts instead of the name.
    std::string group;
    /// In a command, one more sound to apply it to.
    int id = 0;
    /// Both in milliseconds.
    double delay = 0;
    double startTime = 0;
    int loops = 0;
    SoundTransform transform;
    /// Starts the sound again even if it is playing; the earlier playback runs on untracked.
    bool duplicate = false;
    std::optional<SoundFade> fade;
    /// The source of a new sound is the first of these three that is given, or else the definition of its name.
    platform::SoundPtr soundObject;
    std::string url;
    SoundDefinition soundClass;
    bool pauseMode = true;
    /// Anything but SoundManager::MUTE_OFF mutes.
    std::string_view mute;
};

/// The registry of the level's named sounds, with groups, a mute table and fades. The game's other sounds go through
/// the platform's sound library. Playback is announced on the manager with FrameworkEvents.
class SoundManager : public platform::EventDispatcher, public platform::Singleton<SoundManager> {
public:
    static constexpr std::string_view SOUND_PLAY = "sound_play";
    static constexpr std::string_view SOUND_COMPLETE = "sound_complete";
    static constexpr std::string_view SOUND_STOP = "sound_stop";
    static constexpr std::string_view SOUND_PAUSE = "sound_pause";
    static constexpr std::string_view SOUND_RESUME = "sound_resume";
    static constexpr std::string_view PARAMETER_SOUND_NAME = "sound_param_name";
    static constexpr std::string_view PARAMETER_SOUND_ID = "sound_param_id";
    static constexpr std::string_view MUTE_ON = "mute_on";
    static constexpr std::string_view MUTE_OFF = "mute_off";
    static constexpr std::string_view DEFAULT_GROUP = "default_group";
    static constexpr std::string_view GROUP_MUSIC = "music";
    static constexpr std::string_view GROUP_FX = "fx";

    using SoundList = std::vector<SoundObjectPtr>;

    /// Keeps the mute table in the local store. Set it before the manager is first used.
    static void setSaveMuteToCookies(bool save);

    explicit SoundManager(platform::SingletonKey) {}
    void start(platform::SingletonKey) { loadCookies(); }
    void loadCookies();

    /// Lets requests find a sound by its name alone.
    void defineSound(std::string_view name, SoundDefinition definition);

    /// Null when the sound has no source, or when the request is delayed. A sound that is playing is left alone.
    SoundObjectPtr playSound(SoundOptions options);
    /// Null when the sound has no source.
    SoundObjectPtr addSound(const SoundOptions& options);

    /// With a fade down to 0, the sounds stop when it ends.
    void stopSound(const SoundOptions& options);
    void pauseSound(const SoundOptions& options);
    void resumeSound(const SoundOptions& options);
    void addFade(const SoundOptions& options);

    /// Also holds for sounds that are added later under that group or name.
    void mute(const SoundOptions& options);
    bool isMute(std::string_view group) const;
    /// A map with the "*" entry of the mute table.
    platform::Value muteArray() const;
    void toggleMusicMute() { toggleMute(GROUP_MUSIC); }
    void toggleFxMute() { toggleMute(GROUP_FX); }

    bool checkSound(std::string_view name) const { return firstNamed(name) != nullptr; }
    int countSounds(std::string_view name) const;
    SoundList getSoundsByName(std::string_view name) const;
    SoundList getSoundsByGroup(std::string_view group) const;
    SoundObjectPtr getSoundByID(int id) const;
    /// The first and the last sound are half as likely as each of the others.
    SoundObjectPtr getRandomSoundFromGroup(std::string_view group) const;

    /// Forgetting a sound does not stop it.
    void clearSound(std::string_view name);
    bool removeSoundByID(int id);
    bool removeSoundByName(std::string_view name);
    /// Keeps only the first sound of each name.
    void refresh();

private:
    SoundObjectPtr makeSound(const SoundOptions& options) const;
    SoundObjectPtr addDuplicate(SoundOptions options);
    SoundObjectPtr firstNamed(std::string_view name) const;
    SoundList targetsOf(const SoundOptions& options) const;
    bool removeSoundsIf(const std::function<bool(const SoundObject&)>& matches);
    void toggleMute(std::string_view group);
    void onSoundComplete(const platform::Event& event);

    SoundList _sounds;
    std::map<std::string, SoundDefinition, std::less<>> _definitions;
    int _nextId = 1;
    platform::Value _muteTable = platform::Value::map({{"group", platform::Value::map()},
                                                       {"name", platform::Value::map()},
                                                       {"id", platform::Value::map()},
                                                       {"*", false}});
    bool _muteTableLoaded = false;
};

} // namespace utils
