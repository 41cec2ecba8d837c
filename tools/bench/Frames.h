#pragma once

namespace bench {

struct FrameFigures {
    double stepP99Milliseconds = 0;
    double frameRatio = 0;
    double drawCallsAtRest = 0;
    double drawCallsAtPeak = 0;
};

/// Plays the heavy scene several times in a window: two rainbows swapped on a full board of 9 by 9, through to the
/// settled board. Every frame is stepped, painted, drawn, presented and finished, and then so is a bare frame, so
/// that both meet the same machine.
FrameFigures measureFrames();

} // namespace bench
