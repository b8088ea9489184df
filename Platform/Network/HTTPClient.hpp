#pragma once
// HTTPClient: sends Requests over HTTP(S) and hands back Responses, off the caller's thread. The
// transfer runs on the client's background queue; the result comes back on the queue the caller
// names, or as an Rx stream. The process's client is `HTTPClient::shared()`; it keeps no state of
// its own beyond its queue, so it may be used from any thread.
//
// Every status the server answers with, 3xx, 4xx and 5xx included, is a Response with its body;
// redirects are never followed, only http and https are spoken and TLS is verified. Time-outs are
// measured by the transport on the wall clock, also in simulated mode. In simulated mode the
// background queue runs on the driving thread, so a transfer blocks that thread (runUntilIdle()
// and friends) for as long as it takes; fine for a server on 127.0.0.1.
//
// A client made with `waitsForConnectivity` does not fail a request made while the network
// monitor reports no path: it waits on the clock for a satisfied path and then sends it. The wait
// counts toward the request's time-out; a wait that uses it up ends in TimedOutError, unsent.

#include "Foundation/DispatchQueue.hpp"
#include "Network/Request.hpp"
#include "Network/Response.hpp"
#include "Network/Result.hpp"
#include "Rx/Disposable.hpp"
#include "Rx/Observable.hpp"

#include <filesystem>
#include <functional>
#include <memory>

namespace Network {

class HTTPClient {
public:
    struct Configuration {
        // Wait while NetworkMonitor::shared() reports no path, instead of trying at once.
        bool waitsForConnectivity = false;
    };

    // A client with a background queue of its own.
    HTTPClient();
    // A client whose transfers run on `queue`.
    explicit HTTPClient(Foundation::DispatchQueue queue);
    HTTPClient(Foundation::DispatchQueue queue, Configuration configuration);
    HTTPClient(const HTTPClient&) = delete;
    HTTPClient& operator=(const HTTPClient&) = delete;

    // The process's shared client.
    [[nodiscard]] static std::shared_ptr<HTTPClient> shared();

    using Completion = std::function<void(const Result<Response>&)>;

    // Sends `request` and calls `completion` once on `completionQueue` with the response or the
    // error: UnsupportedURLError or InvalidRequestError (nothing sent), TransportError,
    // TimedOutError, or CancelledError after the returned handle was disposed. Disposing cancels
    // the transfer at once, wherever it is.
    Rx::Disposable perform(Request request, Foundation::DispatchQueue completionQueue,
                           Completion completion) const;

    // What a download hands over: the temporary file the body was written to (removed once the
    // completion returns) and the response without its body.
    struct Download {
        std::filesystem::path location;
        Response response;
    };
    using DownloadCompletion = std::function<void(const Result<Download>&)>;

    // Sends `request` like perform() and writes the body into a new file under the sandbox's
    // temporary folder; `completion` runs once on `completionQueue` with the file and the response
    // (any status), or with the errors of perform(), or a Foundation::FileError when the file
    // cannot be written.
    Rx::Disposable download(Request request, Foundation::DispatchQueue completionQueue,
                            DownloadCompletion completion) const;

    // A cold stream that sends `request` anew for each subscription and delivers one Response and
    // completion, or one of the errors above, on the client's background queue (observeOn to move
    // them). Disposing the subscription cancels the transfer.
    [[nodiscard]] Rx::Observable<Response> response(Request request) const;

private:
    Foundation::DispatchQueue queue_;
    Configuration configuration_;
};

} // namespace Network
