/*
 * Runs the combining operators as groups of observers that share a small mutex-guarded state and
 * one downstream. Each entry function at the end wraps the downstream with serialized(), builds
 * the shared state and subscribes observers that hold both, so inputs on different threads reach
 * the downstream one event at a time. Where there is a selector, an outer element picks an inner
 * stream, which gets an observer of its own. The state's mutex is released before the downstream
 * is called, because a downstream that feeds back into an input would otherwise lock it twice.
 */
#include "Rx/detail/Combining.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/SerialDisposable.hpp"
#include "Rx/detail/Serialized.hpp"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace Rx::detail {

namespace {

// The stream `selector` selects for `element`, or null once the exception the selector threw has
// gone to `observer` as an error.
SharedElement selectOrFail(const InnerSelector& selector, const void* element,
                           ObserverCore& observer) {
    // A null return makes both outer observers skip the element before they touch their shared
    // state, so a failed selection leaves the count or the generation as it was.
    try {
        return selector.select(element);
    } catch (...) {
        observer.onError(std::current_exception());
        return nullptr;
    }
}

// --- flatMap ------------------------------------------------------------------------------------

// Counts the outer stream and every running inner stream; the merged stream completes when the
// count reaches zero.
struct MergeCount {
    std::mutex mutex; // guards active
    // Starts at 1 for the outer stream, so inner streams that finish while it still runs cannot
    // bring the count to zero.
    int active = 1;

    // Decrement and test share one lock, so just one caller sees zero. With the outer stream and
    // two inner ones running the count is 3, and the three calls return false, false, true,
    // whichever stream ends first.
    bool finishOne() {
        std::lock_guard lock(mutex);
        return --active == 0;
    }
    void startOne() {
        std::lock_guard lock(mutex);
        ++active;
    }
};

// One inner stream of flatMap: removes its subscription from the group when it completes.
class MergedInner final : public ObserverCore {
public:
    MergedInner(std::shared_ptr<ObserverCore> observer, std::shared_ptr<MergeCount> count,
                CompositeDisposable group)
        : observer_(std::move(observer)), count_(std::move(count)), group_(std::move(group)) {}

    void onNextElement(const void* element) override { observer_->onNextElement(element); }
    void onError(std::exception_ptr error) override { observer_->onError(std::move(error)); }
    void onCompleted() override {
        // ended is set before key is read, while MergedOuter stores key before it reads ended.
        // With sequentially consistent atomics at least one side then sees the other's write and
        // removes the subscription.
        ended = true;
        if (const auto k = key.load()) group_.remove(k);
        if (count_->finishOne()) observer_->onCompleted();
    }

    std::atomic<CompositeDisposable::Key> key{0};
    std::atomic<bool> ended{false};

private:
    const std::shared_ptr<ObserverCore> observer_;
    const std::shared_ptr<MergeCount> count_;
    CompositeDisposable group_;
};

class MergedOuter final : public ObserverCore {
public:
    MergedOuter(std::shared_ptr<ObserverCore> observer,
                std::shared_ptr<const InnerSelector> selector, std::shared_ptr<MergeCount> count,
                CompositeDisposable group)
        : observer_(std::move(observer)), selector_(std::move(selector)), count_(std::move(count)),
          group_(std::move(group)) {}

