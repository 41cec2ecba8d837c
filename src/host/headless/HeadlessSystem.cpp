/*
 * Derives the wall clock from the frame loop's elapsed time plus a movable start, so that time and
 * random numbers repeat from run to run.
 */
#include "host/headless/HeadlessSystem.h"

#include "platform/core/FrameLoop.h"

#include <algorithm>
#include <ctime>

namespace host {

HeadlessSystem::HeadlessSystem(std::uint32_t seed, double startTime) : _generator(seed), _startTime(startTime) {}

double HeadlessSystem::now() const {
    return _startTime + platform::FrameLoop::instance().elapsedMilliseconds();
}

int HeadlessSystem::dayOfMonth() const {
    const auto seconds = static_cast<std::time_t>(now() / 1000);
    std::tm date{};
    gmtime_r(&seconds, &date);
    return date.tm_mday;
}

// Dividing by the generator's maximum plus 1 keeps the result from 0 up to, but not including, 1.
double HeadlessSystem::random() {
    return static_cast<double>(_generator()) / (static_cast<double>(std::mt19937::max()) + 1);
}

void HeadlessSystem::trace(std::string_view line) {
    _traceLines.emplace_back(line);
}

void HeadlessSystem::setNow(double milliseconds) {
    // Moves the start by the difference: asked for 8000 when now() gives 5000, it adds 3000.
    _startTime += milliseconds - now();
}

bool HeadlessSystem::traced(std::string_view text) const {
    return std::ranges::any_of(_traceLines, [text](const auto& line) { return line.find(text) != std::string::npos; });
}

} // namespace host
