#pragma once

#include "platform/assets/Package.h"
#include "platform/core/Value.h"

#include <string>
#include <string_view>

namespace test {

// What a test knows to be there. A wrong guess throws an error that names it, and the test fails.

/// Parses JSON that is known to be good.
platform::Value json(std::string_view text);

/// The contents of a file that the package is known to hold.
std::string fileOf(const platform::Package& package, std::string_view path);

} // namespace test