    void onNextElement(const void* element) override {
        const auto inner = selectOrFail(*selector_, element, *observer_);
        if (!inner) return;
        // Counted before subscribing, since the inner stream may complete inside subscribe(). The
        // count then goes 1, 2, 1; without this step it would go from 1 to 0 and complete the
        // merged stream while the outer one still runs.
        count_->startOne();
        auto innerObserver = Foundation::makeShared<MergedInner>(observer_, count_, group_);
        auto subscription = selector_->subscribe(inner.get(), innerObserver);
        // The stream ended before it had a key, so its onCompleted() could remove nothing; adding
        // it now would leave a dead entry in the group.
        if (innerObserver->ended) return;
        innerObserver->key.store(group_.add(subscription));
        // Catches a completion that came after the check above but read key while it was still
        // zero.
        if (innerObserver->ended) group_.remove(innerObserver->key);
    }
    void onError(std::exception_ptr error) override { observer_->onError(std::move(error)); }
    void onCompleted() override {
        if (count_->finishOne()) observer_->onCompleted();
    }

private:
    const std::shared_ptr<ObserverCore> observer_;
    const std::shared_ptr<const InnerSelector> selector_;
    const std::shared_ptr<MergeCount> count_;
    CompositeDisposable group_;
};

// --- flatMapLatest ------------------------------------------------------------------------------

// Which inner stream is current, and whether the outer one has completed.
struct SwitchState {
    std::mutex mutex; // guards all but inner
    // Raised by one for each selected stream; a SwitchedInner whose own number differs has been
    // replaced.
    std::uint64_t generation = 0;
    bool innerActive = false;
    bool outerDone = false;
    SerialDisposable inner;
};

class SwitchedInner final : public ObserverCore {
public:
    SwitchedInner(std::shared_ptr<ObserverCore> observer, std::shared_ptr<SwitchState> state,
                  std::uint64_t generation)
        : observer_(std::move(observer)), state_(std::move(state)), generation_(generation) {}

    void onNextElement(const void* element) override {
        bool current = false;
        {
            std::lock_guard lock(state_->mutex);
            current = state_->generation == generation_;
        }
        if (current) observer_->onNextElement(element);
    }
    void onError(std::exception_ptr error) override { observer_->onError(std::move(error)); }
    void onCompleted() override {
        bool complete = false;
        {
            std::lock_guard lock(state_->mutex);
            // A replaced stream must not clear innerActive, which now speaks for its successor. If
            // generation is 2, the completion of stream 1 ends here.
            if (state_->generation != generation_) return;
            state_->innerActive = false;
            complete = state_->outerDone;
        }
        if (complete) observer_->onCompleted();
    }

private:
    const std::shared_ptr<ObserverCore> observer_;
    const std::shared_ptr<SwitchState> state_;
    const std::uint64_t generation_;
};

class SwitchedOuter final : public ObserverCore {
public:
    SwitchedOuter(std::shared_ptr<ObserverCore> observer,
                  std::shared_ptr<const InnerSelector> selector, std::shared_ptr<SwitchState> state)
        : observer_(std::move(observer)), selector_(std::move(selector)), state_(std::move(state)) {
    }

    void onNextElement(const void* element) override {
        const auto inner = selectOrFail(*selector_, element, *observer_);
        if (!inner) return;
        std::uint64_t generation = 0;
        {
            std::lock_guard lock(state_->mutex);
            // Both fields change before subscribing. The new number shuts out the old stream's
            // elements at once, and a stream that completes inside subscribe() must find
            // innerActive already true, or its clearing of the flag would be overwritten.
            generation = ++state_->generation;
            state_->innerActive = true;
        }
        state_->inner.set(Disposable()); // ends the previous inner stream before the next starts
        state_->inner.set(selector_->subscribe(
            inner.get(), Foundation::makeShared<SwitchedInner>(observer_, state_, generation)));
    }
    void onError(std::exception_ptr error) override { observer_->onError(std::move(error)); }
    void onCompleted() override {
        bool complete = false;
        {
            // Both flags are read and written under one lock, so whichever side ends last sends
            // the completion. If an inner stream is still running, complete is false here and
            // SwitchedInner sends it later; if none is, it goes out now.
            std::lock_guard lock(state_->mutex);
            state_->outerDone = true;
            complete = !state_->innerActive;
        }
        if (complete) observer_->onCompleted();
    }

private:
    const std::shared_ptr<ObserverCore> observer_;
    const std::shared_ptr<const InnerSelector> selector_;
    const std::shared_ptr<SwitchState> state_;
};

// --- withLatestFrom -----------------------------------------------------------------------------

struct Latest {
    std::mutex mutex; // guards value
    SharedElement value;
};

// Keeps the other stream's latest element; its completion changes nothing.
class LatestKeeper final : public ObserverCore {
public:
    LatestKeeper(std::shared_ptr<Latest> latest, CopyElement copy,
                 std::shared_ptr<ObserverCore> observer)
        : latest_(std::move(latest)), copy_(copy), observer_(std::move(observer)) {}

