#pragma once

#include "platform/core/Object.h"

namespace platform {

/// Sums of sixtieths miss whole times by a hair; anything this close to its time is due.
inline constexpr double TIME_TOLERANCE = 1e-9;

/// Something that a clock advances.
class Animatable : public virtual Object {
public:
    virtual void advanceTime(double seconds) = 0;

    /// A clock drops an entry that says so after it has been advanced.
    virtual bool isComplete() const { return false; }
};

} // namespace platform
