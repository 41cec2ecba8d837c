#include "zun/manager/GameFonts.h"

#include "platform/assets/Package.h"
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

void reportUnloadable(std::string_view name) {
    utils::Debug::error(fmt::format("The font {} cannot be loaded.", name));
}

} // namespace

void registerBuiltIn() {
    for (const auto name : BUILT_IN_FONTS) {
        const auto glyphs = GlobalAssetManager::instance().getTexture(name);
        if (!glyphs) {
            reportUnloadable(name);
            continue;
        }
        BitmapFont::registerFont(name, [name, glyphs]() -> std::shared_ptr<const BitmapFont> {
            const auto descriptor =
                parseXml(Package::instance().read(fmt::format("assets/fonts/{}.fnt", name)).value_or(""));
            if (!descriptor) {
                reportUnloadable(name);
                return nullptr;
            }
            return std::make_shared<BitmapFont>(glyphs, *descriptor);
        });
    }
}

} // namespace zun::GameFonts
