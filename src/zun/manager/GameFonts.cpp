#include "zun/manager/GameFonts.h"

#include "platform/assets/PackagedFont.h"
#include "platform/core/FrameLoop.h"
#include "platform/display/BitmapFont.h"
#include "utils/Debug.h"
#include "zun/config/FontNames.h"
#include "zun/manager/GlobalAssetManager.h"

#include <fmt/format.h>

using namespace platform;

namespace zun::GameFonts {

namespace {

using namespace FontNames;

constexpr std::string_view BUILT_IN_FONTS[] = {
    MAP_LEVEL_FONT,  SCORE_GAME_FONT, RED_HEAD_FONT,     COIN_FONT,         BLUE_BUTTON_FONT,
    POPUP_TEXT_FONT, BLUE_TEXT_FONT,  GREEN_BUTTON_FONT, YELLOW_SCORE_FONT,
};

/// Long enough for the scene that follows to have come.
constexpr int FRAMES_BEFORE_READING_AHEAD = 30;

void reportUnloadable(std::string_view name) {
    utils::Debug::error(fmt::format("The font {} cannot be loaded.", name));
}

/// One font a frame, so that no frame is held up by them all, nor a level by its first score.
void readAhead(int framesToWait, std::size_t next) {
    FrameLoop::instance().nextFrame([framesToWait, next] {
        if (framesToWait > 0)
            return readAhead(framesToWait - 1, next);
        BitmapFont::find(BUILT_IN_FONTS[next]);
        if (next + 1 < std::size(BUILT_IN_FONTS))
            readAhead(0, next + 1);
    });
}

} // namespace

void registerBuiltIn() {
    for (const auto name : BUILT_IN_FONTS) {
        const auto glyphs = GlobalAssetManager::instance().getTexture(name);
        if (!glyphs) {
            reportUnloadable(name);
            continue;
        }
        BitmapFont::registerFont(name, [name, glyphs] {
            auto font = packagedFont(glyphs, fmt::format("assets/fonts/{}.fnt", name));
            if (!font)
                reportUnloadable(name);
            return font;
        });
    }
    readAhead(FRAMES_BEFORE_READING_AHEAD, 0);
}

} // namespace zun::GameFonts
