// The reactive forms of the client's network switch, transactions, batch commits, reads by source
// and query listeners: lazy calls, the database's errors passed on unchanged, and one listener
// registration per subscription, removed on disposal.

#include "Vitalune/Services/Firestore/Firestore+Rx.hpp"
#include "Vitalune/Services/Firestore/Query+Rx.hpp"

#include "FirestoreTestSupport.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Rx/DisposeBag.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using Backend::DocumentSnapshot;
using Backend::Firestore;
using Backend::FirestoreError;
using Backend::FirestoreSource;
using Backend::QuerySnapshot;
using Foundation::Process;
using Foundation::RunLoop;
using Json = nlohmann::json;

namespace {

// What a stream delivered.
template <class T> struct Events {
    std::vector<T> elements;
    int completions = 0;
    std::exception_ptr error;
};

// Each test gets a new process and database. Subscriptions made through the helpers live in the
// bag until TearDown, and results appear once run() has drained the main loop.
class FirestoreRxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        db = Firestore::firestore();
    }
    void TearDown() override {
        // Subscriptions are released first, while the database and the process they belong to
        // still exist; the database goes next and the process last.
        bag = Rx::DisposeBag();
        db.reset();
        Process::terminate();
    }
    static void run() { RunLoop::main().runUntilIdle(); }

    // For streams that end within run(). The callbacks point at the local record, and the
    // subscription stays in the bag after the return, so a listener would later write to a dead
    // object. Listeners use recordInto with a record the test keeps.
    template <class T> Events<T> record(const Rx::Observable<T>& stream) {
        Events<T> events;
        recordInto(stream, events);
        run();
        return events;
    }
    // The record is held by reference and has to stay alive until the stream ends or the bag is
    // emptied.
    template <class T> void recordInto(const Rx::Observable<T>& stream, Events<T>& events) {
        stream
            .subscribe([&](const T& value) { events.elements.push_back(value); },
                       [&](std::exception_ptr error) { events.error = error; },
                       [&] { ++events.completions; })
            .disposed(bag);
    }
    // Gives the fields, or nothing for a document that does not exist, and drains the loop so that
    // the answer is in before the return.
    std::optional<Json> stored(const std::string& path) {
        std::optional<Json> fields;
        db->document(path).getDocument([&](std::optional<DocumentSnapshot> snapshot, std::exception_ptr) {
            if (snapshot && snapshot->exists()) fields = snapshot->data();
        });
        run();
        return fields;
    }

    std::shared_ptr<Firestore> db;
    Rx::DisposeBag bag;
};

TEST_F(FirestoreRxTest, TheNetworkSwitchDecidesWhatServerReadsAnswer) {
    // Written while the network is on, so that the later cache read has one document to find.
    db->document("notes/n1").setData(Json{{"text", "a"}});
    run();
    const auto off = rx(db).disableNetwork();
    run();
    EXPECT_TRUE(db->isNetworkEnabled()) << "nothing happens before a subscription";

    const auto switched = record(off);
    EXPECT_EQ(switched.elements.size(), 1u);
    EXPECT_EQ(switched.completions, 1);
    EXPECT_FALSE(db->isNetworkEnabled());

    const auto notes = db->collection("notes");
    // The same query is answered by source: with the network off the server read fails, while the
    // cache read still gives the document and marks it as cached.
    const auto server = record(rx(notes).getDocuments(FirestoreSource::server));
    EXPECT_EQ(firestoreCode(server.error), 14) << "a server read while off is unavailable";
    EXPECT_TRUE(server.elements.empty());
    const auto cache = record(rx(notes).getDocuments(FirestoreSource::cache));
    ASSERT_EQ(cache.elements.size(), 1u);
    EXPECT_EQ(cache.elements[0].documents.size(), 1u);
    EXPECT_TRUE(cache.elements[0].metadata.isFromCache);

    // Switching back on restores server reads, so the earlier failure came from the switch and not
    // from the query.
    EXPECT_EQ(record(rx(db).enableNetwork()).completions, 1);
    const auto back = record(rx(notes).getDocuments(FirestoreSource::server));
    ASSERT_EQ(back.elements.size(), 1u);
    EXPECT_EQ(back.completions, 1);
}

