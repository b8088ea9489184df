/*
 * Ends streams for function-based observers and wraps an observer's terminal calls as plain
 * functions that operators can hand on.
 */
#include "Rx/Observer.hpp"

namespace Rx::detail {

void LambdaObserverCore::onError(std::exception_ptr error) {
    if (error_) error_(std::move(error));
}

void LambdaObserverCore::onCompleted() {
    if (completed_) completed_();
}

std::function<void(std::exception_ptr)> errorsTo(std::shared_ptr<ObserverCore> observer) {
    // The closure shares ownership, so observer lives at least as long as the returned function.
    return [observer = std::move(observer)](std::exception_ptr error) {
        observer->onError(std::move(error));
    };
}

std::function<void()> completionTo(std::shared_ptr<ObserverCore> observer) {
    return [observer = std::move(observer)] { observer->onCompleted(); };
}

} // namespace Rx::detail
