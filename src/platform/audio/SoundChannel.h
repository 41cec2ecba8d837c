#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/core/Animatable.h"
#include "platform/core/EventDispatcher.h"

namespace platform {

/// One playing of a sound, held by the root clock while it lasts. It sends Event::COMPLETE when the sound has run
/// to its end, but not when it is stopped. Without an audio output it completes on the next frame.
class SoundChannel : public EventDispatcher, public Animatable {
public:
    static std::shared_ptr<SoundChannel> play(const SoundPtr& sound, const Playback& playback = {});

    SoundChannel(std::unique_ptr<AudioOutput::Voice> voice, double volume);

    void stop();
    double volume() const { return _volume; }
    void setVolume(double volume);
    double positionMilliseconds() const;

    void advanceTime(double seconds) override;
    bool isComplete() const override { return _over; }

private:
    std::unique_ptr<AudioOutput::Voice> _voice;
    double _volume;
    double _lastPosition = 0;
    bool _over = false;
};

} // namespace platform
