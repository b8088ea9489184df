/*
 * Checks who keeps a subscription alive, when its action runs and when its closures are freed. The
 * first tests cover the handle, composite, serial and bag types alone, logging the order in which
 * actions run. The later ones subscribe through real chains and watch a weak pointer to a captured
 * value: it expires only once every closure holding that value is gone. For that to work a test
 * must drop its own strong reference before it checks.
 */
#include "RxTestSupport.hpp"

#include "Foundation/Shared.hpp"

#include <functional>
#include <optional>
#include <string>

namespace disposables_tests {

using namespace RxTest;
using Rx::CompositeDisposable;
using Rx::Disposable;
using Rx::DisposeBag;
using Rx::Observable;
using Rx::PublishSubject;
using Rx::ReplaySubject;
using Rx::SerialDisposable;

namespace {

class RxDisposablesTest : public RxTestCase {};

TEST_F(RxDisposablesTest, DisposeRunsTheActionOnce) {
    int runs = 0;
    const Disposable d([&] { ++runs; });
    // Copies share one state: disposing either runs the action, and both then report being
    // disposed.
    const Disposable copy = d;
    EXPECT_FALSE(d.isDisposed());
    d.dispose();
    copy.dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(copy.isDisposed());
    // A handle without an action has nothing left to do and counts as disposed from the start.
    EXPECT_TRUE(Disposable().isDisposed());
}

TEST_F(RxDisposablesTest, CompositeDisposesChildrenOnceAndLateOnesAtOnce) {
    std::vector<std::string> log;
    CompositeDisposable group;
    group.add(Disposable([&] { log.push_back("a"); }));
    const auto key = group.add(Disposable([&] { log.push_back("removed"); }));
    group.add(Disposable([&] { log.push_back("b"); }));
    // Removing a child also disposes it, so "removed" is logged first and does not appear again
    // when the group goes.
    group.remove(key);
    group.dispose();
    group.dispose();
    // A group already disposed stores nothing: it disposes the newcomer at once and returns 0 in
    // place of a key.
    EXPECT_EQ(group.add(Disposable([&] { log.push_back("late"); })), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"removed", "a", "b", "late"}));
}

TEST_F(RxDisposablesTest, SerialDisposesWhatItReplaces) {
    std::vector<std::string> log;
    SerialDisposable serial;
    serial.set(Disposable([&] { log.push_back("first"); }));
    serial.set(Disposable([&] { log.push_back("second"); }));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    serial.dispose();
    // After disposal a new item is not kept but disposed on arrival.
    serial.set(Disposable([&] { log.push_back("late"); }));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(RxDisposablesTest, BagDisposesNewestFirstAndFreshBagEndsTheOld) {
    std::vector<int> log;
    {
        DisposeBag bag;
        // The bag goes out of scope after three inserts, so the actions run as 3, 2, 1.
        for (int i = 1; i <= 3; ++i)
            Disposable([&log, i] { log.push_back(i); }).disposed(bag);
    }
    EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));

    log.clear();
    DisposeBag bag;
    Disposable([&] { log.push_back(1); }).disposed(bag);
    // Assigning a fresh bag disposes what the old one held, the usual way to drop all
    // subscriptions and start over.
    bag = DisposeBag();
    EXPECT_EQ(log, (std::vector<int>{1}));
    Disposable([&] { log.push_back(2); }).disposed(bag);
    EXPECT_EQ(log, (std::vector<int>{1})); // the fresh bag keeps what it gets
}

TEST_F(RxDisposablesTest, InsertingIntoABagBeingDisposedDisposesAtOnce) {
    std::vector<std::string> log;
    auto bag = std::make_unique<DisposeBag>();
    // The action needs this raw pointer because reset clears the unique_ptr before it destroys the
    // bag, so bag would already be null inside the action.
    DisposeBag* raw = bag.get();
    Disposable([&log, raw] {
        log.push_back("outer");
        // The bag is in the middle of its own disposal here, so it must dispose the item now; an
        // item merely stored could be missed.
        Disposable([&log] { log.push_back("inserted late"); }).disposed(*raw);
    }).disposed(*bag);
    bag.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inserted late"}));
}

