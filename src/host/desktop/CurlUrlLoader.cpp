#include "host/desktop/CurlUrlLoader.h"

#include "platform/core/FrameLoop.h"
#include "platform/services/Device.h"

#include <curl/curl.h>

namespace host {

using namespace platform;

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long TIMEOUT_SECONDS = 30;
constexpr long MOST_REDIRECTS = 5;
constexpr std::size_t LARGEST_ANSWER = 16 << 20;

/// Taking fewer bytes than were offered ends the transfer with an error.
std::size_t appendTo(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > LARGEST_ANSWER)
        return 0;
    body.append(bytes, count);
    return count;
}

bool isWebAddress(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) && url.find('\0') == std::string_view::npos;
}

} // namespace

class CurlUrlLoader::Transfer {
public:
    Transfer(CURLM* multi, UrlRequest request, Answer answer)
        : _multi(multi), _request(std::move(request)), _answer(std::move(answer)) {
        if (!_handle || !isWebAddress(_request.url) || Device::instance().networkType() == NetworkType::None ||
            !start())
            end(CURLE_FAILED_INIT);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(_multi, _handle);
        curl_easy_cleanup(_handle);
    }

    bool uses(const CURL* handle) const { return handle == _handle; }
    void end(CURLcode result) { _result = result; }
    /// Not in the frame in which it was asked for.
    bool canAnswer() const { return _result && FrameLoop::instance().frameCount() > _startFrame; }

    void answer() {
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        if (status != 0 && _request.onStatus)
            _request.onStatus(static_cast<int>(status));
        _answer(_result == CURLE_OK ? std::optional(std::move(_body)) : std::nullopt);
    }

private:
    bool start() {
        curl_easy_setopt(_handle, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        // Percent-encoding leaves an id of ".." as it is, and that must not climb the path.
        curl_easy_setopt(_handle, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(_handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(_handle, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
        curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, appendTo);
        curl_easy_setopt(_handle, CURLOPT_WRITEDATA, &_body);
        if (_request.method == UrlRequest::Method::Post) {
            curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
            curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.body.data());
        } else if (_request.method == UrlRequest::Method::Delete) {
            curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, "DELETE");
        }
        return curl_multi_add_handle(_multi, _handle) == CURLM_OK;
    }

    CURLM* _multi;
    CURL* _handle = curl_easy_init();
    UrlRequest _request;
    Answer _answer;
    std::int64_t _startFrame = FrameLoop::instance().frameCount();
    std::string _body;
    std::optional<CURLcode> _result;
};

CurlUrlLoader::CurlUrlLoader() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        _multi = curl_multi_init();
    if (!_multi)
        throw std::runtime_error("libcurl could not be started");
    FrameLoop::instance().addListener(FrameLoop::ENTER_FRAME, this, &CurlUrlLoader::advance);
}

CurlUrlLoader::~CurlUrlLoader() {
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlUrlLoader::load(UrlRequest request, Answer answer) {
    _transfers.push_back(std::make_unique<Transfer>(_multi, std::move(request), std::move(answer)));
}

void CurlUrlLoader::advance() {
    if (_transfers.empty())
        return;
    int left = 0;
    curl_multi_perform(_multi, &left);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left))
        for (const auto& transfer : _transfers)
            if (message->msg == CURLMSG_DONE && transfer->uses(message->easy_handle))
                transfer->end(message->data.result);

    while (!_transfers.empty() && _transfers.front()->canAnswer()) {
        const auto transfer = std::move(_transfers.front());
        _transfers.pop_front();
        transfer->answer();
    }
}

} // namespace host