TEST_F(FirestoreRxTest, TransactionsGiveTheBlocksValueOrItsError) {
    db->document("counters/c").setData(Json{{"n", 1}});
    run();
    const auto counter = db->document("counters/c");
    // Reads inside the transaction and writes one more than it found: from the stored 1 it writes
    // and returns 2. A missing field would count as 0.
    const auto increment = [counter](Backend::Transaction& t) -> std::optional<int> {
        const int n = t.getDocument(counter).data().value("n", 0) + 1;
        t.updateData(Json{{"n", n}}, counter);
        return n;
    };

    const auto done = record(rx(db).runTransaction<int>(increment));
    ASSERT_EQ(done.elements.size(), 1u);
    EXPECT_EQ(done.elements[0], 2);
    EXPECT_EQ(done.completions, 1);
    EXPECT_EQ(stored("counters/c"), (Json{{"n", 2}}));

    // A block answering another type, or nothing, gives one absent value without an error.
    const auto otherType = record(rx(db).runTransaction(
        std::function<std::any(Backend::Transaction&)>([](Backend::Transaction&) {
            // Without a type argument the block's std::any is handed on as it is, so the text can
            // be cast back out of the element.
            return std::any(std::string("text"));
        })));
    ASSERT_EQ(otherType.elements.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(otherType.elements[0]), "text");
    const auto asInt = record(rx(db).runTransaction<int>(
        [](Backend::Transaction&) -> std::optional<int> { return std::nullopt; }));
    ASSERT_EQ(asInt.elements.size(), 1u);
    EXPECT_FALSE(asInt.elements[0]);
    EXPECT_EQ(asInt.completions, 1);
    EXPECT_FALSE(asInt.error);

    // What the block throws reaches the subscriber, and its writes are dropped.
    const auto thrown = record(rx(db).runTransaction<int>(
        [counter](Backend::Transaction& t) -> std::optional<int> {
            // Writes before throwing, so that the stored 2 below proves the write was dropped;
            // otherwise 100 would be there.
            t.updateData(Json{{"n", 100}}, counter);
            throw FirestoreError(FirestoreError::Code::invalidArgument, "no");
        }));
    EXPECT_EQ(firestoreCode(thrown.error), static_cast<int>(FirestoreError::Code::invalidArgument));
    EXPECT_TRUE(thrown.elements.empty());
    EXPECT_EQ(thrown.completions, 0);
    EXPECT_EQ(stored("counters/c"), (Json{{"n", 2}}));

    // The block is the same increment that worked before. Had this run been committed, n would be
    // 3, so the stored 2 shows that the forced failure left nothing behind.
    db->failNext(Backend::FirestoreOperation::transaction, FirestoreError::Code::aborted);
    EXPECT_EQ(firestoreCode(record(rx(db).runTransaction<int>(increment)).error),
              static_cast<int>(FirestoreError::Code::aborted));
    EXPECT_EQ(stored("counters/c"), (Json{{"n", 2}}));
}

