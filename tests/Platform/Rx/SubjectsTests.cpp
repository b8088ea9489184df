/*
 * Checks what subjects, relays and shared streams keep for subscribers, how they end, and how they
 * behave when entered again or from several threads. Most tests send some values, subscribe late,
 * and compare what each subscriber saw. Subjects deliver inside onNext, so results are read
 * directly afterwards without running the run loop. Two tests use real threads and join them
 * before reading anything. Compile-time checks cover which members exist for a given element type.
 */
#include "RxTestSupport.hpp"

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <thread>

using Rx::BehaviorRelay;
using Rx::BehaviorSubject;
using Rx::Observable;
using Rx::PublishRelay;
using Rx::PublishSubject;
using Rx::ReplaySubject;

// An element type without equality or arithmetic, like most of the app's own types. A library
// compiles its streams of such a type once, in one of its sources: every member must then compile
// for it (those that need equality or counting only where they are used).
namespace RxTest {
struct Reading {
    std::string name;
};
} // namespace RxTest
#if RX_STREAMS_COMPILED_ONCE
// An explicit instantiation compiles every member whose constraints the type meets, used or not,
// so a member that quietly needs equality breaks the build here. It stands outside the test
// namespaces because the language requires it in a namespace that encloses the template.
template class Rx::Observable<RxTest::Reading>;
#endif

