/*
 * Fits the picture to the window: one function caps the screen's shape at 3:4, the other scales
 * that screen by the smaller of the two ratios and centres it.
 */
#include "host/desktop/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace host {

Size screenFor(Size window) {
    constexpr Size WIDEST{3, 4};
    if (window.width * WIDEST.height <= window.height * WIDEST.width)
        return window;
    // Whole units keep the ratio exact: a window of 1000 by 1002 gives unit 250, so a screen of
    // 750 by 1000.
    const int unit = std::max(1, window.height / WIDEST.height);
    return {WIDEST.width * unit, WIDEST.height * unit};
}

platform::Rect letterbox(Size screen, Size window) {
    const double scale =
        std::min(static_cast<double>(window.width) / screen.width, static_cast<double>(window.height) / screen.height);
    const double width = std::max(1.0, std::round(screen.width * scale));
    const double height = std::max(1.0, std::round(screen.height * scale));
    return {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2), width, height};
}

} // namespace host
