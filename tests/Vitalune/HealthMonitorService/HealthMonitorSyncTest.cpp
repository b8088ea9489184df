/*
 * Exercises the exchange of measurements with a fake REST server: chunked uploads, paged
 * downloads, and deletions that stay pending until they are answered. A test saves or removes
 * records, lets settle wait for a condition, then compares the request log, the stored records and
 * their isSyncedWithBack flags. Signing in matters to the order, because records saved while
 * signed out are stored but not sent. A server fault stays in force until clearFaults, so tests
 * clear it before they expect a retry to succeed.
 */
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

#include "ServiceTestSupport.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Models/Network/AddMeasurementRequestData.hpp"
#include "Vitalune/Services/HealthMonitor/UserDefaults+AccuracyInfo.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace HealthMonitorSyncTesting {

using Foundation::Date;
using Json = nlohmann::ordered_json;
using ServiceTesting::storedRecord;

class HealthMonitorSyncTest : public ServiceTesting::ServiceFixture {
protected:
    // Faults are set by path and not by method, so this one constant makes uploads fail in some
    // tests and deletions in others. It matches only while u1 is the signed-in user.
    static constexpr const char* measurementPath = "users/u1/measurement";

    // `count` records, one a minute, the newest a minute before now.
    static std::vector<HealthVariability> records(int count, const std::string& prefix = "m") {
        std::vector<HealthVariability> out;
        const auto now = Date::now();
        // With a count of 3, m0 lies 180 s, m1 120 s and m2 60 s before now, so the last element
        // is the newest.
        for (int i = 0; i < count; ++i)
            out.push_back(storedRecord(prefix + std::to_string(i),
                                       now.addingTimeInterval(-60.0 * (count - i))));
        return out;
    }
    // An empty store also gives true, so this says something only once records have been saved.
    bool allSynced() const {
        const auto items = stored();
        return std::all_of(items.begin(), items.end(),
                           [](const HealthVariability& r) { return r.isSyncedWithBack; });
    }
    std::vector<Json> postBodies() const {
        std::vector<Json> bodies;
        for (const auto& post : requests("POST"))
            bodies.push_back(post.json());
        return bodies;
    }
    // Goes through the same request type as an upload, so the server's copy holds what an upload
    // would carry, plus the user id.
    static Json serverCopy(const HealthVariability& record, const std::string& userId) {
        Json json = AddMeasurementRequestData(record, {}, {}, {});
        json["userId"] = userId;
        return json;
    }
};

TEST_F(HealthMonitorSyncTest, FortyUnsyncedGoAsThreeChunksNewestFirstWithExactBodies) {
    makeService({"card", {}});
    const auto all = records(40);
    // Saved while signed out: readiness and accuracy are computed, but the records stay unsynced
    // and pile up for one large run.
    save(all);
    ASSERT_FALSE(service->readinesses().empty());
    const auto accuracy = accuracyInfo(*Foundation::UserDefaults::standard(),
                                       "readinessLastAccuracyInfo");
    ASSERT_TRUE(accuracy);
    EXPECT_TRUE(requests("POST").empty()) << "signed out: nothing is sent";

    signIn("u1");
    service->uploadUnsyncedMeasurements();
    settle([&] { return requests("POST").size() == 3 && allSynced(); });
    auto bodies = postBodies();
    ASSERT_EQ(bodies.size(), 3u);
    // The requests may be logged in any order, so the bodies are put back in order by size: 19,
    // 19, 2.
    std::sort(bodies.begin(), bodies.end(),
              [](const Json& a, const Json& b) { return a.size() > b.size(); });
    // The first two chunks are the same size; the one holding the newest comes first.
    if (bodies[1][0]["id"] == "m39") std::swap(bodies[0], bodies[1]);

    const auto readinesses = service->readinesses();
    std::vector<std::size_t> sizes;
    int withReadiness = 0;
    // Counts down across all chunks. The first body must hold m39 to m21, the second m20 to m2 and
    // the last m1 and m0, so a gap, a repeat or a wrong order shows as a mismatch.
    int position = 39;
    for (const auto& body : bodies) {
        sizes.push_back(body.size());
        for (const auto& item : body) {
            const auto& record = all[static_cast<std::size_t>(position--)];
            std::optional<std::int64_t> readiness;
            std::optional<std::int64_t> itemAccuracy;
            // Only a record whose date equals that of a readiness entry carries readiness and
            // accuracy. The others are expected to be encoded with both left empty.
            for (const auto& r : readinesses)
                if (r.date == record.date) {
                    readiness = roundedInt(r.readiness);
                    itemAccuracy = roundedInt(accuracy->accuracy);
                }
            withReadiness += readiness.has_value();
            Json expected;
            ASSERT_TRUE(AddMeasurementRequestData(record, readiness, itemAccuracy, {}).encode(expected));
            EXPECT_EQ(item, expected) << record.id;
        }
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{19, 19, 2}));
    EXPECT_GT(withReadiness, 0);
    EXPECT_LT(withReadiness, 40) << "one readiness entry per half hour";
    EXPECT_TRUE(allSynced());
}

