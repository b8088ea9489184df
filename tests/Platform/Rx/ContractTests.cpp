// The contract every operator keeps, checked against each of them: it forwards (or, where that is
// the operator's job, replaces) the source's error and completion, sends nothing after a terminal
// event, disposes its upstream subscriptions on a terminal event and on disposal, and delivers
// nothing once disposed.

#include "RxTestSupport.hpp"

#include "Foundation/Shared.hpp"

#include <string>

namespace contract_tests {

using namespace RxTest;
using Rx::Observable;
using Rx::PublishSubject;

namespace {

using Events = std::vector<Recorded<int>>;
using Operator = std::function<Observable<int>(const PublishSubject<int>& source,
                                               const PublishSubject<int>& other)>;

// What the operator sends last when its source fails or completes.
enum class Ends { withError, withCompletion, notYet };

// One row of the operator table. The defaults describe an operator that passes on the error and
// the completion of its source, so a row spells out only where it differs.
struct Case {
    // Goes into the scoped trace, so a failed check inside the loops says which operator it
    // concerns.
    const char* name;
    Operator apply;
    Ends onError = Ends::withError;
    Ends onCompleted = Ends::withCompletion;
};

Rx::SchedulerPtr background() {
    return Foundation::makeShared<Rx::ConcurrentDispatchQueueScheduler>(
        Foundation::QualityOfService::utility);
}

// The table is built once and shared by all three tests. Schedulers are obtained inside the
// lambdas, so each run gets them after its own SetUp; a scheduler stored in a row would outlive
// the run it was made for.
const std::vector<Case>& cases() {
    using S = const PublishSubject<int>&;
    // Operators that need only one input ignore the second. The rows with their own endings:
    // concat and merge stay open when the source completes because the other input is still live,
    // and catchError moves on to that input instead of failing. catchAndReturn turns the error
    // into a value and a completion. asSingle fails on completion because no element came. retry
    // still ends with the error, since subscribing again to a failed subject fails again.
    static const std::vector<Case> all = {
        {"map", [](S s, S) { return s.map([](int x) { return x + 1; }); }},
        {"filter", [](S s, S) { return s.filter([](int x) { return x > 0; }); }},
        {"compactMap", [](S s, S) { return s.compactMap([](int x) { return std::optional(x); }); }},
        {"take", [](S s, S) { return s.take(2); }},
        {"takeUntil", [](S s, S o) { return s.takeUntil(o); }},
        {"skip", [](S s, S) { return s.skip(1); }},
        {"skipUntil", [](S s, S o) { return s.skipUntil(o); }},
        {"scan", [](S s, S) { return s.scan(0, [](int a, int x) { return a + x; }); }},
        {"distinctUntilChanged", [](S s, S) { return s.distinctUntilChanged(); }},
        {"withPrevious",
         [](S s, S) { return s.withPrevious().map([](const auto& p) { return p.current; }); }},
        {"startWith", [](S s, S) { return s.startWith(0); }},
        {"doOnNext", [](S s, S) { return s.doOnNext([](int) {}); }},
        {"debounce", [](S s, S) { return s.debounce(0.5, Rx::MainScheduler::instance()); }},
        {"throttle", [](S s, S) { return s.throttle(0.5, Rx::MainScheduler::instance()); }},
        {"delay", [](S s, S) { return s.delay(1.0, Rx::MainScheduler::asyncInstance()); }},
        {"timeout", [](S s, S) { return s.timeout(10.0, Rx::MainScheduler::instance()); }},
        {"observeOn main", [](S s, S) { return s.observeOn(Rx::MainScheduler::instance()); }},
        {"observeOn background", [](S s, S) { return s.observeOn(background()); }},
        {"subscribeOn", [](S s, S) { return s.subscribeOn(background()); }},
        {"flatMap", [](S s, S o) { return s.flatMap([o](int) { return o.asObservable(); }); }},
        {"flatMapLatest",
         [](S s, S o) { return s.flatMapLatest([o](int) { return o.asObservable(); }); }},
        {"concat", [](S s, S o) { return s.concat(o); }, Ends::withError, Ends::notYet},
        {"withLatestFrom", [](S s, S o) { return s.withLatestFrom(o); }},
        {"merge", [](S s, S o) { return Rx::merge(s, o); }, Ends::withError, Ends::notYet},
        {"combineLatest",
         [](S s, S o) { return Rx::combineLatest(s, o, [](int a, int b) { return a + b; }); }},
        {"zip", [](S s, S o) { return Rx::zip(s, o, [](int a, int b) { return a + b; }); }},
        {"share", [](S s, S) { return s.share(); }},
        {"share replay", [](S s, S) { return s.share(1); }},
        {"catchError",
         [](S s, S o) { return s.catchError([o](auto) { return o.asObservable(); }); },
         Ends::notYet},
        {"catchAndReturn", [](S s, S) { return s.catchAndReturn(-1); }, Ends::withCompletion},
        {"retry", [](S s, S) { return s.retry(2); }},
        {"asSingle", [](S s, S) { return s.asSingle().asObservable(); }, Ends::withError,
         Ends::withError},
    };
    return all;
}

// The tests call SetUp and TearDown around every operator so that no timer or queued work carries
// over to the next one. GoogleTest also calls both around the whole test body, so they have to
// tolerate being repeated.
class RxContractTest : public RxTestCase {
protected:
    // Keeps everything one operator run needs alive together. It is returned by value, so the
    // members must go on referring to the same streams after a move.
    struct Run {
        PublishSubject<int> source;
        PublishSubject<int> other;
        TestObserver<int> recorded;
        Rx::Disposable subscription;
    };

