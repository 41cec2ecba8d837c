/*
 * Registers a function instead of a finished font; a missing picture passes through it as null,
 * since packagedFont() accepts null glyphs.
 */
#include "platform/assets/FallbackFont.h"

#include "platform/assets/PackagedFont.h"
#include "platform/assets/PackagedTexture.h"
#include "platform/display/BitmapFont.h"

namespace platform {

void registerFallbackFont() {
    BitmapFont::registerFont(BitmapFont::FALLBACK, []() -> std::shared_ptr<const BitmapFont> {
        const std::string stem = "assets/preloader/" + std::string(BitmapFont::FALLBACK);
        return packagedFont(packagedTexture(stem + ".png"), stem + ".fnt");
    });
}

} // namespace platform
