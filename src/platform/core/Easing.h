#pragma once

namespace platform {

/// The shape of a tween's progress. In, Out and InOut are cubic.
enum class Easing {
    Linear,
    In,
    Out,
    InOut,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

/// Maps the time passed (0 to 1) to the progress made, which back and elastic curves take beyond that range.
double ease(Easing easing, double ratio);

} // namespace platform
