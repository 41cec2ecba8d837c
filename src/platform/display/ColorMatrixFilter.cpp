#include "platform/display/ColorMatrixFilter.h"

namespace platform {
namespace {

constexpr std::size_t CHANNELS = 3;
constexpr std::size_t OFFSET = 3;
constexpr std::array<double, CHANNELS> LUMA{0.299, 0.587, 0.114};

} // namespace

ColorMatrix ColorMatrix::then(const ColorMatrix& outer) const {
    ColorMatrix product;
    for (std::size_t row = 0; row < CHANNELS; ++row) {
        for (std::size_t column = 0; column <= OFFSET; ++column) {
            float sum = column == OFFSET ? outer.rows[row][OFFSET] : 0;
            for (std::size_t channel = 0; channel < CHANNELS; ++channel)
                sum += outer.rows[row][channel] * rows[channel][column];
            product.rows[row][column] = sum;
        }
    }
    return product;
}

std::shared_ptr<ColorMatrixFilter> ColorMatrixFilter::greyscale() {
    auto filter = create<ColorMatrixFilter>();
    filter->adjustSaturation(-1);
    return filter;
}

void ColorMatrixFilter::adjustSaturation(double amount) {
    ColorMatrix step;
    for (std::size_t row = 0; row < CHANNELS; ++row) {
        for (std::size_t column = 0; column < CHANNELS; ++column)
            step.rows[row][column] = static_cast<float>((row == column ? 1 + amount : 0) - amount * LUMA[column]);
    }
    _matrix = _matrix.then(step);
}

void ColorMatrixFilter::adjustBrightness(double amount) {
    scaleAndShift(1, amount);
}

void ColorMatrixFilter::adjustContrast(double amount) {
    scaleAndShift(1 + amount, -amount / 2);
}

void ColorMatrixFilter::scaleAndShift(double factor, double offset) {
    ColorMatrix step;
    for (std::size_t row = 0; row < CHANNELS; ++row) {
        step.rows[row][row] = static_cast<float>(factor);
        step.rows[row][OFFSET] = static_cast<float>(offset);
    }
    _matrix = _matrix.then(step);
}

} // namespace platform
