// The libcurl side of the HTTP client. A transfer runs an easy handle inside its own multi handle
// so that a cancel from another thread can wake the wait at once (curl_multi_wakeup); the progress
// callback checks the same flag while bytes move. Invariants of every transfer:
//   1. only http and https are spoken, and redirects are never followed, so a request and its
//      Authorization header never reach another address;
//   2. TLS peer and host verification are on;
//   3. the time-outs are on the wall clock: connect within the idle one, then never a whole idle
//      time-out without a byte, and the whole transfer within its overall one (maximumDuration).
#include "Network/detail/CurlTransfer.hpp"

#include "Network/NetworkError.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Network::detail {

namespace {

// Every curl return code goes through one of these two overloads: OK passes, anything else becomes
// the typed error for what went wrong, with curl's own description.
void check(CURLcode code, const std::string& url, const char* what) {
    if (code == CURLE_OK) return;
    const std::string message = std::string(what) + ": " + curl_easy_strerror(code);
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        throw TimedOutError("The request timed out", url);
    case CURLE_ABORTED_BY_CALLBACK:
        throw CancelledError("The request was cancelled", url);
    case CURLE_UNSUPPORTED_PROTOCOL:
        throw UnsupportedURLError(message, url);
    case CURLE_PEER_FAILED_VERIFICATION:
        throw CertificateError(message, url);
    case CURLE_PARTIAL_FILE:
        throw ReplyCutShortError(message, url);
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        throw ConnectionDroppedError(message, url);
    default:
        throw TransportError(message, url);
    }
}

void check(CURLMcode code, const std::string& url, const char* what) {
    if (code == CURLM_OK) return;
    throw TransportError(std::string(what) + ": " + curl_multi_strerror(code), url);
}

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isTokenCharacter(char c) {
    const bool alphanumeric =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return alphanumeric || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isSafeHeaderValue(const std::string& value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct EasyHandle {
    CURL* handle = curl_easy_init();
    EasyHandle() = default;
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;
    ~EasyHandle() { curl_easy_cleanup(handle); }
};

struct MultiHandle {
    CURLM* handle = curl_multi_init();
    MultiHandle() = default;
    MultiHandle(const MultiHandle&) = delete;
    MultiHandle& operator=(const MultiHandle&) = delete;
    ~MultiHandle() { curl_multi_cleanup(handle); }
};

struct HeaderList {
    curl_slist* list = nullptr;
    HeaderList() = default;
    HeaderList(const HeaderList&) = delete;
    HeaderList& operator=(const HeaderList&) = delete;
    ~HeaderList() { curl_slist_free_all(list); }

    void append(const std::string& line, const std::string& url) {
        curl_slist* grown = curl_slist_append(list, line.c_str());
        if (!grown) throw TransportError("Out of memory for the request's header fields", url);
        list = grown;
    }
};

// Keeps the easy handle in the multi handle, and the transfer registered with its control, for
// one scope; both end before the handles go.
struct RunningTransfer {
    MultiHandle& multi;
    EasyHandle& easy;
    TransferControl& control;
    ~RunningTransfer() {
        control.detach();
        curl_multi_remove_handle(multi.handle, easy.handle);
    }
};

// What curl hands back while the transfer runs.
struct Reply {
    Foundation::Data body;
    HTTPHeaders headers;
    std::size_t limit = 0;            // the request's maximumBodySize
    bool tooLarge = false;            // the body passed the limit, and the transfer stopped there
};

std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto& reply = *static_cast<Reply*>(context);
    const auto length = size * count;
    if (length > reply.limit - reply.body.size()) {
        reply.tooLarge = true;
        return 0; // anything short of `length` stops curl with a write error
    }
    reply.body.insert(reply.body.end(), data, data + length);
    return length;
}

// Called once per header line; a status line starts the fields of a new reply (after 1xx).
std::size_t receiveHeader(char* data, std::size_t size, std::size_t count, void* reply) {
    auto& headers = static_cast<Reply*>(reply)->headers;
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
        headers.fields.clear();
        return size * count;
    }
    const auto colon = line.find(':');
    if (colon == std::string::npos) return size * count;
    auto value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    headers.add(line.substr(0, colon), std::move(value));
    return size * count;
}

int reportProgress(void* control, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<TransferControl*>(control)->isCancelled() ? 1 : 0;
}

void setHeaders(CURL* curl, const Request& request, HeaderList& headers, const std::string& url) {
    for (const auto& [name, value] : request.headers.fields) {
        // "Name;" is curl's form for a field sent with an empty value; "Name:" would remove it.
        headers.append(value.empty() ? name + ";" : name + ": " + value, url);
    }
    // Sent exactly as the caller set them: no "100 Continue" wait, no form content type of curl's.
    if (!request.headers.value("Expect")) headers.append("Expect:", url);
    if (!request.headers.value("Content-Type")) headers.append("Content-Type:", url);
    check(curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list), url,
          "Cannot set the header fields");
}

void setMethodAndBody(CURL* curl, const Request& request, const std::string& url) {
    const bool sendsBody = !request.body.empty() || request.method == HTTPMethod::post ||
                           request.method == HTTPMethod::put || request.method == HTTPMethod::patch;
    if (!sendsBody) {
        check(curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L), url, "Cannot set the method");
    } else {
        static const char empty = '\0';
        const void* bytes =
            request.body.empty() ? &empty : static_cast<const void*>(request.body.data());
        check(curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                               static_cast<curl_off_t>(request.body.size())),
              url, "Cannot set the body");
        check(curl_easy_setopt(curl, CURLOPT_POSTFIELDS, bytes), url, "Cannot set the body");
    }
    if (request.method == HTTPMethod::get || request.method == HTTPMethod::post) return;
    const std::string method(rawValue(request.method));
    check(curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str()), url,
          "Cannot set the method");
}

