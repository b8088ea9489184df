/*
 * Wraps each event in an executor task that owns what it needs, as it may run after the call has
 * returned.
 */
#include "Rx/detail/Serialized.hpp"

#include "Foundation/Shared.hpp"

namespace Rx::detail {

void SerializedObserver::onNextElement(const void* element) {
    // The copy is made before run() is entered, so the task never holds the caller's pointer, even
    // when it runs at once.
    executor_.run([downstream = downstream_, element = copy_(element)] {
        downstream->onNextElement(element.get());
    });
}

void SerializedObserver::onError(std::exception_ptr error) {
    executor_.run([downstream = downstream_, error] { downstream->onError(error); });
}

void SerializedObserver::onCompleted() {
    executor_.run([downstream = downstream_] { downstream->onCompleted(); });
}

std::shared_ptr<ObserverCore> serialized(std::shared_ptr<ObserverCore> downstream,
                                         CopyElement copy) {
    return Foundation::makeShared<SerializedObserver>(std::move(downstream), copy);
}

} // namespace Rx::detail