TEST_F(HealthMonitorSyncTest, AFailedUploadLeavesTheChunkUnsyncedForTheNextRun) {
    makeService();
    signIn("u1");
    server.setFault(measurementPath, FakeRESTServer::Fault::reply(500, R"({"message":"down"})"));
    // With a user signed in, saving is enough to start the upload; no explicit run is needed.
    save(records(2));
    settle([&] { return requests("POST").size() == 1; });
    // The first wait ends when the request is logged. This one lets the 500 reply be handled
    // before the flags are read.
    settle();
    EXPECT_FALSE(allSynced());

    server.clearFaults();
    service->uploadUnsyncedMeasurements();
    settle([&] { return requests("POST").size() == 2 && allSynced(); });
    EXPECT_EQ(postBodies().back().size(), 2u);
    EXPECT_TRUE(allSynced());
}

TEST_F(HealthMonitorSyncTest, RunsDuringAPendingUploadDoNotSendItAgain) {
    makeService();
    // Saved before signing in, so the explicit runs below are the ones that find it unsent.
    save(records(1));
    signIn("u1");
    // Three runs (the first, then those of two publications) before the first reply is in.
    service->uploadUnsyncedMeasurements();
    service->uploadUnsyncedMeasurements();
    service->uploadUnsyncedMeasurements();
    settle([&] { return allSynced(); });
    // The flag is still false while the reply is outstanding, so the flag alone cannot stop the
    // second and third runs. The service has to remember which records are on their way.
    EXPECT_EQ(requests("POST").size(), 1u);
    EXPECT_TRUE(allSynced());

    // Once the reply is in, a new measurement goes on its own.
    save(storedRecord("later", Date::now()));
    settle([&] { return requests("POST").size() == 2 && allSynced(); });
    ASSERT_EQ(requests("POST").size(), 2u);
    EXPECT_EQ(postBodies()[1].size(), 1u);
}

// A run that read the store before a reply came in still holds the records as unsynchronised
// once the reply has released them: it must not send them again, nor a deleted one.
TEST_F(HealthMonitorSyncTest, AListReadBeforeTheReplyDoesNotSendTheConfirmedRecordsAgain) {
    makeService();
    const auto all = records(3);
    save(all);
    signIn("u1");
    // A snapshot whose records keep isSyncedWithBack false even after the store has marked them.
    const auto readBefore = stored();
    ASSERT_EQ(readBefore.size(), 3u);
    service->uploadUnsyncedMeasurements();
    settle([&] { return allSynced(); });
    ASSERT_EQ(requests("POST").size(), 1u);

    // The stale list is handed over directly. Nothing may be sent, so the service has to go by the
    // store's present state and not by the flags in the list.
    service->uploadMeasurements(readBefore);
    settle();
    EXPECT_EQ(requests("POST").size(), 1u);

    // A record deleted after the list was read is not sent either.
    server.setFault(measurementPath, FakeRESTServer::Fault::reply(500, R"({"message":"down"})"));
    // The upload of this record is refused, so it is still unsynced when it is removed. That
    // leaves its absence from the store as the reason for not sending it later.
    save(storedRecord("gone", Date::now()));
    settle([&] { return requests("POST").size() == 2; });
    settle();
    const auto items = stored();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [](const HealthVariability& r) { return r.id == "gone"; });
    ASSERT_NE(found, items.end());
    const auto gone = *found;
    ASSERT_FALSE(gone.isSyncedWithBack);
    EXPECT_TRUE(service->remove(gone));
    settle();
    // With the fault gone, a wrongly sent record would be accepted, and the count would rise to
    // three.
    server.clearFaults();
    service->uploadMeasurements({gone});
    settle();
    EXPECT_EQ(requests("POST").size(), 2u);
}

