/*
 * Picks a route by the address's scheme: files are read on the given queue, http and https go to
 * the shared network client, and the rest fail. Each route ends in one result handed to the
 * completion, with errors turned into a DataLoadingError whose message says what went wrong. The
 * class holds no state, so concurrent loads do not affect each other.
 */
#include "ImageLoader/DataLoader.hpp"

#include "ImageLoader/ImageLoaderError.hpp"
#include "Foundation/BoundedFile.hpp"
#include "Network/HTTPClient.hpp"

#include <exception>
#include <string>

namespace ImageLoader {

namespace {

// An image of a few hundred KB comes whole within this long, or its server is out of reach (s).
constexpr double imageLoadDuration = 30;
// The most an image file may hold (bytes): a file without end (/dev/zero) stops there.
constexpr std::size_t largestImageFile = 64u << 20;

Network::Result<Foundation::Data> failure(const std::string& message) {
    return Network::Result<Foundation::Data>::failure(
        std::make_exception_ptr(DataLoadingError(message)));
}

// Turns the reader's exceptions into failed results, so that none escapes into the queue's block.
// A file above the limit keeps its own message; other errors share a general one.
Network::Result<Foundation::Data> readFile(const Foundation::URL& url) {
    try {
        const auto bytes = Foundation::readFileWithin(url.path(), largestImageFile);
        return Network::Result<Foundation::Data>::success(Foundation::Data(bytes.begin(), bytes.end()));
    } catch (const Foundation::FileTooLongError& error) {
        return failure(std::string(error.what()) + ", more than an image holds");
    } catch (const std::exception&) {
        return failure("Could not read " + url.absoluteString());
    }
}

} // namespace

void URLDataLoader::loadData(const Foundation::URL& url, Foundation::DispatchQueue queue,
                             Completion completion) {
    if (url.isFileURL()) {
        // The read itself runs on the queue, so the caller does not wait for the disk.
        queue.async([url, completion = std::move(completion)] { completion(readFile(url)); });
        return;
    }
    // An address without a scheme becomes an empty string and takes the unsupported branch below.
    const auto scheme = url.scheme().value_or("");
    if (scheme != "http" && scheme != "https") {
        // Even this immediate failure goes through the queue, so callers get it in the same way as
        // a finished load.
        queue.async([url, completion = std::move(completion)] {
            completion(failure("Unsupported image address " + url.absoluteString()));
        });
        return;
    }
    Network::Request request(url);
    request.maximumDuration = imageLoadDuration;
    auto transfer = Network::HTTPClient::shared()->perform(
        std::move(request), queue,
        [url, completion = std::move(completion)](const Network::Result<Network::Response>& result) {
            if (!result.isSuccess()) {
                // An exception_ptr gives no access to its message; rethrowing it is the way to
                // read what() and add the address.
                try {
                    std::rethrow_exception(result.error());
                } catch (const std::exception& error) {
                    completion(failure("Could not load " + url.absoluteString() + ": " + error.what()));
                }
                return;
            }
            const auto& response = result.get();
            // Only 200 to 299 count as success: a 404 arrives as a successful transfer but must
            // not pass its error page on as image bytes.
            if (response.statusCode < 200 || response.statusCode >= 300) {
                completion(failure("Could not load " + url.absoluteString() + ": status " +
                                   std::to_string(response.statusCode)));
                return;
            }
            completion(Network::Result<Foundation::Data>::success(response.body));
        });
    static_cast<void>(transfer);
}

} // namespace ImageLoader
