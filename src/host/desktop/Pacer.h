#pragma once

#include <chrono>

namespace host {

/// Says how many fixed steps the time that has passed is worth.
class Pacer {
public:
    /// Sleeps until at least one step is due.
    int waitForSteps();

private:
    using Time = std::chrono::steady_clock;

    Time::time_point _due = Time::now();
};

} // namespace host
