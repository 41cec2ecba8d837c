/*
 * Answers requests below the graph address from the Community, and passes others on to the next
 * loader if there is one. load() takes the address apart and picks a picture, the inbox or a
 * deletion; serve() then lets the sandbox decide whether it succeeds. An answer without a body
 * stands for failure, whatever the cause.
 */
#include "host/sandbox/social/SandboxGraph.h"

#include "platform/assets/Package.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Json.h"
#include "platform/core/System.h"
#include "utils/StringUtil.h"
#include "zun/config/BuildSettings.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace host {

using namespace platform;
using utils::StringUtil::split;

namespace {

constexpr int REQUEST_AGE_SECONDS = 15 * 60;

const std::string& graphUrl() {
    return zun::BuildSettings::instance().social.graphUrl;
}

// Without the key the result is empty, which Community::accepts() refuses.
std::string accessTokenIn(std::string_view query) {
    constexpr std::string_view KEY = "access_token=";
    for (const auto& field : split(query, '&'))
        if (field.starts_with(KEY))
            return percentDecoded(field.substr(KEY.size()));
    return {};
}

// Answers in the next frame, so that the caller is not called back while it is still inside
// load().
void fail(UrlLoader::Answer answer) {
    FrameLoop::instance().nextFrame([answer = std::move(answer)] { answer(std::nullopt); });
}

} // namespace

std::string SandboxGraph::pictureAddressOf(std::string_view personId) {
    // The id follows the graph address directly, so that address has to end with a slash. load()
    // relies on this too when it takes the first part of the path as the id.
    return fmt::format("{}{}/picture", graphUrl(), percentEncoded(personId));
}

void SandboxGraph::load(UrlRequest request, Answer answer) {
    if (!request.url.starts_with(graphUrl()))
        return _next ? _next->load(std::move(request), std::move(answer)) : fail(std::move(answer));

    // What follows the graph address in "101/picture?width=50" becomes "101/picture" and
    // "width=50", and the path becomes "101" and "picture".
    const auto address = split(request.url.substr(graphUrl().size()), '?');
    const auto path = split(address.front(), '/');
    const auto id = percentDecoded(path.front());
    // Without a question mark back() is the path itself, such as "me/apprequests". No token is
    // found in it, and the request counts as unauthorised.
    const bool authorised = _community.accepts(accessTokenIn(address.back()));
    const bool isGet = request.method == UrlRequest::Method::Get;

    // Pictures are the one route that needs no token. A request that fits no route, or lacks a
    // valid token where one is needed, fails without reaching the sandbox, so it uses up no
    // scripted reply.
    if (isGet && path.size() == 2 && path.back() == "picture")
        serve("graph.picture", Value::map({{"id", id}}), std::move(answer), [this, id] { return picture(id); });
    else if (isGet && authorised && address.front() == "me/apprequests")
        serve("graph.inbox", {}, std::move(answer), [this] { return inbox(); });
    else if (request.method == UrlRequest::Method::Delete && authorised && path.size() == 1)
        serve("graph.delete", Value::map({{"id", id}}), std::move(answer),
              [this, id] { return _community.deleteRequest(id) ? Body("true") : std::nullopt; });
    else
        fail(std::move(answer));
}

void SandboxGraph::serve(std::string_view call, Value arguments, Answer answer, std::function<Body()> body) {
    _sandbox.answer(call, std::move(arguments),
                    [answer = std::move(answer), body = std::move(body)](const Reply& reply) {
                        // The body is made at the time of the answer and only after a success. A
                        // failed "graph.delete" thus leaves the request in the inbox, and a failed
                        // "graph.inbox" does not send the daily requests.
                        answer(reply.succeeded() ? body() : std::nullopt);
                    });
}

std::string SandboxGraph::inbox() {
    // Requests are dated as they are fetched, so that the game never finds one too new or too old to keep.
    const auto sent = static_cast<std::time_t>(System::instance().now() / 1000) - REQUEST_AGE_SECONDS;
    // The time is broken down as UTC, which the fixed offset of +0000 requires. An inbox fetched
    // at noon UTC dates its requests 11:45:00.
    const auto createdTime = fmt::format("{:%Y-%m-%dT%H:%M:%S}+0000", fmt::gmtime(sent));

    // Comes before the inbox is read, so that today's requests are already in this answer.
    _community.sendDailyRequests();
    const auto requests = Value::list();
    for (const auto& request : _community.inboxOf(Community::PLAYER_ID))
        requests.push(Value::map({{"id", request.id},
                                  {"message", request.message},
                                  {"from", Value::map({{"id", request.sender.id}, {"name", request.sender.name}})},
                                  {"created_time", createdTime},
                                  {"data", request.data}}));
    return toJson(Value::map({{"data", requests}}));
}

SandboxGraph::Body SandboxGraph::picture(std::string_view personId) const {
    // Only a number goes into the file's name, whatever the address or the database holds.
    const auto person = _community.find(personId);
    // The id "101" becomes person_101.png. An id that the Community does not know gives no body,
    // and so a failed request.
    return person ? Package::instance().read(fmt::format("assets/sandbox/person_{}.png", Value(person->id).toInt()))
                  : std::nullopt;
}

} // namespace host
