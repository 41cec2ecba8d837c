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

Surface load(std::string_view bytes) {
    return own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

/// A surface that borrows the bitmap's pixels.
Surface surfaceOver(Bitmap& bitmap) {
    return own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                  BYTES_PER_PIXEL * 8, bitmap.width * BYTES_PER_PIXEL,
                                                  SDL_PIXELFORMAT_RGBA32));
}

void premultiply(SDL_Surface& rgba) {
    // SDL premultiplies this one format only. It has its alpha in the same byte, and the other three are treated alike.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(rgba.w, rgba.h, SDL_PIXELFORMAT_ARGB8888, rgba.pixels, rgba.pitch, SDL_PIXELFORMAT_ARGB8888,
                         rgba.pixels, rgba.pitch);
}

/// SDL_image reads on past the end of a PNG, so a false chunk length would keep it busy for gigabytes.
bool chunksFit(std::string_view png) {
    constexpr std::size_t SIGNATURE_BYTES = 8;
    // A chunk's length and name come before its data, and its checksum after.
    constexpr std::size_t FRAME_BYTES = 12;
    for (std::size_t chunk = SIGNATURE_BYTES; chunk + FRAME_BYTES <= png.size();) {
        Uint32 length = 0;
        SDL_memcpy(&length, &png[chunk], sizeof length);
        if (png.substr(chunk + sizeof length).starts_with("IEND"))
            return true;
        chunk += FRAME_BYTES + SDL_SwapBE32(length);
    }
    return false;
}

bool isPngOrJpeg(std::string_view bytes) {
    return (bytes.starts_with("\x89PNG") && chunksFit(bytes)) || bytes.starts_with("\xff\xd8");
}

} // namespace

std::optional<Bitmap> SdlImageDecoder::decode(std::string_view bytes) const {
    const Surface source = isPngOrJpeg(bytes) ? load(bytes) : own(nullptr);
    if (!source)
        return std::nullopt;
    Bitmap bitmap{source->w, source->h};
    bitmap.pixels.resize(static_cast<std::size_t>(source->w) * static_cast<std::size_t>(source->h) * BYTES_PER_PIXEL);
    const Surface target = surfaceOver(bitmap);
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(source.get(), nullptr, target.get(), nullptr) != 0)
        return std::nullopt;
    // Plain red, green and blue is opaque, but for a colour key, whose pixels were left out.
    if (source->format->Amask != 0 || source->format->palette)
        premultiply(*target);
    return bitmap;
}

void setWindowIcon(GlWindow& window, std::string_view bytes) {
    if (const Surface icon = load(bytes))
        SDL_SetWindowIcon(window.handle(), icon.get());
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    // Saving only reads the pixels.
    const Surface surface = surfaceOver(const_cast<Bitmap&>(bitmap));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), SDL_GetError()));
}

} // namespace host
