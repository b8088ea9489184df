/*
 * Checks when observers of a stored type hear about commits. A commit merely schedules the
 * delivery, so each test writes first, then runs the main run loop until idle, and then looks at
 * counters that the observer blocks changed. The cases cover several handles on one file, commits
 * that change nothing, queues, tokens and observers that throw. The tokens stay in local variables
 * for as long as the observers are needed.
 */
#include "StoreFixture.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/RunLoop.hpp"

namespace observer_test {

using namespace ObjectStoreTesting;
using Foundation::DispatchQueue;
using Foundation::RunLoop;

namespace {

using ObserverTest = StoreTest;

// Both handles open the same default file. The observer reads through its own handle and must find
// both records, so delivery has to come after the commit is visible there.
TEST_F(ObserverTest, ACommitOnOneHandleReachesTheObserversOfAnotherOnceAfterTheCommit) {
    auto observed = open();
    auto writer = open();
    int calls = 0;
    std::size_t seenCount = 0;
    auto token = observed->observe(sample, [&] {
        ++calls;
        seenCount = observed->objects(sample).size();
    });
    writer->write([&](Transaction& transaction) {
        transaction.add(sampleRecord("a"));
        transaction.add(sampleRecord("b"));
    });
    EXPECT_EQ(calls, 0) << "delivery is asynchronous";
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenCount, 2u);
    // A second run with no new commit shows that the first one left no further delivery queued.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls, 1);
}

TEST_F(ObserverTest, OnlyCommitsThatChangeRowsOfTheTypeNotify) {
    auto db = open();
    int calls = 0;
    auto token = db->observe(sample, [&] { ++calls; });
    // Resets the counter, commits and drains the loop before returning, so a case's count cannot
    // include a delivery from the case before it.
    const auto commitThenCount = [&](const std::function<void(Transaction&)>& block) {
        calls = 0;
        db->write(block);
        RunLoop::main().runUntilIdle();
        return calls;
    };
    struct Case {
        const char* name;
        std::function<void(Transaction&)> block;
        int calls;
    };
    auto changedFields = sampleRecord("a", 1);
    changedFields.set("name", "renamed");
    // The rows depend on their order, since the database carries over from one to the next. The
    // insert stores count 1, which makes the later update to 1 a change of nothing, while the
    // update to 2 is a real one. The last row adds two records and removes them again, and still
    // notifies once although no row is left.
    const Case cases[] = {
        {"insert", [&](Transaction& t) { t.add(sampleRecord("a", 1)); }, 1},
        {"the same object again", [&](Transaction& t) { t.add(sampleRecord("a", 1)); }, 0},
        {"fields alone changed", [&](Transaction& t) { t.add(changedFields); }, 1},
        {"another type", [&](Transaction& t) { t.add(Record(other).set("id", "o")); }, 0},
        {"nothing written", [](Transaction&) {}, 0},
        {"delete of a missing key", [&](Transaction& t) { (void)t.remove(sample, "zz"); }, 0},
        {"update to the same value",
         [&](Transaction& t) { (void)t.update(Query(sample), "count", 1); }, 0},
        {"update", [&](Transaction& t) { (void)t.update(Query(sample), "count", 2); }, 1},
        {"delete", [&](Transaction& t) { (void)t.remove(sample, "a"); }, 1},
        {"several changes",
         [&](Transaction& t) {
             t.add(sampleRecord("x"));
             t.add(sampleRecord("y"));
             (void)t.removeAll(sample);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(commitThenCount(c.block), c.calls);
    }
    // The record is added before the throw, so there is a change to roll back; the exception must
    // also reach the caller of write.
    calls = 0;
    EXPECT_THROW(db->write([&](Transaction& t) {
        t.add(sampleRecord("rolled back"));
        throw std::runtime_error("no");
    }),
                 std::runtime_error);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls, 0) << "a rolled-back write notifies nobody";
}

TEST_F(ObserverTest, ObserversRunOnTheQueueTheyRegisteredFromInRegistrationOrder) {
    auto db = open();
    std::vector<std::string> order;
    DispatchQueue worker("store-observer");
    // Declared outside the block so that the token outlives the worker's task that fills it in.
    std::optional<ObservationToken> workerToken;
    bool ranOnWorker = false;
    worker.async([&] {
        workerToken = db->observe(sample, [&] {
            ranOnWorker = worker.isCurrent();
            order.push_back("worker");
        });
    });
    // The worker must have registered before the main queue does, or the order checked below would
    // not be settled.
    RunLoop::main().runUntilIdle();
    auto mainToken = db->observe(sample, [&] {
        EXPECT_TRUE(DispatchQueue::main().isCurrent());
        order.push_back("main");
    });
    db->write([&](Transaction& t) { t.add(sampleRecord("a")); });
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(ranOnWorker);
    EXPECT_EQ(order, (std::vector<std::string>{"worker", "main"}));
}

TEST_F(ObserverTest, ReleasedOrExcludedObserversAreNotCalled) {
    auto db = open();
    int released = 0;
    int excluded = 0;
    int kept = 0;
    auto releasedToken = db->observe(sample, [&] { ++released; });
    auto excludedToken = db->observe(sample, [&] { ++excluded; });
    auto keptToken = db->observe(sample, [&] { ++kept; });
    // The exclusion is passed by token id and belongs to this write. The observer stays registered
    // but is skipped for this commit.
    db->write([&](Transaction& t) { t.add(sampleRecord("a")); }, {excludedToken.id()});
    releasedToken.invalidate(); // after the commit, before the delivery
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(released, 0);
    EXPECT_EQ(excluded, 0);
    EXPECT_EQ(kept, 1);

    // Other files are not this file.
    auto elsewhere = open("Elsewhere");
    // The type and record id are the same as before and just the file differs, so kept stays at 1.
    elsewhere->write([&](Transaction& t) { t.add(sampleRecord("a")); });
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(kept, 1);
}

TEST_F(ObserverTest, AFailingObserverIsLoggedAndOthersStillRun) {
    Foundation::Console::shared().setEcho(false);
    auto db = open();
    int calls = 0;
    // Registered first, so its exception comes before the second observer's turn and would stop
    // that one if it escaped the delivery.
    auto failing = db->observe(sample, [] { throw std::runtime_error("observer broke"); });
    auto fine = db->observe(sample, [&] { ++calls; });
    db->write([&](Transaction& t) { t.add(sampleRecord("a")); });
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Foundation::Console::shared().contains("observer broke"));
}

} // namespace

} // namespace observer_test
