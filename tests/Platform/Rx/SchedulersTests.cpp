/*
 * Checks on which queue, and in which turn of the run loop, schedulers run their work. The tests
 * send values or schedule closures, then drive the simulated process through the main run loop,
 * which here carries the background queues along as well. Ordering is observed through a list to
 * which both the sender and the subscriber append. Nothing that has been queued runs before the
 * loop is driven, which is why several tests check for an empty result first or dispose before
 * running it.
 */
#include "RxTestSupport.hpp"

#include "Foundation/Shared.hpp"

#include <string>

namespace schedulers_tests {

using namespace RxTest;
using Foundation::DispatchQueue;
using Foundation::RunLoop;
using Rx::Observable;
using Rx::PublishSubject;

namespace {

class RxSchedulersTest : public RxTestCase {};

// Both main schedulers must queue the delivery even when the sender is already on the main thread.
// A subscriber can therefore rely on not being entered in the middle of the sender's own code.
TEST_F(RxSchedulersTest, MainSchedulerDeliversInALaterTurnEvenOnMain) {
    for (const auto& scheduler : {Rx::SchedulerPtr(Rx::MainScheduler::instance()),
                                  Rx::SchedulerPtr(Rx::MainScheduler::asyncInstance())}) {
        PublishSubject<int> subject;
        std::vector<std::string> order;
        auto s = subject.observeOn(scheduler).subscribe(
            [&](int x) { order.push_back("delivered " + std::to_string(x)); });
        DispatchQueue::main().async([&] {
            subject.onNext(1);
            order.push_back("sent 1");
        });
        // Queued before the loop starts, so it stands ahead of the delivery, which joins the queue
        // only when the first block runs. That gives "sent 1", "next turn", "delivered 1"; an
        // immediate delivery would come first.
        DispatchQueue::main().async([&] { order.push_back("next turn"); });
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(order, (std::vector<std::string>{"sent 1", "next turn", "delivered 1"}));

        order.clear();
        subject.onNext(2); // from the driver, which counts as the main thread
        EXPECT_TRUE(order.empty());
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(order, (std::vector<std::string>{"delivered 2"}));
        s.dispose();
    }
}

// The counterpart of the test above: on the main thread this scheduler calls the subscriber inside
// onNext, so "delivered 1" precedes "sent 1". From a background queue it has to hop, so "sent 2"
// comes first and the delivery is still on main.
TEST_F(RxSchedulersTest, ConcurrentMainSchedulerRunsAtOnceOnMainAndHopsOtherwise) {
    PublishSubject<int> subject;
    std::vector<std::string> order;
    auto s = subject.observeOn(Rx::ConcurrentMainScheduler::instance()).subscribe([&](int x) {
        order.push_back("delivered " + std::to_string(x) +
                        (Foundation::isMainThread() ? " on main" : ""));
    });
    DispatchQueue::main().async([&] {
        subject.onNext(1);
        order.push_back("sent 1");
    });
    RunLoop::main().runUntilIdle();
    DispatchQueue("background").async([&] {
        subject.onNext(2);
        order.push_back("sent 2");
    });
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"delivered 1 on main", "sent 1", "sent 2",
                                               "delivered 2 on main"}));
    s.dispose();
}

TEST_F(RxSchedulersTest, BackgroundWorkComesBackToMain) {
    const auto background = Foundation::makeShared<Rx::ConcurrentDispatchQueueScheduler>(
        Foundation::QualityOfService::utility);
    // Starts as true so that the check below fails if the closure never runs, not only if it runs
    // on the main thread.
    bool subscribedOnMain = true;
    std::vector<bool> deliveredOnMain;
    auto s = Observable<int>::create([&](const Rx::AnyObserver<int>& o) {
                 subscribedOnMain = Foundation::isMainThread();
                 o.onNext(1);
                 o.onNext(2);
                 o.onCompleted();
                 return Rx::Disposable();
             })
                 .subscribeOn(background)
                 .observeOn(Rx::MainScheduler::instance())
                 .subscribe([&](int) { deliveredOnMain.push_back(Foundation::isMainThread()); });
    // subscribe only queues the background work and returns; no value may arrive before the loop
    // runs.
    EXPECT_TRUE(deliveredOnMain.empty());
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(subscribedOnMain);
    EXPECT_EQ(deliveredOnMain, (std::vector<bool>{true, true}));
}

// A concurrent queue gives no order by itself, so observeOn has to hand events over one after
// another. The completion must not overtake the values either, as anything after it would be lost.
TEST_F(RxSchedulersTest, ObserveOnAConcurrentSchedulerKeepsOrder) {
    const auto background = Foundation::makeShared<Rx::ConcurrentDispatchQueueScheduler>();
    PublishSubject<int> subject;
    auto recorded = recorder<int>();
    auto s = subject.observeOn(background).subscribe(recorded.observer());
    for (int i = 0; i < 5; ++i)
        subject.onNext(i);
    subject.onCompleted();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(recorded.events(),
              (std::vector<Recorded<int>>{next(0, 0), next(0, 1), next(0, 2), next(0, 3),
                                          next(0, 4), completed<int>(0)}));
}

// Covers both ways to build the scheduler: around an existing queue, and from a label and a
// quality of service, where the queue is read back through queue().
TEST_F(RxSchedulersTest, SerialQueueSchedulerRunsOnItsQueue) {
    const DispatchQueue queue("healthMonitor-storage_system-background");
    const auto scheduler = Foundation::makeShared<Rx::SerialDispatchQueueScheduler>(queue);
    const auto named = Foundation::makeShared<Rx::SerialDispatchQueueScheduler>(
        "backgroundGlobalQueue", Foundation::QualityOfService::background);
    std::vector<bool> onQueue;
    auto a = scheduler->schedule([&] { onQueue.push_back(queue.isCurrent()); });
    auto b = named->schedule([&] { onQueue.push_back(named->queue().isCurrent()); });
    auto cancelled = scheduler->scheduleAfter(1.0, [&] { onQueue.push_back(false); });
    // Cancelled before its time. The loop then runs 2 seconds, past the due time of 1 second, so a
    // closure that survived would add a false to the list.
    cancelled.dispose();
    RunLoop::main().advance(2.0);
    EXPECT_EQ(onQueue, (std::vector<bool>{true, true}));
}

// The value is already waiting on the main queue when the subscription is disposed. Disposal has
// to stop the delivery itself, not just later sends, or a subscriber could be called after it was
// released.
TEST_F(RxSchedulersTest, DisposedObserveOnDeliversNothingQueued) {
    PublishSubject<int> subject;
    int delivered = 0;
    auto s = subject.observeOn(main()).subscribe([&](int) { ++delivered; });
    subject.onNext(1);
    s.dispose();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(delivered, 0);
}

} // namespace

} // namespace schedulers_tests
