/*
 * Posts a request as JSON in a form field and turns the reply into an event that carries the
 * parsed object. The caller gets nothing back from the request itself, so a listener has to be
 * registered under the current response event name before the answer comes.
 */
#include "zun/manager/remote/ServiceWebAPI.h"

#include "platform/core/Json.h"
#include "platform/services/UrlLoader.h"
#include "utils/Debug.h"
#include "zun/config/BuildSettings.h"

using namespace platform;
using namespace utils;

namespace zun {

void ServiceWebAPI::getRemoteData(std::string_view action, const Value& data) {
    const auto request = Value::map({{"accessToken", BuildSettings::instance().webApi.accessToken},
                                     {"controller", PLAYER},
                                     {"action", action},
                                     {"data", data}});
    // JSON can contain characters such as '&', which would end the form field early, so the text
    // is percent-encoded.
    loadUrl({.url = _endpoint,
             .method = UrlRequest::Method::Post,
             .body = "request=" + percentEncoded(toJson(request)),
             .onStatus = [](int status) { Debug::log("Web API status: " + std::to_string(status)); }},
            guarded(this, &ServiceWebAPI::onAnswer));
}

void ServiceWebAPI::onAnswer(const std::optional<std::string>& body) {
    if (!body)
        return;
    const auto answer = parseJson(*body);
    // An answer with a true error value is logged instead of dispatched, so a listener sees only
    // answers that passed this test.
    if (!answer)
        Debug::log("Web API error: the answer is not JSON");
    else if (const auto error = (*answer)["error"]; error.toBool())
        Debug::log("Web API error: " + toJson(error));
    else
        dispatch(_responseEventName, *answer);
}

} // namespace zun
