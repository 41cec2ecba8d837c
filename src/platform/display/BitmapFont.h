#pragma once

#include "platform/core/Xml.h"
#include "platform/display/Texture.h"

namespace platform {

/// Glyphs cut from one texture, as an XML font descriptor lays them out.
class BitmapFont {
public:
    BitmapFont(const TexturePtr& texture, const XmlElement& descriptor);

    /// Makes a font available to text fields; it replaces an earlier one of that name.
    static void registerFont(std::string_view name, std::shared_ptr<const BitmapFont> font);
    static void unregisterFont(std::string_view name);
    /// Null for an unknown name.
    static std::shared_ptr<const BitmapFont> find(std::string_view name);
};

} // namespace platform
