// The document database's merge writes with atomic increments, its write log, its generated ids
// from the seeded random source, and the standard rules for community writes checked against the
// signed-in user.

#include "Backend/Firestore.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RandomSource.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Backend::FieldArray;
using Backend::FieldMap;
using Backend::FieldValue;
using Backend::Firestore;
using Backend::FirestoreRules;
using Json = nlohmann::json;
using Kind = Backend::FirestoreWriteRequest::Kind;

class FirestoreIncrementTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        db = Firestore::firestore();
        db->setUserProvider([this] { return user; });
    }
    void TearDown() override { Foundation::Process::terminate(); }

    void merge(const std::string& path, const FieldMap& fields) {
        db->document(path).setFields(fields, true);
        Foundation::RunLoop::main().runUntilIdle();
    }

    std::shared_ptr<Firestore> db;
    std::optional<std::string> user = "U1";
};

TEST_F(FirestoreIncrementTest, IncrementsAddToWhatTheyFindWithoutAFloor) {
    struct Case {
        const char* name;
        std::optional<FieldValue> before; // none: no such field
        FieldValue increment;
        FieldValue expected;
    };
    const auto big = std::numeric_limits<std::int64_t>::max();
    const Case cases[] = {
        {"a missing field becomes the operand", std::nullopt, FieldValue::increment(1.0), 1.0},
        {"an integer and a double give a double", std::int64_t{5}, FieldValue::increment(1.0), 6.0},
        {"two integers stay an integer", std::int64_t{5}, FieldValue::increment(std::int64_t{2}),
         std::int64_t{7}},
        {"no floor at zero", std::int64_t{0}, FieldValue::increment(-1.0), -1.0},
        {"a text is replaced by the operand", "x", FieldValue::increment(1.0), 1.0},
        {"an integer overflow turns into a double", big, FieldValue::increment(std::int64_t{1}),
         static_cast<double>(big) + 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldMap seed{{"other", "kept"}};
        if (c.before) seed.emplace("n", *c.before);
        db->document("counters/c").setFields(seed);
        Foundation::RunLoop::main().runUntilIdle();
        merge("counters/c", {{"n", c.increment}});
        EXPECT_EQ(db->storedDocument("counters/c"),
                  (FieldMap{{"n", c.expected}, {"other", "kept"}}));
    }
}

TEST_F(FirestoreIncrementTest, TwoIncrementsOnAMissingDocumentGiveTwoAndReadBackWhole) {
    merge("community/new", {{"likes_count", FieldValue::increment(1.0)}});
    merge("community/new", {{"likes_count", FieldValue::increment(1.0)}});
    EXPECT_EQ(db->storedDocument("community/new"), (FieldMap{{"likes_count", 2.0}}));

    db->seed(Json{{"community/p1", {{"likes_count", 5}}}});
    merge("community/p1", {{"likes_count", FieldValue::increment(1.0)}});
    std::optional<Json> data;
    db->document("community/p1").getDocument([&](const auto& snapshot, std::exception_ptr) {
        data = snapshot->data();
    });
    Foundation::RunLoop::main().runUntilIdle();
    ASSERT_TRUE(data);
    EXPECT_TRUE((*data)["likes_count"].is_number_integer()) << "6.0 reads as the whole number 6";
    EXPECT_EQ((*data)["likes_count"], 6);
}

TEST_F(FirestoreIncrementTest, MergesKeepOtherMapEntriesAndTakeDottedKeysLiterally) {
    db->seed(Json{{"votes/v1", {{"results_array", {{"a1", 2}, {"a2", 1}}}, {"id", "poll-1"}}}});
    merge("votes/v1", {{"results_array", FieldMap{{"a2", FieldValue::increment(1.0)}}}});
    merge("votes/v1", {{"results_array", FieldMap{{"a.b", FieldValue::increment(1.0)}}}});
    EXPECT_EQ(db->storedDocument("votes/v1"),
              (FieldMap{{"id", "poll-1"},
                        {"results_array",
                         FieldMap{{"a.b", 1.0}, {"a1", std::int64_t{2}}, {"a2", 2.0}}}}));
    EXPECT_FALSE(db->storedDocument("votes/v1")->contains("a"));
}

TEST_F(FirestoreIncrementTest, AnIncrementHasNoJSONForm) {
    EXPECT_THROW((void)Backend::toJSON({{"n", FieldValue::increment(1.0)}}),
                 Backend::FirestoreError);
}

TEST_F(FirestoreIncrementTest, TheWriteLogKeepsEachWriteWithItsWriterInOrder) {
    db->setRules(FirestoreRules::standard());
    db->seed(Json{{"community/p1", {{"likes_count", 0}}}});
    const FieldMap like{{"likes_count", FieldValue::increment(1.0)}};
    merge("community/p1", like);
    user = "U2";
    merge("community/p1", like);
    merge("community/p1", like);
    user = std::nullopt;
    merge("community/p1", like);

    struct Expected {
        std::string user;
        bool applied;
    };
    const std::vector<Expected> expected = {{"U1", true}, {"U2", true}, {"U2", false}, {"", false}};
    const auto log = db->writeLog();
    ASSERT_EQ(log.size(), expected.size()) << "seeding is not logged";
    for (std::size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].userID, expected[i].user);
        EXPECT_EQ(log[i].applied, expected[i].applied);
        EXPECT_EQ(log[i].kind, Kind::merge);
        EXPECT_EQ(log[i].path, "community/p1");
        EXPECT_EQ(log[i].fields, like);
    }
    EXPECT_EQ(db->storedDocument("community/p1"), (FieldMap{{"likes_count", 2.0}}));
    db->clearWriteLog();
    EXPECT_TRUE(db->writeLog().empty());
}

