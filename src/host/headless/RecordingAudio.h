#pragma once

#include "platform/audio/AudioOutput.h"

#include <string_view>
#include <vector>

namespace host {

/// An audio output that notes what it is asked to play. It decodes nothing: every sound lasts one second.
class RecordingAudio : public platform::AudioOutput {
public:
    static constexpr double SOUND_MILLISECONDS = 1000;

    std::unique_ptr<Voice> play(const platform::SoundPtr& sound, const platform::Playback& playback) override;

    /// The names of the sounds that were started aloud, in order.
    const std::vector<std::string>& played() const { return _played; }
    int timesPlayed(std::string_view name) const;
    void clear() { _played.clear(); }

    /// Whether that sound is running now at a volume above 0.
    bool isAudible(std::string_view name) const;

private:
    struct Run;
    class TimedVoice;

    std::vector<std::string> _played;
    std::vector<std::weak_ptr<Run>> _runs;
};

} // namespace host
