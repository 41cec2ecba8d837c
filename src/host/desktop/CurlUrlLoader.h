#pragma once

#include "platform/core/Object.h"
#include "platform/services/UrlLoader.h"

#include <deque>

namespace host {

/// Loads http and https addresses with libcurl, a little on every frame, and answers in the order asked.
/// A status of 400 or more is a failure, as is an answer that is too slow or too large, and any load while the device
/// has no network. It logs nothing, since an address may hold a token. Without libcurl, every load fails.
class CurlUrlLoader : public platform::UrlLoader, public virtual platform::Object {
public:
    CurlUrlLoader();
    ~CurlUrlLoader() override;

    void load(platform::UrlRequest request, Answer answer) override;

private:
    class Library;
    class Transfer;

    void advance();
    void answerFinished();

    std::unique_ptr<Library> _curl;
    std::deque<std::unique_ptr<Transfer>> _transfers;
};

} // namespace host
