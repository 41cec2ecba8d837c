/*
 * Runs web requests on the frame loop's own thread, through one libcurl multi handle that is
 * opened at run time. load puts a Transfer at the back of a queue; advance then moves the running
 * ones on at each frame, notes which have ended, and answerFinished answers from the front. A
 * request that cannot start is queued as well, already marked as failed, so that its caller hears
 * of it in the same way and in its turn. Transfers refer to the Library and must be destroyed
 * before it.
 */
#include "host/desktop/CurlUrlLoader.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/System.h"
#include "platform/services/Device.h"

#include <curl/curl.h>
#include <dlfcn.h>

namespace host {

using namespace platform;

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long TIMEOUT_SECONDS = 30;
constexpr long MOST_REDIRECTS = 5;
// 16 << 20 is 16,777,216 bytes, or 16 MiB.
constexpr std::size_t LARGEST_ANSWER = 16 << 20;

/// Taking fewer bytes than were offered ends the transfer with an error.
std::size_t appendTo(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    // Tested before appending, so the body never grows past the limit: 16,777,000 bytes and a
    // piece of 216 just fit, while a piece of 217 ends the transfer.
    if (body.size() + count > LARGEST_ANSWER)
        return 0;
    body.append(bytes, count);
    return count;
}

bool isWebAddress(std::string_view url) {
    // libcurl gets the address as a C string, which a zero character would cut short, so such an
    // address is refused.
    return (url.starts_with("http://") || url.starts_with("https://")) && url.find('\0') == std::string_view::npos;
}

} // namespace

/// The functions of libcurl that the loader calls. The library is opened with the first load, since it brings some
/// thirty others that would otherwise be mapped and relocated before the window could open. It stays in the process.
class CurlUrlLoader::Library {
    // Comes first, since the functions are looked up in it.
    void* _handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    bool _started = false;

    template <class Function>
    Function* find(const char* name) const {
        // Gives null for a missing library as for a missing function, so the constructor and
        // works() need to test only the pointers.
        return _handle ? reinterpret_cast<Function*>(dlsym(_handle, name)) : nullptr;
    }

public:
    Library() {
        // The function pointers and multi have their initial values by now, as member initialisers
        // run before this body. Only a successful start is noted in _started, so that the
        // destructor pairs its cleanup with it.
        if (globalInit && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
            _started = true;
            multi = multiInit ? multiInit() : nullptr;
        }
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        // The multi handle goes before the global state that it depends on, and both go before the
        // library is closed.
        if (multi && multiCleanup)
            multiCleanup(multi);
        if (_started && globalCleanup)
            globalCleanup();
        if (_handle)
            dlclose(_handle);
    }

    /// False when the library is missing, too old or would not start.
    bool works() const {
        // globalInit and multiInit are not listed, since multi can only be set when both were
        // found and succeeded.
        return multi && globalCleanup && multiCleanup && multiAdd && multiRemove && multiPerform && multiInfoRead &&
               easyInit && easyCleanup && easySetopt && easyGetinfo;
    }

    decltype(&curl_global_init) globalInit = find<decltype(curl_global_init)>("curl_global_init");
    decltype(&curl_global_cleanup) globalCleanup = find<decltype(curl_global_cleanup)>("curl_global_cleanup");
    decltype(&curl_multi_init) multiInit = find<decltype(curl_multi_init)>("curl_multi_init");
    decltype(&curl_multi_cleanup) multiCleanup = find<decltype(curl_multi_cleanup)>("curl_multi_cleanup");
    decltype(&curl_multi_add_handle) multiAdd = find<decltype(curl_multi_add_handle)>("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multiRemove =
        find<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multiPerform = find<decltype(curl_multi_perform)>("curl_multi_perform");
    decltype(&curl_multi_info_read) multiInfoRead = find<decltype(curl_multi_info_read)>("curl_multi_info_read");
    decltype(&curl_easy_init) easyInit = find<decltype(curl_easy_init)>("curl_easy_init");
    decltype(&curl_easy_cleanup) easyCleanup = find<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_easy_setopt) easySetopt = find<decltype(curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easyGetinfo = find<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    CURLM* multi = nullptr;
};

class CurlUrlLoader::Transfer {
public:
    Transfer(const Library& curl, UrlRequest request, Answer answer)
        : _curl(curl), _request(std::move(request)), _answer(std::move(answer)) {
        // Checked from left to right, so start() runs only with a handle, a web address and a
        // network. Any failure is kept as a result instead of being answered here, inside the
        // caller's own call to load.
        if (!_handle || !isWebAddress(_request.url) || Device::instance().networkType() == NetworkType::None ||
            !start())
            end(CURLE_FAILED_INIT);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (!_handle)
            return;
        // libcurl wants an easy handle taken off its multi handle before it is cleaned up.
        _curl.multiRemove(_curl.multi, _handle);
        _curl.easyCleanup(_handle);
    }

