/*
 * Loads the raw text of a configuration document from a file or over HTTP, leaving its content
 * undecoded. makeRemoteConfigDocumentSource picks the kind of source from the address, and either
 * kind refuses a document over its size limit and turns the failures it detects into
 * RemoteConfigFetchError.
 */
#include "Backend/RemoteConfigDocumentSource.hpp"

#include "Foundation/BoundedFile.hpp"
#include "Foundation/Shared.hpp"

#include <curl/curl.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace Backend {

namespace {

// Every curl return code goes through here; a failure carries curl's own description.
void check(CURLcode code, const std::string& what) {
    if (code != CURLE_OK) {
        throw RemoteConfigFetchError(what + ": " + curl_easy_strerror(code));
    }
}

void initialiseCurlOnce() {
    static std::once_flag once;
    // curl's global setup has to come before the first handle is made; call_once makes fetches
    // that start together wait for it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The reply body as it comes, up to the longest document taken.
struct Body {
    std::string text;
    bool tooLarge = false;
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto& body = *static_cast<Body*>(context);
    const auto length = size * count;
    // The stored text never exceeds the limit, so the subtraction cannot wrap. With a limit of 100
    // and 90 stored, a chunk of 10 fits and one of 11 is refused.
    if (length > RemoteConfigHTTPSource::maximumDocumentSize - body.text.size()) {
        body.tooLarge = true;
        return 0; // anything short of `length` stops curl with a write error
    }
    body.text.append(data, length);
    return length;
}

struct CurlHandle {
    CURL* handle = curl_easy_init();
    // Runs on every way out of a fetch, throws included; curl accepts a null handle here.
    ~CurlHandle() { curl_easy_cleanup(handle); }
};

} // namespace

std::string RemoteConfigFileSource::fetchDocument(Foundation::TimeInterval) {
    try {
        return Foundation::readFileWithin(path_, maximumDocumentSize);
    } catch (const Foundation::FileTooLongError& error) {
        throw RemoteConfigFetchError(std::string(error.what()) + ", more than a remote configuration holds");
    } catch (const Foundation::FileError& error) {
        // The cause is told apart by the wording of the error, so a change to that wording would
        // turn this case into the general message below.
        if (std::string_view(error.what()).starts_with("could not open"))
            throw RemoteConfigFetchError("The remote configuration file is not available: " + path_.string());
        throw RemoteConfigFetchError("Cannot read " + path_.string());
    }
}

std::string RemoteConfigHTTPSource::fetchDocument(Foundation::TimeInterval timeout) {
    initialiseCurlOnce();
    CurlHandle curl;
    if (!curl.handle) throw RemoteConfigFetchError("Cannot start an HTTP request");
    Body body;
    // Seconds become whole milliseconds, 2.5 giving 2500. Zero or less becomes 0, which curl takes
    // as no limit.
    const long timeoutMs = timeout > 0 ? static_cast<long>(timeout * 1000.0) : 0L;
    check(curl_easy_setopt(curl.handle, CURLOPT_URL, url_.c_str()), "Bad address");
    check(curl_easy_setopt(curl.handle, CURLOPT_TIMEOUT_MS, timeoutMs), "Bad timeout");
    check(curl_easy_setopt(curl.handle, CURLOPT_NOSIGNAL, 1L), "Bad option");
    // Redirects are not followed: a 302 comes back as the status and fails the range check below.
    check(curl_easy_setopt(curl.handle, CURLOPT_FOLLOWLOCATION, 0L), "Bad option");
    check(curl_easy_setopt(curl.handle, CURLOPT_WRITEFUNCTION, appendBody), "Bad option");
    check(curl_easy_setopt(curl.handle, CURLOPT_WRITEDATA, &body), "Bad option");
    const auto code = curl_easy_perform(curl.handle);
    // Tested before the return code, which for a refused chunk would say only that writing failed.
    if (body.tooLarge) {
        throw RemoteConfigFetchError("The remote configuration document is longer than " +
                                     std::to_string(maximumDocumentSize) + " bytes");
    }
    check(code, "The remote configuration request failed");
    long status = 0;
    check(curl_easy_getinfo(curl.handle, CURLINFO_RESPONSE_CODE, &status), "No HTTP status");
    if (status < 200 || status >= 300) {
        throw RemoteConfigFetchError("The remote configuration server answered HTTP " +
                                         std::to_string(status),
                                     status);
    }
    return std::move(body.text);
}

std::shared_ptr<RemoteConfigDocumentSource>
makeRemoteConfigDocumentSource(const std::string& address) {
    // With a null source, RemoteConfig fails its fetches as not available.
    if (address.empty()) return nullptr;
    if (address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0) {
        return Foundation::makeShared<RemoteConfigHTTPSource>(address);
    }
    const std::string filePrefix = "file://";
    if (address.rfind(filePrefix, 0) == 0) {
        // Only the prefix is cut off, so an address with three slashes leaves an absolute path.
        return Foundation::makeShared<RemoteConfigFileSource>(address.substr(filePrefix.size()));
    }
    return Foundation::makeShared<RemoteConfigFileSource>(address);
}

} // namespace Backend
