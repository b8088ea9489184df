// The community's records as the document database holds them: which documents decode and how,
// the comment the user writes and the field map it is written with, the avatars, and the list
// items' identities and equality.

#include "Vitalune/Models/Community/CommunityResponse.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RandomSource.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UUID.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace {

using nlohmann::json;

// The baseline post that the tests patch. The creation time ends in .5, which a double holds
// exactly, so the plain equality check further down also shows that the fraction survives
// decoding.
json postDocument() {
    return {{"id", "post-1"},
            {"title", "Sleep and HRV"},
            {"body", "Text"},
            {"creationTimeIntervalSince1970", 1700000000.5},
            {"image_url", "https://cdn.test/p1.jpg"},
            {"likes_count", 12},
            {"comments_count", 2}};
}

// The ids in "answers" are the keys of "results_array": a1 has 2 votes and a2 has 1. The rows
// below change one part and leave the other as it is.
json pollDocument() {
    return {{"id", "poll-1"},
            {"title", {{"en", "How did you sleep?"}, {"de", "Wie?"}}},
            {"answers", json::array({{{"id", "a1"}, {"title", {{"en", "Well"}}}},
                                     {{"id", "a2"}, {"title", {{"en", "Badly"}}}}})},
            {"results_array", {{"a1", 2}, {"a2", 1}}}};
}

