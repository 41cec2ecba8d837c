#pragma once

#include <optional>
#include <string_view>

namespace zun::InternetTime {

/// Reads "2015-05-01T10:00:00" followed by a zone: "Z", "+05:30", "+0530", or a sign and up to three digits of minutes.
/// Gives milliseconds since 1970, without any fraction of a second, or nothing for any other text.
std::optional<double> parse(std::string_view text);

} // namespace zun::InternetTime
