#pragma once

#include "host/sandbox/social/Community.h"
#include "platform/services/UrlLoader.h"

namespace host {

/// Answers the social network's web addresses, and hands every other address to the next loader.
/// Its calls are "graph.inbox", "graph.delete" and "graph.picture".
class SandboxGraph : public platform::UrlLoader {
public:
    /// Without a next loader, every other address fails.
    SandboxGraph(Sandbox& sandbox, Community& community, platform::UrlLoader* next)
        : _sandbox(sandbox), _community(community), _next(next) {}

    static std::string pictureAddressOf(std::string_view personId);

    void load(platform::UrlRequest request, Answer answer) override;

private:
    using Body = std::optional<std::string>;

    void serve(std::string_view call, platform::Value arguments, Answer answer, std::function<Body()> body);
    std::string inbox();
    Body picture(std::string_view personId) const;

    Sandbox& _sandbox;
    Community& _community;
    platform::UrlLoader* _next;
};

} // namespace host
