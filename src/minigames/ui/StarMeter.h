#pragma once

#include "platform/display/DisplayObject.h"

#include <array>

namespace minigames {

/// The half-circle gauge that fills from left to right up to the third star, and the count of stars earned.
class StarMeter {
public:
    /// The scores of one, two and three stars.
    using Thresholds = std::array<int, 3>;

    /// Puts a mark for each star around the fill, into the fill's parent.
    void init(platform::DisplayObjectPtr fill, const Thresholds& thresholds);

    /// Stars come in order, and are never lost.
    void award(int score);
    int stars() const { return _stars; }
    void fillTo(int score);

private:
    double angleOf(int score) const;

    platform::DisplayObjectPtr _fill;
    Thresholds _thresholds{};
    int _stars = 0;
};

} // namespace minigames
