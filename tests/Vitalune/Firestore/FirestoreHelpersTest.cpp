/*
 * Checks how collection paths are built from their named forms, and how adding a document behaves
 * as a stream. A path value becomes a collection once it is given the database, and ids that would
 * alter the path's shape are refused there. Adding is lazy and writes one new document per
 * subscription; the count helper reads the collection back to show what was really written.
 */
#include "Vitalune/Services/Firestore/CollectionReference+Rx.hpp"
#include "Vitalune/Services/Firestore/DocumentCollectionPath.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using Backend::Firestore;
using Backend::FirestoreError;
using Foundation::Process;
using Foundation::RunLoop;
using Json = nlohmann::json;

namespace {

class FirestoreHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }

    // Reads the whole query and drains the loop before returning, so the local is still alive when
    // the callback fills it. The snapshot is used without a look at the error, so the read has to
    // succeed.
    static std::size_t count(const Backend::Query& query) {
        std::size_t n = 0;
        query.getDocuments(
            [&](const auto& snapshot, std::exception_ptr) { n = snapshot->documents.size(); });
        RunLoop::main().runUntilIdle();
        return n;
    }
};

TEST_F(FirestoreHelpersTest, CollectionPaths) {
    const auto db = Firestore::firestore();
    struct Case {
        DocumentCollectionPath path;
        const char* expected;
    };
    const Case cases[] = {
        {DocumentCollectionPath::courses, "courses"},
        {DocumentCollectionPath::community, "community"},
        {DocumentCollectionPath::votes, "votes"},
        {DocumentCollectionPath::healthCards, "health_cards"},
        {DocumentCollectionPath::healthQuestions, "health_questions"},
        {DocumentCollectionPath::reports, "reports"},
        {DocumentCollectionPath::comments("p1"), "community/p1/comments"},
        {DocumentCollectionPath::externalReplies("p1", "c7"),
         "community/p1/comments/c7/external_replies"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.path.collection(*db).path(), c.expected);
    }
    EXPECT_EQ(DocumentCollectionPath::comments("p1").collection(*db),
              db->collection("community/p1/comments"));
    // The id itself has to be checked: community/p1/comments/x/comments has five segments and
    // would pass as a valid collection path, only a different one.
    EXPECT_THROW((void)DocumentCollectionPath::comments("p1/comments/x").collection(*db),
                 FirestoreError);
    EXPECT_THROW((void)DocumentCollectionPath::externalReplies("p1", "../c").collection(*db),
                 FirestoreError);
}

TEST_F(FirestoreHelpersTest, AddDocumentDeliversTheReferenceOncePerSubscription) {
    const auto votes = Firestore::firestore()->collection("votes");
    const auto stream = rx(votes).addDocument(Json{{"answer", 2}});
    EXPECT_EQ(count(votes), 0u) << "nothing is written before a subscription";

    std::vector<Backend::DocumentReference> delivered;
    int completions = 0;
    // One stream, two subscriptions: each writes a document of its own, hence two different
    // references and a count of 2.
    for (int i = 0; i < 2; ++i)
        (void)stream.subscribe([&](const auto& reference) { delivered.push_back(reference); },
                               [](std::exception_ptr) { ADD_FAILURE() << "unexpected error"; },
                               [&] { ++completions; });
    EXPECT_TRUE(delivered.empty()) << "delivered once the write is taken, in a later turn";
    RunLoop::main().runUntilIdle();

    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(completions, 2);
    EXPECT_NE(delivered[0], delivered[1]);
    EXPECT_EQ(count(votes), 2u);
}

TEST_F(FirestoreHelpersTest, AddDocumentFailsWithTheDatabaseErrorAndDisposingKeepsTheWrite) {
    const auto db = Firestore::firestore();
    const auto reports = db->collection("reports");
    // Makes writes fail until it is switched back below; reads still work, so the count can show
    // that nothing was stored.
    db->setFailsWrites(true);
    std::exception_ptr failure;
    (void)rx(reports)
        .addDocument(Json{{"r", 1}})
        .subscribe([](const auto&) { ADD_FAILURE() << "unexpected element"; },
                   [&](std::exception_ptr error) { failure = error; });
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), FirestoreError);
    EXPECT_EQ(count(reports), 0u);

    db->setFailsWrites(false);
    int events = 0;
    // Disposing before the loop turns silences the callback but does not take back the write, so
    // the count becomes 1 with no event.
    rx(reports).addDocument(Json{{"r", 2}}).subscribe([&](const auto&) { ++events; }).dispose();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(count(reports), 1u);
}

} // namespace
