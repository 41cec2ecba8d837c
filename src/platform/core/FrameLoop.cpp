#include "platform/core/FrameLoop.h"

namespace platform {

void FrameLoop::step() {
    ++_frameCount;
    for (const auto& call : std::exchange(_nextFrameCalls, {}))
        call();
    dispatch(ENTER_FRAME);
    _rootClock.advanceTime(STEP_SECONDS);
    while (!_kept.empty())
        std::exchange(_kept, {});
}

double FrameLoop::elapsedMilliseconds() const {
    // The clock counts whole milliseconds: the part of one that a frame leaves over is dropped.
    const std::int64_t wholeMilliseconds = _frameCount * 1000 / STEPS_PER_SECOND;
    return static_cast<double>(wholeMilliseconds);
}

void FrameLoop::nextFrame(std::function<void()> call) {
    _nextFrameCalls.push_back(std::move(call));
}

void FrameLoop::keepUntilFrameEnd(std::shared_ptr<const void> object) {
    if (object)
        _kept.push_back(std::move(object));
}

} // namespace platform
