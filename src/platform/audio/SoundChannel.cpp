/*
 * Starts a voice on the audio output and asks it at each clock tick whether it still plays,
 * because a voice has no callback for its end.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/core/FrameLoop.h"

namespace platform {

std::shared_ptr<SoundChannel> SoundChannel::play(const SoundPtr& sound, const Playback& playback) {
    auto* output = Singletons::find<AudioOutput>();
    auto channel = create<SoundChannel>(output && sound ? output->play(sound, playback) : nullptr, playback.volume);
    rootClock().add(channel);
    return channel;
}

SoundChannel::SoundChannel(std::unique_ptr<AudioOutput::Voice> voice, double volume)
    : _voice(std::move(voice)), _volume(volume) {}

void SoundChannel::stop() {
    // Read while the voice is still there, since positionMilliseconds() answers from this field
    // once it is gone.
    _lastPosition = positionMilliseconds();
    _voice.reset();
    _over = true;
}

void SoundChannel::setVolume(double volume) {
    _volume = volume;
    if (_voice)
        _voice->setVolume(volume);
}

double SoundChannel::positionMilliseconds() const {
    return _voice ? _voice->positionMilliseconds() : _lastPosition;
}

void SoundChannel::advanceTime(double) {
    if (_over || (_voice && _voice->isPlaying()))
        return;
    // The channel is over before its listeners run, so they see its final state.
    stop();
    dispatch(Event::COMPLETE);
}

} // namespace platform
