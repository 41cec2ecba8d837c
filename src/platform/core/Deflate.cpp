/*
 * Unpacks a DEFLATE stream through a fixed chunk into a growing string, so the unpacked size need
 * not be known beforehand.
 */
#include "platform/core/Deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace platform {

std::optional<std::string> inflateRaw(std::string_view packed) {
    z_stream stream{};
    // Negative window bits tell zlib to expect neither header nor checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string unpacked;
    std::array<char, 16384> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        unpacked.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    // Input that is cut short ends the loop with Z_BUF_ERROR, and what was unpacked until then is
    // dropped.
    return status == Z_STREAM_END ? std::optional(std::move(unpacked)) : std::nullopt;
}

} // namespace platform
