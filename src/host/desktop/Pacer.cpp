#include "host/desktop/Pacer.h"

#include "platform/core/FrameLoop.h"

#include <algorithm>
#include <thread>

namespace host {

int Pacer::waitForSteps(int fewest) {
    constexpr Time::duration STEP = Time::duration(std::chrono::seconds(1)) / platform::FrameLoop::STEPS_PER_SECOND;
    // After a longer stall the game carries on from where it stood, instead of racing to catch up.
    constexpr Time::rep MOST_STEPS = 6;

    std::this_thread::sleep_until(_due + (fewest - 1) * STEP);
    const auto steps = 1 + (Time::now() - _due) / STEP;
    _due += steps * STEP;
    return static_cast<int>(std::min(steps, MOST_STEPS));
}

} // namespace host
