#pragma once

#include "platform/core/Object.h"

#include <array>

namespace platform {

/// Three rows (red, green, blue), each with the weights of red, green and blue and then an offset. Alpha is kept.
struct ColorMatrix {
    std::array<std::array<float, 4>, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    /// The matrix that applies this one first and the outer one after it.
    ColorMatrix then(const ColorMatrix& outer) const;

    bool operator==(const ColorMatrix&) const = default;
};

/// Recolours a display object. Adjustments add up; each takes an amount from -1 to 1, where 0 changes nothing.
class ColorMatrixFilter : public virtual Object {
public:
    /// A filter with a saturation of -1.
    static std::shared_ptr<ColorMatrixFilter> greyscale();

    void adjustSaturation(double amount);
    void adjustBrightness(double amount);
    void adjustContrast(double amount);

    const ColorMatrix& matrix() const { return _matrix; }

private:
    void scaleAndShift(double factor, double offset);

    ColorMatrix _matrix;
};

} // namespace platform
