/*
 * Forwards work to the main queue or to one background queue held by the process.
 */
#include "Vitalune/Core/Async.hpp"

#include "Foundation/Process.hpp"

#include <memory>
#include <utility>

namespace {

// Default-constructible, so the label and quality of service need not be passed where the shared
// instance is requested.
struct BackgroundQueueHolder {
    Foundation::DispatchQueue queue{Async::backgroundQueueLabel,
                                    Foundation::QualityOfService::unspecified};
};

} // namespace

void Async::main(Foundation::TimeInterval after, std::function<void()> execute) {
    using Foundation::DispatchQueue;
    using Foundation::DispatchTime;
    DispatchQueue::main().asyncAfter(DispatchTime::now() + after, std::move(execute));
}

Foundation::DispatchQueue Async::backgroundQueue() {
    return Foundation::Process::current().shared<BackgroundQueueHolder>()->queue;
}

void Async::runInBackground(std::function<void()> execute) {
    if (Foundation::isMainThread()) {
        asyncOnBackground(std::move(execute));
        return;
    }
    // The lambda is mutable so that the captured work can be moved on; a const capture would be
    // copied.
    Foundation::DispatchQueue::main().async(
        [execute = std::move(execute)]() mutable { asyncOnBackground(std::move(execute)); });
}

void Async::asyncOnBackground(std::function<void()> execute) {
    backgroundQueue().async(std::move(execute));
}
