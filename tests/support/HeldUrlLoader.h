#pragma once

#include "platform/services/UrlLoader.h"

#include <vector>

namespace test {

/// Keeps every request for the test to read and answer.
struct HeldUrlLoader : platform::UrlLoader {
    struct Load {
        platform::UrlRequest request;
        Answer answer;
    };

    void load(platform::UrlRequest request, Answer answer) override {
        loads.push_back({std::move(request), std::move(answer)});
    }

    void answerLast(const std::optional<std::string>& body) {
        // A copy, since an answer may ask for more.
        Answer(loads.back().answer)(body);
    }

    std::vector<Load> loads;
};

} // namespace test
