#pragma once

#include "platform/core/Object.h"

#include <string>

namespace platform {

/// The bytes of a sound file. The audio output decodes them when they are first played.
class Sound : public virtual Object {
public:
    Sound(std::string name, std::string bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {}

    const std::string& name() const { return _name; }
    const std::string& bytes() const { return _bytes; }

private:
    std::string _name;
    std::string _bytes;
};

using SoundPtr = std::shared_ptr<Sound>;

/// How to play a sound.
struct Playback {
    static constexpr int FOREVER = 0;

    double startMilliseconds = 0;
    /// How many times in all, each from the start position.
    int plays = 1;
    /// From 0 to 1.
    double volume = 1;
};

} // namespace platform
