/*
 * Makes textures whose size is known at once but whose pixels come from a function given to the
 * texture. For a PNG the size is read from the file's header, and for an atlas page the caller
 * supplies it. decodeFile() and unpackPage() then produce the pixels, and both fall back to a
 * single transparent pixel when they fail.
 */
#include "platform/assets/PackagedTexture.h"

#include "platform/assets/ImageDecoder.h"
#include "platform/assets/Package.h"
#include "platform/core/System.h"

#include <zstd.h>

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
// In a PNG, eight signature bytes and the eight of the first chunk's length and type come before
// the width.
constexpr std::size_t WIDTH_OFFSET = 16;
constexpr std::size_t HEIGHT_OFFSET = 20;
constexpr std::size_t FIELD_SIZE = 4;
constexpr std::size_t BYTES_PER_PIXEL = 4;
constexpr int LONGEST_PAGE_SIDE = 4096;

// The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. The unsigned cast keeps bytes above 127 from
// turning negative.
int bigEndianField(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(offset, FIELD_SIZE))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<int>(number);
}

/// What is drawn in place of a picture that cannot be read.
Bitmap reportUndecodable(const std::string& path) {
    System::instance().trace("The picture " + path + " cannot be decoded.");
    return {1, 1, {0, 0, 0, 0}};
}

Bitmap decodeFile(const std::string& path) {
    auto bitmap = ImageDecoder::instance().decode(Package::instance().read(path).value_or(""));
    return bitmap ? std::move(*bitmap) : reportUndecodable(path);
}

Bitmap unpackPage(const std::string& path, int width, int height) {
    const std::string packed = Package::instance().read(path).value_or("");
    Bitmap bitmap{width, height};
    // The page limit keeps this product within an int: 4096 * 4096 is 16,777,216 pixels.
    bitmap.pixels.resize(BYTES_PER_PIXEL * static_cast<std::size_t>(width * height));
    // An error code comes back as a huge size, so this one comparison catches both errors and
    // pages that unpack too short.
    if (ZSTD_decompress(bitmap.pixels.data(), bitmap.pixels.size(), packed.data(), packed.size()) !=
        bitmap.pixels.size())
        return reportUndecodable(path);
    return bitmap;
}

} // namespace

TexturePtr packagedTexture(std::string_view path, double scale) {
    const auto bytes = Package::instance().read(path);
    // The header fields are read only once the file is known to reach the end of the height, at 24
    // bytes.
    if (!bytes || !bytes->starts_with(PNG_SIGNATURE) || bytes->size() < HEIGHT_OFFSET + FIELD_SIZE)
        return nullptr;
    return Texture::fromSource(
        bigEndianField(*bytes, WIDTH_OFFSET), bigEndianField(*bytes, HEIGHT_OFFSET),
        [path = std::string(path)] { return decodeFile(path); }, scale);
}

TexturePtr packagedPage(std::string_view path, int pixelWidth, int pixelHeight, double scale) {
    if (std::min(pixelWidth, pixelHeight) < 1 || std::max(pixelWidth, pixelHeight) > LONGEST_PAGE_SIDE)
        return nullptr;
    return Texture::fromSource(
        pixelWidth, pixelHeight, [=, path = std::string(path)] { return unpackPage(path, pixelWidth, pixelHeight); },
        scale);
}

} // namespace platform