TEST_F(HealthMonitorSyncTest, PageOneOfThreeFetchesTheOtherTwo) {
    makeService();
    signIn("u1");
    // At 100 records a page, 250 records make pages of 100, 100 and 50. The first reply has to
    // tell the service that two more follow.
    for (const auto& record : records(250, "s"))
        server.seedMeasurement("u1", serverCopy(record, "u1"));
    service->syncMeasurements();
    settle([&] { return stored().size() == 250; });
    EXPECT_EQ(stored().size(), 250u);
    std::vector<std::string> targets;
    for (const auto& get : requests("GET"))
        targets.push_back(get.target);
    // Pages two and three may be requested in either order.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{"/api/v1/users/u1/measurement?limit=100&page=1",
                                                 "/api/v1/users/u1/measurement?limit=100&page=2",
                                                 "/api/v1/users/u1/measurement?limit=100&page=3"}));
    EXPECT_TRUE(allSynced());
}

TEST_F(HealthMonitorSyncTest, APageEqualToTheStoreWritesNothing) {
    makeService();
    signIn("u1");
    for (const auto& record : records(3, "s"))
        server.seedMeasurement("u1", serverCopy(record, "u1"));
    // The first sync fills the store, so the second one meets a page that matches it.
    service->syncMeasurements();
    settle([&] { return stored().size() == 3; });
    ASSERT_EQ(stored().size(), 3u);

    // Any write to the measurement table would now fail and be logged.
    const auto path = StorageService().configuration(StorageService::Kind::hrvHealthVariability).fileURL->string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char** names = nullptr;
    int rows = 0, columns = 0;
    ASSERT_EQ(sqlite3_get_table(db, "SELECT name FROM sqlite_master WHERE type='table'", &names,
                                &rows, &columns, nullptr),
              SQLITE_OK);
    // sqlite3_get_table puts the column heading in entry 0, so the table names run from 1 to rows.
    for (int i = 1; i <= rows; ++i) {
        const std::string table = names[i];
        for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
            // Triggers are kept in the database file, so they also act on the service's own
            // connection. Each one aborts the insert, update or delete that fires it.
            const std::string sql = "CREATE TRIGGER fail_" + table + event + " BEFORE " + event +
                                    " ON \"" + table + "\" BEGIN SELECT RAISE(ABORT, 'no'); END;";
            // The result is not checked, so a table that accepts no triggers, such as one of
            // SQLite's internal ones, is passed over.
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        }
    }
    sqlite3_free_table(names);
    sqlite3_close(db);

    const auto before = requests("GET").size();
    service->syncMeasurements();
    settle([&] { return requests("GET").size() == before + 1; });
    settle();
    // A blocked write would leave the count at three as well, so the log is what tells a skipped
    // write from a failed one.
    EXPECT_EQ(linesContaining("failed"), 0);
    EXPECT_EQ(stored().size(), 3u);
}

TEST_F(HealthMonitorSyncTest, AMeasurementDownloadedAgainKeepsTheIntervalCountTheServerLacks) {
    makeService();
    signIn("u1");
    auto record = records(1)[0];
    // Set before saving so that the count is in the store but not in the copy the server returns.
    // The download must merge with the stored record and not replace it outright.
    record.intervalCount = HealthVariability::IntervalCount{100, 13};
    save(record);
    settle([&] { return requests("POST").size() == 1 && allSynced(); });
    ASSERT_TRUE(allSynced());
    ASSERT_EQ(server.measurements("u1").size(), 1u);

    service->syncMeasurements();
    settle([&] { return requests("GET").size() == 1; });
    settle();
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].intervalCount, (HealthVariability::IntervalCount{100, 13}));
    EXPECT_TRUE(stored()[0].isSyncedWithBack);
}

TEST_F(HealthMonitorSyncTest, AUserIdWithSlashAndQuestionMarkStaysOnePathSegment) {
    makeService();
    signIn("a/b?c");
    save(records(1));
    settle([&] { return requests("POST").size() == 1 && allSynced(); });
    ASSERT_EQ(requests("POST").size(), 1u);
    // The slash becomes %2F and the question mark %3F. Left as they are, the slash would split the
    // id into two segments and the question mark would start the query.
    EXPECT_EQ(requests("POST")[0].target, "/api/v1/users/a%2Fb%3Fc/measurement");
    EXPECT_TRUE(allSynced());
}

