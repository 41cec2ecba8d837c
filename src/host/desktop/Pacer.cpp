#include "host/desktop/Pacer.h"

#include "platform/core/FrameLoop.h"

#include <algorithm>
#include <thread>

namespace host {

namespace {

constexpr std::chrono::steady_clock::duration STEP =
    std::chrono::steady_clock::duration(std::chrono::seconds(1)) / platform::FrameLoop::STEPS_PER_SECOND;

} // namespace

int Pacer::waitForSteps(int fewest) {
    // After a longer stall the game carries on from where it stood, instead of racing to catch up.
    constexpr Time::rep MOST_STEPS = 6;

    if (std::exchange(_hurried, false) && fewest == 1 && Time::now() + STEP >= _due) {
        _due += STEP;
        return 1;
    }
    std::this_thread::sleep_until(_due + (fewest - 1) * STEP);
    const auto steps = 1 + (Time::now() - _due) / STEP;
    _due += steps * STEP;
    return static_cast<int>(std::min(steps, MOST_STEPS));
}

void Pacer::hurry() {
    _hurried = true;
}

} // namespace host
