#include "Network/HTTPClient.hpp"

#include "Foundation/Process.hpp"
#include "Network/detail/CurlTransfer.hpp"

#include <exception>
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

} // namespace

HTTPClient::HTTPClient()
    : HTTPClient(Foundation::DispatchQueue("Network.HTTPClient",
                                           Foundation::QualityOfService::utility,
                                           Foundation::DispatchQueue::Attributes::concurrent)) {}

HTTPClient::HTTPClient(Foundation::DispatchQueue queue) : queue_(std::move(queue)) {}

std::shared_ptr<HTTPClient> HTTPClient::shared() {
    return Foundation::Process::current().shared<HTTPClient>();
}

Rx::Disposable HTTPClient::perform(Request request, Foundation::DispatchQueue completionQueue,
                                   Completion completion) const {
    auto control = std::make_shared<detail::TransferControl>();
    queue_.async([request = std::move(request), control,
                  completionQueue = std::move(completionQueue),
                  completion = std::move(completion)] {
        runTransfer(request, *control, [&](Result<Response> outcome) {
            completionQueue.async([completion, outcome = std::move(outcome)] {
                if (completion) completion(outcome);
            });
        });
    });
    return Rx::Disposable([control] { control->cancel(); });
}

Rx::Observable<Response> HTTPClient::response(Request request) const {
    return Rx::Observable<Response>::create(
        [queue = queue_, request = std::move(request)](const Rx::AnyObserver<Response>& observer) {
            auto control = std::make_shared<detail::TransferControl>();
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
