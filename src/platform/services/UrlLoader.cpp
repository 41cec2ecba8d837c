/*
 * Sends requests to the installed loader, or answers them with a failure itself, and converts text
 * to and from percent escapes byte by byte.
 */
#include "platform/services/UrlLoader.h"

#include "platform/core/FrameLoop.h"

#include <fmt/format.h>

#include <charconv>

namespace platform {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

void loadUrl(UrlRequest request, UrlLoader::Answer answer) {
    if (auto* loader = Singletons::find<UrlLoader>())
        loader->load(std::move(request), std::move(answer));
    else
        FrameLoop::instance().nextFrame([answer = std::move(answer)] { answer(std::nullopt); });
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text)
        encoded += isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto digits = text.substr(1, 2);
        unsigned char byte = 0;
        // An escape needs two hex digits: "%41" gives "A", while "%4" at the end and "%2G" keep
        // their percent sign. A plus sign stays a plus.
        const bool isEscape =
            text[0] == '%' &&
            std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() == 2;
        decoded += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

} // namespace platform
