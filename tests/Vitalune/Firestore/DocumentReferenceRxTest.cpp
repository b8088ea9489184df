// The reactive document-reference operations: lazy calls, one element then completion for
// writes, not-found (code 5) for a missing document, and one listener registration per
// subscription, removed on disposal or after an error.

#include "Vitalune/Services/Firestore/DocumentReference+Rx.hpp"

#include "FirestoreTestSupport.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using Backend::DocumentSnapshot;
using Backend::Firestore;
using Backend::FirestoreError;
using Foundation::Process;
using Foundation::RunLoop;
using Json = nlohmann::json;

namespace {

// Each test runs in its own launched process and drains the main run loop by hand, so nothing
// asynchronous is seen before run() is called.
class DocumentReferenceRxTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
    static void run() { RunLoop::main().runUntilIdle(); }

    // The document's fields, or nothing when it does not exist.
    static std::optional<Json> stored(const Backend::DocumentReference& document) {
        // The callback writes to this local by reference, which holds because run() drains the
        // read before the function returns.
        std::optional<Json> fields;
        document.getDocument([&](std::optional<DocumentSnapshot> snapshot, std::exception_ptr) {
            if (snapshot && snapshot->exists()) fields = snapshot->data();
        });
        run();
        return fields;
    }

    // Records what a write stream delivers.
    struct Events {
        int elements = 0;
        int completions = 0;
        std::exception_ptr error;
    };
    // Subscribes, drains the loop and returns the counts. The callbacks point at a local, so this
    // suits streams that end within run(), such as writes; a listener would go on emitting into a
    // record that is gone.
    static Events record(const Rx::Observable<std::monostate>& stream) {
        Events events;
        (void)stream.subscribe([&](const std::monostate&) { ++events.elements; },
                               [&](std::exception_ptr error) { events.error = error; },
                               [&] { ++events.completions; });
        run();
        return events;
    }
};

