#include "platform/assets/FallbackFont.h"

#include "platform/assets/Package.h"
#include "platform/assets/PackagedTexture.h"
#include "platform/display/BitmapFont.h"

namespace platform {

void registerFallbackFont() {
    const std::string stem = "assets/preloader/" + std::string(BitmapFont::FALLBACK);
    const auto page = packagedTexture(stem + ".png");
    const auto descriptor = parseXml(Package::instance().read(stem + ".fnt").value_or(""));
    if (page && descriptor)
        BitmapFont::registerFont(BitmapFont::FALLBACK, std::make_shared<BitmapFont>(page, *descriptor));
}

} // namespace platform
