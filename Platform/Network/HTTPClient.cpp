#include "Network/HTTPClient.hpp"

#include "Foundation/Date.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Network/NetworkError.hpp"
#include "Network/NetworkMonitor.hpp"
#include "Network/detail/CurlTransfer.hpp"

#include <algorithm>
#include <exception>
#include <mutex>
#include <utility>

namespace Network {

namespace {

// Runs the transfer on the calling queue and hands the outcome to `deliver`; never throws.
void runTransfer(const Request& request, detail::TransferControl& control,
                 const std::function<void(Result<Response>)>& deliver) {
    std::optional<Result<Response>> outcome;
    try {
        outcome = Result<Response>::success(detail::transfer(request, control));
    } catch (...) {
        outcome = Result<Response>::failure(std::current_exception());
    }
    deliver(std::move(*outcome));
}

// One wait for a network path: whichever comes first of a satisfied path and the time-out wins,
// once.
struct ConnectivityWait {
    std::mutex mutex; // guards both members
    bool finished = false;
    Rx::Disposable updates;

    bool finish() {
        Rx::Disposable ending;
        {
            std::lock_guard lock(mutex);
            if (finished) return false;
            finished = true;
            ending = std::move(updates);
        }
        ending.dispose();
        return true;
    }
    void keep(Rx::Disposable subscription) {
        {
            std::lock_guard lock(mutex);
            if (!finished) {
                updates = std::move(subscription);
                return;
            }
        }
        subscription.dispose();
    }
};

// Calls `send` with `request` at once while the monitor has a path, else once a path comes,
// with the time-out left; calls `fail` with a TimedOutError when none comes in time.
void whenConnected(Request request, const Foundation::DispatchQueue& queue,
                   std::function<void(Request)> send,
                   std::function<void(Result<Response>)> fail) {
    const auto monitor = NetworkMonitor::shared();
    if (monitor->currentPath().status == NetworkMonitor::Status::satisfied) {
        send(std::move(request));
        return;
    }
    const auto wait = Foundation::makeShared<ConnectivityWait>();
    const auto began = Foundation::Date::now();
    const auto timeout = request.timeoutInterval;
    const auto url = request.url.absoluteString();
    wait->keep(monitor->pathUpdates().subscribe(
        [wait, began, send, request](const NetworkMonitor::Path& path) mutable {
            if (path.status != NetworkMonitor::Status::satisfied || !wait->finish()) return;
            const auto waited = Foundation::Date::now().timeIntervalSince(began);
            request.timeoutInterval = std::max(request.timeoutInterval - waited, 0.001);
            request.maximumDuration = std::max(request.maximumDuration - waited, 0.001);
            send(std::move(request));
        }));
    queue.asyncAfter(timeout, [wait, fail, url] {
        if (!wait->finish()) return;
        fail(Result<Response>::failure(std::make_exception_ptr(
            TimedOutError("no network path within the request's time-out", url))));
    });
}

} // namespace

HTTPClient::HTTPClient()
    : HTTPClient(Foundation::DispatchQueue("Network.HTTPClient",
                                           Foundation::QualityOfService::utility,
                                           Foundation::DispatchQueue::Attributes::concurrent)) {}

HTTPClient::HTTPClient(Foundation::DispatchQueue queue) : queue_(std::move(queue)) {}

HTTPClient::HTTPClient(Foundation::DispatchQueue queue, Configuration configuration)
    : queue_(std::move(queue)), configuration_(configuration) {}

std::shared_ptr<HTTPClient> HTTPClient::shared() {
    return Foundation::Process::current().shared<HTTPClient>();
}

Rx::Disposable HTTPClient::perform(Request request, Foundation::DispatchQueue completionQueue,
                                   Completion completion) const {
    auto control = Foundation::makeShared<detail::TransferControl>();
    auto deliver = [completionQueue, completion](Result<Response> outcome) {
        completionQueue.async([completion, outcome = std::move(outcome)] {
            if (completion) completion(outcome);
        });
    };
    auto send = [queue = queue_, control, deliver](Request request) {
        queue.async([request = std::move(request), control, deliver] {
            runTransfer(request, *control, deliver);
        });
    };
    if (configuration_.waitsForConnectivity) {
        whenConnected(std::move(request), queue_, std::move(send), std::move(deliver));
    } else {
        send(std::move(request));
    }
    return Rx::Disposable([control] { control->cancel(); });
}

Rx::Observable<Response> HTTPClient::response(Request request) const {
    return Rx::Observable<Response>::create(
        [queue = queue_, request = std::move(request)](const Rx::AnyObserver<Response>& observer) {
            auto control = Foundation::makeShared<detail::TransferControl>();
            queue.async([request, control, observer] {
                runTransfer(request, *control, [&](Result<Response> outcome) {
                    if (!outcome.isSuccess()) {
                        observer.onError(outcome.error());
                        return;
                    }
                    observer.onNext(outcome.get());
                    observer.onCompleted();
                });
            });
            return Rx::Disposable([control] { control->cancel(); });
        });
}

} // namespace Network
