/*
 * Builds streams whose events depend on more than one source. flatMap, flatMapLatest and
 * withLatestFrom hide their callables behind InnerSelector or LatestCombiner and give untyped
 * sources and observers to shared functions; elements travel as const void* and are cast back in
 * SelectorOf and CombinerOf. combineLatest and zip stay typed: each subscription gets its own
 * mutex-guarded state, which the sources' callbacks update under the lock before sending with the
 * lock released. The selector overloads of those two map the finished tuples through applying.
 */
#pragma once
// Operators over several streams: flatMap, flatMapLatest, concat, withLatestFrom, and the free
// functions combineLatest and zip (two to five sources, with or without a result selector).

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "Rx/SerialDisposable.hpp"
#include "Rx/detail/Combining.hpp"
#include "Rx/detail/Serialized.hpp"

#include <concepts>
#include <deque>
#include <mutex>
#include <tuple>
#include <utility>

namespace Rx {

namespace detail {

// flatMap's and flatMapLatest's selector for the merging code compiled once.
template <class T, class U, class F> class SelectorOf final : public InnerSelector {
public:
    // The base gets a copier for U, the element type of the inner streams, not for T, the type
    // select() receives.
    explicit SelectorOf(F selector)
        : InnerSelector(&copyElement<U>), selector_(std::move(selector)) {}

    // element must point to a T. The resulting Observable<U> is returned as an untyped shared
    // pointer, the form in which subscribe() expects to get it back. The method is const, so the
    // selector must be callable as const; a mutable lambda does not compile. An exception from the
    // selector passes through to the caller.
    SharedElement select(const void* element) const override {
        return Foundation::makeShared<const Observable<U>>(
            selector_(*static_cast<const T*>(element)));
    }
    // stream must be what select() returned, an Observable<U>, and observer must accept elements
    // of U; neither is checked, because both types are erased here.
    Disposable subscribe(const void* stream,
                         std::shared_ptr<ObserverCore> observer) const override {
        return subscribeUntyped<U>(stream, std::move(observer));
    }

private:
    F selector_;
};

} // namespace detail

namespace detail {

// What `flatten` (mergeInner or switchInner) makes of `source` and `selector`; compiled once per
// pair of element types, not per selector.
template <class T, class U>
Observable<U> flattened(const Observable<T>& source, std::shared_ptr<const InnerSelector> selector,
                        Disposable (*flatten)(const UntypedSource&,
                                              std::shared_ptr<const InnerSelector>,
                                              std::shared_ptr<ObserverCore>)) {
    // The closure keeps a copy of source and shares one selector object between all subscriptions,
    // so any state the selector reaches is shared by them too.
    return Observable<U>::create(
        [source, selector = std::move(selector), flatten](const AnyObserver<U>& downstream) {
            return flatten(untypedSource(source), selector, downstream.untyped());
        });
}

} // namespace detail

template <class T>
template <class F>
Observable<detail::FlatResult<F, T>> Observable<T>::flatMap(F selector) const {
    using U = detail::FlatResult<F, T>;
    // F disappears here: SelectorOf is passed on as an InnerSelector, so the code behind
    // flattened() depends on T and U alone.
    return detail::flattened<T, U>(
        *this, Foundation::makeShared<const detail::SelectorOf<T, U, F>>(std::move(selector)),
        &detail::mergeInner);
}

template <class T>
template <class F>
Observable<detail::FlatResult<F, T>> Observable<T>::flatMapLatest(F selector) const {
    using U = detail::FlatResult<F, T>;
    // Differs from flatMap only in the function passed, which decides what happens to an earlier
    // inner stream when a new one arrives.
    return detail::flattened<T, U>(
        *this, Foundation::makeShared<const detail::SelectorOf<T, U, F>>(std::move(selector)),
        &detail::switchInner);
}

// Makes a two-element list for the static concat. If this stream fails, the error goes straight
// downstream and next is never subscribed to.
template <class T> Observable<T> Observable<T>::concat(const Observable& next) const {
    return Observable::concat({*this, next});
}

namespace detail {

// withLatestFrom's closure for the code compiled once.
template <class T, class U, class R, class F> class CombinerOf final : public LatestCombiner {
public:
    // The copier is for R, the type that send() passes downstream, not for either input type.
    explicit CombinerOf(F combine)
        : LatestCombiner(&copyElement<R>), combine_(std::move(combine)) {}

    // element must point to a T and latest to a U; the caller has to have a value from the other
    // stream before calling, since latest is dereferenced unconditionally.
    void send(const void* element, const void* latest, ObserverCore& downstream) const override {
        // An optional lets the result outlive the try block without needing R to be default
        // constructible.
        std::optional<R> result;
        try {
            result.emplace(
                combine_(*static_cast<const T*>(element), *static_cast<const U*>(latest)));
        } catch (...) {
            downstream.onError(std::current_exception());
            return;
        }
        // Sent outside the try block, so an exception thrown by the downstream observer is not
        // reported back to it as a failure of combine.
        downstream.onNextElement(&*result);
    }

private:
    F combine_;
};

} // namespace detail

template <class T>
template <class U, class F>
Observable<detail::ResultOf<F, T, U>> Observable<T>::withLatestFrom(const Observable<U>& other,
                                                                    F combine) const {
    using R = detail::ResultOf<F, T, U>;
    // The combiner is made once, when the operator is applied, and shared by every subscription.
    // The order of the two sources matters: source drives the output and other supplies the latest
    // value.
    return Observable<R>::create([source = *this, other,
                                  combiner = std::shared_ptr<const detail::LatestCombiner>(
                                      Foundation::makeShared<const detail::CombinerOf<T, U, R, F>>(
                                          std::move(combine)))](const AnyObserver<R>& downstream) {
        return detail::withLatest(detail::untypedSource(source), detail::untypedSource(other),
                                  combiner, downstream.untyped());
    });
}

template <class T>
template <class U>
Observable<U> Observable<T>::withLatestFrom(const Observable<U>& other) const {
    // Returns y by value, so the result type is U itself; the element of this stream serves only
    // as the trigger.
    return withLatestFrom(other, [](const T&, const U& y) { return y; });
}

namespace detail {

// combineLatest: the latest value of each source and how many have completed.
template <class... Ts> struct CombineState {
    std::mutex mutex; // guards everything
    // One slot per source, in argument order; an empty slot means that source has sent nothing
    // yet.
    std::tuple<std::optional<Ts>...> latest;
    std::size_t completed = 0;

    bool allPresent() const {
        return std::apply([](const auto&... value) { return (value.has_value() && ...); }, latest);
    }
    // Call only after allPresent() has returned true, under the same lock: dereferencing an empty
    // optional is undefined.
    std::tuple<Ts...> values() const {
        return std::apply([](const auto&... value) { return std::tuple<Ts...>(*value...); },
                          latest);
    }
};

// The comma fold pairs each source with its index and subscribes from left to right. A source that
// sends while being subscribed to does so before the later ones are connected: for from({1, 2})
// and just(10), 1 and then 2 fill the first slot with nothing sent, and 10 then yields the single
// tuple (2, 10).
template <class... Ts, std::size_t... I>
void subscribeCombined(const CompositeDisposable& group,
                       const std::shared_ptr<CombineState<Ts...>>& state,
                       const AnyObserver<std::tuple<Ts...>>& observer, std::index_sequence<I...>,
                       const Observable<Ts>&... sources) {
    (group.add(sources.subscribe(AnyObserver<Ts>(
         [state, observer](const Ts& x) {
             // The tuple is copied out under the lock and sent after it is released. The mutex is
             // not recursive, so if downstream code made a source send again on the same thread
             // while it was held, that thread would deadlock.
             std::optional<std::tuple<Ts...>> values;
             {
                 std::lock_guard lock(state->mutex);
                 std::get<I>(state->latest) = x;
                 if (state->allPresent()) values = state->values();
             }
             if (values) observer.onNext(*values);
         },
         detail::errorsTo(observer),
         [state, observer] {
             // With three sources, one that ends empty completes the result at once, though
             // completed is only 1; one that ends after sending keeps its last value in use until
             // all three have ended.
             bool complete = false;
             {
                 std::lock_guard lock(state->mutex);
                 // A source that ends without a value means no combination can ever come.
                 complete = ++state->completed == sizeof...(Ts) || !std::get<I>(state->latest);
             }
             if (complete) observer.onCompleted();
         }))),
     ...);
}

// zip: the values of each source not yet paired, and which sources have completed.
template <class... Ts> struct ZipState {
    std::mutex mutex; // guards everything
    // Between events at least one queue is empty, because popIfReady() runs after each push. One
    // push can therefore complete at most one tuple, and a single pop is enough.
    std::tuple<std::deque<Ts>...> queued;
    std::array<bool, sizeof...(Ts)> done{};

    // Needs the mutex held. Takes the front of every queue or of none, so the n-th values stay
    // lined up.
    std::optional<std::tuple<Ts...>> popIfReady() {
        const bool ready =
            std::apply([](const auto&... queue) { return (!queue.empty() && ...); }, queued);
        if (!ready) return std::nullopt;
        return std::apply(
            [](auto&... queue) {
                // The fronts are copied before the pops, which destroy them.
                std::tuple<Ts...> values(queue.front()...);
                (queue.pop_front(), ...);
                return values;
            },
            queued);
    }
    // After a source completed: no more tuples when any completed source has nothing left queued.
    template <std::size_t... I> bool exhausted(std::index_sequence<I...>) const {
        // For from({1, 2, 3}) and from({10, 20}), the first source ends with three values queued,
        // so zip goes on. After (1, 10) and (2, 20) the second ends with an empty queue; that
        // makes this true, and the 3 is dropped.
        return ((done[I] && std::get<I>(queued).empty()) || ...);
    }
};

// Subscribes from left to right as subscribeCombined does, but values wait in the queues instead
// of replacing one another, so an early source loses nothing to a later one.
template <class... Ts, std::size_t... I>
void subscribeZipped(const CompositeDisposable& group,
                     const std::shared_ptr<ZipState<Ts...>>& state,
                     const AnyObserver<std::tuple<Ts...>>& observer, std::index_sequence<I...>,
                     const Observable<Ts>&... sources) {
    (group.add(sources.subscribe(AnyObserver<Ts>(
         [state, observer](const Ts& x) {
             std::optional<std::tuple<Ts...>> values;
             bool complete = false;
             {
                 std::lock_guard lock(state->mutex);
                 std::get<I>(state->queued).push_back(x);
                 values = state->popIfReady();
                 // Checked after a value too, since pairing may use up the last value of a source
                 // that has already completed. With just(1) and an interval, the first tick sends
                 // (1, 0), empties the first queue and ends the stream.
                 complete = state->exhausted(std::index_sequence_for<Ts...>{});
             }
             // The tuple goes first: nothing may follow a terminal event.
             if (values) observer.onNext(*values);
             if (complete) observer.onCompleted();
         },
         detail::errorsTo(observer),
         [state, observer] {
             bool complete = false;
             {
                 std::lock_guard lock(state->mutex);
                 // Set under the same lock as the queues, so exhausted() sees the flag and the
                 // queue contents as one consistent state.
                 state->done[I] = true;
                 complete = state->exhausted(std::index_sequence_for<Ts...>{});
             }
             if (complete) observer.onCompleted();
         }))),
     ...);
}

// Adapts an f that takes separate values to map, which passes one tuple. f is captured by copy and
// is const inside the lambda, so it must be callable as const.
template <class F, class Tuple> auto applying(F f) {
    return [f](const Tuple& values) { return std::apply(f, values); };
}

} // namespace detail

// The latest value of every source, each time one sends, once all have sent.
template <class... Ts>
[[nodiscard]] Observable<std::tuple<Ts...>> combineLatest(const Observable<Ts>&... sources) {
    using Tuple = std::tuple<Ts...>;
    return Observable<Tuple>::create([sources...](const AnyObserver<Tuple>& downstream) {
        // Sources on different threads may send at the same time, as sending happens outside the
        // state's lock; hence downstream is wrapped before any source is connected.
        auto observer = detail::serialized(downstream);
        // Made inside the closure, so subscriptions never see each other's values or completion
        // counts.
        auto state = Foundation::makeShared<detail::CombineState<Ts...>>();
        CompositeDisposable group;
        detail::subscribeCombined(group, state, observer, std::index_sequence_for<Ts...>{},
                                  sources...);
        return group.asDisposable();
    });
}

// The n-th value of every source together; completes when a completed source has no value left.
template <class... Ts>
[[nodiscard]] Observable<std::tuple<Ts...>> zip(const Observable<Ts>&... sources) {
    using Tuple = std::tuple<Ts...>;
    return Observable<Tuple>::create([sources...](const AnyObserver<Tuple>& downstream) {
        auto observer = detail::serialized(downstream);
        // Queues have no size limit: a source that runs ahead of the others keeps its unpaired
        // values here until they catch up.
        auto state = Foundation::makeShared<detail::ZipState<Ts...>>();
        CompositeDisposable group;
        detail::subscribeZipped(group, state, observer, std::index_sequence_for<Ts...>{},
                                sources...);
        return group.asDisposable();
    });
}

// With a result selector, called with one value of each source.
template <class A, class B, class F>
requires std::invocable<F&, const A&, const B&>
[[nodiscard]] auto combineLatest(const Observable<A>& a, const Observable<B>& b, F f) {
    return combineLatest(a, b).map(detail::applying<F, std::tuple<A, B>>(f));
}
template <class A, class B, class C, class F>
requires std::invocable<F&, const A&, const B&, const C&>
[[nodiscard]] auto combineLatest(const Observable<A>& a, const Observable<B>& b,
                                 const Observable<C>& c, F f) {
    // The inner call also has the shape of the two-source overload with c as its f. The requires
    // clause excludes that, as a stream cannot be called with two values, and leaves the tuple
    // form.
    return combineLatest(a, b, c).map(detail::applying<F, std::tuple<A, B, C>>(f));
}
template <class A, class B, class C, class D, class F>
requires std::invocable<F&, const A&, const B&, const C&, const D&>
[[nodiscard]] auto combineLatest(const Observable<A>& a, const Observable<B>& b,
                                 const Observable<C>& c, const Observable<D>& d, F f) {
    return combineLatest(a, b, c, d).map(detail::applying<F, std::tuple<A, B, C, D>>(f));
}
template <class A, class B, class C, class D, class E, class F>
requires std::invocable<F&, const A&, const B&, const C&, const D&, const E&>
[[nodiscard]] auto combineLatest(const Observable<A>& a, const Observable<B>& b,
                                 const Observable<C>& c, const Observable<D>& d,
                                 const Observable<E>& e, F f) {
    return combineLatest(a, b, c, d, e).map(detail::applying<F, std::tuple<A, B, C, D, E>>(f));
}

template <class A, class B, class F>
requires std::invocable<F&, const A&, const B&>
[[nodiscard]] auto zip(const Observable<A>& a, const Observable<B>& b, F f) {
    // Two arguments can match only the tuple form, so this does not call itself.
    return zip(a, b).map(detail::applying<F, std::tuple<A, B>>(f));
}
template <class A, class B, class C, class F>
requires std::invocable<F&, const A&, const B&, const C&>
[[nodiscard]] auto zip(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c,
                       F f) {
    return zip(a, b, c).map(detail::applying<F, std::tuple<A, B, C>>(f));
}
template <class A, class B, class C, class D, class F>
requires std::invocable<F&, const A&, const B&, const C&, const D&>
[[nodiscard]] auto zip(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c,
                       const Observable<D>& d, F f) {
    return zip(a, b, c, d).map(detail::applying<F, std::tuple<A, B, C, D>>(f));
}
// The largest selector form; for more sources, use the tuple form, which has no upper limit,
// followed by map.
template <class A, class B, class C, class D, class E, class F>
requires std::invocable<F&, const A&, const B&, const C&, const D&, const E&>
[[nodiscard]] auto zip(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c,
                       const Observable<D>& d, const Observable<E>& e, F f) {
    return zip(a, b, c, d, e).map(detail::applying<F, std::tuple<A, B, C, D, E>>(f));
}

} // namespace Rx