namespace subjects_tests {

using namespace RxTest;

namespace {

using Events = std::vector<Recorded<int>>;

// Looks only at the call without arguments, which needs equality; the form that takes a comparator
// is available for other types too.
template <class T>
concept HasDistinctUntilChanged = requires(Observable<T> o) {
    o.distinctUntilChanged();
};
// True when the element type can be counted up by interval. The null scheduler is never used,
// because the expression is only checked by the compiler and not run.
template <class T>
concept Counts = requires {
    Observable<T>::interval(1, nullptr);
};

class RxSubjectsTest : public RxTestCase {};

TEST_F(RxSubjectsTest, LateSubscriberGetsOnlyWhatTheSubjectKeeps) {
    PublishSubject<int> publish;
    ReplaySubject<int> replay(1);
    ReplaySubject<int> replayTwo(2);
    BehaviorSubject<int> behavior(0);
    auto feedAll = [&](int x) {
        publish.onNext(x);
        replay.onNext(x);
        replayTwo.onNext(x);
        behavior.onNext(x);
    };
    // Sent before anyone subscribes. Of 1 and 2 the publish subject keeps nothing, the replay of
    // one keeps 2, the replay of two keeps both, and the behavior subject keeps 2 as its current
    // value. The 3 sent later reaches all four.
    feedAll(1);
    feedAll(2);
    auto p = recorder<int>();
    auto r = recorder<int>();
    auto r2 = recorder<int>();
    auto b = recorder<int>();
    auto s1 = publish.subscribe(p.observer());
    auto s2 = replay.subscribe(r.observer());
    auto s3 = replayTwo.subscribe(r2.observer());
    auto s4 = behavior.subscribe(b.observer());
    feedAll(3);
    EXPECT_EQ(p.values(), (std::vector<int>{3}));
    EXPECT_EQ(r.values(), (std::vector<int>{2, 3}));
    EXPECT_EQ(r2.values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b.values(), (std::vector<int>{2, 3}));
    EXPECT_EQ(behavior.value(), 3);
}

TEST_F(RxSubjectsTest, AfterCompletionNewcomersGetTheTerminalEvent) {
    PublishSubject<int> publish;
    ReplaySubject<int> replay;
    BehaviorSubject<int> behavior(1);
    publish.onNext(1);
    replay.onNext(1);
    publish.onCompleted();
    replay.onCompleted();
    // The error replaces the current value: a newcomer gets only the error and not the 1. The
    // replay subject differs, handing out its stored 1 before the completion.
    behavior.onError(failure("gone"));
    publish.onNext(2); // ignored after the terminal event
    auto p = recorder<int>();
    auto r = recorder<int>();
    auto b = recorder<int>();
    auto s1 = publish.subscribe(p.observer());
    auto s2 = replay.subscribe(r.observer());
    auto s3 = behavior.subscribe(b.observer());
    EXPECT_EQ(p.events(), (Events{completed<int>(0)}));
    EXPECT_EQ(r.events(), (Events{next(0, 1), completed<int>(0)}));
    EXPECT_EQ(b.events(), (Events{error<int>(0, "gone")}));
}

TEST_F(RxSubjectsTest, ShareWithAndWithoutReplayForALateSubscriber) {
    int subscriptions = 0;
    PublishSubject<int> source;
    // The counter rises once per subscription to the source, which tells a shared connection from
    // a separate one for each subscriber.
    const auto counted = Observable<int>::deferred([&] {
        ++subscriptions;
        return source.asObservable();
    });
    const auto published = counted.share();
    const auto replayed = counted.share(1);
    auto early1 = recorder<int>();
    auto early2 = recorder<int>();
    auto s1 = published.subscribe(early1.observer());
    auto s2 = replayed.subscribe(early2.observer());
    source.onNext(1);
    source.onNext(2);
    auto late1 = recorder<int>();
    auto late2 = recorder<int>();
    auto s3 = published.subscribe(late1.observer());
    // Joins after 1 and 2 and receives the stored 2 at once, then 3. The subscriber without
    // replay, joining at the same moment, sees only 3.
    auto s4 = replayed.subscribe(late2.observer());
    source.onNext(3);
    EXPECT_EQ(subscriptions, 2); // one per shared stream, not one per subscriber
    EXPECT_EQ(early1.values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(late1.values(), (std::vector<int>{3}));
    EXPECT_EQ(late2.values(), (std::vector<int>{2, 3}));
    for (const auto& s : {s1, s2, s3, s4})
        s.dispose();
}

// The connection to the source lives as long as at least one subscriber does. Disposing the first
// of two must leave it in place; disposing the second must drop it together with the stored value.
TEST_F(RxSubjectsTest, ShareDisconnectsWithTheLastSubscriberAndStartsAfresh) {
    int subscriptions = 0;
    PublishSubject<int> source;
    const auto shared = Observable<int>::deferred([&] {
                            ++subscriptions;
                            return source.asObservable();
                        }).share(1);
    auto a = shared.subscribe();
    auto b = shared.subscribe();
    source.onNext(1);
    a.dispose();
    EXPECT_TRUE(source.hasObservers());
    b.dispose();
    EXPECT_FALSE(source.hasObservers());
    auto again = recorder<int>();
    auto c = shared.subscribe(again.observer());
    EXPECT_EQ(subscriptions, 2);
    EXPECT_TRUE(again.values().empty()); // the old replay went with the old connection

    // A completed source is subscribed to again by the next subscriber.
    source.onCompleted();
    // just completes inside subscribe, so the first connection has already ended when the second
    // subscriber arrives; it must still see the full 7 and completion.
    auto d = Observable<int>::just(7).share(1);
    auto e = recorder<int>();
    auto f = recorder<int>();
    auto s1 = d.subscribe(e.observer());
    auto s2 = d.subscribe(f.observer());
    EXPECT_EQ(e.events(), f.events());
    EXPECT_EQ(f.events(), (Events{next(0, 7), completed<int>(0)}));
}

TEST_F(RxSubjectsTest, RelaysAcceptAndKeepTheirValue) {
    PublishRelay<std::string> taps;
    BehaviorRelay<std::vector<int>> items({1});
    std::vector<std::string> seen;
    std::vector<std::size_t> sizes;
    auto s1 = taps.subscribe([&](const std::string& x) { seen.push_back(x); });
    // A behavior relay hands over its current value on subscription, so the first size is 1, from
    // the initial list, and 3 follows from accept.
    auto s2 = items.subscribe([&](const std::vector<int>& x) { sizes.push_back(x.size()); });
    taps.accept("tap");
    items.accept({1, 2, 3});
    EXPECT_EQ(seen, (std::vector<std::string>{"tap"}));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(items.value(), (std::vector<int>{1, 2, 3}));
}

// A subject bound to a source takes over its completion, while a relay takes only the values. That
// is why the relay can still deliver 5 after the source has ended. The mapped binding leaves 4 * 2
// = 8 in the behavior relay.
TEST_F(RxSubjectsTest, BindForwardsIntoSubjectsAndRelays) {
    PublishSubject<int> source;
    PublishSubject<int> subject;
    PublishRelay<int> relay;
    BehaviorRelay<int> value(0);
    auto intoSubject = recorder<int>();
    auto intoRelay = recorder<int>();
    auto s1 = subject.subscribe(intoSubject.observer());
    auto s2 = relay.subscribe(intoRelay.observer());
    auto b1 = source.bind(subject);
    auto b2 = source.bind(relay);
    auto b3 = source.map([](int x) { return x * 2; }).bind(value);
    source.onNext(4);
    source.onCompleted();
    EXPECT_EQ(intoSubject.events(), (Events{next(0, 4), completed<int>(0)}));
    // A relay never ends: the completion is not passed on.
    EXPECT_EQ(intoRelay.events(), (Events{next(0, 4)}));
    EXPECT_EQ(value.value(), 8);
    relay.accept(5);
    EXPECT_EQ(intoRelay.values(), (std::vector<int>{4, 5}));
}

TEST_F(RxSubjectsTest, ReentrantEmissionIsDeliveredAfterTheCurrentOne) {
    PublishSubject<int> subject;
    std::vector<std::string> order;
    auto a = subject.subscribe([&](int x) {
        order.push_back("a" + std::to_string(x));
        // Sends from inside a delivery. The 2 has to wait until b has received the 1; delivered at
        // once, b would see 2 before 1.
        if (x == 1) subject.onNext(2);
    });
    auto b = subject.subscribe([&](int x) { order.push_back("b" + std::to_string(x)); });
    subject.onNext(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

// Live-mode stress: several threads feed one subject at once. Every value reaches every
// subscriber exactly once, and no subscriber is ever entered by two threads at the same time.
TEST_F(RxSubjectsTest, ConcurrentSendersLoseAndDuplicateNothing) {
    constexpr int threads = 4;
    constexpr int perThread = 5000;
    PublishSubject<int> subject;
    std::vector<int> first;  // written only inside the subscriber
    std::vector<int> second; // the same, after a map
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    auto s1 = subject.subscribe([&](int x) {
        // fetch_add returns the count before the addition, so anything but 0 means another thread
        // is still inside this subscriber.
        if (inside.fetch_add(1) != 0) overlapped = true;
        // The vector has no lock of its own; it relies on the subject letting one thread at a time
        // into a subscriber.
        first.push_back(x);
        inside.fetch_sub(1);
    });
    // The value is negated in map and negated back here, so both lists should hold the same
    // numbers and can be checked alike.
    auto s2 = subject.map([](int x) { return -x; }).subscribe([&](int x) { second.push_back(-x); });
    std::vector<std::thread> senders;
    for (int t = 0; t < threads; ++t) {
        // Each thread sends its own range, so no number occurs twice: thread 2, for example, sends
        // 10000 to 14999. Together the four cover 0 to 19999 without gaps.
        senders.emplace_back([&subject, t] {
            for (int i = 0; i < perThread; ++i)
                subject.onNext(t * perThread + i);
        });
    }
    // The lists and flags may be read only after every sender has finished, since deliveries run
    // on the sending threads.
    for (auto& thread : senders)
        thread.join();
    EXPECT_FALSE(overlapped.load());
    for (auto* received : {&first, &second}) {
        ASSERT_EQ(received->size(), static_cast<std::size_t>(threads * perThread));
        // The order between threads is not fixed, so the values are sorted first. After that each
        // must equal its index; a lost or doubled value would shift the rest.
        std::sort(received->begin(), received->end());
        for (int i = 0; i < threads * perThread; ++i)
            ASSERT_EQ((*received)[i], i);
    }
    s1.dispose();
    s2.dispose();
}

TEST_F(RxSubjectsTest, ConcurrentSubscribersAndSendersDoNotCrashOrLeak) {
    BehaviorSubject<int> subject(0);
    std::atomic<int> total{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                // Subscribing delivers the current value at once, so the total grows even without
                // a send. How many values each short-lived subscriber sees depends on timing,
                // hence the check below asks only for more than 0.
                auto s = subject.subscribe([&](int) { ++total; });
                subject.onNext(i);
                s.dispose();
            }
        });
    }
    for (auto& worker : workers)
        worker.join();
    // Every subscription was disposed by its own thread; one left behind would mean that a
    // concurrent add and remove had lost an update.
    EXPECT_FALSE(subject.hasObservers());
    EXPECT_GT(total.load(), 0);
}

} // namespace

namespace {

TEST_F(RxSubjectsTest, ThrowingSubscriberDoesNotJamTheSubject) {
    PublishSubject<int> subject;
    int seen = 0;
    auto s = subject.subscribe([&](int x) {
        if (x == 1) throw std::runtime_error("handler failed");
        ++seen;
    });
    // Unlike a closure inside an operator, a throwing subscriber passes its exception back to the
    // sender. The subject must still leave its delivering state, or the 2 sent next would be
    // queued behind a delivery that never ends.
    EXPECT_THROW(subject.onNext(1), std::runtime_error);
    subject.onNext(2);
    EXPECT_EQ(seen, 1);
    s.dispose();
}

TEST_F(RxSubjectsTest, StreamsOfATypeWithoutEqualityCompileWholeAndStillWork) {
    // Checked by the compiler: the members that need equality or counting must be absent for
    // unsuitable types, not fail once they are called.
    static_assert(!HasDistinctUntilChanged<Reading>);
    static_assert(HasDistinctUntilChanged<int>);
    static_assert(!Counts<bool> && !Counts<std::string>);
    static_assert(Counts<int>);

    // Keeps the last two of three values, so the late subscriber starts with "b". Both names
    // differ, so the comparator lets both through.
    ReplaySubject<Reading> subject(2);
    subject.onNext({"a"});
    subject.onNext({"b"});
    subject.onNext({"c"});
    std::vector<std::string> names;
    auto s = subject
                 .distinctUntilChanged(
                     [](const Reading& x, const Reading& y) { return x.name == y.name; })
                 .subscribe([&](const Reading& r) { names.push_back(r.name); });
    EXPECT_EQ(names, (std::vector<std::string>{"b", "c"}));
}

} // namespace

} // namespace subjects_tests
