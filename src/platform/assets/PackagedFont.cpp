/*
 * Joins glyphs and descriptor into a font, checking the glyphs first so that without them the
 * package is not read at all.
 */
#include "platform/assets/PackagedFont.h"

#include "platform/assets/Package.h"
#include "platform/core/Xml.h"

namespace platform {

std::shared_ptr<const BitmapFont> packagedFont(const TexturePtr& glyphs, std::string_view descriptorPath) {
    if (!glyphs)
        return nullptr;
    const auto descriptor = parseXml(Package::instance().read(descriptorPath).value_or(""));
    return descriptor ? std::make_shared<BitmapFont>(glyphs, *descriptor) : nullptr;
}

} // namespace platform