    bool uses(const CURL* handle) const { return handle == _handle; }
    void end(CURLcode result) { _result = result; }
    /// Not in the frame in which it was asked for.
    bool canAnswer() const { return _result && FrameLoop::instance().frameCount() > _startFrame; }

    // Reports the status first, then the body. The status stays 0 when no response came, and is
    // then not reported; for a refusal such as 404 the caller gets the status and then nullopt.
    // Moves the body out, so it may be called only once.
    void answer() {
        long status = 0;
        if (_handle)
            _curl.easyGetinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        if (status != 0 && _request.onStatus)
            _request.onStatus(static_cast<int>(status));
        _answer(_result == CURLE_OK ? std::optional(std::move(_body)) : std::nullopt);
    }

private:
    bool start() {
        _curl.easySetopt(_handle, CURLOPT_URL, _request.url.c_str());
        _curl.easySetopt(_handle, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        _curl.easySetopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        _curl.easySetopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.easySetopt(_handle, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        // Percent-encoding leaves an id of ".." as it is, and that must not climb the path.
        _curl.easySetopt(_handle, CURLOPT_PATH_AS_IS, 1L);
        _curl.easySetopt(_handle, CURLOPT_FAILONERROR, 1L);
        _curl.easySetopt(_handle, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
        _curl.easySetopt(_handle, CURLOPT_WRITEFUNCTION, appendTo);
        // libcurl keeps this pointer, so the transfer must stay at one address: it cannot be
        // copied, and the queue holds it by unique_ptr.
        _curl.easySetopt(_handle, CURLOPT_WRITEDATA, &_body);
        if (_request.method == UrlRequest::Method::Post) {
            // With an explicit size, a body that contains zero bytes is sent whole.
            _curl.easySetopt(_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
            // libcurl does not copy these bytes; _request keeps them alive until the handle is
            // gone.
            _curl.easySetopt(_handle, CURLOPT_POSTFIELDS, _request.body.data());
        } else if (_request.method == UrlRequest::Method::Delete) {
            _curl.easySetopt(_handle, CURLOPT_CUSTOMREQUEST, "DELETE");
        }
        return _curl.multiAdd(_curl.multi, _handle) == CURLM_OK;
    }

    const Library& _curl;
    // Needs _curl, and so is declared after it. Null when the library does not work, which the
    // other methods check for.
    CURL* _handle = _curl.works() ? _curl.easyInit() : nullptr;
    UrlRequest _request;
    Answer _answer;
    std::int64_t _startFrame = FrameLoop::instance().frameCount();
    std::string _body;
    // Empty while the transfer is still running.
    std::optional<CURLcode> _result;
};

CurlUrlLoader::CurlUrlLoader() {
    FrameLoop::instance().addListener(FrameLoop::ENTER_FRAME, this, &CurlUrlLoader::advance);
}

CurlUrlLoader::~CurlUrlLoader() {
    // The transfers use the library as they are destroyed, so they go while it still exists.
    _transfers.clear();
}

void CurlUrlLoader::load(UrlRequest request, Answer answer) {
    // Made once and kept even if it does not work, so that the message is traced once and later
    // loads fail without another attempt.
    if (!_curl) {
        _curl = std::make_unique<Library>();
        if (!_curl->works())
            System::instance().trace("libcurl could not be started, so no address can be loaded.");
    }
    _transfers.push_back(std::make_unique<Transfer>(*_curl, std::move(request), std::move(answer)));
}

void CurlUrlLoader::advance() {
    // The test for an empty queue comes first because _curl is null until the first load. Without
    // a working library each transfer has already failed, and only needs its answer.
    if (_transfers.empty() || !_curl->works()) {
        answerFinished();
        return;
    }
    int left = 0;
    // Does what can be done without waiting and returns, so a slow server does not hold up the
    // frame.
    _curl->multiPerform(_curl->multi, &left);
    while (const CURLMsg* message = _curl->multiInfoRead(_curl->multi, &left))
        for (const auto& transfer : _transfers)
            if (message->msg == CURLMSG_DONE && transfer->uses(message->easy_handle))
                transfer->end(message->data.result);
    answerFinished();
}

void CurlUrlLoader::answerFinished() {
    // Stops at the first transfer that is not ready, even if later ones have ended, which keeps
    // the answers in order. A load asked for on frame 10 is answered on frame 11 at the earliest,
    // so one that an answer starts cannot keep this loop going.
    while (!_transfers.empty() && _transfers.front()->canAnswer()) {
        // Leaves the queue before it answers, since the callback may call load and change the
        // queue.
        const auto transfer = std::move(_transfers.front());
        _transfers.pop_front();
        transfer->answer();
    }
}

} // namespace host
