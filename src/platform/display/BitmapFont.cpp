#include "platform/display/BitmapFont.h"

#include "platform/core/Number.h"
#include "platform/core/Singletons.h"

#include <cmath>

namespace platform {
namespace {

struct RegisteredFont {
    std::shared_ptr<const BitmapFont> font;
    std::function<std::shared_ptr<const BitmapFont>()> make;
};

struct FontRegistry {
    std::map<std::string, RegisteredFont, std::less<>> fonts;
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
    fonts()[std::string(name)] = {std::move(font), nullptr};
}

void BitmapFont::registerFont(std::string_view name, std::function<std::shared_ptr<const BitmapFont>()> make) {
    fonts()[std::string(name)] = {nullptr, std::move(make)};
}

void BitmapFont::unregisterFont(std::string_view name) {
    fonts().erase(std::string(name));
}

std::shared_ptr<const BitmapFont> BitmapFont::find(std::string_view name) {
    const auto found = fonts().find(name);
    if (found == fonts().end())
        return nullptr;
    if (found->second.make) {
        // The maker may register fonts itself, so the entry is looked up again once it has run.
        const auto make = std::exchange(found->second.make, nullptr);
        const auto made = make();
        if (const auto entry = fonts().find(name); entry != fonts().end() && !entry->second.make) {
            if (!made) {
                fonts().erase(entry);
                return nullptr;
            }
            entry->second.font = made;
        }
        return made;
    }
    return found->second.font;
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
