#include "platform/display/BitmapFont.h"

#include "platform/core/Number.h"
#include "platform/core/Singletons.h"

#include <cmath>

namespace platform {
namespace {

struct FontRegistry {
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> fonts;
};

auto& fonts() {
    return Singletons::get<FontRegistry>().fonts;
}

std::vector<const XmlElement*> entries(const XmlElement& descriptor, std::string_view list, std::string_view entry) {
    const XmlElement* parent = descriptor.child(list);
    return parent ? parent->childrenNamed(entry) : std::vector<const XmlElement*>();
}

/// A measure of the whole font; the fallback when it is missing or makes no sense.
double measure(const XmlElement& descriptor, std::string_view element, std::string_view key, double fallback) {
    const XmlElement* holder = descriptor.child(element);
    const double value = holder ? std::abs(holder->number(key)) : 0;
    return value > 0 ? value : fallback;
}

char32_t characterAt(const XmlElement& entry, std::string_view key) {
    return static_cast<char32_t>(toInt(entry.number(key)));
}

} // namespace

BitmapFont::BitmapFont(const TexturePtr& texture, const XmlElement& descriptor) {
    const double size = measure(descriptor, "info", "size", 1);
    _lineHeight = measure(descriptor, "common", "lineHeight", size) / size;
    for (const XmlElement* entry : entries(descriptor, "chars", "char")) {
        const auto units = [&](std::string_view key) { return entry->number(key) / texture->scale(); };
        const auto relative = [&](std::string_view key) { return entry->number(key) / size; };
        _glyphs[characterAt(*entry, "id")] = {
            texture->region({units("x"), units("y"), units("width"), units("height")}),
            {relative("xoffset"), relative("yoffset"), relative("width"), relative("height")},
            relative("xadvance")};
    }
    for (const XmlElement* entry : entries(descriptor, "kernings", "kerning"))
        _kernings[{characterAt(*entry, "first"), characterAt(*entry, "second")}] = entry->number("amount") / size;
}

void BitmapFont::registerFont(std::string_view name, std::shared_ptr<const BitmapFont> font) {
    fonts()[std::string(name)] = std::move(font);
}

void BitmapFont::unregisterFont(std::string_view name) {
    fonts().erase(std::string(name));
}

std::shared_ptr<const BitmapFont> BitmapFont::find(std::string_view name) {
    const auto found = fonts().find(name);
    return found == fonts().end() ? nullptr : found->second;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

} // namespace platform