    void onNextElement(const void* element) override {
        // Copied before locking, so the element type's copy code does not run under the mutex.
        auto value = copy_(element);
        std::lock_guard lock(latest_->mutex);
        latest_->value = std::move(value);
    }
    void onError(std::exception_ptr error) override { observer_->onError(std::move(error)); }
    void onCompleted() override {}

private:
    const std::shared_ptr<Latest> latest_;
    const CopyElement copy_;
    const std::shared_ptr<ObserverCore> observer_;
};

class LatestCombined final : public ObserverCore {
public:
    LatestCombined(std::shared_ptr<Latest> latest, std::shared_ptr<const LatestCombiner> combiner,
                   std::shared_ptr<ObserverCore> observer)
        : latest_(std::move(latest)), combiner_(std::move(combiner)),
          observer_(std::move(observer)) {}

    void onNextElement(const void* element) override {
        SharedElement latest;
        {
            std::lock_guard lock(latest_->mutex);
            // Takes a share of the element, which keeps it alive during send() even if
            // LatestKeeper replaces it meanwhile.
            latest = latest_->value;
        }
        if (!latest) return;
        combiner_->send(element, latest.get(), *observer_);
    }
    void onError(std::exception_ptr error) override { observer_->onError(std::move(error)); }
    void onCompleted() override { observer_->onCompleted(); }

private:
    const std::shared_ptr<Latest> latest_;
    const std::shared_ptr<const LatestCombiner> combiner_;
    const std::shared_ptr<ObserverCore> observer_;
};

} // namespace

Disposable mergeInner(const UntypedSource& source, std::shared_ptr<const InnerSelector> selector,
                      std::shared_ptr<ObserverCore> downstream) {
    // Inner elements are what passes through the wrapper, hence copyInner. It is read here because
    // selector is moved away below.
    auto observer = serialized(std::move(downstream), selector->copyInner);
    auto count = Foundation::makeShared<MergeCount>();
    CompositeDisposable group;
    group.add(source.subscribeWith(
        Foundation::makeShared<MergedOuter>(observer, std::move(selector), count, group)));
    return group.asDisposable();
}

Disposable switchInner(const UntypedSource& source, std::shared_ptr<const InnerSelector> selector,
                       std::shared_ptr<ObserverCore> downstream) {
    auto observer = serialized(std::move(downstream), selector->copyInner);
    auto state = Foundation::makeShared<SwitchState>();
    auto subscription = source.subscribeWith(
        Foundation::makeShared<SwitchedOuter>(observer, std::move(selector), state));
    // The source is disposed first; in the other order it could still select a new inner stream
    // between the two steps.
    return Disposable([subscription, state] {
        subscription.dispose();
        state->inner.dispose();
    });
}

Disposable withLatest(const UntypedSource& source, const UntypedSource& other,
                      std::shared_ptr<const LatestCombiner> combiner,
                      std::shared_ptr<ObserverCore> downstream) {
    auto observer = serialized(std::move(downstream), combiner->copyResult);
    auto latest = Foundation::makeShared<Latest>();
    CompositeDisposable group;
    // `other` comes first, so that an element it sends while being subscribed is in place for the
    // source's first one. If `other` sends 5 and the source 1 in this way, 1 is combined with 5;
    // in the reverse order 1 would be dropped.
    group.add(
        other.subscribeWith(Foundation::makeShared<LatestKeeper>(latest, other.copy, observer)));
    group.add(source.subscribeWith(
        Foundation::makeShared<LatestCombined>(latest, std::move(combiner), observer)));
    return group.asDisposable();
}

} // namespace Rx::detail
