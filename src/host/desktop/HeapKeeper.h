#pragma once

namespace host {

/// Tunes the allocator for a game that loads pictures in bursts. Memory fresh from the system is slow at its first
/// touch, so what one picture frees is kept for the next, and only what is left over goes back, once a second.
class HeapKeeper {
public:
    HeapKeeper();

    /// Call it between frames.
    void tend(double nowMilliseconds);

private:
    double _lastTrim = 0;
};

} // namespace host
