/*
 * Computes a volume from the time passed since its first read.
 */
#include "utils/sounds/SoundFade.h"

#include "platform/core/FrameLoop.h"

#include <cmath>

namespace utils {

double SoundFade::readVolume() {
    const double now = platform::FrameLoop::instance().elapsedMilliseconds();
    if (!_startTime) {
        _startTime = now;
        return _fromVolume;
    }
    const double seconds = (now - *_startTime) / 1000;
    // A fade time of 0 fails this test, so there is no division by zero.
    if (seconds < _fadeTime)
        return std::lerp(_fromVolume, _toVolume, seconds / _fadeTime);
    // A read exactly at the end gives the final volume but does not yet count as over.
    _over = seconds > _fadeTime && _fromVolume != _toVolume;
    return _toVolume;
}

} // namespace utils