TEST_F(HealthMonitorSyncTest, ADeletionMadeSignedOutIsSentByTheFirstRunWithAUser) {
    makeService();
    auto record = records(1)[0];
    record.isSyncedWithBack = true; // the server has it: it came from there
    save(record);
    EXPECT_TRUE(service->remove(record));
    settle();
    EXPECT_TRUE(stored().empty());
    // With nobody signed in the deletion cannot be sent, so the id has to be kept although the
    // record has already left the store.
    EXPECT_EQ(service->pendingMeasurementDeletionIds(), std::vector<std::string>{record.id});

    // This relaunch keeps stored data, so the pending id must be found again by a new service.
    launch(true);
    makeService();
    EXPECT_EQ(service->pendingMeasurementDeletionIds(), std::vector<std::string>{record.id});
    signIn("u1");
    // The server still lists the record when the sync starts. A download that ignored the deletion
    // would bring it back.
    server.seedMeasurement("u1", serverCopy(record, "u1"));
    service->syncMeasurements();
    settle([&] { return service->pendingMeasurementDeletionIds().empty() && requests("GET").size() == 1; });
    settle();
    const auto deletes = requests("DELETE");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].json(), (Json{{"data", {record.id}}}));
    EXPECT_TRUE(service->pendingMeasurementDeletionIds().empty());
    EXPECT_TRUE(stored().empty()) << "the server's copy is not stored again";
    EXPECT_TRUE(server.measurements("u1").empty());
}

