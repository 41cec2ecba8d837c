/*
 * Turns each request to play into a run that holds the name, the playback and the start time. The
 * returned voice owns the run, while the output keeps a weak pointer, so a sound stops being
 * audible once its voice is dropped. Nothing is updated as time passes: state and position are
 * worked out from the frame loop when asked.
 */
#include "host/headless/RecordingAudio.h"

#include "platform/core/FrameLoop.h"

#include <cmath>

namespace host {

using platform::FrameLoop;
using platform::Playback;

struct RecordingAudio::Run {
    std::string name;
    Playback playback;
    double startedAt = FrameLoop::instance().elapsedMilliseconds();

    double elapsed() const { return FrameLoop::instance().elapsedMilliseconds() - startedAt; }
    // Starting at 300 leaves 700 for each pass, so two plays end after 1400. The floor of 1 keeps
    // fmod() from a zero divisor.
    double passLength() const { return std::max(1.0, SOUND_MILLISECONDS - playback.startMilliseconds); }
    bool isPlaying() const { return playback.plays == Playback::FOREVER || elapsed() < playback.plays * passLength(); }
};

class RecordingAudio::TimedVoice : public Voice {
public:
    explicit TimedVoice(std::shared_ptr<Run> run) : _run(std::move(run)) {}

    bool isPlaying() const override { return _run->isPlaying(); }
    void setVolume(double volume) override { _run->playback.volume = volume; }
    double positionMilliseconds() const override {
        return _run->playback.startMilliseconds + std::fmod(_run->elapsed(), _run->passLength());
    }

private:
    std::shared_ptr<Run> _run;
};

std::unique_ptr<RecordingAudio::Voice> RecordingAudio::play(const platform::SoundPtr& sound, const Playback& playback) {
    // A silent start is not noted, but its run is kept, so raising the volume later makes it
    // audible.
    if (playback.volume > 0)
        _played.push_back(sound->name());
    const auto run = std::make_shared<Run>(Run{sound->name(), playback});
    std::erase_if(_runs, [](const auto& earlier) { return earlier.expired(); });
    _runs.push_back(run);
    return std::make_unique<TimedVoice>(run);
}

int RecordingAudio::timesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count(_played, name));
}

bool RecordingAudio::isAudible(std::string_view name) const {
    return std::ranges::any_of(_runs, [name](const auto& held) {
        const auto run = held.lock();
        return run && run->name == name && run->isPlaying() && run->playback.volume > 0;
    });
}

} // namespace host
