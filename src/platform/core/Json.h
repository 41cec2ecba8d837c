#pragma once

#include "platform/core/Value.h"

#include <optional>

namespace platform {

/// Nothing when the text is not JSON, or is nested deeper than any honest document.
std::optional<Value> parseJson(std::string_view text);

/// Always readable JSON: NaN, the infinities, objects and callbacks become null, and absent entries are left out.
std::string toJson(const Value& value);

} // namespace platform
