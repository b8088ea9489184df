#include "Backend/Firestore.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Backend::Firestore;
using Backend::FirestoreError;
using Foundation::Process;
using Foundation::RunLoop;
using Json = nlohmann::json;

namespace {

class FirestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Process::terminate(); }

    static std::exception_ptr write(const std::function<void(Backend::WriteCompletion)>& call) {
        std::exception_ptr result;
        bool done = false;
        call([&](std::exception_ptr error) {
            result = error;
            done = true;
        });
        EXPECT_FALSE(done) << "never answered inside the call";
        RunLoop::main().runUntilIdle();
        EXPECT_TRUE(done);
        return result;
    }

    static std::vector<std::string> ids(const Backend::Query& query) {
        std::vector<std::string> result;
        query.getDocuments([&](const auto& snapshot, std::exception_ptr) {
            for (const auto& document : snapshot->documents)
                result.push_back(document.documentID());
        });
        RunLoop::main().runUntilIdle();
        return result;
    }

    static Json read(const Backend::DocumentReference& reference) {
        Json data;
        reference.getDocument([&](const auto& snapshot, std::exception_ptr) {
            data = snapshot->exists() ? snapshot->data() : Json();
        });
        RunLoop::main().runUntilIdle();
        return data;
    }
};

TEST_F(FirestoreTest, ComposedAndWalkedPathsNameTheSameCollection) {
    const auto db = Firestore::firestore();
    const auto composed = db->collection("community/p1/comments");
    const auto walked = db->collection("community").document("p1").collection("comments");
    EXPECT_EQ(composed, walked);
    EXPECT_EQ(composed.collectionID(), "comments");
    EXPECT_EQ(walked.document("c7").collection("external_replies").path(),
              "community/p1/comments/c7/external_replies");

    ASSERT_FALSE(write([&](auto done) { composed.document("c1").setData({{"n", 1}}, done); }));
    EXPECT_EQ(read(walked.document("c1")), (Json{{"n", 1}}));
    EXPECT_EQ(walked.document("c1").parent(), composed);
}

TEST_F(FirestoreTest, IdsAndPathsMustBeWholeSegments) {
    const auto db = Firestore::firestore();
    const auto posts = db->collection("community");
    for (const std::string id : {"a/b", "", ".", "..", "../community"}) {
        SCOPED_TRACE(id);
        EXPECT_THROW((void)posts.document(id), FirestoreError);
    }
    for (const std::string path : {"", "community/p1", "community//comments", "a/../b"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW((void)db->collection(path), FirestoreError);
    }
    EXPECT_THROW((void)db->document("community"), FirestoreError);
    EXPECT_NO_THROW((void)posts.document("p?1#x"));
}

TEST_F(FirestoreTest, AddedDocumentsGetTheirOwnIdsAndSurviveARelaunch) {
    const auto votes = Firestore::firestore()->collection("votes");
    std::vector<Backend::DocumentReference> added;
    for (int i = 0; i < 2; ++i)
        ASSERT_FALSE(write([&](auto done) {
            added.push_back(votes.addDocument({{"i", i}}, done));
        }));
    EXPECT_NE(added[0].documentID(), added[1].documentID());

    Process::relaunch();

    const auto again = Firestore::firestore()->collection("votes");
    EXPECT_EQ(read(again.document(added[1].documentID())), (Json{{"i", 1}}));
    EXPECT_EQ(ids(again).size(), 2u);
}

TEST_F(FirestoreTest, QueriesOrderStartAfterAndLimit) {
    const auto posts = Firestore::firestore()->collection("community");
    const std::vector<std::pair<std::string, Json>> documents = {
        {"a", {{"date", 3}, {"likes", 1}}},
        {"b", {{"date", 5}, {"likes", 1}}},
        {"c", {{"date", 4}, {"likes", 2}}},
        {"d", {{"likes", 9}}},
        {"e", {{"date", 5}, {"likes", 0}}}};
    for (const auto& [id, data] : documents)
        ASSERT_FALSE(write([&](auto done) { posts.document(id).setData(data, done); }));
    ASSERT_FALSE(write([&](auto done) {
        posts.document("a").collection("comments").document("x").setData({{"date", 9}}, done);
    }));

    const auto newest = posts.order("date", true);
    EXPECT_EQ(ids(newest), (std::vector<std::string>{"b", "e", "c", "a"}))
        << "no date, not listed; equal dates by id; subcollections not listed";
    EXPECT_EQ(ids(posts.order("likes", true).order("date")),
              (std::vector<std::string>{"c", "a", "b", "e"}))
        << "every ordered field must be there";

    std::vector<Backend::DocumentSnapshot> firstPage;
    newest.limit(2).getDocuments(
        [&](const auto& snapshot, std::exception_ptr) { firstPage = snapshot->documents; });
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(firstPage.size(), 2u);
    EXPECT_EQ(ids(newest.start(firstPage.back()).limit(2)), (std::vector<std::string>{"c", "a"}));
}

TEST_F(FirestoreTest, FailedWriteChangesNothing) {
    const auto db = Firestore::firestore();
    const auto doc = db->collection("reports").document("r1");
    ASSERT_FALSE(write([&](auto done) { doc.setData({{"v", 1}}, done); }));
    db->setFailsWrites(true);

    const auto failed = write([&](auto done) { doc.setData({{"v", 2}}, done); });
    const auto deleteFailed = write([&](auto done) { doc.deleteDocument(done); });
    const auto notObject = write([&](auto done) {
        db->setFailsWrites(false);
        doc.setData(Json::array({1}), done);
    });

    EXPECT_TRUE(failed);
    EXPECT_TRUE(deleteFailed);
    EXPECT_THROW(std::rethrow_exception(notObject), FirestoreError);
    EXPECT_EQ(read(doc), (Json{{"v", 1}}));
}

TEST_F(FirestoreTest, DamagedStoreAnswersUnavailableAndIsKeptAsItWas) {
    const auto file = Firestore::firestore()->file();
    std::filesystem::create_directories(file.parent_path());
    const std::string damaged = "{\"documents\": [ not a store";
    std::ofstream(file) << damaged;

    const auto courses = Firestore::firestore()->collection("courses");
    std::exception_ptr readError;
    courses.getDocuments([&](const auto& snapshot, std::exception_ptr error) {
        EXPECT_FALSE(snapshot);
        readError = error;
    });
    const auto writeError =
        write([&](auto done) { courses.document("c1").setData({{"n", 1}}, done); });
    RunLoop::main().runUntilIdle();

    for (const auto& error : {readError, writeError}) {
        try {
            std::rethrow_exception(error);
        } catch (const FirestoreError& e) {
            EXPECT_EQ(e.code(), FirestoreError::Code::unavailable);
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
        }
    }
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
}

} // namespace
