/*
 * Builds picture addresses from user ids, and loads a picture by fetching its bytes, decoding them
 * and making a texture. A failure never reaches the caller, which must be ready for its callback
 * not to run.
 */
#include "zun/manager/remote/SocialPictures.h"

#include "platform/assets/ImageDecoder.h"
#include "platform/services/UrlLoader.h"
#include "utils/Debug.h"
#include "zun/config/BuildSettings.h"

#include <fmt/format.h>

using namespace platform;

namespace zun::SocialPictures {

std::string addressOf(std::string_view userId) {
    // The id is encoded so that a '?' in it cannot end the path and start a query.
    return fmt::format("{}{}/picture", BuildSettings::instance().social.graphUrl, percentEncoded(userId));
}

std::string squareAddressOf(std::string_view userId) {
    return addressOf(userId) + "?type=square";
}

void load(std::string_view address, std::function<void(const TexturePtr&)> onLoaded) {
    // The comparison is case-sensitive and a mismatch is dropped without a log line.
    if (!address.starts_with("https://") && !address.starts_with("http://"))
        return;
    loadUrl({.url = std::string(address)}, [onLoaded = std::move(onLoaded)](const std::optional<std::string>& bytes) {
        if (auto bitmap = bytes ? ImageDecoder::instance().decode(*bytes) : std::nullopt)
            onLoaded(Texture::fromBitmap(std::move(*bitmap)));
        else
            utils::Debug::log(bytes ? "IOError: (pic) not a picture" : "IOError: (pic) not loaded");
    });
}

} // namespace zun::SocialPictures