TEST_F(FirestoreIncrementTest, GeneratedIdsComeFromTheSeededRandomSource) {
    const auto ids = [&] {
        Foundation::RandomSource::setShared(Foundation::makeShared<Foundation::RandomSource>(42));
        return std::vector<std::string>{db->collection("reports").document().documentID(),
                                        db->collection("reports").document().documentID()};
    };
    const auto first = ids();
    EXPECT_EQ(ids(), first);
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(first[0].size(), 20u);
}

// The standard rules over a post, a comment of another user and a poll.
class CommunityRulesTest : public FirestoreIncrementTest {
protected:
    void SetUp() override {
        FirestoreIncrementTest::SetUp();
        db->setRules(FirestoreRules::standard());
        db->seed(
            Json{{"community/p1", {{"id", "post-1"}, {"likes_count", 3}, {"comments_count", 1}}},
                 {"community/p1/comments/K", {{"id", "c"}, {"likes_count", 0}, {"body", "Hi"}}},
                 {"votes/v1",
                  {{"id", "poll-1"},
                   {"answers", Json::array({{{"id", "a1"}}, {{"id", "a2"}}})},
                   {"results_array", Json::object()}}}});
    }

    static FieldMap comment(const std::string& id) {
        return {{"id", id},
                {"body", "Secret body text"},
                {"likes_count", std::int64_t{0}},
                {"replies_count", std::int64_t{0}},
                {"creationTimeIntervalSince1970", 1700000000.0},
                {"internal_replies", FieldArray{}},
                {"replies_likes_count_array", FieldMap{}},
                {"avatar_index", std::int64_t{3}}};
    }
    static FieldMap with(FieldMap fields, const std::string& key, FieldValue value) {
        fields.insert_or_assign(key, std::move(value));
        return fields;
    }
    static FieldMap without(FieldMap fields, const std::string& key) {
        fields.erase(key);
        return fields;
    }
};

