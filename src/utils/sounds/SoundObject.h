#pragma once

#include "platform/audio/SoundChannel.h"
#include "utils/sounds/SoundFade.h"

namespace utils {

struct SoundTransform {
    double volume = 1;
};

/// One sound of the SoundManager and its playback. It announces what it does on the manager, and sends
/// Event::COMPLETE on itself when it has played to its end.
class SoundObject : public platform::EventDispatcher {
public:
    static constexpr std::string_view STATE_STOP = "sound_is_stop";
    static constexpr std::string_view STATE_PLAY = "sound_is_play";
    static constexpr std::string_view STATE_PAUSE = "state_is_pause";
    static constexpr std::string_view STATE_END = "sound_is_end";

    std::string group;
    std::string soundName;
    /// When off, pausing stops the sound instead.
    bool pauseMode = true;
    /// For callers to use as they like.
    bool lock = false;

    explicit SoundObject(platform::SoundPtr sound = nullptr) : _sound(std::move(sound)) {}

    /// Fetches the sound. Playing it meanwhile starts when it has arrived; if it never does, nothing is heard.
    void load(std::string url);
    const platform::SoundPtr& actualSound() const { return _sound; }
    void setActualSound(platform::SoundPtr sound) { _sound = std::move(sound); }

    int id() const { return _id.value_or(-1); }
    /// Only the first id counts.
    void setId(int id) { _id = _id.value_or(id); }
    std::string_view state() const { return _state; }

    /// The loops are the number of plays; 0 plays once too. Null while the sound is still loading.
    std::shared_ptr<platform::SoundChannel> play(double startMilliseconds = 0, int loops = 0,
                                                 SoundTransform transform = {});
    void stop();
    void pause();
    /// Plays the rest of the interrupted pass, then one pass fewer than were asked for.
    void resume();

    /// A muted sound keeps its volume for later.
    double volume() const { return _volume; }
    void setVolume(double volume);
    bool mute() const { return _mute; }
    void setMute(bool mute);

    /// A fade that ends in silence stops the sound.
    void setFade(SoundFade fade);
    void stopFade();

private:
    void startChannel();
    void onChannelComplete();
    void onFadeTick();
    void announce(std::string_view type) const;
    double heardVolume() const { return _mute ? 0 : _volume; }

    platform::SoundPtr _sound;
    std::shared_ptr<platform::SoundChannel> _channel;
    std::optional<int> _id;
    std::string_view _state = STATE_STOP;
    platform::Playback _playback;
    SoundTransform _transform;
    std::optional<SoundFade> _fade;
    double _volume = 1;
    int _loops = 0;
    int _pausePosition = 0;
    bool _mute = false;
    bool _loading = false;
    bool _afterResume = false;
};

using SoundObjectPtr = std::shared_ptr<SoundObject>;

} // namespace utils
