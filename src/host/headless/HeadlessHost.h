#pragma once

#include "host/headless/HeadlessSystem.h"

namespace host {

/// Gives the platform a body without a window: time passes only when it is stepped.
/// There is one at a time, and destroying it tears down everything that ran on it.
class HeadlessHost {
public:
    HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;
    ~HeadlessHost();

    void step(int frames = 1);
    /// Steps as many frames as it takes for that much time to pass.
    void advance(double seconds);

    HeadlessSystem& system() { return *_system; }

private:
    std::shared_ptr<HeadlessSystem> _system;
};

} // namespace host
