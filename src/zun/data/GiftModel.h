#pragma once

#include "platform/display/Texture.h"

#include <string>

namespace zun {

/// One request of a friend that waits in the inbox.
struct GiftModel : virtual platform::Object {
    std::string id;
    /// "Gift", "AskFor", or whatever else the sender wrote.
    std::string type;
    /// The text that the inbox shows.
    std::string message;
    std::string fromId;
    std::string fromName;
    std::string fromFirstName;
    /// In milliseconds since 1970.
    double createdDate = 0;
    /// The sender's picture; null until it has loaded.
    platform::TexturePtr image;
};

} // namespace zun