TEST_F(FirestoreRxTest, ABatchCommitsWhollyOrNotAtAll) {
    // A batch without writes still succeeds, with one element and a completion.
    const auto empty = record(rx(db->batch()).commit());
    EXPECT_EQ(empty.elements.size(), 1u);
    EXPECT_EQ(empty.completions, 1);

    auto batch = db->batch();
    batch.setData(Json{{"a", 1}}, db->document("items/one"));
    batch.setData(Json{{"b", 2}}, db->document("items/two"));
    // The writes are gathered first and the commit stream made last; the turn of the loop after it
    // shows that the stream alone stores nothing.
    const auto commit = rx(batch).commit();
    run();
    EXPECT_FALSE(stored("items/one")) << "nothing is written before a subscription";
    EXPECT_EQ(record(commit).completions, 1);
    EXPECT_EQ(stored("items/one"), (Json{{"a", 1}}));
    EXPECT_EQ(stored("items/two"), (Json{{"b", 2}}));

    // Mixes an overwrite and a delete, so a partial commit would show up either as a 9 in the
    // first document or as a missing second one.
    auto failing = db->batch();
    failing.setData(Json{{"a", 9}}, db->document("items/one"));
    failing.deleteDocument(db->document("items/two"));
    db->failNext(Backend::FirestoreOperation::commit, FirestoreError::Code::unavailable);
    const auto failed = record(rx(failing).commit());
    EXPECT_EQ(firestoreCode(failed.error), 14);
    EXPECT_TRUE(failed.elements.empty());
    EXPECT_EQ(stored("items/one"), (Json{{"a", 1}}));
    EXPECT_EQ(stored("items/two"), (Json{{"b", 2}}));
}

TEST_F(FirestoreRxTest, AQueryListenerFollowsTheCollectionUntilDisposed) {
    const auto items = db->collection("items");
    const auto stream = rx(items).listen();
    run();
    EXPECT_EQ(db->activeListenerCount(), 0u) << "no listener before a subscription";

    Events<QuerySnapshot> first;
    // Kept in a variable, not in the bag, because the test disposes it in the middle to watch the
    // registration go.
    auto subscription = stream.subscribe(
        [&](const QuerySnapshot& s) { first.elements.push_back(s); },
        [&](std::exception_ptr e) { first.error = e; }, [&] { ++first.completions; });
    run();
    ASSERT_EQ(first.elements.size(), 1u) << "the result at once";
    // An empty collection still gives a first snapshot, just one without documents.
    EXPECT_TRUE(first.elements[0].isEmpty());
    db->document("items/one").setData(Json{{"a", 1}});
    run();
    ASSERT_EQ(first.elements.size(), 2u);
    EXPECT_EQ(first.elements[1].documents.size(), 1u);
    // Neither call changes a document, so the count has to stay at the two snapshots from
    // registration and from the write.
    db->simulateEmptyListenerCallback("items");
    db->simulateMetadataChange("items");
    run();
    EXPECT_EQ(first.elements.size(), 2u) << "neither, or a metadata change unasked, emits nothing";

    subscription.dispose();
    EXPECT_EQ(db->activeListenerCount(), 0u);
    // Written while nobody listens: the disposed subscriber misses it, and the next one finds it
    // in its first snapshot, which therefore holds 2 documents.
    db->document("items/two").setData(Json{{"b", 2}});
    run();
    EXPECT_EQ(first.elements.size(), 2u) << "a disposed listener hears nothing";
    EXPECT_EQ(first.completions, 0);

    // A new subscription registers anew; with metadata changes asked for, it hears those too; a
    // listener error ends it.
    Events<QuerySnapshot> second;
    // The record belongs to the test because more snapshots arrive after this call. The stream
    // ends with the error below, before the record goes out of scope.
    recordInto(rx(items).listen(true), second);
    run();
    EXPECT_EQ(db->activeListenerCount(), 1u);
    ASSERT_EQ(second.elements.size(), 1u);
    EXPECT_EQ(second.elements[0].documents.size(), 2u);
    db->simulateMetadataChange("items");
    run();
    EXPECT_EQ(second.elements.size(), 2u);
    db->simulateListenerError("items", std::make_exception_ptr(FirestoreError(
                                           FirestoreError::Code::permissionDenied, "denied")));
    run();
    // 7 is the numeric value of permissionDenied; the error takes the place of a completion.
    EXPECT_EQ(firestoreCode(second.error), 7);
    EXPECT_EQ(second.completions, 0);
}

} // namespace