void setTransportRules(CURL* curl, const Request& request, const std::string& url) {
    const auto idleSeconds = static_cast<long>(std::max(1.0, std::ceil(request.timeoutInterval)));
    const auto connectMs = static_cast<long>(std::max(1.0, request.timeoutInterval * 1000.0));
    const auto overallMs = static_cast<long>(std::max(1.0, request.maximumDuration * 1000.0));
    check(curl_easy_setopt(curl, CURLOPT_URL, url.c_str()), url, "Bad address");
    check(curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https"), url,
          "Cannot limit the protocols");
    check(curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"), url,
          "Cannot limit the protocols");
    check(curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L), url, "Cannot turn redirects off");
    check(curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L), url,
          "Cannot turn TLS verification on");
    check(curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L), url,
          "Cannot turn TLS verification on");
    check(curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L), url, "Cannot turn signals off");
    check(curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs), url,
          "Cannot set the time-out");
    check(curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, overallMs), url, "Cannot set the time-out");
    check(curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L), url, "Cannot set the time-out");
    check(curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, idleSeconds), url,
          "Cannot set the time-out");
}

void setCallbacks(CURL* curl, Reply& reply, TransferControl& control, const std::string& url) {
    check(curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receiveBody), url, "Cannot set a callback");
    check(curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply), url, "Cannot set a callback");
    check(curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, receiveHeader), url,
          "Cannot set a callback");
    check(curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reply), url, "Cannot set a callback");
    check(curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L), url, "Cannot set a callback");
    check(curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress), url,
          "Cannot set a callback");
    check(curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &control), url, "Cannot set a callback");
}

// Drives the multi handle until the one transfer in it is done, and returns its result code.
CURLcode run(MultiHandle& multi, TransferControl& control, const std::string& url) {
    int running = 1;
    while (true) {
        check(curl_multi_perform(multi.handle, &running), url, "The transfer failed");
        if (running == 0) break;
        if (control.isCancelled()) return CURLE_ABORTED_BY_CALLBACK;
        // curl shortens the wait to its own next time-out; cancel() wakes it early.
        check(curl_multi_poll(multi.handle, nullptr, 0, 1000, nullptr), url, "The transfer failed");
    }
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.handle, &queued)) {
        if (message->msg == CURLMSG_DONE) return message->data.result;
    }
    return CURLE_RECV_ERROR;
}

} // namespace

void TransferControl::cancel() noexcept {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

bool TransferControl::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

bool TransferControl::attach(void* multi) {
    std::lock_guard lock(mutex_);
    if (cancelled_) return false;
    multi_ = multi;
    return true;
}

void TransferControl::detach() {
    std::lock_guard lock(mutex_);
    multi_ = nullptr;
}

void validate(const Request& request) {
    const std::string& url = request.url.absoluteString();
    const auto scheme = request.url.scheme() ? lowercased(*request.url.scheme()) : std::string();
    if (scheme != "http" && scheme != "https") {
        throw UnsupportedURLError("Only http and https addresses can be requested", url);
    }
    if (!request.url.host() || request.url.host()->empty()) {
        throw UnsupportedURLError("The address has no host", url);
    }
    for (const auto& [name, value] : request.headers.fields) {
        if (name.empty() || !std::all_of(name.begin(), name.end(), isTokenCharacter)) {
            throw InvalidRequestError("A header field name is not valid", url);
        }
        if (!isSafeHeaderValue(value)) {
            throw InvalidRequestError(
                "The value of header field " + name + " has a line break in it", url);
        }
    }
}

Response transfer(const Request& request, TransferControl& control) {
    validate(request);
    const std::string& url = request.url.absoluteString();
    if (control.isCancelled()) throw CancelledError("The request was cancelled", url);
    initialiseCurlOnce();
    EasyHandle easy;
    MultiHandle multi;
    if (!easy.handle || !multi.handle) throw TransportError("Cannot start an HTTP request", url);
    HeaderList headers;
    Reply reply;
    reply.limit = request.maximumBodySize;
    setTransportRules(easy.handle, request, url);
    setHeaders(easy.handle, request, headers, url);
    setMethodAndBody(easy.handle, request, url);
    setCallbacks(easy.handle, reply, control, url);

    check(curl_multi_add_handle(multi.handle, easy.handle), url, "Cannot start the transfer");
    {
        RunningTransfer running{multi, easy, control};
        if (!control.attach(multi.handle)) throw CancelledError("The request was cancelled", url);
        const auto code = run(multi, control, url);
        if (reply.tooLarge)
            throw ReplyTooLargeError("The reply is longer than " +
                                         std::to_string(reply.limit) + " bytes",
                                     url);
        check(code, url, "The request failed");
    }
    long status = 0;
    check(curl_easy_getinfo(easy.handle, CURLINFO_RESPONSE_CODE, &status), url, "No HTTP status");
    Response response;
    response.statusCode = static_cast<int>(status);
    response.url = request.url;
    response.headers = std::move(reply.headers);
    response.body = std::move(reply.body);
    return response;
}

} // namespace Network::detail
