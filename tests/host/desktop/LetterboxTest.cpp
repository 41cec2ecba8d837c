/*
 * Checks the arithmetic that fits the game's screen into a window: its size at the start and its
 * place after a resize.
 */
#include "host/desktop/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using host::Size;
using platform::Rect;

TEST(Letterbox, ATallWindowIsAllScreenAndAWideOneHasALogicalHeightOf1024) {
    EXPECT_EQ(host::screenFor({540, 960}), (Size{540, 960}));
    // A window of 1000 by 701 can have a screen of 525 by 700: 768 * 700 / 525 is exactly 1024,
    // and the height is within 3.
    for (const Size window : {Size{1920, 1080}, Size{769, 1024}, Size{1000, 701}, Size{768, 1023}}) {
        const Size screen = host::screenFor(window);
        EXPECT_EQ(768 * screen.height / screen.width, 1024);
        EXPECT_NEAR(screen.height, window.height, 3);
    }
}

TEST(Letterbox, TheScreenKeepsItsShapeInTheMiddleOfAResizedWindow) {
    // At full height the width is 800 * 768 / 1024 = 600, and the 400 left over make two bars of
    // 200.
    EXPECT_EQ(host::letterbox({768, 1024}, {1000, 800}), (Rect{200, 0, 600, 800}));
    EXPECT_EQ(host::letterbox({768, 1024}, {300, 800}), (Rect{0, 200, 300, 400}));
}

} // namespace
