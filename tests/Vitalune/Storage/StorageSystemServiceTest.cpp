/*
 * Exercises the storage service through its public calls: measurements and blood-pressure entries
 * are saved, marked or deleted, then read back from the published history, from the in-memory
 * queries and straight from the store. The fixture subscribes to the history before a test body
 * starts and records what arrives, so a test can look at the newest list or count publications.
 * Writes reach the store during the call, while the published lists follow when the main run loop
 * is drained, which is why many tests run the loop between a write and the checks on the lists.
 * Order among equal dates is a recurring subject, because lists run newest first yet keep stored
 * order within a date.
 */
#include "StorageTestSupport.hpp"

#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/Storage/StoredMeasurementSummaries.hpp"

#include "Rx/Rx.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/UserDefaults.hpp"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace storage_system_service_test {

using namespace StorageTesting;
using Foundation::Date;
using Foundation::RunLoop;
using HealthMonitor::Private::StorageSystemService;

namespace {

// Holds one service per test together with a recording of what its history stream delivers. Tests
// that need another view of the same store make a second service beside it.
class StorageSystemServiceTest : public ProcessTest {
protected:
    // The base set-up runs before the service is made, so the service starts on the environment it
    // prepares. Draining the loop at the end delivers the first history, so a test body begins
    // with that publication already recorded; a count taken later then measures the test's own
    // writes.
    void SetUp() override {
        ProcessTest::SetUp();
        service = StorageSystemService::make();
        service->observeHealth()
            .subscribe([this](const std::vector<HealthResponse>& history) {
                histories.push_back(history);
            })
            .disposed(bag);
        RunLoop::main().runUntilIdle();
    }
    // Assigning a fresh bag disposes the subscription, whose callback captures this fixture,
    // before the service goes and before the base class tears down. A test that already emptied
    // both members itself, as the restart test does, passes through here without effect.
    void TearDown() override {
        bag = Rx::DisposeBag();
        service.reset();
        ProcessTest::TearDown();
    }

    // Turns a history into short labels so that order can be compared as a list of strings. An
    // entry is taken to hold a measurement or, failing that, a blood pressure, which is
    // dereferenced unchecked. The prefix tells the two kinds apart: a measurement gives "new", a
    // blood pressure "bp:" followed by its id.
    [[nodiscard]] static std::vector<std::string> ids(const std::vector<HealthResponse>& history) {
        std::vector<std::string> result;
        for (const auto& entry : history)
            result.push_back(entry.healthVariability ? entry.healthVariability->id
                                                     : "bp:" + entry.bloodPressure->id);
        return result;
    }
    [[nodiscard]] static std::vector<std::string> ids(const std::vector<HealthVariability>& items) {
        std::vector<std::string> result;
        for (const auto& item : items)
            result.push_back(item.id);
        return result;
    }

    // A record as the in-memory list holds it: both interval lists left out, the rest as it is.
    [[nodiscard]] static HealthVariability summary(HealthVariability record) {
        // The record came in by value, so clearing the lists leaves the caller's copy whole. The
        // mean, maximum and minimum rates are separate fields and stay as they were derived from
        // the lists.
        record.bpm.rrIntervals.clear();
        record.bpm.rrBpmIntervals.clear();
        return record;
    }
    [[nodiscard]] static std::vector<HealthVariability>
    summaries(const std::vector<HealthVariability>& records) {
        std::vector<HealthVariability> result;
        for (const auto& record : records)
            result.push_back(summary(record));
        return result;
    }

    std::shared_ptr<StorageSystemService> service;
    // One element per publication, in order of arrival, so back() is the current history and a
    // size that has not grown means nothing was published. A reference to an element holds only
    // until the next publication is appended.
    std::vector<std::vector<HealthResponse>> histories;
    Rx::DisposeBag bag;
};

TEST_F(StorageSystemServiceTest, EmptyStoresPublishOneEmptyHistory) {
    // The single publication is the one delivered by the loop run in the fixture's set-up: a
    // service with nothing stored still announces an empty list and does not stay silent.
    ASSERT_EQ(histories.size(), 1u);
    EXPECT_TRUE(histories[0].empty());
    EXPECT_FALSE(service->lastHealthVariabilityItem());
    EXPECT_FALSE(service->firstHealthVariabilityItem());
    EXPECT_FALSE(service->lastBloodPressureItem());
    EXPECT_FALSE(service->firstBloodPressureItem());
}

TEST_F(StorageSystemServiceTest, SavesAppearInTheHistoryNewestFirst) {
    EXPECT_TRUE(service->save(sampleRecord("middle", Date{2000})));
    // The list is stored out of date order relative to "middle" and with "old" ahead of "new", so
    // the order expected below cannot come from the order of saving.
    EXPECT_TRUE(service->save(std::vector<HealthVariability>{sampleRecord("old", Date{1000}),
                                                 sampleRecord("new", Date{3000})}));
    EXPECT_TRUE(service->saveBloodPressure(Date{2000}, 120, 80));
    RunLoop::main().runUntilIdle();

    // Three writes precede a single run of the loop, and the test does not fix how many
    // publications they make. It asks for at least one after the initial empty list and then
    // judges the last one.
    ASSERT_GE(histories.size(), 2u);
    const auto& latest = histories.back();
    const auto order = ids(latest);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], "new");
    EXPECT_EQ(order[1], "middle") << "a measurement precedes a blood-pressure entry of its instant";
    // saveBloodPressure takes no id, so the test cannot know it in advance and compares just the
    // three-character prefix.
    EXPECT_EQ(order[2].substr(0, 3), "bp:");
    EXPECT_EQ(order[3], "old");
    for (const auto& entry : latest)
        EXPECT_FALSE(entry.pulseWrist);
    EXPECT_EQ(service->firstHealthVariabilityItem()->id, "old");
    EXPECT_EQ(service->lastHealthVariabilityItem()->id, "new");
    EXPECT_EQ(service->lastBloodPressureItem()->systolic, 120);
    EXPECT_EQ(service->healthVariabilityItems().size(), 3u);

    // A late subscriber gets the latest list at once.
    std::vector<HealthResponse> replayed;
    (void)service->observeHealth().take(1).subscribe(
        [&](const std::vector<HealthResponse>& history) { replayed = history; });
    // The loop is not run between subscribing and this comparison, so the list must have been
    // delivered during the subscribe call itself. Since take(1) ends the stream after that value,
    // the callback does not outlive the local it writes to.
    EXPECT_EQ(replayed, latest);
}

