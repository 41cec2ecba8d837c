#pragma once

#include "platform/audio/Sound.h"

namespace platform {

/// The loudspeaker. A host without one installs none, and everything then plays silently.
class AudioOutput {
public:
    /// One sound while it is heard. Destroying the voice stops it.
    class Voice {
    public:
        virtual ~Voice() = default;

        virtual bool isPlaying() const = 0;
        virtual void setVolume(double volume) = 0;
        /// Where in the sound the voice is.
        virtual double positionMilliseconds() const = 0;
    };

    virtual ~AudioOutput() = default;

    /// Null when the sound cannot be decoded or no voice is free.
    virtual std::unique_ptr<Voice> play(const SoundPtr& sound, const Playback& playback) = 0;
};

} // namespace platform