// Folds a thrown std::exception into nullopt so that tables can compare a plain yes or no. The
// reason for the failure is lost, so a wrong exception of that family looks the same as the
// expected one.
template <class Record> std::optional<Record> decoded(const json& document) {
    try {
        return Record::decode(document);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TEST(CommunityRecordsTest, PostsDecodeTheirKeysAndSkipWhatLacksARequiredOne) {
    const auto post = decoded<Post>(postDocument());
    ASSERT_TRUE(post);
    // decode receives the document's body only, so the key the document is stored under is not
    // known here and stays empty.
    EXPECT_EQ(post->documentID, "");
    EXPECT_EQ(post->id, "post-1");
    EXPECT_EQ(post->title, "Sleep and HRV");
    EXPECT_EQ(post->creationTimeIntervalSince1970, 1700000000.5);
    EXPECT_EQ(post->_image_url, "https://cdn.test/p1.jpg");
    EXPECT_EQ(post->_likesCount, 12);
    EXPECT_EQ(post->_commentsCount, 2);

    struct Case {
        const char* name;
        json patch; // merged into the post document (a null removes the key)
        bool decodes;
        // Compared only in rows that decode; the nullopt in a failing row is never looked at.
        std::optional<std::string> imageURL;
    };
    // Counts must be whole in value, not in JSON type: 13.0 decodes while 12.5 and the text "2" do
    // not. The documentID row shows that a field of that name in the body is ignored.
    const Case cases[] = {
        {"no image_url", {{"image_url", nullptr}}, true, std::nullopt},
        {"a missing likes_count", {{"likes_count", nullptr}}, false, std::nullopt},
        {"a missing comments_count", {{"comments_count", nullptr}}, false, std::nullopt},
        {"an integer creation time",
         {{"creationTimeIntervalSince1970", 1700000000}},
         true,
         "https://cdn.test/p1.jpg"},
        {"a counter incremented to 13.0", {{"likes_count", 13.0}}, true, "https://cdn.test/p1.jpg"},
        {"a fractional count", {{"likes_count", 12.5}}, false, std::nullopt},
        {"a count as text", {{"comments_count", "2"}}, false, std::nullopt},
        {"a documentID field", {{"documentID", "forged"}}, true, "https://cdn.test/p1.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each row, so one row's patch does not carry over into the next.
        auto document = postDocument();
        document.merge_patch(c.patch);
        const auto result = decoded<Post>(document);
        ASSERT_EQ(result.has_value(), c.decodes);
        // A row that is meant to fail has passed by now, and reading the empty optional below
        // would be undefined.
        if (!result) continue;
        EXPECT_EQ(result->_image_url, c.imageURL);
        EXPECT_EQ(result->documentID, "");
    }
    // merge_patch treats null as removal, so the table cannot store a real null. It is assigned
    // directly here, and must read the same as a missing key.
    auto nullImage = postDocument();
    nullImage["image_url"] = nullptr;
    EXPECT_EQ(decoded<Post>(nullImage)->_image_url, std::nullopt);
}

TEST(CommunityRecordsTest, PollsNeedTheirResultsAndAnEnglishTitleForEveryAnswer) {
    const auto vote = decoded<Vote>(pollDocument());
    ASSERT_TRUE(vote);
    EXPECT_EQ(vote->id, "poll-1");
    EXPECT_EQ(vote->title.en, "How did you sleep?");
    ASSERT_EQ(vote->answers.size(), 2u);
    EXPECT_EQ(vote->answers[1].id, "a2");
    EXPECT_EQ(vote->answers[1].title.en, "Badly");
    EXPECT_EQ(vote->answers[1].documentID, "");
    // The whole map is compared, so an extra, missing or miscounted answer id would fail.
    EXPECT_EQ(vote->_results, (std::map<std::string, std::int64_t>{{"a1", 2}, {"a2", 1}}));

    struct Case {
        const char* name;
        std::function<void(json&)> change;
        bool decodes;
    };
    // "results_array" has to be present but need not agree with the answers: an empty map decodes
    // beside two answers, and the counts for a1 and a2 decode beside an empty answer list.
    const Case cases[] = {
        {"no results_array", [](json& d) { d.erase("results_array"); }, false},
        {"an empty results map", [](json& d) { d["results_array"] = json::object(); }, true},
        {"no answers at all", [](json& d) { d["answers"] = json::array(); }, true},
        {"an answer without a title", [](json& d) { d["answers"][0].erase("title"); }, false},
        {"an answer without English",
         [](json& d) {
             // Replaces the whole title map, so the English text is gone and a German one alone is
             // not enough.
             d["answers"][1]["title"] = {{"de", "Gut"}};
         },
         false},
        {"a title without English",
         [](json& d) {
             d["title"] = {{"fr", "Comment?"}};
         },
         false},
        {"a fractional count", [](json& d) { d["results_array"]["a1"] = 2.5; }, false},
        {"an incremented count", [](json& d) { d["results_array"]["a1"] = 3.0; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = pollDocument();
        c.change(document);
        EXPECT_EQ(decoded<Vote>(document).has_value(), c.decodes);
    }
}

TEST(CommunityRecordsTest, CommentsNeedAllFiveKeys) {
    // The creation time is an integer here, unlike in the post, and is still expected as the
    // double 1700000100.0.
    const json document = {{"id", "C1"},
                           {"body", "Great"},
                           {"creationTimeIntervalSince1970", 1700000100},
                           {"avatar_index", 3},
                           {"likes_count", 5}};
    const auto comment = decoded<Post::Comment>(document);
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->id, "C1");
    EXPECT_EQ(comment->_avatarIndex, 3);
    EXPECT_EQ(comment->_likesCount, 5);
    EXPECT_EQ(comment->creationTimeIntervalSince1970, 1700000100.0);
    for (const auto* key :
         {"id", "body", "creationTimeIntervalSince1970", "avatar_index", "likes_count"}) {
        SCOPED_TRACE(key);
        // Starts from the full document each time, so exactly one key is missing and a failure can
        // be put down to that key.
        auto missing = document;
        missing.erase(key);
        EXPECT_FALSE(decoded<Post::Comment>(missing));
    }
}

// Runs its tests in a process with a fixed start time, because a new comment stamps itself with
// the current time.
class CommunityNewCommentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The start time counts from 2001-01-01, which is 978307200 seconds after 1970, so the
        // option becomes 721692800.9.
        Foundation::ProcessOptions options;
        // 1700000000.9 seconds since 1970.
        options.startReferenceTime = 1700000000.9 - 978307200.0;
        Foundation::Process::launch(options);
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(CommunityNewCommentTest, ANewCommentTakesAWholeSecondAndOneUUIDForBothIds) {
    // Has to be set before the comment is built, since the constructor draws the id from the
    // shared source.
    Foundation::RandomSource::setShared(Foundation::makeShared<Foundation::RandomSource>(3));
    const Post::Comment comment("Hello", 4);
    // The fraction is cut off, not rounded: 1700000000.9 would round to 1700000001.
    EXPECT_EQ(comment.creationTimeIntervalSince1970, 1700000000.0);
    EXPECT_EQ(comment.documentID, comment.id);
    const auto uuid = Foundation::UUID::make(comment.id);
    ASSERT_TRUE(uuid);
    // Parsing and printing again gives the same text only if the id was already in the form that
    // uuidString writes.
    EXPECT_EQ(uuid->uuidString(), comment.id) << "upper-case, hyphenated";
    EXPECT_EQ(comment.body, "Hello");
    EXPECT_EQ(comment._avatarIndex, 4);
    EXPECT_EQ(comment._likesCount, 0);

    // A new source with the same seed restarts the sequence. Without it the second comment would
    // draw the following numbers and get another id.
    Foundation::RandomSource::setShared(Foundation::makeShared<Foundation::RandomSource>(3));
    EXPECT_EQ(Post::Comment("Again", 1).id, comment.id) << "drawn from the seeded source";

    // Comparing the whole object also rules out extra keys, so documentID must not be written. The
    // reply fields are written empty, although decoding a comment does not ask for them.
    EXPECT_EQ(comment.dictionary(), (json{{"id", comment.id},
                                          {"body", "Hello"},
                                          {"likes_count", 0},
                                          {"replies_count", 0},
                                          {"creationTimeIntervalSince1970", 1700000000.0},
                                          {"internal_replies", json::array()},
                                          {"replies_likes_count_array", json::object()},
                                          {"avatar_index", 4}}));
    // The comparison above cannot show this, because nlohmann's equality treats the integer
    // 1700000000 and the float 1700000000.0 as equal.
    EXPECT_TRUE(comment.dictionary()["creationTimeIntervalSince1970"].is_number_float());
}

TEST(CommunityRecordsTest, AvatarsOutsideOneToElevenAreTheFirst) {
    struct Case {
        std::int64_t index;
        const char* name;
    };
    // Both ends of the range, 1 and 11, keep their own picture; 0, 12 and -1 lie just outside or
    // below and fall back to number 1.
    const Case cases[] = {
        {1, "Community/Profile/img_avatar1"},   {7, "Community/Profile/img_avatar7"},
        {11, "Community/Profile/img_avatar11"}, {0, "Community/Profile/img_avatar1"},
        {12, "Community/Profile/img_avatar1"},  {-1, "Community/Profile/img_avatar1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Post::Comment comment;
        comment._avatarIndex = c.index;
        // The name follows from the index alone, so the same index must give the same picture each
        // time.
        EXPECT_EQ(comment.randomAvatarName(), c.name);
    }
}

TEST_F(CommunityNewCommentTest, ItemsAreTheSameRowByIdentityAndEqualOnlyAsTheSameObject) {
    Post post;
    post.id = "post-1";
    post.documentID = "doc-1";
    // Held through shared_ptr to the base type, so == compares addresses: a and b wrap equal posts
    // but are two objects.
    const std::shared_ptr<CommunityResponse> a =
        Foundation::makeShared<PostResponse>(std::nullopt, 0, false, post);
    const std::shared_ptr<CommunityResponse> b =
        Foundation::makeShared<PostResponse>(std::nullopt, 0, false, post);
    EXPECT_EQ(a->identity(), "post-1") << "the id, not the document key";
    EXPECT_EQ(a->identity(), b->identity());
    EXPECT_NE(a, b);
    EXPECT_EQ(a, a);

    Vote vote;
    vote.id = "poll-1";
    EXPECT_EQ(VoteResponse(false, vote).identity(), "poll-1");
    Post::Comment comment;
    comment.id = "c1";
    // Differs from the id so that the check below would notice if identity used the document key.
    comment.documentID = "K";
    EXPECT_EQ(CommentResponse(false, false, comment).identity(), "c1");

    // A placeholder has no record to take an id from. Each call returns a new UUID text, even on
    // the same const object, so a caller that needs a steady value must keep the first result.
    const PlaceholderResponse placeholder;
    const auto first = placeholder.identity();
    EXPECT_NE(placeholder.identity(), first);
    EXPECT_TRUE(Foundation::UUID::make(first));
}

} // namespace
