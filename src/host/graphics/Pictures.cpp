#include "host/graphics/Pictures.h"

#include "host/graphics/GlWindow.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace host {

using platform::Bitmap;

namespace {

constexpr int BYTES_PER_PIXEL = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

Surface loadRgba(std::string_view bytes) {
    Surface surface = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        return own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return surface;
}

bool isPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
}

} // namespace

std::optional<Bitmap> SdlImageDecoder::decode(std::string_view bytes) const {
    const Surface surface = isPngOrJpeg(bytes) ? loadRgba(bytes) : own(nullptr);
    if (!surface)
        return std::nullopt;
    const int pitch = surface->w * BYTES_PER_PIXEL;
    Bitmap bitmap{surface->w, surface->h};
    bitmap.pixels.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(surface->h));
    // SDL premultiplies this one format only. It has its alpha in the same byte, and the other three are treated alike.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch);
    return bitmap;
}

void setWindowIcon(GlWindow& window, std::string_view bytes) {
    if (const Surface icon = loadRgba(bytes))
        SDL_SetWindowIcon(window.handle(), icon.get());
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    // The surface only borrows the pixels, and saving only reads them.
    const Surface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, BYTES_PER_PIXEL * 8,
        bitmap.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), SDL_GetError()));
}

} // namespace host
