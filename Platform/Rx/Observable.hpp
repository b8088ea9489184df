#pragma once
// Observable<T>: a stream of values of type T, type-erased and cheap to copy (copies share one
// subscribe function). Subscribing runs the stream's subscribe function for a new observer and
// returns the Disposable that ends that subscription; each subscription has its own state. Every
// operator is an ordinary member returning another Observable, so a chain of operators is a chain
// of type-erased stages, not one deep template.
//
// Contract, kept for every stream by the guard each subscription passes through: any number of
// next events, then at most one error or completed; nothing after a terminal event or after
// disposal; a terminal event or disposal disposes the upstream subscriptions. Operators that take
// a closure turn an exception it throws into an error event. Events arrive on the thread that
// sent them, unless observeOn moves them.
//
// Ownership: a subscription lives until it is disposed, its source terminates or its source goes
// without ending (a subject dropped by its owner); dropping the Disposable does not end it, so a
// subscription to a stream that never ends belongs in its owner's DisposeBag. Closures hold their owner weakly: capture a std::weak_ptr of the owner's own type,
// lock it first and return if it is gone.
// Never capture `this`, or a strong pointer to the object whose bag keeps the subscription (that
// is a cycle that keeps both alive):
//
//     viewModel->showResultScreenSubject
//         .observeOn(MainScheduler::instance())
//         .subscribe([weak = weak_from_this()](const HRVResult& result) {
//             const auto self = weak.lock();
//             if (!self) return;
//             self->showResult(result);
//         })
//         .disposed(disposeBag);

#include "Foundation/Shared.hpp"
#include "Rx/CompositeDisposable.hpp"
#include "Rx/Disposable.hpp"
#include "Rx/Observer.hpp"
#include "Rx/Scheduler.hpp"
#include "Rx/detail/Sink.hpp"
#include "Rx/detail/UntypedSource.hpp"

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Rx {

template <class T> class Observable;
template <class T> class Single;

// The element of withPrevious(): a value and the one before it on the same subscription.
template <class T> struct PreviousAndCurrent {
    std::optional<T> previous;
    T current;

    bool operator==(const PreviousAndCurrent&) const = default;
};

// The error of timeout(): no element arrived in time.
class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("Sequence timeout.") {}
};

// The error of asSingle(): the stream completed without an element, or sent a second one.
class SingleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
template <class F, class... Args>
using ResultOf = std::decay_t<std::invoke_result_t<F&, const Args&...>>;
template <class O> using ElementOf = typename O::Element;
template <class F, class T> using FlatResult = ElementOf<ResultOf<F, T>>;
// What interval() and timer() count in: an integer type other than bool.
template <class T>
concept Counter = std::is_integral_v<T> && !std::is_same_v<T, bool>;
} // namespace detail

