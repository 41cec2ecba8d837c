/*
 * Tries the desktop's URL loading against a small HTTP server that runs on the test's own thread.
 * Each round of runUntil steps the host and then polls the server, so the two sides advance in
 * turns. load() collects every body in answers as it arrives, with "failed" standing for none. A
 * test can add a page while its request is already waiting, and so decides when a slow server
 * replies.
 */
#include "host/desktop/CurlUrlLoader.h"

#include "host/headless/HeadlessHost.h"
#include "host/sandbox/Sandbox.h"
#include "host/sandbox/social/SocialServices.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::StartsWith;

/// A web server on the loopback address that works only when it is polled, so that a loader which blocks would hang.
class LoopbackServer {
public:
    LoopbackServer() {
        // The port stays zero, so the system picks a free one, and getsockname below writes it
        // back into address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_listener, generic, size) != 0 || listen(_listener, 16) != 0 ||
            getsockname(_listener, generic, &size) != 0)
            throw std::runtime_error("No port could be opened.");
        _port = ntohs(address.sin_port);
    }
    ~LoopbackServer() {
        for (const auto& [connection, received] : _connections)
            close(connection);
        close(_listener);
    }

    std::string addressOf(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

    void poll() {
        // At most one new connection is taken in each poll. Looking it up in the map is what
        // creates its empty buffer.
        if (const int connection = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK); connection >= 0)
            _connections[connection];
        for (auto& [connection, received] : _connections) {
            char bytes[4096];
            // The connection does not block, so a read with no data returns at once, and a request
            // may gather over several polls.
            if (const auto count = read(connection, bytes, sizeof bytes); count > 0)
                received.append(bytes, count);
            if (const auto response = responseTo(received)) {
                // If the client has already gone, the flag turns the signal that would end the
                // test program into a plain error.
                send(connection, response->data(), response->size(), MSG_NOSIGNAL);
                // Closing the sending side marks the end of the body, since most of the pages
                // state no length. The descriptor itself stays open until the destructor.
                shutdown(connection, SHUT_WR);
                // Taking the text out also empties the buffer, so the same request is not answered
                // again in the next poll.
                requests.push_back(std::exchange(received, {}));
            }
        }
    }

    /// Each path's status line, headers and body. A request for any other path is left waiting.
    std::map<std::string, std::string> pages;
    std::vector<std::string> requests;

private:
    std::optional<std::string> responseTo(const std::string& request) const {
        // A POST that ends with the blank line has brought only its headers so far, and waits
        // until part of its body follows.
        const bool awaitsBody = request.starts_with("POST") && request.ends_with("\r\n\r\n");
        if (request.find("\r\n\r\n") == std::string::npos || awaitsBody)
            return std::nullopt;
        // The path lies between the first two spaces. In "GET /get?q=1 HTTP/1.1" it starts at 4
        // and the next space is at 12, which gives the 8 characters "/get?q=1".
        const auto start = request.find(' ') + 1;
        const auto page = pages.find(request.substr(start, request.find(' ', start) - start));
        return page == pages.end() ? std::nullopt : std::optional("HTTP/1.0 " + page->second);
    }

    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int _port = 0;
    std::map<int, std::string> _connections;
};

/// The loaders as the desktop has them: the sandbox's graph in front of libcurl.
class UrlLoading : public testing::Test {
protected:
    UrlLoading() {
        // A proxy set in the environment would otherwise be asked for the loopback address too.
        setenv("no_proxy", "*", 1);
        Singletons::install<UrlLoader>(std::make_shared<host::CurlUrlLoader>());
        host::installSocialServices(host::DeviceKind::Android, Singletons::require<host::Sandbox>());
    }

    void load(UrlRequest request) {
        loadUrl(std::move(request), [this](const auto& body) { answers.push_back(body.value_or("failed")); });
    }

