#include "platform/assets/PackagedTexture.h"

#include "platform/assets/ImageDecoder.h"
#include "platform/assets/Package.h"
#include "platform/core/System.h"

namespace platform {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::size_t WIDTH_OFFSET = 16;
constexpr std::size_t HEIGHT_OFFSET = 20;
constexpr std::size_t FIELD_SIZE = 4;

int bigEndianField(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(offset, FIELD_SIZE))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<int>(number);
}

Bitmap decodeFile(const std::string& path) {
    auto bitmap = ImageDecoder::instance().decode(Package::instance().read(path).value_or(""));
    if (bitmap)
        return std::move(*bitmap);
    System::instance().trace("The picture " + path + " cannot be decoded.");
    return {1, 1, {0, 0, 0, 0}};
}

} // namespace

TexturePtr packagedTexture(std::string_view path, double scale) {
    const auto bytes = Package::instance().read(path);
    if (!bytes || !bytes->starts_with(PNG_SIGNATURE) || bytes->size() < HEIGHT_OFFSET + FIELD_SIZE)
        return nullptr;
    return Texture::fromSource(
        bigEndianField(*bytes, WIDTH_OFFSET), bigEndianField(*bytes, HEIGHT_OFFSET),
        [path = std::string(path)] { return decodeFile(path); }, scale);
}

} // namespace platform