TEST_F(CommunityRulesTest, EachWriteIsCheckedAgainstTheSignedInUserAndItsEarlierWrites) {
    const auto increment = [](const char* field, double delta) {
        return FieldMap{{field, FieldValue::increment(delta)}};
    };
    const auto answer = [](const std::string& id) {
        return FieldMap{{"results_array", FieldMap{{id, FieldValue::increment(1.0)}}}};
    };
    struct Case {
        const char* name;
        std::optional<std::string> user;
        Kind kind;
        std::string path;
        FieldMap fields;
        bool accepted;
    };
    // In order: each case sees the writes accepted before it.
    const Case cases[] = {
        {"a like with nobody signed in", std::nullopt, Kind::merge, "community/p1",
         increment("likes_count", 1), false},
        {"an unlike before any like", "U1", Kind::merge, "community/p1",
         increment("likes_count", -1), false},
        {"a first like", "U1", Kind::merge, "community/p1", increment("likes_count", 1), true},
        {"a repeated like", "U1", Kind::merge, "community/p1", increment("likes_count", 1), false},
        {"another user's like", "U2", Kind::merge, "community/p1", increment("likes_count", 1),
         true},
        {"taking the like back", "U1", Kind::merge, "community/p1", increment("likes_count", -1),
         true},
        {"a like of a missing post", "U1", Kind::merge, "community/p9", increment("likes_count", 1),
         false},
        {"a like by two", "U3", Kind::merge, "community/p1", increment("likes_count", 2), false},
        {"a like with another field", "U3", Kind::merge, "community/p1",
         with(increment("likes_count", 1), "title", "x"), false},
        {"a plain set of the counter", "U3", Kind::set, "community/p1",
         FieldMap{{"likes_count", std::int64_t{99}}}, false},
        {"deleting a post", "U3", Kind::remove, "community/p1", {}, false},
        {"a first like of a comment", "U1", Kind::merge, "community/p1/comments/K",
         increment("likes_count", 1), true},
        {"a repeated like of a comment", "U1", Kind::merge, "community/p1/comments/K",
         increment("likes_count", 1), false},
        {"a count before any comment", "U1", Kind::merge, "community/p1",
         increment("comments_count", 1), false},
        {"a new comment of the app's shape", "U1", Kind::merge, "community/p1/comments/N1",
         comment("N1"), true},
        {"its count", "U1", Kind::merge, "community/p1", increment("comments_count", 1), true},
        {"a second count for one comment", "U1", Kind::merge, "community/p1",
         increment("comments_count", 1), false},
        {"another user's count for it", "U2", Kind::merge, "community/p1",
         increment("comments_count", 1), false},
        {"overwriting a comment", "U2", Kind::merge, "community/p1/comments/N1", comment("N1"),
         false},
        {"a key other than its id", "U1", Kind::merge, "community/p1/comments/N2", comment("N3"),
         false},
        {"an empty body", "U1", Kind::merge, "community/p1/comments/N2",
         with(comment("N2"), "body", ""), false},
        {"likes it was not given", "U1", Kind::merge, "community/p1/comments/N2",
         with(comment("N2"), "likes_count", std::int64_t{5}), false},
        {"a key missing", "U1", Kind::merge, "community/p1/comments/N2",
         without(comment("N2"), "avatar_index"), false},
        {"a key too many", "U1", Kind::merge, "community/p1/comments/N2",
         with(comment("N2"), "admin", true), false},
        {"replies already there", "U1", Kind::merge, "community/p1/comments/N2",
         with(comment("N2"), "internal_replies", FieldArray{"r"}), false},
        {"a comment under no post", "U1", Kind::merge, "community/p9/comments/N2", comment("N2"),
         false},
        {"a first answer", "U1", Kind::merge, "votes/v1", answer("a1"), true},
        {"a second answer from the same user", "U1", Kind::merge, "votes/v1", answer("a2"), false},
        {"an answer from another user", "U2", Kind::merge, "votes/v1", answer("a2"), true},
        {"an answer the poll lacks", "U3", Kind::merge, "votes/v1", answer("a9"), false},
        {"an answer to a missing poll", "U3", Kind::merge, "votes/v9", answer("a1"), false},
        {"a course", "U1", Kind::merge, "courses/c1", increment("likes_count", 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user = c.user;
        Foundation::Console::shared().clear();
        const auto before = db->storedDocument(c.path);
        const auto reference = db->document(c.path);
        std::optional<std::exception_ptr> result;
        const auto done = [&](std::exception_ptr error) { result = error; };
        switch (c.kind) {
        case Kind::merge:
            reference.setFields(c.fields, true, done);
            break;
        case Kind::set:
            reference.setFields(c.fields, false, done);
            break;
        case Kind::remove:
            reference.deleteDocument(done);
            break;
        case Kind::update:
            reference.updateFields(c.fields, done);
            break;
        }
        Foundation::RunLoop::main().runUntilIdle();
        ASSERT_TRUE(result);
        EXPECT_EQ(*result == nullptr, c.accepted);
        if (c.accepted) continue;
        EXPECT_EQ(db->storedDocument(c.path), before) << "a refused write changes nothing";
        const auto lines = Foundation::Console::shared().lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].find("Secret body text"), std::string::npos);
    }
    EXPECT_EQ(db->storedDocument("community/p1")->at("likes_count"), FieldValue(4.0));
    EXPECT_EQ(db->storedDocument("community/p1")->at("comments_count"), FieldValue(2.0));
    EXPECT_EQ(db->storedDocument("votes/v1")->at("results_array"),
              FieldValue(FieldMap{{"a1", 1.0}, {"a2", 1.0}}));
}

} // namespace
