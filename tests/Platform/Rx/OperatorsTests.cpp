/*
 * Checks stream operators by comparing what an observer recorded, event by event and with its
 * time, against a list written out by hand. The timed tests queue their input on the main queue
 * with feed, subscribe while the clock still stands at the start, and then let advanceTo run the
 * simulated run loop. The others push values or subscribe to synchronous sources directly, so the
 * times they record are 0 ms. In the timed tests the order matters: a PublishSubject keeps nothing
 * for late subscribers, so the subscription has to exist before the clock moves.
 */
#include "RxTestSupport.hpp"

#include <string>
#include <utility>

namespace operators_tests {

using namespace RxTest;
using Rx::Observable;
using Rx::PublishSubject;

namespace {

using Events = std::vector<Recorded<int>>;

class RxOperatorsTest : public RxTestCase {};

// Runs the same five values through one operator per row. The repeated 2 is there for the distinct
// rows, and the gaps of 100 ms show whether an operator keeps the time of each value or ends
// early.
TEST_F(RxOperatorsTest, ElementOperatorsOnOneMarble) {
    // source: 1 @100, 2 @200, 2 @300, 3 @400, 4 @500, completed @600
    const Events source = {next(100, 1), next(200, 2), next(300, 2),
                           next(400, 3), next(500, 4), completed<int>(600)};
    struct Case {
        const char* name;
        std::function<Observable<int>(Observable<int>)> apply;
        Events expected;
    };
    // Rows whose result is less plain: take 2 completes at 200 with its second value and does not
    // wait for the source at 600, while take 0 completes at 0 on subscription. The comparator row
    // compares halves, so 1, 2, 3, 4 become 0, 1, 1, 2; the 3 counts as equal to the 2 before it
    // and is dropped. In the startWith row the 0 comes at 0 ms, before the source has sent
    // anything.
    const Case cases[] = {
        {"map",
         [](auto s) { return s.map([](int x) { return x * 10; }); },
         {next(100, 10), next(200, 20), next(300, 20), next(400, 30), next(500, 40),
          completed<int>(600)}},
        {"filter",
         [](auto s) { return s.filter([](int x) { return x % 2 == 0; }); },
         {next(200, 2), next(300, 2), next(500, 4), completed<int>(600)}},
        {"compactMap",
         [](auto s) {
             // An empty optional drops the element: 1, 2 and 2 vanish, and 3 and 4 come out as -3
             // and -4.
             return s.compactMap(
                 [](int x) { return x > 2 ? std::optional<int>(-x) : std::nullopt; });
         },
         {next(400, -3), next(500, -4), completed<int>(600)}},
        {"take 2",
         [](auto s) { return s.take(2); },
         {next(100, 1), next(200, 2), completed<int>(200)}},
        {"take 0", [](auto s) { return s.take(0); }, {completed<int>(0)}},
        {"skip 3",
         [](auto s) { return s.skip(3); },
         {next(400, 3), next(500, 4), completed<int>(600)}},
        {"distinctUntilChanged",
         [](auto s) { return s.distinctUntilChanged(); },
         {next(100, 1), next(200, 2), next(400, 3), next(500, 4), completed<int>(600)}},
        {"distinctUntilChanged with a comparator",
         [](auto s) { return s.distinctUntilChanged([](int a, int b) { return a / 2 == b / 2; }); },
         {next(100, 1), next(200, 2), next(500, 4), completed<int>(600)}},
        {"scan",
         [](auto s) { return s.scan(0, [](int sum, int x) { return sum + x; }); },
         {next(100, 1), next(200, 3), next(300, 5), next(400, 8), next(500, 12),
          completed<int>(600)}},
        {"startWith",
         [](auto s) { return s.take(1).startWith(0); },
         {next(0, 0), next(100, 1), completed<int>(100)}},
        {"concat",
         [](auto s) {
             // The second stream is subscribed to only when the first completes. take(1) completes
             // at 100, and from sends its values synchronously, so 7, 8 and the completion are
             // stamped 100 too.
             return s.take(1).concat(Observable<int>::from({7, 8}));
         },
         {next(100, 1), next(100, 7), next(100, 8), completed<int>(100)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Launches a new process and reads start_ again, so the times in the table count from zero
        // for every row. Without it the second row would begin with the clock already at 1000 ms.
        SetUp();
        PublishSubject<int> subject;
        // This only queues the events; nothing is sent until advanceTo runs the loop, so
        // subscribing a few lines further down still catches the value at 100.
        feed(subject, source);
        auto recorded = recorder<int>();
        auto subscription = c.apply(subject).subscribe(recorded.observer());
        advanceTo(1000);
        EXPECT_EQ(recorded.events(), c.expected);
        TearDown();
    }
}

// An exception thrown by an operator's closure has to travel down the stream as an error event and
// not out of onNext.
TEST_F(RxOperatorsTest, ClosureThatThrowsBecomesAnError) {
    PublishSubject<int> subject;
    auto recorded = recorder<int>();
    auto subscription = subject
                            .map([](int x) {
                                if (x == 2) throw std::runtime_error("bad element");
                                return x;
                            })
                            .subscribe(recorded.observer());
    subject.onNext(1);
    subject.onNext(2);
    // Sent after the stream has failed, so it must leave no trace in the recorded events.
    subject.onNext(3);
    EXPECT_EQ(recorded.events(), (Events{next(0, 1), error<int>(0, "bad element")}));
    // The failure must also detach the chain from its source, or the subject would go on feeding a
    // stream that has ended.
    EXPECT_FALSE(subject.hasObservers());
}

TEST_F(RxOperatorsTest, WithPreviousPairsEachValueWithTheOneBefore) {
    using Pair = Rx::PreviousAndCurrent<std::string>;
    PublishSubject<std::string> subject;
    // One stream object serves both subscriptions below, so a history kept in the stream instead
    // of in the subscription would show up in the second list.
    const auto paired = subject.withPrevious();
    std::vector<Pair> first;
    std::vector<Pair> second;
    auto a = paired.subscribe([&](const Pair& p) { first.push_back(p); });
    subject.onNext("a");
    subject.onNext("b");
    auto b = paired.subscribe([&](const Pair& p) { second.push_back(p); });
    // A repeated value still makes a pair, {"b", "b"}: withPrevious does not filter duplicates.
    // For the second subscriber this is the first value, so its previous part is empty although
    // the subject has already sent "a" and "b".
    subject.onNext("b");
    subject.onNext("c");
    EXPECT_EQ(first, (std::vector<Pair>{{std::nullopt, "a"}, {"a", "b"}, {"b", "b"}, {"b", "c"}}));
    // A second subscription keeps its own history.
    EXPECT_EQ(second, (std::vector<Pair>{{std::nullopt, "b"}, {"b", "c"}}));
    a.dispose();
    b.dispose();
}

// No element means no pair, not even one with an empty previous part, but the completion must
// still get through.
TEST_F(RxOperatorsTest, WithPreviousOfAnEmptyStreamJustCompletes) {
    bool done = false;
    int count = 0;
    auto s = Observable<int>::empty().withPrevious().subscribe([&](const auto&) { ++count; },
                                                               nullptr, [&] { done = true; });
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(done);
}

TEST_F(RxOperatorsTest, CreationOperators) {
    struct Case {
        const char* name;
        Observable<int> source;
        Events expected;
    };
    int calls = 0;
    // Each source here finishes its work inside subscribe, so the loop compares at once without
    // running the run loop. The never row expects an empty list: no element and no terminal event.
    const Case cases[] = {
        {"just", Observable<int>::just(5), {next(0, 5), completed<int>(0)}},
        {"from", Observable<int>::from({1, 2}), {next(0, 1), next(0, 2), completed<int>(0)}},
        {"empty", Observable<int>::empty(), {completed<int>(0)}},
        {"never", Observable<int>::never(), {}},
        {"error", Observable<int>::error(failure("boom")), {error<int>(0, "boom")}},
        {"deferred",
         Observable<int>::deferred([&] { return Observable<int>::just(++calls); }),
         {next(0, 1), completed<int>(0)}},
        {"create",
         Observable<int>::create([](const Rx::AnyObserver<int>& o) {
             o.onNext(1);
             o.onCompleted();
             o.onNext(2); // ignored: after the terminal event
             return Rx::Disposable();
         }),
         {next(0, 1), completed<int>(0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto recorded = recorder<int>();
        auto s = c.source.subscribe(recorded.observer());
        EXPECT_EQ(recorded.events(), c.expected);
    }
    // deferred runs its factory once per subscription.
    auto again = cases[5].source.subscribe();
    // One call comes from the loop and one from `again`. Index 5 has to stay the deferred row; a
    // row inserted above it would make `again` subscribe to another source and leave the count at
    // 1.
    EXPECT_EQ(calls, 2);
}

// One gate drives both operators in opposite directions. Its value at 200 completes the taken
// stream and opens the skipped one, so 1 goes only to the first and 2 and 3 only to the second.
// The gate's value at 400 must change nothing, since both have switched by then.
TEST_F(RxOperatorsTest, TakeUntilAndSkipUntil) {
    PublishSubject<int> source;
    PublishSubject<std::string> gate;
    feed(source, Events{next(100, 1), next(300, 2), next(500, 3), completed<int>(600)});
    feed(gate, std::vector<Recorded<std::string>>{next<std::string>(200, "open"),
                                                  next<std::string>(400, "again")});
    auto taken = recorder<int>();
    auto skipped = recorder<int>();
    auto a = source.takeUntil(gate).subscribe(taken.observer());
    auto b = source.skipUntil(gate).subscribe(skipped.observer());
    advanceTo(1000);
    EXPECT_EQ(taken.events(), (Events{next(100, 1), completed<int>(200)}));
    EXPECT_EQ(skipped.events(), (Events{next(300, 2), next(500, 3), completed<int>(600)}));
}

// Both streams listen to the same failing subject. The value sent before the error is kept, and
// the replacement arrives at 200, the time of the error, followed by a completion in place of the
// error.
TEST_F(RxOperatorsTest, CatchErrorSwitchesToTheFallback) {
    PublishSubject<int> source;
    feed(source, Events{next(100, 1), error<int>(200, "lost")});
    auto caught = recorder<int>();
    auto returned = recorder<int>();
    std::string seen;
    auto a = source
                 .catchError([&](std::exception_ptr e) {
                     seen = messageOf(e);
                     return Observable<int>::from({8, 9});
                 })
                 .subscribe(caught.observer());
    auto b = source.catchAndReturn(-1).subscribe(returned.observer());
    advanceTo(1000);
    EXPECT_EQ(seen, "lost");
    EXPECT_EQ(caught.events(),
              (Events{next(100, 1), next(200, 8), next(200, 9), completed<int>(200)}));
    EXPECT_EQ(returned.events(), (Events{next(100, 1), next(200, -1), completed<int>(200)}));
}

TEST_F(RxOperatorsTest, RetryResubscribesUpToTheAttemptCount) {
    int attempts = 0;
    // deferred runs this closure again for every subscription, which is how a retry shows up in
    // `attempts`. The first two attempts send their number and then fail; from the third on the
    // stream completes.
    const auto failing = Observable<int>::deferred([&] {
        ++attempts;
        if (attempts < 3)
            return Observable<int>::just(attempts).concat(Observable<int>::error(failure("flaky")));
        return Observable<int>::just(attempts);
    });
    auto recorded = recorder<int>();
    // The argument counts all attempts, including the first. With 3, attempts 1 and 2 fail and the
    // third succeeds; the values sent before each failure stay in the output, while the errors
    // between them are swallowed.
    auto s = failing.retry(3).subscribe(recorded.observer());
    EXPECT_EQ(recorded.events(), (Events{next(0, 1), next(0, 2), next(0, 3), completed<int>(0)}));

    // Starts far enough below 3 that both permitted attempts fail: they run as -9 and -8, and the
    // error of the last one is passed on to the subscriber.
    attempts = -10;
    auto limited = recorder<int>();
    auto t = failing.retry(2).subscribe(limited.observer());
    EXPECT_EQ(limited.events(), (Events{next(0, -9), next(0, -8), error<int>(0, "flaky")}));
}

TEST_F(RxOperatorsTest, RetryForeverResubscribesAfterAsynchronousErrors) {
    PublishSubject<int> trigger;
    int attempts = 0;
    const auto source = Observable<int>::deferred([&] {
        ++attempts;
        // take(1) ties each attempt to a single trigger value, which flatMap turns into either an
        // error or a result. After a good value the attempt completes, and so the retrying stream
        // ends.
        return trigger.take(1).flatMap([](int x) {
            if (x < 0) return Observable<int>::error(failure("negative"));
            return Observable<int>::just(x);
        });
    });
    auto recorded = recorder<int>();
    auto s = source.retry().subscribe(recorded.observer());
    // The error, and with it the new subscription, happens inside this onNext. The new attempt
    // must not be given the same -1 again, or a retry without a limit would never stop. So -1 and
    // -2 use up one attempt each, and 5 is answered by the third.
    trigger.onNext(-1);
    trigger.onNext(-2);
    trigger.onNext(5);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(recorded.events(), (Events{next(0, 5), completed<int>(0)}));
}

TEST_F(RxOperatorsTest, AsSingleChecksForExactlyOneElement) {
    std::vector<std::string> outcomes;
    // The sources passed in are synchronous, so an outcome is already recorded when the local
    // subscription goes out of scope.
    auto record = [&](const Observable<int>& source) {
        auto s = source.asSingle().subscribe(
            [&](int x) { outcomes.push_back(std::to_string(x)); },
            [&](std::exception_ptr e) { outcomes.push_back(messageOf(e)); });
    };
    record(Observable<int>::just(4));
    record(Observable<int>::empty());
    // Gives one outcome, the error. The 1 must be held back until the source has shown that
    // nothing follows it; passing it on at once would add a "1" to the list.
    record(Observable<int>::from({1, 2}));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"4", "Sequence doesn't contain any elements.",
                                                  "Sequence contains more than one element."}));
    int mapped = 0;
    auto s = Rx::Single<int>::just(2).map([](int x) { return x * 21; }).subscribe([&](int x) {
        mapped = x;
    });
    EXPECT_EQ(mapped, 42);
}

} // namespace

} // namespace operators_tests
