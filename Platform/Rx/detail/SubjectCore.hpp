#pragma once
// Internal: the state every subject and relay shares. It keeps the observers, the last few
// elements to replay, and the terminal event once there is one.
//
// Emissions and subscriptions run through one SerialExecutor, so observers are never called
// concurrently, a new subscriber gets its replay before any later element, and elements sent from
// several threads are neither lost nor duplicated. No lock is held while an observer runs.
//
// The state does not depend on the element type: SubjectState, compiled once in the Rx library,
// holds the elements as shared immutable values and the observers by their untyped side
// (ObserverCore), and SubjectCore<T> only converts at the edges. So a file that uses subjects of a
// dozen element types compiles a dozen thin wrappers, not a dozen observer lists and buffers.

#include "Foundation/Shared.hpp"
#include "Rx/Disposable.hpp"
#include "Rx/Observer.hpp"
#include "Rx/detail/SerialExecutor.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Rx::detail {

class SubjectState : public std::enable_shared_from_this<SubjectState> {
public:
    // `replay`: how many of the latest elements a new subscriber gets. `replayAfterStop`: whether
    // a subscriber that comes after the terminal event still gets them before it.
    SubjectState(std::size_t replay, bool replayAfterStop)
        : replay_(replay), replayAfterStop_(replayAfterStop) {}

    // Keeps `element` as the first one to replay (a behaviour subject's initial value).
    void seedElement(SharedElement element);
    void sendElement(SharedElement element);
    void onError(std::exception_ptr error);
    void onCompleted();

    // `observer` receives elements of the type this state is fed with.
    Disposable subscribeObserver(std::shared_ptr<ObserverCore> observer);

    [[nodiscard]] bool hasObservers() const;
    // The latest element, if any was kept.
    [[nodiscard]] SharedElement latestElement() const;
    [[nodiscard]] bool isStopped() const;

private:
    struct Registration {
        std::uint64_t id = 0;
        bool removed = false; // guarded by the state's mutex
    };
    using Observers = std::vector<std::pair<std::uint64_t, std::shared_ptr<ObserverCore>>>;

    void broadcast(const SharedElement& element);
    void stop(std::exception_ptr error);
    void add(const std::shared_ptr<ObserverCore>& observer,
             const std::shared_ptr<Registration>& registration);
    void remove(const std::shared_ptr<Registration>& registration);

    const std::size_t replay_;
    const bool replayAfterStop_;
    SerialExecutor executor_;
    mutable std::mutex mutex_; // guards everything below
    std::shared_ptr<const Observers> observers_ = Foundation::makeShared<const Observers>();
    std::deque<SharedElement> buffer_;
    bool stopped_ = false;
    std::exception_ptr error_;
    std::uint64_t lastId_ = 0;
};

// Functions that send a terminal event into `state`, compiled once (a subject as an observer).
[[nodiscard]] std::function<void(std::exception_ptr)> errorsTo(std::shared_ptr<SubjectState> state);
[[nodiscard]] std::function<void()> completionTo(std::shared_ptr<SubjectState> state);

// The typed face of a SubjectState: elements of T in, observers of T.
template <class T> class SubjectCore final : public SubjectState {
public:
    using SubjectState::SubjectState;

    void seed(T element) { seedElement(Foundation::makeShared<const T>(std::move(element))); }
    void onNext(const T& element) { sendElement(Foundation::makeShared<const T>(element)); }
    void onNext(T&& element) { sendElement(Foundation::makeShared<const T>(std::move(element))); }
    Disposable subscribe(const AnyObserver<T>& observer) {
        return subscribeObserver(observer.untyped());
    }
    [[nodiscard]] std::optional<T> latest() const {
        const auto element = latestElement();
        if (!element) return std::nullopt;
        return *static_cast<const T*>(element.get());
    }
};

} // namespace Rx::detail
