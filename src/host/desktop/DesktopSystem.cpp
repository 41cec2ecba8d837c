/*
 * Supplies wall-clock time, the local day of the month, random numbers and a log on standard
 * output.
 */
#include "host/desktop/DesktopSystem.h"

#include <chrono>
#include <ctime>
#include <iostream>

namespace host {

double DesktopSystem::now() const {
    using namespace std::chrono;
    // Whole milliseconds since 1970; setting the system clock back makes the value drop.
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

int DesktopSystem::dayOfMonth() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm date{};
    localtime_r(&seconds, &date);
    return date.tm_mday;
}

double DesktopSystem::random() {
    // From 0 up to, but not including, 1.
    return std::uniform_real_distribution<double>()(_generator);
}

void DesktopSystem::trace(std::string_view line) {
    std::cout << line << std::endl;
}

} // namespace host
