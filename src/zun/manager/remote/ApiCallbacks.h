#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/services/Backend.h"

// The receivers of the backend's answers. Each serves one request.
namespace zun {

class ApiResponseEvent : public platform::Event {
public:
    ApiResponseEvent(std::string_view type, const platform::BackendResponse& answer) : Event(type), response(answer) {}

    const platform::BackendResponse& response;
};

/// Passes the answer on to whoever listens, if anybody does.
class ApiCallback : public platform::EventDispatcher, public platform::BackendCallback {
public:
    /// An ApiResponseEvent.
    static constexpr std::string_view SUCCESS_RESPONSE = "successResponse";
    /// Data: the message.
    static constexpr std::string_view EXCEPTION_RESPONSE = "exceptionResponse";

    void onSuccess(const platform::BackendResponse& response) override;
    void onException(std::string_view message) override;
};

/// Logs how a link post went.
class ApiShareCallback : public platform::BackendCallback {
public:
    void onSuccess(const platform::BackendResponse& response) override;
    void onException(std::string_view message) override;
};

/// Takes an answer into the profile, or logs a failure and changes nothing. Either way it then sends EVENT_FINISHED.
class ApiFetchCallback : public platform::BackendCallback {
public:
    static constexpr std::string_view EVENT_FINISHED = "finished";

    platform::EventDispatcher dispatcher;

    void onException(std::string_view message) override;
};

class ApiGetFriendsCallback : public ApiFetchCallback {
public:
    void onSuccess(const platform::BackendResponse& response) override;
};

class ApiGetLeaderboardsCallback : public ApiFetchCallback {
public:
    explicit ApiGetLeaderboardsCallback(int levelIndex) : _levelIndex(levelIndex) {}

    void onSuccess(const platform::BackendResponse& response) override;

private:
    int _levelIndex;
};

} // namespace zun
