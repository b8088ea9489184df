/*
 * Checks the operators that join several streams, down to the time of each event. Most tests
 * script their subjects with feed, attach recorders, and only then call advanceTo, which plays the
 * scripts so that the recorded events can be compared with an expected list. Sources that emit
 * during subscription need no advance and are checked at once. The subjects must be subscribed
 * before time moves, since they do not replay what was sent earlier.
 */
#include "RxTestSupport.hpp"

#include "Foundation/Shared.hpp"

#include <string>
#include <tuple>

namespace combining_tests {

using namespace RxTest;
using Rx::Observable;
using Rx::PublishSubject;

namespace {

using Events = std::vector<Recorded<int>>;
using Strings = std::vector<Recorded<std::string>>;

class RxCombiningTest : public RxTestCase {};

TEST_F(RxCombiningTest, MergeInterleavesAndCompletesWhenAllHave) {
    PublishSubject<int> a;
    PublishSubject<int> b;
    PublishSubject<int> c;
    feed(a, Events{next(100, 1), next(400, 4), completed<int>(500)});
    feed(b, Events{next(200, 2), completed<int>(250)});
    feed(c, Events{next(300, 3), completed<int>(700)});
    auto variadic = recorder<int>();
    auto listed = recorder<int>();
    auto s1 = Rx::merge(a, b, c).subscribe(variadic.observer());
    // The free function and the static list form share the same three subjects and must give
    // identical results.
    auto s2 = Observable<int>::merge({a, b, c}).subscribe(listed.observer());
    advanceTo(1000);
    // The ends of b at 250 and of a at 500 leave no trace; the single completion carries the time
    // of the last source, c at 700.
    const Events expected = {next(100, 1), next(200, 2), next(300, 3), next(400, 4),
                             completed<int>(700)};
    EXPECT_EQ(variadic.events(), expected);
    EXPECT_EQ(listed.events(), expected);
}

TEST_F(RxCombiningTest, MergeForwardsTheFirstError) {
    PublishSubject<int> a;
    PublishSubject<int> b;
    // The error at 200 is final: neither the 3 at 300 nor b's 4 at 400 may reach the recorder.
    feed(a, Events{next(100, 1), error<int>(200, "a failed"), next(300, 3)});
    feed(b, Events{next(400, 4)});
    auto recorded = recorder<int>();
    auto s = Rx::merge(a, b).subscribe(recorded.observer());
    advanceTo(1000);
    EXPECT_EQ(recorded.events(), (Events{next(100, 1), error<int>(200, "a failed")}));
    // b never ended by itself, so its observer can only be gone because merge dropped it on a's
    // error.
    EXPECT_FALSE(b.hasObservers());
}

TEST_F(RxCombiningTest, CombineLatestWaitsForEverySourceThenSendsOnEachChange) {
    PublishSubject<int> a;
    PublishSubject<std::string> b;
    feed(a, Events{next(100, 1), next(200, 2), next(400, 3), completed<int>(500)});
    feed(b, Strings{next<std::string>(300, "x"), next<std::string>(450, "y"),
                    completed<std::string>(600)});
    auto recorded = recorder<std::string>();
    // a sends 1 and 2 before b has any value, so the 1 is never seen and the first result is "2x"
    // at 300. From then on a change on either side sends one result. a ends at 500, but completion
    // waits for b at 600.
    auto s = Rx::combineLatest(a, b, [](int x, const std::string& y) {
                 return std::to_string(x) + y;
             }).subscribe(recorded.observer());
    advanceTo(1000);
    EXPECT_EQ(recorded.events(),
              (Strings{next<std::string>(300, "2x"), next<std::string>(400, "3x"),
                       next<std::string>(450, "3y"), completed<std::string>(600)}));
}

TEST_F(RxCombiningTest, CombineLatestOfFiveAndASourceEndingEmpty) {
    const auto one = Observable<int>::just(1);
    std::optional<std::tuple<int, int, int, int, int>> latest;
    // The just sources deliver while subscribing, so the tuple is there without advancing time.
    // One observable serves as four of the inputs, each with its own subscription.
    auto s = Rx::combineLatest(one, one, one, one, Observable<int>::just(5))
                 .subscribe([&](const auto& t) { latest = t; });
    ASSERT_TRUE(latest);
    EXPECT_EQ(*latest, std::make_tuple(1, 1, 1, 1, 5));

    PublishSubject<int> open;
    auto recorded = recorder<int>();
    // A source that ends without a value makes a pair impossible, so the result completes at time
    // 0 although the other source is still open.
    auto t = Rx::combineLatest(open, Observable<int>::empty(), [](int x, int y) {
                 return x + y;
             }).subscribe(recorded.observer());
    EXPECT_EQ(recorded.events(), (Events{completed<int>(0)}));
}

TEST_F(RxCombiningTest, ZipPairsByIndex) {
    PublishSubject<int> a;
    PublishSubject<int> b;
    // The three values of a wait in a queue until b starts at 400, giving 1+10, 2+20 and 3+30. a
    // has ended by then, so the result completes with its last pair at 600 and b's 40 finds no
    // partner.
    feed(a, Events{next(100, 1), next(200, 2), next(300, 3), completed<int>(350)});
    feed(b, Events{next(400, 10), next(500, 20), next(600, 30), next(700, 40)});
    auto recorded = recorder<int>();
    auto s = Rx::zip(a, b, [](int x, int y) { return x + y; }).subscribe(recorded.observer());
    advanceTo(1000);
    EXPECT_EQ(recorded.events(),
              (Events{next(400, 11), next(500, 22), next(600, 33), completed<int>(600)}));

    std::optional<std::tuple<int, int, int, int, int>> five;
    const auto v = Observable<int>::from({1, 2});
    // Each tuple overwrites the one before, so what remains is the second and last pairing.
    auto t = Rx::zip(v, v, v, v, v).subscribe([&](const auto& x) { five = x; });
    EXPECT_EQ(*five, std::make_tuple(2, 2, 2, 2, 2));
}

TEST_F(RxCombiningTest, WithLatestFromDropsEventsBeforeAnyValue) {
    PublishSubject<int> taps;
    PublishSubject<std::string> state;
    // The tap at 100 is dropped, not held back, because state has no value yet. The taps at 300
    // and 500 take "a" and "b".
    feed(taps, Events{next(100, 1), next(300, 2), next(500, 3), completed<int>(600)});
    // The end of state at 450 neither ends the result nor loses "b"; only the end of taps at 600
    // completes it.
    feed(state, Strings{next<std::string>(200, "a"), next<std::string>(400, "b"),
                        completed<std::string>(450)});
    auto latest = recorder<std::string>();
    auto combined = recorder<std::string>();
    auto s1 = taps.withLatestFrom(state).subscribe(latest.observer());
    auto s2 = taps.withLatestFrom(state,
                                  [](int x, const std::string& y) { return y + std::to_string(x); })
                  .subscribe(combined.observer());
    advanceTo(1000);
    EXPECT_EQ(latest.events(), (Strings{next<std::string>(300, "a"), next<std::string>(500, "b"),
                                        completed<std::string>(600)}));
    EXPECT_EQ(combined.events(),
              (Strings{next<std::string>(300, "a2"), next<std::string>(500, "b3"),
                       completed<std::string>(600)}));
}

TEST_F(RxCombiningTest, FlatMapMergesInnerStreamsAndWaitsForThemAll) {
    PublishSubject<int> outer;
    PublishSubject<int> inner1;
    PublishSubject<int> inner2;
    feed(outer, Events{next(100, 1), next(200, 2), completed<int>(300)});
    feed(inner1, Events{next(150, 10), next(250, 11), completed<int>(260)});
    feed(inner2, Events{next(220, 20), next(400, 21), completed<int>(500)});
    auto merged = recorder<int>();
    auto switched = recorder<int>();
    // The subjects are captured as copies that share their stream with the originals, which is why
    // events fed to the originals arrive through them.
    auto pick = [inner1, inner2](int x) -> Observable<int> {
        if (x == 1) return inner1;
        return inner2;
    };
    auto s1 = outer.flatMap(pick).subscribe(merged.observer());
    // The outer 2 at 200 makes flatMapLatest leave inner1, so the 11 at 250 is missing here while
    // flatMap still passes it on.
    auto s2 = outer.flatMapLatest(pick).subscribe(switched.observer());
    advanceTo(1000);
    // The outer stream ends at 300 and inner1 at 260, but the result stays open until inner2 ends
    // at 500.
    EXPECT_EQ(merged.events(), (Events{next(150, 10), next(220, 20), next(250, 11), next(400, 21),
                                       completed<int>(500)}));
    // The second outer value ends the first inner stream.
    EXPECT_EQ(switched.events(),
              (Events{next(150, 10), next(220, 20), next(400, 21), completed<int>(500)}));
    EXPECT_FALSE(inner1.hasObservers());
}

TEST_F(RxCombiningTest, FlatMapReleasesFinishedInnerStreams) {
    PublishSubject<int> outer;
    std::weak_ptr<int> innerState;
    auto s = outer
                 .flatMap([&](int x) {
                     // The closure of the inner stream holds the only lasting reference, so the
                     // weak pointer tells whether flatMap still keeps that stream.
                     auto held = Foundation::makeShared<int>(x);
                     innerState = held;
                     return Observable<int>::just(x).doOnNext([held](int) {});
                 })
                 .subscribe();
    // The inner just completes within this call, so it has to be freed right away although the
    // outer stream is still open.
    outer.onNext(1);
    EXPECT_TRUE(innerState.expired());
    s.dispose();
}

} // namespace

} // namespace combining_tests
