#pragma once

#include <chrono>

namespace host {

/// Says how many fixed steps the time that has passed is worth.
class Pacer {
public:
    /// Sleeps until at least that many steps are due.
    int waitForSteps(int fewest);

private:
    using Time = std::chrono::steady_clock;

    Time::time_point _due = Time::now();
};

} // namespace host
