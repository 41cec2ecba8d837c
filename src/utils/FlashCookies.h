#pragma once

#include "platform/core/Value.h"

/// The framework's one named store, written through at every change. Open it with init() before anything else.
namespace utils::FlashCookies {

inline constexpr std::string_view DEFAULT_DATA_SIZE = "default_data_size";

/// Only the first call counts: whoever comes later shares that store, whatever name they ask for.
void init(std::string_view storeName);

/// Throws when the device refuses the write; the value can be read back all the same.
void setData(std::string_view key, const platform::Value& value);
/// Absent for a missing key.
platform::Value data(std::string_view key);
void clear();
/// In bytes.
std::size_t size();

} // namespace utils::FlashCookies