// The history promises newest first with equal dates in stored order, measurements before the
// blood-pressure entries of their date; its readers pick from it as it stands and must agree with
// the in-memory queries (the dashboard takes its content from them).
TEST_F(StorageSystemServiceTest, TheHistoryReadersAgreeWithTheQueriesAmongEqualDates) {
    // With the blood pressures below, the history becomes c, d, the two entries of 3000, a (2000),
    // b (1000), and the entry of 500 at index 6. Both kinds thus have a tie on the newest date,
    // where picking the first or the last of equals gives different answers.
    EXPECT_TRUE(service->save(std::vector<HealthVariability>{
        sampleRecord("a", Date{2000}), sampleRecord("b", Date{1000}), sampleRecord("c", Date{3000}),
        sampleRecord("d", Date{3000})}));
    EXPECT_TRUE(service->saveBloodPressure(Date{3000}, 130, 85));
    EXPECT_TRUE(service->saveBloodPressure(Date{3000}, 110, 70));
    EXPECT_TRUE(service->saveBloodPressure(Date{500}, 150, 95));
    RunLoop::main().runUntilIdle();

    const auto& history = histories.back();
    const auto order = ids(history);
    ASSERT_EQ(order.size(), 7u);
    EXPECT_EQ((std::vector<std::string>(order.begin(), order.begin() + 2)),
              (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(order[6].substr(0, 3), "bp:") << "the oldest entry last";
    EXPECT_EQ(ids(StorageSystemService::measurements(history)),
              (std::vector<std::string>{"c", "d", "a", "b"}));
    EXPECT_EQ(ids(StorageSystemService::measurements(history, 3)),
              ids(service->newestHealthVariabilityItems(3)));
    EXPECT_EQ(StorageSystemService::measurementCount(history), 4u);
    ASSERT_TRUE(StorageSystemService::lastMeasurement(history));
    // The history lists c before d, so the last measurement is not simply its first one: the
    // reader has to go on through the entries of the newest date and take the last stored. The
    // same holds for blood pressure, where 110 was saved after 130 at the same instant.
    EXPECT_EQ(StorageSystemService::lastMeasurement(history)->id, "d")
        << "of the newest date, the last stored";
    EXPECT_EQ(StorageSystemService::lastMeasurement(history), service->lastHealthVariabilityItem());
    ASSERT_TRUE(StorageSystemService::lastBloodPressure(history));
    EXPECT_EQ(StorageSystemService::lastBloodPressure(history)->systolic, 110);
    EXPECT_EQ(StorageSystemService::lastBloodPressure(history), service->lastBloodPressureItem());

    const std::vector<HealthResponse> none;
    EXPECT_TRUE(StorageSystemService::measurements(none).empty());
    EXPECT_FALSE(StorageSystemService::lastMeasurement(none));
    EXPECT_FALSE(StorageSystemService::lastBloodPressure(none));
}

// What a listing reads straight from the store: every measurement, newest first, equal dates in
// the order they were first stored (a re-saved one keeps its place), each as the app holds it.
TEST_F(StorageSystemServiceTest, TheStoredMeasurementsComeNewestFirstAndTheFirstAndLastKeepStoredOrderAmongEqualDates) {
    // Three dates with two records each: d and f at 3000, a and c at 2000, b and e at 1000.
    // Reading the dates downwards and each pair in stored order gives d, f, a, c, b, e.
    EXPECT_TRUE(service->save(std::vector<HealthVariability>{
        sampleRecord("a", Date{2000}), sampleRecord("b", Date{1000}), sampleRecord("c", Date{2000}),
        sampleRecord("d", Date{3000}), sampleRecord("e", Date{1000}), sampleRecord("f", Date{3000})}));
    // Same id and date with one changed field. If saving again moved the record behind c, the
    // third and fourth rows would swap; the stress of 44 found at index 2 at the end shows that
    // the new contents landed in the old place.
    auto resaved = sampleRecord("a", Date{2000});
    resaved.bio.stress = 44.0;
    EXPECT_TRUE(service->save(resaved));
    RunLoop::main().runUntilIdle();

    std::vector<HealthVariability> rows;
    StorageSystemService::forEachStoredHealthVariability(
        [&](const HealthVariability& item) { rows.push_back(item); });
    EXPECT_EQ(ids(rows), (std::vector<std::string>{"d", "f", "a", "c", "b", "e"}));
    // The first item is the first stored of the oldest, the last the last stored of the newest.
    EXPECT_EQ(service->firstHealthVariabilityItem()->id, "b");
    // Last means the end of the stored order within the newest date, so it is f, although the
    // newest-first listing begins with d. Code that needs the last item cannot take the front of
    // that listing when dates tie.
    EXPECT_EQ(service->lastHealthVariabilityItem()->id, "f");
    // The newest few, in the same order, and the count, from the in-memory list.
    EXPECT_EQ(ids(service->newestHealthVariabilityItems(3)), (std::vector<std::string>{"d", "f", "a"}));
    EXPECT_EQ(ids(service->newestHealthVariabilityItems(9)), ids(rows));
    // The bound is exclusive: a and c lie exactly on 2000 and are left out, which leaves the pair
    // of 1000, still in stored order.
    EXPECT_EQ(ids(service->healthVariabilityItems(Date{2000})), (std::vector<std::string>{"b", "e"}));
    EXPECT_EQ(service->healthVariabilityCount(), 6u);
    std::vector<HealthVariability> visited;
    service->forEachHealthVariabilityNewestFirst(
        [&](const HealthVariability& item) { visited.push_back(item); });
    // The rows read from the store carry their interval lists while the visited items do not, so
    // the rows are reduced first. What remains must match in order and in the other fields.
    EXPECT_EQ(visited, summaries(rows));
    const auto held = service->healthVariabilityItems();
    for (const auto& row : rows) {
        // The match is made by id because healthVariabilityItems() without a date does not run
        // newest first like the rows; comparing by index would pair different records.
        const auto found = std::find_if(held.begin(), held.end(),
                                        [&](const HealthVariability& item) { return item.id == row.id; });
        ASSERT_NE(found, held.end()) << row.id;
        EXPECT_EQ(summary(row), *found) << row.id;
    }
    EXPECT_EQ(rows[2].bio.stress, 44.0);
}

// A service that nothing asked for the whole list reads the count, the newest few and the first and
// last of the store (a launch): they are what the whole list gives, among equal dates too, and
// follow each change; a query that walks the list reads it whole then, which tells no change by
// itself.
TEST_F(StorageSystemServiceTest, TheBoundedReadGivesWhatTheWholeListGives) {
    // 20 measurements, two a date (dates 1000 to 10000, stored newest date first), so the newest
    // kept (16) end inside a date; then a re-saved one and two blood-pressure entries.
    std::vector<HealthVariability> records;
    // Integer division pairs the indexes: i of 0 and 1 give 10000, 2 and 3 give 9000, and so on
    // down to 18 and 19 with 1000. Within a pair the lower index is stored first, which decides
    // the first and last items expected below.
    for (int i = 0; i < 20; ++i)
        records.push_back(sampleRecord("m" + std::to_string(i), Date{1000.0 * (10 - i / 2)}));
    EXPECT_TRUE(service->save(records));
    EXPECT_TRUE(service->saveBloodPressure(Date{500}, 150, 95));
    EXPECT_TRUE(service->saveBloodPressure(Date{9000}, 120, 80));
    RunLoop::main().runUntilIdle();

    const auto bounded = StorageSystemService::make();
    std::vector<std::uint64_t> changes;
    // This service is asked for change numbers and not for its history, which would carry the
    // entire list. The fixture's service, whose history is observed, serves as the reference the
    // answers are compared with.
    bounded->observeChanges()
        .subscribe([&](std::uint64_t generation) { changes.push_back(generation); })
        .disposed(bag);
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(changes.size(), 1u) << "the first read";
    EXPECT_EQ(bounded->healthVariabilityCount(), 20u);
    EXPECT_EQ(ids(bounded->newestHealthVariabilityItems(5)),
              (std::vector<std::string>{"m0", "m1", "m2", "m3", "m4"}));
    std::vector<std::string> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.push_back("m" + std::to_string(i));
    EXPECT_EQ(ids(bounded->newestHealthVariabilityItems(16)), sixteen);
    ASSERT_TRUE(bounded->lastHealthVariabilityItem());
    // m0 and m1 share the date 10000, so the newest-first listing starts with m0 while the last
    // item is m1. At the other end m18 and m19 share 1000, and the first item is m18.
    EXPECT_EQ(bounded->lastHealthVariabilityItem()->id, "m1") << "of the newest date, the last stored";
    ASSERT_TRUE(bounded->firstHealthVariabilityItem());
    EXPECT_EQ(bounded->firstHealthVariabilityItem()->id, "m18") << "of the oldest date, the first stored";
    EXPECT_EQ(bounded->lastBloodPressureItem()->systolic, 120);
    // These three compare items and not just ids, so a field that the bounded read filled
    // differently from the whole list would show here.
    EXPECT_EQ(bounded->newestHealthVariabilityItems(3), service->newestHealthVariabilityItems(3));
    EXPECT_EQ(bounded->lastHealthVariabilityItem(), service->lastHealthVariabilityItem());
    EXPECT_EQ(bounded->firstHealthVariabilityItem(), service->firstHealthVariabilityItem());

    // A change: a newer measurement, and one of the newest date re-saved in its place.
    auto resaved = records[1];
    resaved.bio.stress = 44.0;
    // One call holds both an addition and a replacement. The count therefore goes from 20 to 21
    // and not 22, and the whole batch is announced as a single change, the second after the first
    // read.
    EXPECT_TRUE(bounded->save(std::vector<HealthVariability>{sampleRecord("n", Date{20000}), resaved}));
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(bounded->healthVariabilityCount(), 21u);
    EXPECT_EQ(ids(bounded->newestHealthVariabilityItems(3)), (std::vector<std::string>{"n", "m0", "m1"}));
    EXPECT_EQ(bounded->newestHealthVariabilityItems(3)[2].bio.stress, 44.0);
    EXPECT_EQ(bounded->lastHealthVariabilityItem()->id, "n");
    // The mark is visible on the next query without running the loop, and it adds no change
    // number: the count of changes is still 2 further down.
    EXPECT_TRUE(bounded->markSynced({"n"}));
    EXPECT_TRUE(bounded->newestHealthVariabilityItems(1)[0].isSyncedWithBack);

    // More than the bounded read keeps: the whole list, read once, and no change told for it.
    const auto generation = bounded->healthVariabilityGeneration();
    // Asking for more than is stored is allowed and gives what there is, here 21 items ending with
    // m19, the last stored of the oldest date. The mark on n must survive this switch from the
    // bounded read to the whole list.
    const auto all = bounded->newestHealthVariabilityItems(30);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(all.size(), 21u);
    EXPECT_EQ(all.back().id, "m19");
    EXPECT_TRUE(all.front().isSyncedWithBack);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(bounded->healthVariabilityGeneration(), generation);
    EXPECT_EQ(ids(bounded->newestHealthVariabilityItems(21)), ids(service->newestHealthVariabilityItems(21)));
    EXPECT_EQ(bounded->healthVariabilityCount(), 21u);
    EXPECT_EQ(bounded->lastHealthVariabilityItem()->id, "n");
    EXPECT_EQ(bounded->firstHealthVariabilityItem()->id, "m18");
    // From now on the whole list follows the changes.
    EXPECT_TRUE(bounded->deleteHealthVariability("n"));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(bounded->healthVariabilityItems().size(), 20u);
    EXPECT_EQ(ids(bounded->newestHealthVariabilityItems(2)), (std::vector<std::string>{"m0", "m1"}));
}

// The heart scores' figures: every stored measurement's date, mean rate, RMSSD and SDNN, newest
// first with equal dates in stored order, and nothing else.
TEST_F(StorageSystemServiceTest, TheScoreFiguresAreEveryMeasurementsFourFiguresNewestFirst) {
    auto first = sampleRecord("a", Date{2000});
    first.statistical.rmssd = 31.5;
    auto second = sampleRecord("b", Date{3000});
    second.statistical.sdnn = 61.25;
    auto third = sampleRecord("c", Date{2000});
    // The final step of this test saves a plain sample record and finds that it counts as
    // imported. These three are therefore given another monitor first, so that the check for
    // imported measurements has a case to answer false.
    for (auto* record : {&first, &second, &third})
        record->source.monitor = HMHealthVariability::Source::Monitor::ppg;
    EXPECT_TRUE(service->save(std::vector<HealthVariability>{first, second, third}));
    RunLoop::main().runUntilIdle();
    const auto figures = StorageSystemService::storedScoreFigures();
    ASSERT_EQ(figures.size(), 3u);
    // b leads with 3000; a and c share 2000 and follow in the order they were saved.
    const HealthVariability* expected[] = {&second, &first, &third};
    for (std::size_t i = 0; i < figures.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(figures[i].date, expected[i]->date);
        EXPECT_EQ(figures[i].bpm.mean, expected[i]->bpm.mean);
        EXPECT_EQ(figures[i].statistical.rmssd, expected[i]->statistical.rmssd);
        EXPECT_EQ(figures[i].statistical.sdnn, expected[i]->statistical.sdnn);
        // The id and the stress stay at their defaults because the read fills in no more than the
        // figures it promises. Such an item cannot be used to look its record up again or be saved
        // back.
        EXPECT_EQ(figures[i].id, "");
        EXPECT_EQ(figures[i].bio.stress, 0.0);
    }
    EXPECT_FALSE(StorageSystemService::hasStoredImportedMeasurement());
    EXPECT_TRUE(service->save(sampleRecord("d", Date{1000}))) << "imported from health data";
    EXPECT_TRUE(StorageSystemService::hasStoredImportedMeasurement());
}

// The measurements an upload sends: those the server does not hold, newest first, equal dates in
// stored order; a mark takes one out at once.
TEST_F(StorageSystemServiceTest, TheUnsyncedIdsAreThoseWithoutTheServersMarkNewestFirst) {
    std::vector<HealthVariability> records;
    // The first element names the tuple type, and the braced ones after it are converted to that
    // type. b is already marked and drops out, leaving e (4000), a and c (2000, in stored order)
    // and d (1000).
    for (const auto& [id, date, synced] : {std::tuple{"a", 2000.0, false}, {"b", 3000.0, true},
                                           {"c", 2000.0, false}, {"d", 1000.0, false},
                                           {"e", 4000.0, false}}) {
        auto record = sampleRecord(id, Date{date});
        record.isSyncedWithBack = synced;
        records.push_back(record);
    }
    EXPECT_TRUE(service->save(records));
    // No loop run stands between the save and this read: the ids come from the store, where the
    // write is complete when save returns. The same holds after the mark below.
    EXPECT_EQ(StorageSystemService::storedUnsyncedIds(),
              (std::vector<std::string>{"e", "a", "c", "d"}));
    EXPECT_TRUE(service->markSynced({"a", "e"}));
    EXPECT_EQ(StorageSystemService::storedUnsyncedIds(), (std::vector<std::string>{"c", "d"}));
}

// A listing's read leaves the beat-to-beat intervals out and nothing else: the rate it derives
// from the rate list is the whole record's (60000 / the mean of 800, 760 and 840 ms: 75 bpm).
TEST_F(StorageSystemServiceTest, AListingReadsEveryFieldButTheIntervalList) {
    auto record = sampleRecord("A", Date{1000});
    // The 70 passed as the mean differs from the 75 that the last list gives, so the check on the
    // mean can tell whether the listing derived the rate from that list or merely repeated the
    // given figure.
    record.bpm = HMHealthVariability::Bpm(70, record.bpm.uniformity, {812, 790.5, 805}, {800, 760, 840});
    EXPECT_TRUE(service->save(std::vector<HealthVariability>{record, sampleRecord("B", Date{2000})}));
    RunLoop::main().runUntilIdle();
    std::vector<HealthVariability> whole;
    StorageSystemService::forEachStoredHealthVariability(
        [&](const HealthVariability& item) { whole.push_back(item); });
    // From here on this local hides the fixture's helper of the same name. The helper would not
    // fit in any case: it clears both interval lists, whereas this listing keeps the rate list.
    std::vector<HealthVariability> summaries;
    HealthMonitor::Private::forEachStoredMeasurementSummary(
        [&](const HealthVariability& item) { summaries.push_back(item); });
    ASSERT_EQ(summaries.size(), 2u);
    ASSERT_EQ(whole.size(), 2u);
    // Index 1 is A, since B has the later date and comes first.
    EXPECT_EQ(summaries[1].bpm.mean, 75.0);
    EXPECT_EQ(summaries[1].bpm.rrBpmIntervals, (std::vector<double>{800, 760, 840}));
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        EXPECT_TRUE(summaries[i].bpm.rrIntervals.empty());
        auto expected = whole[i];
        expected.bpm.rrIntervals.clear();
        EXPECT_EQ(summaries[i], expected) << summaries[i].id;
    }
}

TEST_F(StorageSystemServiceTest, ARestartReadsTheSameRecordsBack) {
    auto record = sampleRecord("A", Date{1000});
    record.bpm.rrIntervals = {812, 790.5, 805};
    EXPECT_TRUE(service->save(record));
    RunLoop::main().runUntilIdle();
    // The subscription and the service are released before the relaunch, so nothing in memory
    // carries over and what the new service answers has to come from the store.
    bag = Rx::DisposeBag();
    service.reset();
    Foundation::Process::relaunch();
    const auto restarted = StorageSystemService::make();
    ASSERT_EQ(restarted->healthVariabilityItems().size(), 1u);
    // The loop has not been run since the restart, so the query itself must bring the records in.
    // The intervals are absent from the item but not lost: reading by id gives back the record as
    // saved.
    EXPECT_EQ(restarted->healthVariabilityItems()[0], summary(record));
    EXPECT_EQ(StorageSystemService::withIntervals(restarted->healthVariabilityItems()[0]), record);
}

// The in-memory items are summaries that keep every field but the interval lists, the rates the
// lists gave among them (60000 / the mean of 800, 750 and 850 ms: 75 bpm; 80 and 70.588 bpm at
// the ends); a record is read whole by its id, and several in the order of their ids.
TEST_F(StorageSystemServiceTest, TheItemsAreSummariesAndTheirRecordsAreReadWholeById) {
    auto record = sampleRecord("A", Date{1000});
    record.bpm = HMHealthVariability::Bpm(71.5, HMHealthVariability::Bpm::Uniformity(96.25),
                                          {812, 790.5, 805}, {800, 750, 850});
    EXPECT_TRUE(service->save(
        std::vector<HealthVariability>{record, sampleRecord("B", Date{2000}), sampleRecord("C", Date{3000})}));
    RunLoop::main().runUntilIdle();

    const auto held = service->newestHealthVariabilityItems(3);
    ASSERT_EQ(ids(held), (std::vector<std::string>{"C", "B", "A"}));
    const auto& shown = held[2];
    EXPECT_TRUE(shown.bpm.rrIntervals.empty());
    EXPECT_TRUE(shown.bpm.rrBpmIntervals.empty());
    // The rates are results of divisions, so they are compared with a tolerance. The shortest
    // interval, 750 ms, gives the maximum of 80 and the longest, 850 ms, the minimum; the 71.5
    // passed to the constructor does not survive.
    EXPECT_NEAR(shown.bpm.mean, 75, 1e-9);
    EXPECT_NEAR(shown.bpm.max, 80, 1e-9);
    EXPECT_NEAR(shown.bpm.min, 60000.0 / 850, 1e-9);
    EXPECT_EQ(shown, summary(record));
    EXPECT_EQ(histories.back().back().healthVariability, summary(record));

    EXPECT_EQ(StorageSystemService::storedHealthVariability("A"), record);
    EXPECT_FALSE(StorageSystemService::storedHealthVariability("not stored"));
    EXPECT_EQ(StorageSystemService::withIntervals(shown), record);
    // A record that holds its lists, or is not stored, is handed back as it is.
    auto fresh = sampleRecord("A", Date{1000});
    EXPECT_EQ(StorageSystemService::withIntervals(fresh), fresh);
    EXPECT_EQ(StorageSystemService::withIntervals(summary(sampleRecord("D", Date{4000}))),
              summary(sampleRecord("D", Date{4000})));
    // The result follows the order asked for, C before A, and leaves out an unknown id without a
    // gap. It can therefore be shorter than the request, and a caller has to match by id and not
    // by position.
    EXPECT_EQ(ids(StorageSystemService::storedHealthVariabilities({"C", "not stored", "A"})),
              (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(StorageSystemService::storedHealthVariabilities({"A"}),
              std::vector<HealthVariability>{record});
}

TEST_F(StorageSystemServiceTest, ChangedFieldsOfAStoredMeasurementReachTheHistory) {
    auto record = sampleRecord("A", Date{1000});
    EXPECT_TRUE(service->save(record));
    RunLoop::main().runUntilIdle();
    // Counting from here separates the publications of the two saves below from the earlier ones:
    // the changed record adds exactly one, the identical one adds none.
    const auto before = histories.size();
    record.statistical.rmssd = 99.5;
    EXPECT_TRUE(service->save(record));
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(histories.size(), before + 1);
    EXPECT_EQ(histories.back()[0].healthVariability->statistical.rmssd, 99.5);
    EXPECT_EQ(service->healthVariabilityItems()[0].statistical.rmssd, 99.5);
    EXPECT_EQ(service->lastHealthVariabilityItem()->statistical.rmssd, 99.5);

    EXPECT_TRUE(service->save(record));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(histories.size(), before + 1) << "an unchanged save publishes nothing";
}

TEST_F(StorageSystemServiceTest, MarkSyncedChangesMemoryAndStoreWithoutANewHistory) {
    EXPECT_TRUE(service->save(std::vector<HealthVariability>{sampleRecord("A", Date{1000}),
                                                 sampleRecord("B", Date{2000})}));
    RunLoop::main().runUntilIdle();
    const auto before = histories.size();
    EXPECT_TRUE(service->markSynced({"B", "not stored"}));
    // Read without running the loop, so the marks must be in memory as soon as the call returns.
    // This list runs oldest first, so A is at index 0 and B at index 1. The unknown id in the call
    // did not make it fail.
    const auto items = service->healthVariabilityItems();
    EXPECT_FALSE(items[0].isSyncedWithBack);
    EXPECT_TRUE(items[1].isSyncedWithBack);
    EXPECT_FALSE(service->lastHealthVariabilityItem()->isSyncedWithBack);
    RunLoop::main().runUntilIdle();
    // A mark is not announced, so a history received earlier keeps showing B unmarked. Code that
    // depends on the mark has to ask the service or the store again.
    EXPECT_EQ(histories.size(), before);
    // Opens the store directly, past the service, to show that the mark was written and not just
    // set in memory.
    const auto stored = HealthVariabilityDB::objectType().objects(
        *StorageService().open(StorageService::Kind::hrvHealthVariability));
    EXPECT_FALSE(stored[0].isSyncedWithBack);
    EXPECT_TRUE(stored[1].isSyncedWithBack);
}

TEST_F(StorageSystemServiceTest, AListReadBeforeAMarkDoesNotUndoTheMark) {
    EXPECT_TRUE(service->save(std::vector<HealthVariability>{sampleRecord("A", Date{1000}),
                                                 sampleRecord("B", Date{2000})}));
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(service->markSynced({"A"}));
    // A blood-pressure change rebuilds the lists from the measurements as last read, which was
    // before the mark.
    EXPECT_TRUE(service->saveBloodPressure(Date{3000}, 120, 80));
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(service->bloodPressureItems().size(), 1u);
    const auto items = service->healthVariabilityItems();
    ASSERT_EQ(ids(items), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(items[0].isSyncedWithBack);
    EXPECT_FALSE(items[1].isSyncedWithBack);

    // A later save of A as not synchronised (a changed measurement to upload again) wins.
    auto changed = sampleRecord("A", Date{1000});
    changed.isSyncedWithBack = false;
    // The altered field makes this a real change of content along with the cleared mark, as when a
    // measurement has to be uploaded again.
    changed.bio.energy += 1;
    EXPECT_TRUE(service->save(changed));
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(service->healthVariabilityItems()[0].isSyncedWithBack);
    // A second blood-pressure change forces one more rebuild of the lists. If the service still
    // held on to the earlier mark of A, it would come back here over the newer save.
    EXPECT_TRUE(service->saveBloodPressure(Date{4000}, 121, 81));
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(service->healthVariabilityItems()[0].isSyncedWithBack);
}

TEST_F(StorageSystemServiceTest, AFailedMarkSyncedLeavesMemoryUnmarked) {
    EXPECT_TRUE(service->save(sampleRecord("A", Date{1000})));
    RunLoop::main().runUntilIdle();
    // Writes are made to fail after A has been stored, since the mark needs an existing record to
    // act on. The console is then cleared so that the message found at the end can come from
    // nothing but this mark.
    makeWritesFail(StorageService(), StorageService::Kind::hrvHealthVariability,
                   "HealthVariabilityDB");
    Foundation::Console::shared().clear();
    EXPECT_FALSE(service->markSynced({"A"}));
    EXPECT_FALSE(service->healthVariabilityItems()[0].isSyncedWithBack);
    EXPECT_TRUE(Foundation::Console::shared().contains("write to HRVHealthVariability failed"));
}

TEST_F(StorageSystemServiceTest, DeletesRemoveOneEntryAndIgnoreUnknownIds) {
    EXPECT_TRUE(service->save(std::vector<HealthVariability>{sampleRecord("A", Date{1000}),
                                                 sampleRecord("B", Date{2000})}));
    EXPECT_TRUE(service->saveBloodPressure(Date{500}, 120, 80));
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(service->deleteHealthVariability("A"));
    // Deleting an unknown id answers true: the result says that the store did not refuse, not that
    // an entry was removed.
    EXPECT_TRUE(service->deleteHealthVariability("missing"));
    EXPECT_TRUE(service->deleteBloodPressure(service->bloodPressureItems().at(0).id));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(ids(histories.back()), std::vector<std::string>{"B"});
    EXPECT_FALSE(service->lastBloodPressureItem());
}

// A write the store refuses answers false, and nothing of it reaches the lists: a caller that says
// "saved" or "removed" only on true says it only of what was stored.
TEST_F(StorageSystemServiceTest, EveryRefusedWriteAnswersFalseAndChangesNothing) {
    EXPECT_TRUE(service->save(sampleRecord("A", Date{1000})));
    EXPECT_TRUE(service->saveBloodPressure(Date{500}, 120, 80));
    RunLoop::main().runUntilIdle();
    const auto bloodPressureId = service->bloodPressureItems().at(0).id;
    const StorageService storage;
    HKSleepDB sleep;
    sleep.id = "s1";
    HKWorkoutItemDB workout;
    workout.id = "w1";
    // performWrite answers null on success. The night and the workout are put straight into their
    // stores so that the two activity deletes below have something to remove, and the sizes of 1
    // at the end show that they stayed.
    EXPECT_TRUE(StorageService::performWrite(storage.open(StorageService::Kind::activitySleep),
                                             [&](ObjectStore::Transaction& transaction) {
                                                 transaction.add(HKSleepDB::objectType().toRecord(sleep));
                                             }) == nullptr);
    EXPECT_TRUE(StorageService::performWrite(storage.open(StorageService::Kind::activityWorkout),
                                             [&](ObjectStore::Transaction& transaction) {
                                                 transaction.add(
                                                     HKWorkoutItemDB::objectType().toRecord(workout));
                                             }) == nullptr);
    // This has to follow the preparation, which writes to the same four stores and would otherwise
    // be refused too.
    makeWritesFail(storage, StorageService::Kind::hrvHealthVariability, "HealthVariabilityDB");
    makeWritesFail(storage, StorageService::Kind::bloodPressureMeasurement, "BloodPressureDB");
    makeWritesFail(storage, StorageService::Kind::activitySleep, "HKSleepDB");
    makeWritesFail(storage, StorageService::Kind::activityWorkout, "HKWorkoutItemDB");
    // Each entry is one write with a name for the failure message. The activity delete appears
    // twice, once with just a night and once with just a workout, so that a refusal by either
    // store is seen on its own and not covered by the other.
    const std::pair<const char*, std::function<bool()>> writes[] = {
        {"save one", [&] { return service->save(sampleRecord("B", Date{2000})); }},
        {"save a list",
         [&] { return service->save(std::vector<HealthVariability>{sampleRecord("C", Date{3000})}); }},
        {"mark synced", [&] { return service->markSynced({"A"}); }},
        {"delete a measurement", [&] { return service->deleteHealthVariability("A"); }},
        {"save a blood pressure", [&] { return service->saveBloodPressure(Date{600}, 130, 85); }},
        {"delete a blood pressure", [&] { return service->deleteBloodPressure(bloodPressureId); }},
        {"delete a night", [&] { return service->deleteActivity({"s1"}, std::nullopt); }},
        {"delete a workout", [&] { return service->deleteActivity({}, std::string("w1")); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(write());
    }
    // Gives a late list update the chance to arrive, so that the checks below would also catch a
    // refused write that reached memory with a delay.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(ids(service->healthVariabilityItems()), std::vector<std::string>{"A"});
    EXPECT_FALSE(service->healthVariabilityItems()[0].isSyncedWithBack);
    ASSERT_EQ(service->bloodPressureItems().size(), 1u);
    EXPECT_EQ(service->bloodPressureItems()[0].id, bloodPressureId);
    EXPECT_EQ(HKSleepDB::objectType().objects(*storage.open(StorageService::Kind::activitySleep)).size(), 1u);
    EXPECT_EQ(HKWorkoutItemDB::objectType().objects(*storage.open(StorageService::Kind::activityWorkout)).size(),
              1u);
}

TEST_F(StorageSystemServiceTest, SavedObjectsStreamWritesWhenSubscribed) {
    BloodPressureDB entry;
    entry.id = "old-entry";
    entry.systolic = 130;
    // This overload returns a stream where the others return a bool, and nothing is stored until
    // someone subscribes: the list is still empty after a run of the loop. A caller that drops the
    // stream has saved nothing.
    const auto stream = service->save(std::vector<BloodPressureDB>{entry});
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(service->bloodPressureItems().empty());
    int values = 0;
    (void)stream.subscribe([&](const StorageService::Done&) { ++values; });
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(values, 1);
    ASSERT_EQ(service->bloodPressureItems().size(), 1u);
    // The entry keeps the id it was given, unlike one made by saveBloodPressure, which takes none.
    EXPECT_EQ(service->bloodPressureItems()[0].id, "old-entry");
}

TEST_F(StorageSystemServiceTest, EarlierItemsAreTheSixNewestStrictlyBefore) {
    std::vector<HealthVariability> records;
    // The dates run from 1000 to 1010. Asking for what is earlier than 1010 excludes m10 itself,
    // and the limit of six then stops at m4, leaving m3 to m0 out; asking at 1000, the oldest
    // date, leaves nothing.
    for (int i = 0; i < 11; ++i)
        records.push_back(sampleRecord("m" + std::to_string(i), Date{1000.0 + i}));
    EXPECT_TRUE(service->save(records));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(ids(service->healthVariabilityItems(Date{1010})),
              (std::vector<std::string>{"m9", "m8", "m7", "m6", "m5", "m4"}));
    EXPECT_TRUE(service->healthVariabilityItems(Date{1000}).empty());
}

TEST_F(StorageSystemServiceTest, LastWeekKeepsSevenCalendarDaysBeforeTheNewest) {
    const auto calendar = Foundation::Calendar::current();
    const auto newestDay = calendar.startOfDay(Date{800'000'000});
    // Days are counted by the calendar and not as multiples of 86400 seconds, because a day on
    // which the clocks change has another length. The seconds are then added to the start of that
    // day.
    const auto at = [&](int days, double seconds) {
        return calendar.date(Foundation::Calendar::Component::day, days, newestDay)
            ->addingTimeInterval(seconds);
    };
    // The window begins at the start of the seventh day back, not 168 hours before the newest. The
    // newest is at 60 seconds into its day, so 168 hours would in ordinary days reach back to
    // second 60 of day -7 and lose "7 days, early" at second 1. The 86000 seconds put "8 days,
    // late" close before the boundary, where it must drop out.
    EXPECT_TRUE(service->save(std::vector<HealthVariability>{
        sampleRecord("newest", at(0, 60)), sampleRecord("7 days, late", at(-7, 86000)),
        sampleRecord("7 days, early", at(-7, 1)), sampleRecord("8 days, late", at(-8, 86000))}));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(ids(service->lastWeekHealthVariabilityItems()),
              (std::vector<std::string>{"newest", "7 days, late", "7 days, early"}));
}

TEST_F(StorageSystemServiceTest, DateRangeIncludesBothEnds) {
    // The tested date comes first, then the two bounds. A value equal to either bound is inside,
    // and one thousandth of a second past the end is outside.
    EXPECT_TRUE(StorageSystemService::isDateInRange(Date{10}, Date{10}, Date{20}));
    EXPECT_TRUE(StorageSystemService::isDateInRange(Date{20}, Date{10}, Date{20}));
    EXPECT_FALSE(StorageSystemService::isDateInRange(Date{20.001}, Date{10}, Date{20}));
}

TEST_F(StorageSystemServiceTest, CountsAnalysedMeasurements) {
    const auto defaults = Foundation::UserDefaults::standard();
    // The value reads as 0 and not as empty before the first increment, so the count starts from a
    // number. Each call adds one, and the result is visible in the defaults right away.
    EXPECT_EQ(defaults->optionalInt("didMeasurementCount"), 0) << "registered default";
    service->incrementDidMeasurementCount();
    EXPECT_EQ(defaults->optionalInt("didMeasurementCount"), 1);
    service->incrementDidMeasurementCount();
    EXPECT_EQ(defaults->optionalInt("didMeasurementCount"), 2);
}

} // namespace

namespace {

// The unnamed namespaces of one translation unit are the same namespace, so the fixture from above
// is in reach here.
TEST_F(StorageSystemServiceTest, DeletingAnActivityRemovesItsSleepsAndItsWorkoutButNotHeartRates) {
    const StorageService storage;
    std::vector<ObjectStore::Record> sleeps;
    for (const char* id : {"s1", "s2", "s3"}) {
        HKSleepDB sleep;
        sleep.id = id;
        sleeps.push_back(HKSleepDB::objectType().toRecord(sleep));
    }
    HKWorkoutItemDB workout;
    workout.id = "w1";
    HKHeartRateDB heartRate;
    // The heart rate gets the id of the night s1 as its own id and as its parent, so it belongs to
    // a night that is about to be deleted. It lives in a store of its own, which the delete does
    // not touch.
    heartRate.id = heartRate.parentId = "s1";
    (void)StorageService::writeObjects(storage.open(StorageService::Kind::activitySleep), sleeps)
        .subscribe();
    (void)StorageService::writeObject(storage.open(StorageService::Kind::activityWorkout),
                                      HKWorkoutItemDB::objectType().toRecord(workout))
        .subscribe();
    (void)StorageService::writeObject(storage.open(StorageService::Kind::activitySleepHeartRate),
                                      HKHeartRateDB::objectType().toRecord(heartRate))
        .subscribe();

    // Two of three nights are named, so s2 shows that the delete goes by id and does not empty the
    // store. The records written just above must already be stored at this point, as the loop is
    // not run in between.
    EXPECT_TRUE(service->deleteActivity({"s1", "s3"}, std::string("w1")));

    const auto leftSleeps =
        HKSleepDB::objectType().objects(*storage.open(StorageService::Kind::activitySleep));
    ASSERT_EQ(leftSleeps.size(), 1u);
    EXPECT_EQ(leftSleeps[0].id, "s2");
    EXPECT_TRUE(HKWorkoutItemDB::objectType()
                    .objects(*storage.open(StorageService::Kind::activityWorkout))
                    .empty());
    // The heart rate remains although its parent night is gone, so code that reads this store can
    // meet a parentId with no matching night.
    EXPECT_EQ(HKHeartRateDB::objectType()
                  .objects(*storage.open(StorageService::Kind::activitySleepHeartRate))
                  .size(),
              1u);
}

} // namespace

} // namespace storage_system_service_test
