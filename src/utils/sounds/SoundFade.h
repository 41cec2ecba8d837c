#pragma once

#include <optional>

namespace utils {

/// A straight volume ramp. One between equal volumes is never over.
class SoundFade {
public:
    explicit SoundFade(double seconds, double fromVolume = 1, double toVolume = 0)
        : _fadeTime(seconds), _fromVolume(fromVolume), _toVolume(toVolume) {}

    double fadeTime() const { return _fadeTime; }
    double fromVolume() const { return _fromVolume; }
    double toVolume() const { return _toVolume; }
    bool isOver() const { return _over; }

    /// The volume now. The first read starts the ramp.
    double readVolume();

private:
    double _fadeTime;
    double _fromVolume;
    double _toVolume;
    std::optional<double> _startTime;
    bool _over = false;
};

} // namespace utils