    void runUntil(const std::function<bool()>& done) {
        // The bound of 10000 frames, each at least a millisecond long, lets a failing test come to
        // its expectations instead of hanging.
        for (int frame = 0; frame < 10000 && !done(); ++frame) {
            headless.step();
            server.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void awaitAnswers(std::size_t count) {
        runUntil([&] { return answers.size() >= count; });
    }

    host::HeadlessHost headless;
    LoopbackServer server;
    std::vector<std::string> answers;
};

TEST_F(UrlLoading, GetsPostsAndDeletes) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string binary("a\0\xff", 3);
    server.pages = {
        {"/get?q=1", "200 OK\r\n\r\n" + binary}, {"/post", "200 OK\r\n\r\nposted"}, {"/../x", "200 OK\r\n\r\n"}};

    load({server.addressOf("/get?q=1")});
    awaitAnswers(1);
    load({server.addressOf("/post"), UrlRequest::Method::Post, "request=%7B%7D"});
    awaitAnswers(2);
    // By default libcurl takes dot segments out of a path, so this page is found only if the
    // address is sent unchanged.
    load({server.addressOf("/../x"), UrlRequest::Method::Delete});
    awaitAnswers(3);

    EXPECT_THAT(answers, ElementsAre(binary, "posted", ""));
    EXPECT_THAT(server.requests,
                ElementsAre(StartsWith("GET /get?q=1 "),
                            testing::AllOf(StartsWith("POST /post "), testing::EndsWith("\r\n\r\nrequest=%7B%7D")),
                            StartsWith("DELETE /../x ")));
}

TEST_F(UrlLoading, FramesGoOnWhileAServerIsSlowAndAnswersKeepTheirOrder) {
    server.pages["/quick"] = "200 OK\r\n\r\nquick";
    load({server.addressOf("/slow")});
    load({server.addressOf("/quick")});

    // "/slow" has no page yet, so the first request recorded here is the quick one, already
    // answered by the server.
    runUntil([&] { return !server.requests.empty(); });
    // These frames give the quick answer time to arrive. It still has to wait behind the slow one,
    // which was asked for first.
    headless.step(10);
    EXPECT_THAT(answers, testing::IsEmpty());

    // The server has kept the waiting request, and answers it in the first poll after the page
    // appears.
    server.pages["/slow"] = "200 OK\r\n\r\nslow";
    awaitAnswers(2);
    EXPECT_THAT(answers, ElementsAre("slow", "quick"));
}

TEST_F(UrlLoading, FollowsRedirectsButLoadsNothingExceptWebPages) {
    // "/cut" promises 99 bytes and ends after 4, which must count as a failure and not as a short
    // body.
    server.pages = {{"/moved", "302 Found\r\nLocation: /here\r\n\r\n"},
                    {"/here", "200 OK\r\n\r\nhere"},
                    {"/trap", "302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"},
                    {"/missing", "404 Not Found\r\n\r\nsorry"},
                    {"/cut", "200 OK\r\nContent-Length: 99\r\n\r\nhalf"}};
    int status = 0;

    load({server.addressOf("/moved")});
    load({server.addressOf("/trap")});
    load({"file:///etc/passwd"});
    load({.url = server.addressOf("/missing"), .onStatus = [&status](int heard) { status = heard; }});
    load({server.addressOf("/cut")});
    // Even an address that is refused outright gets its answer in a later frame, not inside
    // load().
    EXPECT_THAT(answers, testing::IsEmpty());
    awaitAnswers(5);

    EXPECT_THAT(answers, ElementsAre("here", "failed", "failed", "failed", "failed"));
    // The status is reported although the body of an error page is withheld.
    EXPECT_EQ(status, 404);
}

TEST_F(UrlLoading, FailsWhileTheDeviceIsOffline) {
    // The page exists, so the failure can only come from the device's state.
    server.pages["/here"] = "200 OK\r\n\r\nhere";
    headless.device().setOnline(false);

    load({server.addressOf("/here")});
    awaitAnswers(1);

    EXPECT_THAT(answers, ElementsAre("failed"));
}

TEST_F(UrlLoading, TheSandboxAnswersTheSocialNetworksAddressesItself) {
    load({"https://graph.social.example/101/picture?type=square"});
    // Decoded, the escaped slash would turn the id into a path that climbs out of its folder.
    load({"https://graph.social.example/..%2Ficon/picture"});
    load({"https://graph.social.example/me/apprequests?access_token=guess"});
    // A single frame is enough and the loopback server is not polled, since these answers need no
    // network.
    headless.step();

    EXPECT_THAT(answers, ElementsAre(StartsWith("\x89PNG"), "failed", "failed"));
}

} // namespace
