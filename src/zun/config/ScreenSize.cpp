/*
 * Scales the real screen's height to the logical width: 1080 by 1920 gives 768 * 1920 / 1080, cut
 * to 1365.
 */
#include "zun/config/ScreenSize.h"

#include "platform/display/Stage.h"

namespace zun::ScreenSize {

int screenHeight() {
    const auto& stage = platform::Stage::instance();
    // A stage without a width yet gets the design height, which also avoids a division by zero.
    return stage.screenWidth() > 0 ? SCREEN_WIDTH * stage.screenHeight() / stage.screenWidth() : DESIGN_HEIGHT;
}

} // namespace zun::ScreenSize
