/*
 * Unwraps reads that may come back without a result, so a test gets the value itself; a failure
 * throws std::invalid_argument with the text or path in its message.
 */
#include "support/Known.h"

#include "platform/core/Json.h"

#include <fmt/format.h>

#include <stdexcept>

namespace test {

platform::Value json(std::string_view text) {
    auto parsed = platform::parseJson(text);
    if (!parsed)
        throw std::invalid_argument(fmt::format("Not JSON: {}", text));
    return std::move(*parsed);
}

std::string fileOf(const platform::Package& package, std::string_view path) {
    auto contents = package.read(path);
    if (!contents)
        throw std::invalid_argument(fmt::format("No file {}", path));
    return std::move(*contents);
}

} // namespace test