TEST_F(HealthMonitorSyncTest, DeletingAMeasurementNeverUploadedSendsNothing) {
    struct Case {
        const char* name;
        bool signedIn;
    };
    const Case cases[] = {{"signed out, then signed in", false}, {"signed in, its upload refused", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launch(true);
        makeService();
        // The loop shares one request log, so each case compares with the counts at its start.
        const auto posts = requests("POST").size(), gets = requests("GET").size();
        const auto deletes = requests("DELETE").size();
        if (c.signedIn) {
            signIn("u1");
            server.setFault(measurementPath, FakeRESTServer::Fault::reply(500, R"({"message":"down"})"));
        }
        // The case name serves as id prefix, which keeps the two rounds from using the same id.
        const auto record = records(1, c.name)[0];
        save(record);
        settle([&] { return !c.signedIn || requests("POST").size() == posts + 1; });
        settle();
        server.clearFaults();
        // A 500 reply is a clear refusal, so the server is taken not to have the record and no
        // deletion is queued. Compare the test with the dropped reply, where the outcome is
        // unknown and a deletion is sent.
        EXPECT_TRUE(service->remove(record));
        settle();
        EXPECT_TRUE(stored().empty());
        EXPECT_TRUE(service->pendingMeasurementDeletionIds().empty());
        if (!c.signedIn) signIn("u1");
        service->syncMeasurements();
        settle([&] { return requests("GET").size() == gets + 1; });
        settle();
        EXPECT_EQ(requests("DELETE").size(), deletes);
    }
}

TEST_F(HealthMonitorSyncTest, ANotFoundAnswerToADeletionDropsTheId) {
    makeService();
    signIn("u1");
    const auto record = records(1)[0];
    save(record);
    settle([&] { return allSynced(); });
    // Not found means there is nothing left to delete, so the id is dropped as after a success.
    // Otherwise it would be sent again on each sync.
    server.setFault(measurementPath, FakeRESTServer::Fault::reply(404, R"({"message":"Not found"})"));
    EXPECT_TRUE(service->remove(record));
    settle([&] { return requests("DELETE").size() == 1; });
    settle();
    EXPECT_TRUE(service->pendingMeasurementDeletionIds().empty());

    server.clearFaults();
    service->syncMeasurements();
    settle([&] { return requests("GET").size() == 1; });
    settle();
    EXPECT_EQ(requests("DELETE").size(), 1u) << "a dropped id is not sent again";
}

TEST_F(HealthMonitorSyncTest, ADeletionAfterAnUploadWithoutReplyIsSentTheServerMayHaveIt) {
    makeService();
    signIn("u1");
    // The connection breaks off after the request has arrived, so the device cannot tell whether
    // the record was stored.
    server.setFault(measurementPath, FakeRESTServer::Fault::of(FakeRESTServer::Fault::Kind::drop));
    const auto record = records(1)[0];
    save(record); // the upload reaches the server, whose reply breaks off
    settle([&] { return requests("POST").size() == 1; });
    settle();
    ASSERT_EQ(requests("POST").size(), 1u);
    EXPECT_FALSE(allSynced());
    server.clearFaults();

    EXPECT_TRUE(service->remove(record));
    // No sync is started here: the removal itself has to send the deletion.
    settleWithoutTime([&] { return service->pendingMeasurementDeletionIds().empty(); });
    ASSERT_EQ(requests("DELETE").size(), 1u);
    EXPECT_EQ(requests("DELETE")[0].json(), (Json{{"data", {record.id}}}));
    EXPECT_TRUE(service->pendingMeasurementDeletionIds().empty());
}

TEST_F(HealthMonitorSyncTest, ARefusedDeletionStaysPendingAcrossARelaunch) {
    makeService();
    signIn("u1");
    const auto record = records(1)[0];
    save(record);
    settle([&] { return allSynced(); });
    server.setFault(measurementPath, FakeRESTServer::Fault::reply(500, R"({"message":"down"})"));
    EXPECT_TRUE(service->remove(record));
    settle([&] { return requests("DELETE").size() == 1; });
    settle();
    // Unlike a 404, a 500 settles nothing, so the id stays pending for another attempt.
    EXPECT_EQ(service->pendingMeasurementDeletionIds(), std::vector<std::string>{record.id});

    // The sync sends the pending deletion again, and it is refused a second time. The record must
    // not return to the store meanwhile.
    service->syncMeasurements();
    settle([&] { return requests("DELETE").size() == 2; });
    settle();
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(service->pendingMeasurementDeletionIds(), std::vector<std::string>{record.id});

    server.clearFaults();
    launch(true);
    makeService();
    // There is no new signIn after the relaunch, so the user must have been kept along with the
    // pending id.
    service->syncMeasurements();
    settle([&] { return service->pendingMeasurementDeletionIds().empty(); });
    EXPECT_TRUE(service->pendingMeasurementDeletionIds().empty());
    EXPECT_TRUE(server.measurements("u1").empty());
    EXPECT_TRUE(stored().empty());
}

TEST_F(HealthMonitorSyncTest, ARecordThatCannotBeEncodedIsNeitherSentNorMarked) {
    makeService();
    const auto all = records(2);
    save(all);
    signIn("u1");
    auto broken = all[0];
    // JSON has no way to write NaN, so this record cannot be encoded. Only the copy is changed;
    // the stored record stays valid.
    broken.statistical.cv = std::nan("");
    // Both go in together, to show that one bad record is left out without holding back the rest
    // of its chunk.
    service->uploadMeasurements({broken, all[1]});
    settle([&] { return requests("POST").size() == 1; });
    settle();
    const auto bodies = postBodies();
    ASSERT_EQ(bodies.size(), 1u);
    ASSERT_EQ(bodies[0].size(), 1u);
    EXPECT_EQ(bodies[0][0]["id"], all[1].id);
    for (const auto& item : stored())
        EXPECT_EQ(item.isSyncedWithBack, item.id == all[1].id) << item.id;
    EXPECT_EQ(linesContaining("is not uploaded"), 1);
}

TEST_F(HealthMonitorSyncTest, AnUnsyncedRecordSurvivesADownloadOfItsServerCopy) {
    makeService();
    const auto all = records(2);
    auto synced = all[1];
    // One record is saved as synced and the other is not, while the page below changes both in the
    // same way. Only the flag can explain a different outcome.
    synced.isSyncedWithBack = true;
    save({all[0], synced});

    MeasurementsResponse page;
    for (const auto& record : all) {
        auto changed = record;
        changed.bio.stress = 77;
        page.data.push_back(serverCopy(changed, "u1").get<MeasurementsResponse::Measurement>());
    }
    page.pagination = {100, 2, 1, 1};
    // The page is handed over directly, without a request, so the merge is tested on its own.
    service->storeDownloadedMeasurements(page);
    settle();
    for (const auto& item : stored()) {
        SCOPED_TRACE(item.id);
        // 33 is the value the unsynced record had when saved and 77 the one from the page.
        EXPECT_EQ(item.bio.stress, item.id == all[0].id ? 33 : 77)
            << "the device's unsynchronised copy wins; a synchronised one takes the server's";
    }
}

} // namespace HealthMonitorSyncTesting