// An owner in the usual shape: its subscriptions hold it weakly and live in its bag.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    // Binding is a separate step because weak_from_this yields nothing until a shared pointer owns
    // the object, which is not yet so in the constructor.
    static std::shared_ptr<Owner> make(const PublishSubject<int>& input) {
        auto owner = Foundation::makeShared<Owner>();
        owner->bind(input);
        return owner;
    }
    int received = 0;

private:
    void bind(const PublishSubject<int>& input) {
        // A strong capture would form a cycle of owner, bag, subscription and closure, and the
        // owner would never go. Locking keeps it alive for the length of one call.
        input
            .subscribe([weak = weak_from_this()](int x) {
                const auto self = weak.lock();
                if (!self) return;
                self->received += x;
            })
            .disposed(disposeBag);
    }

    // Destroyed along with the owner, which is what ends the subscription.
    Rx::DisposeBag disposeBag;
};

TEST_F(RxDisposablesTest, OwnerGoingEndsItsSubscriptionsAndIsNotKeptAlive) {
    PublishSubject<int> input;
    auto owner = Owner::make(input);
    std::weak_ptr<Owner> weak = owner;
    input.onNext(2);
    EXPECT_EQ(owner->received, 2);
    EXPECT_TRUE(input.hasObservers());
    owner.reset();
    // Lets releases queued on the main loop happen before the checks.
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(input.hasObservers());
    input.onNext(3); // nobody left to receive it
}

TEST_F(RxDisposablesTest, DisposingAChainReleasesItsClosures) {
    PublishSubject<int> input;
    auto captured = Foundation::makeShared<int>(0);
    std::weak_ptr<int> weak = captured;
    // Every stage captures its own reference, so the weak pointer expires only if the whole chain,
    // including the hop through observeOn, lets go.
    auto s = input.map([captured](int x) { return x + *captured; })
                 .filter([captured](int x) { return x > *captured; })
                 .observeOn(main())
                 .subscribe([captured](int) {});
    captured.reset();
    EXPECT_FALSE(weak.expired());
    s.dispose();
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(input.hasObservers());
}

TEST_F(RxDisposablesTest, CompletionReleasesTheSubscription) {
    PublishSubject<int> input;
    auto captured = Foundation::makeShared<int>(0);
    std::weak_ptr<int> weak = captured;
    auto s = input.take(1).subscribe([captured](int) {});
    captured.reset();
    // take(1) ends the chain within this call, so everything must be released without a call to
    // dispose.
    input.onNext(1);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(s.isDisposed());
    EXPECT_FALSE(input.hasObservers());
}

TEST_F(RxDisposablesTest, ASourceThatGoesWithoutEndingReleasesItsSubscriptions) {
    // Each chain keeps its handle, as a bag would, and is never disposed: the subject's owner
    // just lets it go.
    struct Case {
        const char* name;
        std::function<Rx::Disposable(const Observable<int>&, std::function<void(int)>)> subscribe;
    };
    const Case cases[] = {
        {"direct", [](const auto& o, auto f) { return o.subscribe(f); }},
        {"distinct", [](const auto& o, auto f) { return o.distinctUntilChanged().subscribe(f); }},
        {"chain",
         [](const auto& o, auto f) {
             return o.map([](int x) { return x * 2; })
                 .filter([](int x) { return x > 0; })
                 .distinctUntilChanged()
                 .subscribe(f);
         }},
        {"merged",
         [](const auto& o, auto f) {
             return Observable<int>::merge({o, o.skip(1)}).take(5).subscribe(f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto captured = Foundation::makeShared<int>(0);
        std::weak_ptr<int> weak = captured;
        // The optional lets the test destroy the subject at a chosen moment. The 1 is the replay
        // size, so the value sent before subscribing still arrives.
        std::optional<ReplaySubject<int>> input(std::in_place, 1);
        input->onNext(1);
        const auto s = c.subscribe(*input, [captured](int x) { *captured += x; });
        input->onNext(2);
        // The sums differ by chain, so only a positive result is asked for: direct gets 1+2=3,
        // chain 2+4=6, and merged 1+2+2=5. Merged has then used three of its five values and is
        // still open.
        EXPECT_GT(*captured, 0);
        captured.reset();
        EXPECT_FALSE(weak.expired()) << "a live source keeps its subscribers";
        input.reset();
        EXPECT_TRUE(weak.expired());
        EXPECT_TRUE(s.isDisposed()) << "nothing can deliver to it any more";
        s.dispose();
    }
}

} // namespace

} // namespace disposables_tests
