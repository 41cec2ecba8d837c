#pragma once

#include <chrono>

namespace host {

/// Says how many fixed steps the time that has passed is worth.
class Pacer {
public:
    /// Sleeps until at least that many steps are due.
    int waitForSteps(int fewest);
    /// Lets the next single step come at once, ahead of its time, unless the game is ahead already. The time is paid
    /// back by waiting longer later, so the steps keep their pace of sixty a second.
    void hurry();

private:
    using Time = std::chrono::steady_clock;

    bool _hurried = false;
    Time::time_point _due = Time::now();
};

} // namespace host
