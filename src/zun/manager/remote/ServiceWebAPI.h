#pragma once

#include "platform/core/EventDispatcher.h"

#include <optional>

namespace zun {

/// The client of the game's own web API. A good answer is sent as an event, with the parsed object as its data;
/// a failure sends nothing.
class ServiceWebAPI : public platform::EventDispatcher {
public:
    static constexpr std::string_view REQUEST_RESPONSE = "requestResponse";
    static constexpr std::string_view PLAYER = "player";

    explicit ServiceWebAPI(std::string_view endpoint) : _endpoint(endpoint) {}

    void getRemoteData(std::string_view action, const platform::Value& data);

    /// Takes the place of REQUEST_RESPONSE.
    void setRequestResponseEventName(std::string_view name) { _responseEventName = name; }
    /// Only remembered, since no failure is sent.
    void setRequestErrorEventName(std::string_view name) { _errorEventName = name; }

private:
    void onAnswer(const std::optional<std::string>& body);

    std::string _endpoint;
    std::string _responseEventName{REQUEST_RESPONSE};
    std::string _errorEventName;
};

} // namespace zun
