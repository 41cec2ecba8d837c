#pragma once

#include "platform/display/Texture.h"

#include <functional>
#include <string>
#include <string_view>

/// The profile pictures of the social network. Ids and addresses come from outside, so neither is trusted.
namespace zun::SocialPictures {

std::string addressOf(std::string_view userId);
/// The small, square picture.
std::string squareAddressOf(std::string_view userId);

/// Fetches a web address, never a local file. The callback runs on a later frame, and only if a picture came.
void load(std::string_view address, std::function<void(const platform::TexturePtr&)> onLoaded);

} // namespace zun::SocialPictures