template <class T> class Observable {
public:
    using Element = T;
    using SubscribeFunction = std::function<Disposable(const AnyObserver<T>&)>;

    // A stream that never sends anything.
    Observable();

    // --- Creation -------------------------------------------------------------------------------
    // `subscribe` runs once per subscription and returns what ends it.
    [[nodiscard]] static Observable create(SubscribeFunction subscribe);
    [[nodiscard]] static Observable just(T element);
    [[nodiscard]] static Observable empty();
    [[nodiscard]] static Observable never();
    [[nodiscard]] static Observable error(std::exception_ptr error);
    // Calls `factory` for each subscription and subscribes to what it returns.
    [[nodiscard]] static Observable deferred(std::function<Observable()> factory);
    [[nodiscard]] static Observable from(std::vector<T> elements);
    // Every element of every source as it comes; completes when all have completed.
    [[nodiscard]] static Observable merge(std::vector<Observable> sources);
    // The sources one after another, each subscribed when the one before completed.
    [[nodiscard]] static Observable concat(std::vector<Observable> sources);
    // 0, 1, 2, ... every `period` seconds on `scheduler`, the first after one period.
    [[nodiscard]] static Observable interval(TimeInterval period, SchedulerPtr scheduler)
    requires detail::Counter<T>;
    // 0 once, `dueTime` seconds from subscription, then completed.
    [[nodiscard]] static Observable timer(TimeInterval dueTime, SchedulerPtr scheduler)
    requires detail::Counter<T>;

    // --- Subscription ---------------------------------------------------------------------------
    [[nodiscard]] Disposable subscribe(const AnyObserver<T>& observer) const;
    [[nodiscard]] Disposable subscribe(std::function<void(const T&)> onNext,
                                       std::function<void(std::exception_ptr)> onError = {},
                                       std::function<void()> onCompleted = {}) const;
    [[nodiscard]] Disposable subscribe() const;
    // Sends every event into `to` (a subject, a relay's observer, any observer).
    [[nodiscard]] Disposable bind(const AnyObserver<T>& to) const { return subscribe(to); }
    template <class Target>
    requires requires(const Target& target) { target.asObserver(); }
    [[nodiscard]] Disposable bind(const Target& to) const { return subscribe(to.asObserver()); }
    [[nodiscard]] Disposable bind(std::function<void(const T&)> onNext) const {
        return subscribe(std::move(onNext));
    }

    [[nodiscard]] Observable asObservable() const { return *this; }

    // --- Transforming ---------------------------------------------------------------------------
    template <class F> [[nodiscard]] Observable<detail::ResultOf<F, T>> map(F transform) const;
    // `transform` returns std::optional<U>; absent results are skipped.
    template <class F>
    [[nodiscard]] Observable<typename detail::ResultOf<F, T>::value_type>
    compactMap(F transform) const;
    [[nodiscard]] Observable filter(std::function<bool(const T&)> predicate) const;
    template <class A, class F> [[nodiscard]] Observable<A> scan(A seed, F accumulator) const;
    [[nodiscard]] Observable<PreviousAndCurrent<T>> withPrevious() const;
    [[nodiscard]] Observable startWith(T element) const;

    // --- Limiting -------------------------------------------------------------------------------
    // The first `count` elements, then completed.
    [[nodiscard]] Observable take(int count) const;
    // Elements until `other` sends its first element, then completed.
    template <class U> [[nodiscard]] Observable takeUntil(const Observable<U>& other) const;
    [[nodiscard]] Observable skip(int count) const;
    // Elements from the moment `other` sent its first element.
    template <class U> [[nodiscard]] Observable skipUntil(const Observable<U>& other) const;
    // Drops an element equal to the one before it (needs operator==).
    [[nodiscard]] Observable distinctUntilChanged() const
    requires std::equality_comparable<T>;
    // Drops an element when `equal(previous, element)` holds.
    [[nodiscard]] Observable
    distinctUntilChanged(std::function<bool(const T&, const T&)> equal) const;

    // --- Time (seconds, on `scheduler`) ---------------------------------------------------------
    // The last element of each burst, once `dueTime` passed without a newer one.
    [[nodiscard]] Observable debounce(TimeInterval dueTime, SchedulerPtr scheduler) const;
    // The first element at once, then at most one per `dueTime`; with `latest`, the newest
    // element of a window is sent when the window ends, otherwise it is dropped.
    [[nodiscard]] Observable throttle(TimeInterval dueTime, SchedulerPtr scheduler,
                                      bool latest = true) const;
    // Elements and completion `dueTime` later; an error at once.
    [[nodiscard]] Observable delay(TimeInterval dueTime, SchedulerPtr scheduler) const;
    // Fails with TimeoutError when `dueTime` passes after subscription or the last element
    // without a new one.
    [[nodiscard]] Observable timeout(TimeInterval dueTime, SchedulerPtr scheduler) const;
    // Delivers every event through `scheduler`, in order.
    [[nodiscard]] Observable observeOn(SchedulerPtr scheduler) const;
    // Subscribes to the source through `scheduler`; events arrive where the source sends them.
    [[nodiscard]] Observable subscribeOn(SchedulerPtr scheduler) const;

    // --- Side effects ---------------------------------------------------------------------------
    [[nodiscard]] Observable doOnNext(std::function<void(const T&)> onNext) const;
    [[nodiscard]] Observable doOn(std::function<void(const T&)> onNext,
                                  std::function<void(std::exception_ptr)> onError = {},
                                  std::function<void()> onCompleted = {}) const;

    // --- Combining ------------------------------------------------------------------------------
    // Subscribes to the stream `selector` returns for each element and merges them all.
    template <class F> [[nodiscard]] Observable<detail::FlatResult<F, T>> flatMap(F selector) const;
    // Like flatMap, but each element ends the inner stream of the one before.
    template <class F>
    [[nodiscard]] Observable<detail::FlatResult<F, T>> flatMapLatest(F selector) const;
    [[nodiscard]] Observable concat(const Observable& next) const;
    // Each element paired with the latest element of `other`; elements before `other` sent any
    // are dropped. Completes with this stream.
    template <class U> [[nodiscard]] Observable<U> withLatestFrom(const Observable<U>& other) const;
    template <class U, class F>
    [[nodiscard]] Observable<detail::ResultOf<F, T, U>> withLatestFrom(const Observable<U>& other,
                                                                       F combine) const;

    // --- Sharing --------------------------------------------------------------------------------
    // One subscription to this stream, shared by every subscriber while there is at least one;
    // the last `replay` elements go to each new subscriber. When the last subscriber leaves or the
    // source terminates, the next subscriber starts afresh.
    [[nodiscard]] Observable share(int replay = 0) const;

    // --- Errors ---------------------------------------------------------------------------------
    // On error, continues with the stream `handler` returns for it.
    [[nodiscard]] Observable
    catchError(std::function<Observable(std::exception_ptr)> handler) const;
    // On error, sends `element` and completes.
    [[nodiscard]] Observable catchAndReturn(T element) const;
    // Resubscribes after every error.
    [[nodiscard]] Observable retry() const;
    // Subscribes at most `maxAttemptCount` times in all; the last error is forwarded.
    [[nodiscard]] Observable retry(int maxAttemptCount) const;

    // Exactly one element, then completed; otherwise a SingleError.
    [[nodiscard]] Single<T> asSingle() const;

private:
    explicit Observable(std::shared_ptr<const SubscribeFunction> subscribe)
        : subscribe_(std::move(subscribe)) {}

    std::shared_ptr<const SubscribeFunction> subscribe_;
};

