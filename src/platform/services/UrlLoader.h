#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct UrlRequest {
    enum class Method { Get, Post, Delete };

    std::string url;
    Method method = Method::Get;
    /// The form fields of a POST, percent-encoded.
    std::string body = {};
    /// Hears the HTTP status just before the answer, if a server sent one.
    std::function<void(int)> onStatus = {};
};

/// Loads http and https addresses. A host without a network stack installs none.
class UrlLoader {
public:
    /// Takes the body of the answer, or nothing after any failure.
    using Answer = std::function<void(const std::optional<std::string>&)>;

    virtual ~UrlLoader() = default;

    /// The answer comes on a later frame.
    virtual void load(UrlRequest request, Answer answer) = 0;
};

/// Loads through the installed loader; without one the load fails, on a later frame like any other.
void loadUrl(UrlRequest request, UrlLoader::Answer answer);

/// Makes any text safe as one path segment or query value of an address.
std::string percentEncoded(std::string_view text);
/// Undoes percentEncoded(); a percent sign that begins no escape stays.
std::string percentDecoded(std::string_view text);

} // namespace platform
