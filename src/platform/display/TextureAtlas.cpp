/*
 * Cuts each described entry out of its page as a region and files it by name in one sorted map,
 * which serves both exact and prefix lookups.
 */
#include "platform/display/TextureAtlas.h"

namespace platform {

void TextureAtlas::addPage(const TexturePtr& sheet, const XmlElement& description) {
    for (const XmlElement* entry : description.childrenNamed("SubTexture")) {
        // Entries are in pixels, but region() takes units: at scale 2, an x of 100 becomes 50.
        const auto units = [&](std::string_view key) { return entry->number(key) / sheet->scale(); };
        const Rect area{units("x"), units("y"), units("width"), units("height")};
        const Rect frame{units("frameX"), units("frameY"), units("frameWidth"), units("frameHeight")};
        // An empty frame leaves the region at its area's size. A name that is already filed, even
        // from an earlier page, is replaced.
        _textures[entry->attribute("name")] = sheet->region(area, frame.empty() ? std::nullopt : std::optional(frame));
    }
}

TexturePtr TextureAtlas::texture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> names;
    // Names sharing a prefix are adjacent in the sorted map, so the first mismatch ends the walk.
    for (auto entry = _textures.lower_bound(prefix); entry != _textures.end() && entry->first.starts_with(prefix);
         ++entry)
        names.push_back(entry->first);
    return names;
}

} // namespace platform
