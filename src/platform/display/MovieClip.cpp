/*
 * Turns elapsed time into a fractional frame position, and that into the texture the base image
 * shows. Seeking and the clock both end in showFrame(). Once the position reaches the frame count,
 * isPlaying() is false, which halts a clip that doesn't loop or has no frames.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

MovieClip::MovieClip(std::vector<TexturePtr> frames, double framesPerSecond)
    : Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)), _framesPerSecond(framesPerSecond) {}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

bool MovieClip::isPlaying() const {
    return _playing && _progress < numFrames();
}

int MovieClip::currentFrame() const {
    return std::max(0, std::min(static_cast<int>(_progress + TIME_TOLERANCE), numFrames() - 1));
}

void MovieClip::setCurrentFrame(int frame) {
    _progress = std::max(0, std::min(frame, numFrames() - 1));
    showFrame(currentFrame());
}

void MovieClip::setFramesPerSecond(double framesPerSecond) {
    _framesPerSecond = framesPerSecond;
}

void MovieClip::advanceTime(double seconds) {
    if (!isPlaying())
        return;
    _progress += seconds * _framesPerSecond;
    const bool passEnded = _progress + TIME_TOLERANCE >= numFrames();
    // With four frames at 12 per second, a step of 0.5 from the start gives 6, which wraps to
    // about 2. Without the loop it rests at 4, and currentFrame() still answers 3.
    if (passEnded)
        _progress = _loop ? std::fmod(_progress + TIME_TOLERANCE, numFrames()) : numFrames();
    showFrame(currentFrame());
    if (passEnded)
        dispatch(Event::COMPLETE);
}

void MovieClip::showFrame(int frame) {
    if (!_frames.empty())
        setTexture(_frames[static_cast<std::size_t>(frame)]);
}

} // namespace platform