TEST_F(DocumentReferenceRxTest, WritesAreLazyAndGiveOneElementThenComplete) {
    const auto document = Firestore::firestore()->document("users/u1");
    // Built and then given a turn of the loop without a subscriber, to show that creating the
    // stream writes nothing.
    const auto set = rx(document).setData(Json{{"name", "Ada"}, {"age", 36}});
    run();
    EXPECT_FALSE(stored(document)) << "nothing happens before a subscription";

    struct Case {
        const char* name;
        Rx::Observable<std::monostate> stream;
        std::optional<Json> after;
    };
    // The rows build on each other and must keep their order: merge changes age 36 to 37 and keeps
    // the name, update adds the city, and the set without merge leaves age 38 alone, dropping name
    // and city. All five streams exist before the first is subscribed to, so the table itself
    // relies on their being lazy.
    const Case cases[] = {
        {"set", set, Json{{"name", "Ada"}, {"age", 36}}},
        {"merge", rx(document).setData(Json{{"age", 37}}, true), Json{{"name", "Ada"}, {"age", 37}}},
        {"update", rx(document).updateData(Json{{"city", "Leeds"}}),
         Json{{"name", "Ada"}, {"age", 37}, {"city", "Leeds"}}},
        {"set without merge", rx(document).setData(Json{{"age", 38}}, false), Json{{"age", 38}}},
        {"delete", rx(document).remove(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto events = record(c.stream);
        EXPECT_EQ(events.elements, 1);
        EXPECT_EQ(events.completions, 1);
        EXPECT_FALSE(events.error);
        EXPECT_EQ(stored(document), c.after);
    }
}

TEST_F(DocumentReferenceRxTest, FailedWritesEmitTheErrorAndChangeNothing) {
    const auto db = Firestore::firestore();
    const auto document = db->document("users/u2");
    // An update needs an existing document, unlike setData, which creates one below.
    auto events = record(rx(document).updateData(Json{{"age", 1}}));
    EXPECT_EQ(firestoreCode(events.error), 5) << "no document to update";
    EXPECT_EQ(events.elements, 0);
    EXPECT_FALSE(stored(document));

    // Stores age 1 first, so that the failed merge has an earlier value to leave untouched.
    ASSERT_EQ(record(rx(document).setData(Json{{"age", 1}})).elements, 1);
    db->setFailsWrites(true);
    events = record(rx(document).setData(Json{{"age", 2}}, true));
    ASSERT_TRUE(events.error);
    EXPECT_EQ(events.completions, 0);
    // Still 1, not the 2 of the failed merge. The extra parentheses keep the macro from splitting
    // its arguments at the comma inside the braces.
    EXPECT_EQ(stored(document), (Json{{"age", 1}}));
}

TEST_F(DocumentReferenceRxTest, ReadingAMissingDocumentFailsWithCodeFive) {
    const auto db = Firestore::firestore();
    const auto document = db->document("users/u3");
    // A missing document gives the same error from each of the three sources, not an empty
    // snapshot.
    for (const auto source : {Backend::FirestoreSource::defaultSource,
                              Backend::FirestoreSource::server, Backend::FirestoreSource::cache}) {
        std::exception_ptr error;
        int elements = 0;
        (void)rx(document).getDocument(source).subscribe([&](const DocumentSnapshot&) { ++elements; },
                                                         [&](std::exception_ptr e) { error = e; });
        run();
        EXPECT_EQ(elements, 0);
        EXPECT_EQ(firestoreCode(error), 5);
    }
    // With the document in place the same kind of read gives one snapshot and completes, so the
    // failures above come from its absence.
    ASSERT_EQ(record(rx(document).setData(Json{{"age", 4}})).elements, 1);
    std::vector<Json> read;
    int completions = 0;
    (void)rx(document).getDocument().subscribe(
        [&](const DocumentSnapshot& snapshot) { read.push_back(snapshot.data()); },
        [](std::exception_ptr) { ADD_FAILURE(); }, [&] { ++completions; });
    run();
    EXPECT_EQ(read, (std::vector<Json>{Json{{"age", 4}}}));
    EXPECT_EQ(completions, 1);
}

TEST_F(DocumentReferenceRxTest, EachListenerSubscriptionHoldsOneRegistration) {
    const auto db = Firestore::firestore();
    const auto document = db->document("users/u4");
    const auto stream = rx(document).listen();
    EXPECT_EQ(db->activeListenerCount(), 0u);
    // Each subscriber records whether the document existed in each snapshot, which makes its
    // history readable as a list of flags.
    std::vector<bool> first;
    std::vector<bool> second;
    auto a = stream.subscribe([&](const DocumentSnapshot& s) { first.push_back(s.exists()); });
    auto b = stream.subscribe([&](const DocumentSnapshot& s) { second.push_back(s.exists()); });
    // Registration happens within subscribe itself; the loop has not run yet.
    EXPECT_EQ(db->activeListenerCount(), 2u);
    // Lets both listeners hear the missing document before it is written. Without this turn the
    // leading false could not be told apart from the write that follows.
    run();
    ASSERT_EQ(record(rx(document).setData(Json{{"age", 5}})).elements, 1);
    EXPECT_EQ(first, (std::vector<bool>{false, true}));
    a.dispose();
    EXPECT_EQ(db->activeListenerCount(), 1u) << "only its own registration goes";
    // The removal reaches only the second listener: it gains a third entry, false, while the first
    // stays at two.
    ASSERT_EQ(record(rx(document).remove()).elements, 1);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second, (std::vector<bool>{false, true, false}));
    b.dispose();
    EXPECT_EQ(db->activeListenerCount(), 0u);
}

TEST_F(DocumentReferenceRxTest, ListenerPassesMetadataOnlyWhenAskedAndEndsOnError) {
    const auto db = Firestore::firestore();
    const auto document = db->document("users/u5");
    int plain = 0;
    int withMetadata = 0;
    std::exception_ptr error;
    bool completed = false;
    auto a = rx(document).listen().subscribe([&](const DocumentSnapshot&) { ++plain; },
                                             [](std::exception_ptr) {});
    auto b = rx(document).listen(true).subscribe([&](const DocumentSnapshot&) { ++withMetadata; },
                                                 [&](std::exception_ptr e) { error = e; },
                                                 [&] { completed = true; });
    run();
    // The metadata change counts for the listener that asked for it, taking it from 1 to 2, and
    // leaves the plain one at 1. The empty callback carries neither snapshot nor error and adds to
    // neither.
    db->simulateMetadataChange("users/u5");
    db->simulateEmptyListenerCallback("users/u5");
    run();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(withMetadata, 2) << "the first snapshot and the metadata change; nothing for an empty callback";

    // The error goes to both listeners on this document. It ends them without a completion, and 14
    // is the numeric value of the unavailable code.
    db->simulateListenerError("users/u5", std::make_exception_ptr(FirestoreError(
                                              FirestoreError::Code::unavailable, "gone")));
    run();
    EXPECT_EQ(firestoreCode(error), 14);
    EXPECT_FALSE(completed);
    EXPECT_EQ(db->activeListenerCount(), 0u) << "both registrations end with the error";
    // Both streams have already ended, so these calls also cover disposing a subscription after
    // its error.
    a.dispose();
    b.dispose();
}

} // namespace
