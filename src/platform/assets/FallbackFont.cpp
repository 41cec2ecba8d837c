#include "platform/assets/FallbackFont.h"

#include "platform/assets/Package.h"
#include "platform/assets/PackagedTexture.h"
#include "platform/display/BitmapFont.h"

namespace platform {

void registerFallbackFont() {
    BitmapFont::registerFont(BitmapFont::FALLBACK, []() -> std::shared_ptr<const BitmapFont> {
        const std::string stem = "assets/preloader/" + std::string(BitmapFont::FALLBACK);
        const auto page = packagedTexture(stem + ".png");
        const auto descriptor = parseXml(Package::instance().read(stem + ".fnt").value_or(""));
        return page && descriptor ? std::make_shared<BitmapFont>(page, *descriptor) : nullptr;
    });
}

} // namespace platform
