#pragma once

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singletons.h"

#include <cstdint>

namespace platform {

/// The heartbeat of the application. The host calls step() sixty times a second, whatever the display does.
/// A step runs the calls put off to it, sends ENTER_FRAME, advances the root clock and frees what was let go.
class FrameLoop : public EventDispatcher, public Singleton<FrameLoop> {
public:
    static constexpr int STEPS_PER_SECOND = 60;
    static constexpr double STEP_SECONDS = 1.0 / STEPS_PER_SECOND;
    static constexpr std::string_view ENTER_FRAME = "enterFrame";

    void step();

    Clock& rootClock() { return _rootClock; }
    std::int64_t frameCount() const { return _frameCount; }
    /// Game time since the start.
    double elapsedMilliseconds() const;

    /// Runs the call at the start of the next step, after those asked for earlier.
    void nextFrame(std::function<void()> call);
    /// Whether the next step has calls to run, such as a load that is waiting to complete.
    bool hasCallsForNextFrame() const { return !_nextFrameCalls.empty(); }
    /// Keeps an object alive until the end of the step, for the sake of callers further up the stack.
    void keepUntilFrameEnd(std::shared_ptr<const void> object);

private:
    Clock _rootClock;
    std::int64_t _frameCount = 0;
    std::vector<std::function<void()>> _nextFrameCalls;
    std::vector<std::shared_ptr<const void>> _kept;
};

inline Clock& rootClock() {
    return FrameLoop::instance().rootClock();
}

/// Empties a shared_ptr or unique_ptr whose object may be running right now; it is freed at the end of the frame.
template <class Pointer>
void releaseLater(Pointer& pointer) {
    FrameLoop::instance().keepUntilFrameEnd(std::exchange(pointer, nullptr));
}

} // namespace platform
