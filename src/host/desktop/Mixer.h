#pragma once

#include "platform/audio/AudioOutput.h"

#include <map>

struct Mix_Chunk;

namespace host {

/// Plays sounds through SDL_mixer. A sound is decoded whole when it is first played, and its samples go when the sound
/// does. That would take too long for music, so one long sound at a time is decoded as it plays instead.
class Mixer : public platform::AudioOutput, public std::enable_shared_from_this<Mixer> {
    struct Key {};

public:
    /// Null when there is no sound device.
    static std::shared_ptr<Mixer> open();

    explicit Mixer(Key) {}
    ~Mixer() override;

    std::unique_ptr<Voice> play(const platform::SoundPtr& sound, const platform::Playback& playback) override;

private:
    class StreamedVoice;

    std::shared_ptr<Mix_Chunk> samplesOf(const platform::SoundPtr& sound);

    std::map<std::weak_ptr<platform::Sound>, std::shared_ptr<Mix_Chunk>, std::owner_less<>> _samples;
    bool _isStreaming = false;
};

} // namespace host
