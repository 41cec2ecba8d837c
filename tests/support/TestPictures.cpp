/*
 * Makes textures and a font in memory, so that tests need no picture files. plainTexture() paints
 * through paintedTexture(), and registerBlockFont() uses a plain white texture for its glyphs.
 */
#include "support/TestPictures.h"

#include "platform/display/BitmapFont.h"

#include <fmt/format.h>

namespace test {

using namespace platform;

TexturePtr paintedTexture(int width, int height, const std::function<Color(int, int)>& colorAt) {
    Bitmap bitmap{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color color = colorAt(x, y);
            // The cast keeps the lowest eight bits of each shift, so 0x112233 is stored as the
            // bytes 11, 22, 33 and ff, the last being the opaque alpha.
            for (const Color byte : {color >> 16, color >> 8, color, Color{0xff}})
                bitmap.pixels.push_back(static_cast<std::uint8_t>(byte));
        }
    }
    return Texture::fromBitmap(std::move(bitmap));
}

TexturePtr plainTexture(int width, int height, Color color) {
    return paintedTexture(width, height, [color](int, int) { return color; });
}

void registerBlockFont(std::string_view name, std::string_view characters) {
    std::string descriptor = R"(<font><info size="10"/><common lineHeight="10"/><chars>)";
    // Read as unsigned, so that a byte above 127 does not become a negative id.
    for (const unsigned char character : characters)
        descriptor += fmt::format(R"(<char id="{}" width="8" height="10" xadvance="10"/>)", character);
    descriptor += "</chars></font>";
    BitmapFont::registerFont(name, std::make_shared<BitmapFont>(plainTexture(8, 10), *parseXml(descriptor)));
}

} // namespace test
