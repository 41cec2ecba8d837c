#pragma once

#include "platform/core/Xml.h"
#include "platform/display/Texture.h"

namespace platform {

/// The named pictures packed into one sheet, and those on its further pages.
class TextureAtlas {
public:
    TextureAtlas(const TexturePtr& sheet, const XmlElement& description) { addPage(sheet, description); }

    void addPage(const TexturePtr& sheet, const XmlElement& description);

    /// Null for an unknown name.
    TexturePtr texture(std::string_view name) const;
    /// The names that begin with the prefix, sorted.
    std::vector<std::string> names(std::string_view prefix = {}) const;

private:
    std::map<std::string, TexturePtr, std::less<>> _textures;
};

} // namespace platform