    Run start(const Case& c) {
        // The subscription starts out empty because the operator needs the subjects of this run
        // before there is anything to subscribe to.
        Run run{{}, {}, recorder<int>(), {}};
        run.subscription = c.apply(run.source, run.other).subscribe(run.recorded.observer());
        advanceTo(10); // lets subscribeOn subscribe
        return run;
    }

    // The run ended as `ends` says, sent nothing after its terminal event, and let go of its
    // inputs.
    static void expectEnded(const Run& run, Ends ends) {
        const auto events = run.recorded.events();
        // Counting all terminal events, instead of looking just at the last, also catches an
        // operator that ends twice.
        int terminals = 0;
        for (const auto& e : events) {
            if (e.kind != Recorded<int>::Kind::next) ++terminals;
        }
        // An operator that is still open may rightly hold on to an input, so the release checks
        // below do not apply to it.
        if (ends == Ends::notYet) {
            EXPECT_EQ(terminals, 0);
            return;
        }
        // Stops here on a wrong count, which also keeps back() away from an empty list.
        ASSERT_EQ(terminals, 1);
        // With exactly one terminal event in the list, finding it in last place proves that no
        // value followed it.
        const auto kind = events.back().kind;
        EXPECT_EQ(kind, ends == Ends::withError ? Recorded<int>::Kind::error
                                                : Recorded<int>::Kind::completed);
        EXPECT_FALSE(run.source.hasObservers());
        EXPECT_FALSE(run.other.hasObservers());
        EXPECT_TRUE(run.subscription.isDisposed());
    }
};

TEST_F(RxContractTest, SourceErrorIsForwardedAndUpstreamReleased) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto run = start(c);
        run.source.onError(failure("upstream failed"));
        // Gives deliveries that go through a timer or another queue time to arrive.
        advanceTo(5000);
        expectEnded(run, c.onError);
        // Matters for the operators that have not ended: their subscription is still live and must
        // go before the process does.
        run.subscription.dispose();
        TearDown();
    }
}

TEST_F(RxContractTest, SourceCompletionIsForwardedAndUpstreamReleased) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto run = start(c);
        run.source.onCompleted();
        advanceTo(5000);
        expectEnded(run, c.onCompleted);
        run.subscription.dispose();
        TearDown();
    }
}

TEST_F(RxContractTest, DisposalReleasesUpstreamAndDeliversNothingMore) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto run = start(c);
        // The order brings operators into a busy state. The first value of other opens skipUntil,
        // ends takeUntil and gives withLatestFrom something to combine. The source value then
        // makes flatMap subscribe to other and starts the timed operators, and 101 reaches that
        // inner stream.
        run.other.onNext(100);
        run.source.onNext(1);
        run.other.onNext(101);
        run.subscription.dispose();
        // How much arrived before disposal differs between operators, so each run is compared with
        // its own snapshot.
        const auto before = run.recorded.events();
        EXPECT_FALSE(run.source.hasObservers());
        EXPECT_FALSE(run.other.hasObservers());
        run.source.onNext(2);
        run.other.onNext(102);
        run.source.onCompleted();
        // A long jump, so that a timer that survived disposal would fire and alter the events.
        advanceTo(60000);
        EXPECT_EQ(run.recorded.events(), before);
        // No timer or queued delivery is left behind.
        EXPECT_EQ(Foundation::RunLoop::main().pendingCount(), 0u);
        TearDown();
    }
}

} // namespace

} // namespace contract_tests