// --- Core ---------------------------------------------------------------------------------------

template <class T> Observable<T>::Observable() : Observable(never()) {}

template <class T> Observable<T> Observable<T>::create(SubscribeFunction subscribe) {
    return Observable(Foundation::makeShared<const SubscribeFunction>(std::move(subscribe)));
}

template <class T> Disposable Observable<T>::subscribe(const AnyObserver<T>& observer) const {
    return detail::subscribeThrough(
        observer.untyped(),
        [](const void* context, std::shared_ptr<detail::ObserverCore> sink) {
            return (*static_cast<const SubscribeFunction*>(context))(
                AnyObserver<T>(detail::UntypedTag(), std::move(sink)));
        },
        subscribe_.get());
}

template <class T>
Disposable Observable<T>::subscribe(std::function<void(const T&)> onNext,
                                    std::function<void(std::exception_ptr)> onError,
                                    std::function<void()> onCompleted) const {
    return subscribe(AnyObserver<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
}

template <class T> Disposable Observable<T>::subscribe() const {
    return subscribe(AnyObserver<T>());
}

namespace detail {

template <class T>
Disposable subscribeUntyped(const void* source, std::shared_ptr<ObserverCore> observer) {
    return static_cast<const Observable<T>*>(source)->subscribe(
        AnyObserver<T>(UntypedTag(), std::move(observer)));
}

// `source` for code compiled once for every element type; valid while `source` lives.
template <class T> UntypedSource untypedSource(const Observable<T>& source) {
    return {&source, &subscribeUntyped<T>, &copyElement<T>};
}

// An observer of T that hands each element to `next` and passes terminal events to `downstream`.
template <class T, class U, class Next>
AnyObserver<T> forwardingTo(const AnyObserver<U>& downstream, Next next) {
    return AnyObserver<T>(std::move(next), detail::errorsTo(downstream),
                          detail::completionTo(downstream));
}

// Sends `compute()` to `downstream`, or the exception it throws as an error.
template <class U, class Compute>
void sendResult(const AnyObserver<U>& downstream, Compute&& compute) {
    std::optional<U> result;
    try {
        result.emplace(compute());
    } catch (...) {
        downstream.onError(std::current_exception());
        return;
    }
    downstream.onNext(*result);
}

// Runs `action()`; false (after sending the exception as an error) when it throws.
template <class U, class Action> bool runOrFail(const AnyObserver<U>& downstream, Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        downstream.onError(std::current_exception());
        return false;
    }
}

} // namespace detail

} // namespace Rx

#include "Rx/Operators/Combining.hpp"
#include "Rx/Operators/Creation.hpp"
#include "Rx/Operators/Errors.hpp"
#include "Rx/Operators/Filtering.hpp"
#include "Rx/Operators/Schedulers.hpp"
#include "Rx/Operators/Share.hpp"
#include "Rx/Operators/Time.hpp"
#include "Rx/Operators/Transforming.hpp"
#include "Rx/Single.hpp"

// Streams of the element types most code uses (events without a value, flags, counts, texts) are
// compiled once, in the Rx library (CommonElements.cpp), not in every file that uses them.
// Compiling a whole stream type once needs a compiler that leaves out the members whose
// constraints the type fails (`interval` for a type that does not count); clang compiles them and
// fails, so with clang every file compiles the streams it uses.
#if defined(__clang__)
#define RX_STREAMS_COMPILED_ONCE 0
#else
#define RX_STREAMS_COMPILED_ONCE 1
#endif

#if RX_STREAMS_COMPILED_ONCE
namespace Rx {
extern template class Observable<std::monostate>;
extern template class Observable<bool>;
extern template class Observable<int>;
extern template class Observable<std::string>;
} // namespace Rx
#endif
