// The community's reads and writes over a local document database: the paged fetch (order,
// cursor, what it leaves out, failed reads), the page of posts (hidden posts, top comments, the
// user's flags, the query count, the random order), the comment and poll items, and the writes
// (increments, 2n comment writes, the comment's document key, bad ids), with the standard rules
// off for the raw counter cases and on for the app's own traffic.

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+CommunityService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+VoteService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Backend/Firestore.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RandomSource.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Backend::FieldMap;
using Backend::FieldValue;
using nlohmann::json;
using CommunityService = InstaContentService::CommunityService;
using VoteService = InstaContentService::VoteService;
template <class T> using Page = FirestoreFetcherService::Page<T>;

// The id field and the document's key are separate: a test may seed post p1 under community/d1,
// which lets it tell the record's identity from its documentID. The extra fields are merged last
// and one level deep, so {"likes_count", 3} replaces the 0 above and {"title", nullptr} leaves a
// null title in place.
json post(const std::string& id, double created, json extra = json::object()) {
    json document = {{"id", id},         {"title", "Title " + id},
                     {"body", "Body"},   {"creationTimeIntervalSince1970", created},
                     {"likes_count", 0}, {"comments_count", 0}};
    document.update(extra);
    return document;
}

// The likes come before the creation time in the arguments. As with posts, the id goes into the
// body of the document, while the caller picks the document's key.
json comment(const std::string& id, int likes, double created) {
    return {{"id", id},
            {"body", "Comment " + id},
            {"creationTimeIntervalSince1970", created},
            {"avatar_index", 2},
            {"likes_count", likes}};
}

// The results start as an empty object that maps answer ids to counts, not as an array, whatever
// the field's name says. The two answers have the ids a1 and a2.
json poll(const std::string& id) {
    return {{"id", id},
            {"title", {{"en", "Question " + id}}},
            {"answers", json::array({{{"id", "a1"}, {"title", {{"en", "One"}}}},
                                     {{"id", "a2"}, {"title", {{"en", "Two"}}}}})},
            {"results_array", json::object()}};
}

// Fixture in which the fetcher, the update service and both content services share one database,
// so a write made through one service is visible to the next read of another. No rules are set
// here; a test that needs them sets them itself.
class CommunityServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        // A fixed seed makes the shuffles the same in each run, so a check that two orders differ
        // does not pass or fail by chance.
        Foundation::RandomSource::setShared(Foundation::makeShared<Foundation::RandomSource>(11));
        db = Backend::Firestore::firestore();
        // The lambda reads the user member each time it is called, so a test can change the
        // signed-in user halfway by assigning to it.
        db->setUserProvider([this] { return user; });
        userService = Foundation::makeShared<UserService>();
        fetcher = Foundation::makeShared<FirestoreFetcherService>(db);
        const auto updates = Foundation::makeShared<FirestoreUpdateDateService>(db);
        community = Foundation::makeShared<CommunityService>(fetcher, updates, userService);
        votes = Foundation::makeShared<VoteService>(fetcher, updates, userService);
    }
    // The two content services are released before the process ends. The database, the fetcher and
    // the user service live until the fixture itself is destroyed.
    void TearDown() override {
        community.reset();
        votes.reset();
        Foundation::Process::terminate();
    }

    // A failed assertion leaves only this helper, not the test that called it, so the test then
    // runs on without the profile.
    void saveProfile(const VitaluneUser& profile) { ASSERT_TRUE(userService->save(profile)); }

    // The one value of `stream`, after the run loop has run; fails when it sends none or more.
    template <class T> T only(const Rx::Observable<T>& stream) {
        std::vector<T> values;
        bool completed = false;
        // The empty second argument is the place of the error handler. A stream that ends in an
        // error does not set the completed flag, so it fails the check below.
        auto subscription = stream.subscribe([&](const T& value) { values.push_back(value); }, {},
                                             [&] { completed = true; });
        Foundation::RunLoop::main().runUntilIdle();
        // These are EXPECT checks because the ASSERT forms can only be used in functions that
        // return void. For the same reason a stream without a value gives back a default T, and
        // the caller carries on with that.
        EXPECT_EQ(values.size(), 1u);
        EXPECT_TRUE(completed);
        return values.empty() ? T{} : values.front();
    }

    // Works for both kinds of record: response items, which are held by pointer and have
    // identity(), and decoded records, which carry a plain id. The branch is chosen at compile
    // time for each record type.
    template <class Record>
    static std::vector<std::string> idsOf(const std::vector<Record>& records) {
        std::vector<std::string> ids;
        for (const auto& record : records) {
            if constexpr (requires { record->identity(); })
                ids.push_back(record->identity());
            else
                ids.push_back(record.id);
        }
        return ids;
    }

    // Goes straight to the fetcher and past the community service, so the records keep the query's
    // order and nothing is hidden or shuffled. That is what lets the paging tests compare exact
    // sequences.
    Page<Post> postsPage(std::optional<Backend::DocumentSnapshot> cursor, int limit,
                         std::vector<FetchPageFilter> filters) {
        return only(fetcher->fetchPage<Post>(std::move(cursor), limit, std::move(filters),
                                             DocumentCollectionPath::community));
    }

    // Writes give the tests no stream to wait for, so they are checked only after the main run
    // loop has emptied its queue.
    void pump() { Foundation::RunLoop::main().runUntilIdle(); }

    std::shared_ptr<Backend::Firestore> db;
    std::optional<std::string> user = "U1";
    std::shared_ptr<UserService> userService;
    std::shared_ptr<FirestoreFetcherService> fetcher;
    std::shared_ptr<CommunityService> community;
    std::shared_ptr<VoteService> votes;
};

TEST_F(CommunityServiceTest, ALikeBetweenTwoPagesNeitherSkipsNorRepeats) {
    // The null json turns into an object at the first use of a string key.
    json seed;
    for (int i = 1; i <= 5; ++i)
        seed["community/d" + std::to_string(i)] =
            post("p" + std::to_string(i), 1700000000 + i, {{"likes_count", i}});
    db->seed(seed);
    // The flag set to true asks for descending order: with likes of 1 to 5 and a limit of 2, the
    // first page is p5 and p4.
    const std::vector<FetchPageFilter> byLikes = {{"likes_count", true}};
    const auto first = postsPage(std::nullopt, 2, byLikes);
    EXPECT_EQ(idsOf(first.records), (std::vector<std::string>{"p5", "p4"}));
    ASSERT_TRUE(first.cursor);
    EXPECT_EQ(first.cursor->documentID(), "d4");
    EXPECT_EQ(first.records[1].documentID, "d4");

    // p4 climbs to the top, and p2 past the cursor's old place, between the loads.
    for (int i = 0; i < 6; ++i)
        community->likePost("d4");
    community->likePost("d2");
    community->likePost("d2");
    pump();

    // The cursor still stands at 4 likes in d4, although that document now has 10. The page
    // therefore goes on with p3 at 3 and p1 at 1, and p4 is not served again.
    const auto second = postsPage(first.cursor, 2, byLikes);
    EXPECT_EQ(idsOf(second.records), (std::vector<std::string>{"p3", "p1"}))
        << "placed by the cursor's values at the first load";
    // The second page was full, so it still had a cursor. Only the empty read behind it, which
    // returns none, marks the end.
    const auto end = postsPage(second.cursor, 2, byLikes);
    EXPECT_TRUE(end.records.empty());
    EXPECT_FALSE(end.cursor);
}

TEST_F(CommunityServiceTest, APageLeavesOutOnlyTheDocumentsThatDoNotDecode) {
    db->seed(json{
        {"community/a", post("p1", 1700000005)},
        {"community/b", post("p2", 1700000004, {{"likes_count", 1.5}})},
        {"community/c", post("p3", 1700000003, {{"created", {{"$timestamp", 1700000000}}}})},
        {"community/d", post("p4", 1700000002, {{"documentID", "forged"}, {"likes_count", 7.0}})},
        {"community/e", post("p5", 1700000001, {{"title", nullptr}})},
    });
    const std::vector<FetchPageFilter> newest = {{"creationTimeIntervalSince1970", true}};
    const auto page = postsPage(std::nullopt, 10, newest);
    EXPECT_EQ(idsOf(page.records), (std::vector<std::string>{"p1", "p4"}))
        << "a fractional count, a timestamp and a null title each skip their document";
    EXPECT_EQ(page.records[1].documentID, "d");
    EXPECT_EQ(page.records[1]._likesCount, 7);
    ASSERT_TRUE(page.cursor);
    EXPECT_EQ(page.cursor->documentID(), "e") << "the undecodable last document moves the cursor";

    // The limit counts the documents read and not the records decoded. Three documents, a to c,
    // give just p1, and the cursor stands at c. The next page reads d and e and gives p4, so a
    // short page does not mean that the paging is over.
    const auto cut = postsPage(std::nullopt, 3, newest);
    EXPECT_EQ(idsOf(cut.records), (std::vector<std::string>{"p1"}));
    EXPECT_EQ(cut.cursor->documentID(), "c");
    EXPECT_EQ(idsOf(postsPage(cut.cursor, 3, newest).records), (std::vector<std::string>{"p4"}));
}

TEST_F(CommunityServiceTest, APollWithoutEnglishOrResultsSkipsOnlyItself) {
    auto noEnglish = poll("v2");
    // The second answer now has only a German title. One answer without English is enough to drop
    // the whole poll.
    noEnglish["answers"][1]["title"] = {{"de", "Zwei"}};
    auto noResults = poll("v3");
    noResults.erase("results_array");
    db->seed(json{{"votes/a", poll("v1")},
                  {"votes/b", noEnglish},
                  {"votes/c", noResults},
                  {"votes/d", poll("v4")}});
    // With no filters the polls come in the order of their document keys, a to d, so the surviving
    // v1 and v4 can be compared in sequence.
    const auto page =
        only(fetcher->fetchPage<Vote>(std::nullopt, 10, {}, DocumentCollectionPath::votes));
    EXPECT_EQ(idsOf(page.records), (std::vector<std::string>{"v1", "v4"}));
    EXPECT_EQ(page.records[1].documentID, "d");
    EXPECT_EQ(page.cursor->documentID(), "d");
}

// The fetcher turns a failed read into an ordinary value followed by completion. If it passed the
// error on, the checks inside only() would fail.
TEST_F(CommunityServiceTest, AFailedReadGivesAnEmptyPageWithoutACursor) {
    db->seed(json{{"community/a", post("p1", 1)}});
    db->answerNextWithNeither();
    const auto neither = postsPage(std::nullopt, 10, {});
    EXPECT_TRUE(neither.records.empty());
    EXPECT_FALSE(neither.cursor);
    db->failNext(Backend::FirestoreOperation::read, Backend::FirestoreError::Code::unavailable);
    const auto failed = postsPage(std::nullopt, 10, {});
    EXPECT_TRUE(failed.records.empty());
    EXPECT_FALSE(failed.cursor);
    // Each of the two failures above applies to a single read, and the fetcher keeps no trace of
    // them: the same request now finds p1.
    EXPECT_EQ(postsPage(std::nullopt, 10, {}).records.size(), 1u);
}

TEST_F(CommunityServiceTest, ThePageOfPostsCarriesTopCommentsAndTheUsersFlags) {
    // The seed covers the edges of the top comment: c1 and c2 tie at 5 likes, with c2 the older;
    // c3 leads with 9 but is hidden; p3 has a stored comment although its count says 0; and p4 has
    // a negative count. The id p1x begins with p1, so a prefix match that ignored the dot would
    // mix up their reports.
    db->seed(json{
        {"community/d1", post("p1", 1700000009, {{"comments_count", 3}})},
        {"community/d1/comments/k1", comment("c1", 5, 1700000200)},
        {"community/d1/comments/k2", comment("c2", 5, 1700000100)},
        {"community/d1/comments/k3", comment("c3", 9, 1700000300)},
        {"community/d2", post("p1x", 1700000008, {{"comments_count", 1}})},
        {"community/d2/comments/k4", comment("c4", 1, 1700000100)},
        {"community/d3", post("p3", 1700000007, {{"comments_count", 0}})},
        {"community/d3/comments/k5", comment("c5", 1, 1700000100)},
        {"community/d4", post("p4", 1700000006, {{"comments_count", -2}})},
        {"community/d5", post("hidden", 1700000005, {{"comments_count", 1}})},
    });
    VitaluneUser profile;
    profile.reportedListPostIDs = {{"hidden"}};
    // c3 (the most liked) and c4 are hidden; "p1x.c4" is not one of p1's.
    profile.reportedPathListCommentIDs = {{"p1.c3", "p1x.c4", "p1.gone"}};
    profile.likedListPostIDs = {{"p3", "elsewhere"}};
    saveProfile(profile);

    const auto page = only(community->fetchPosts(std::nullopt));
    auto ids = idsOf(page.records);
    // The service returns the posts in random order, so the ids are sorted before they are
    // compared.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"p1", "p1x", "p3", "p4"}));
    ASSERT_TRUE(page.cursor);
    EXPECT_EQ(page.cursor->documentID(), "d5") << "the fetched page's cursor";

    struct Expected {
        std::string id;
        std::optional<std::string> topComment;
        std::int64_t reported;
        bool liked;
    };
    // For p1 the hidden c3 drops out and c2 wins the tie with c1 by its earlier time. Its reported
    // count is 2, from p1.c3 and p1.gone, so a reported path counts even when no such comment is
    // stored. For p1x the only comment is hidden, which leaves no top comment and a count of 1.
    const Expected expected[] = {{"p1", "c2", 2, false},
                                 {"p1x", std::nullopt, 1, false},
                                 {"p3", std::nullopt, 0, true},
                                 {"p4", std::nullopt, 0, false}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        const auto item = std::find_if(page.records.begin(), page.records.end(),
                                       [&](const auto& each) { return each->_post.id == e.id; });
        ASSERT_NE(item, page.records.end());
        EXPECT_EQ((*item)->topComment ? std::optional((*item)->topComment->id) : std::nullopt,
                  e.topComment);
        EXPECT_EQ((*item)->reportedCommentsCount, e.reported);
        EXPECT_EQ((*item)->isPostLiked, e.liked);
    }
    // One query reads the posts and one more goes to each visible post with a positive count. The
    // post p1x still costs a query, since its single comment is dropped only after it has been
    // read.
    const auto queried = db->queryLog();
    EXPECT_EQ(queried, (std::vector<std::string>{"community", "community/d1/comments",
                                                 "community/d2/comments"}))
        << "no comment query for counts below 1 or for the hidden post";
}

TEST_F(CommunityServiceTest, APageOfTenPostsCostsAtMostElevenQueries) {
    json seed;
    // Twelve posts are stored so that the page size of 10 does the cutting. The query limit is
    // then 1 for the page plus 10 for the top comments, which makes 11.
    for (int i = 0; i < 12; ++i) {
        const auto n = std::to_string(i);
        seed["community/d" + n] = post("p" + n, 1700000000 + i, {{"comments_count", 1}});
        seed["community/d" + n + "/comments/k"] = comment("c" + n, 0, 1);
    }
    db->seed(seed);
    // Even an empty profile has to be stored, because fetchPosts gives an empty page without a
    // cursor when there is none.
    saveProfile({});
    const auto page = only(community->fetchPosts(std::nullopt));
    EXPECT_EQ(page.records.size(), 10u);
    EXPECT_EQ(db->queryLog().size(), 11u);
    for (const auto& item : page.records)
        EXPECT_TRUE(item->topComment);
}

TEST_F(CommunityServiceTest, TenHiddenPostsGiveNoItemsButKeepTheCursor) {
    json seed;
    VitaluneUser profile;
    // The list is optional and starts without a value, so it needs one before push_back can be
    // called through it.
    profile.reportedListPostIDs.emplace();
    for (int i = 0; i < 12; ++i) {
        // Starting at 100 gives each key three digits. The newest ten posts are d111 down to d102,
        // so the cursor of the first page is d102, and d101 and d100 are left for the next one.
        const auto n = std::to_string(100 + i);
        seed["community/d" + n] = post("p" + n, 1700000000 + i);
        profile.reportedListPostIDs->push_back("p" + n);
    }
    db->seed(seed);
    saveProfile(profile);
    const auto page = only(community->fetchPosts(std::nullopt));
    EXPECT_TRUE(page.records.empty());
    ASSERT_TRUE(page.cursor) << "the paging goes on behind hidden posts";
    EXPECT_EQ(page.cursor->documentID(), "d102");
}

// No profile is saved here, so although a post is stored, the result is empty and has no cursor.
// In the case of the hidden posts the cursor stays, and a caller can tell the two apart by it.
TEST_F(CommunityServiceTest, WithoutAStoredProfileEveryPageOfPostsIsTheLast) {
    db->seed(json{{"community/d1", post("p1", 1)}});
    const auto page = only(community->fetchPosts(std::nullopt));
    EXPECT_TRUE(page.records.empty());
    EXPECT_FALSE(page.cursor);
}

TEST_F(CommunityServiceTest, PostsAndPollsComeInIndependentRandomOrders) {
    json seed;
    for (int i = 0; i < 10; ++i) {
        const auto n = std::to_string(i);
        seed["community/d" + n] = post("p" + n, 1700000000 + i);
        seed["votes/v" + n] = poll("v" + n);
    }
    db->seed(seed);
    saveProfile({});
    // Both calls read the same ten stored posts from the start, so a difference between the
    // sequences can only come from the shuffle. The sorted check below shows that the shuffle
    // neither loses nor doubles a post.
    const auto first = idsOf(only(community->fetchPosts(std::nullopt)).records);
    const auto second = idsOf(only(community->fetchPosts(std::nullopt)).records);
    EXPECT_NE(first, second);
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7",
                                                "p8", "p9"}));

    const auto polls =
        only(fetcher->fetchPage<Vote>(std::nullopt, 10, {}, DocumentCollectionPath::votes));
    EXPECT_EQ(idsOf(polls.records).front(), "v0") << "no ordering: by document key";
    // The same fetched page goes in twice, so the order is drawn anew in each voteResponses call
    // and not in the fetch, which returns the polls by key.
    const auto a = idsOf(only(votes->voteResponses(polls)).records);
    const auto b = idsOf(only(votes->voteResponses(polls)).records);
    EXPECT_NE(a, b);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), idsOf(polls.records).begin()));
}

TEST_F(CommunityServiceTest, CommentAndPollItemsFollowTheStoredProfile) {
    Page<Post::Comment> comments;
    for (const auto* id : {"c1", "c2", "c3"}) {
        Post::Comment each;
        each.id = id;
        comments.records.push_back(each);
    }
    Page<Vote> polls;
    for (const auto* id : {"v1", "v2"}) {
        Vote each;
        each.id = id;
        polls.records.push_back(each);
    }

    // Without a stored profile the comments still pass through, in their order and with their
    // flags off. This differs from fetchPosts, which returns nothing in that state.
    const auto unprofiled = only(community->commentResponses(comments));
    EXPECT_EQ(idsOf(unprofiled.records), (std::vector<std::string>{"c1", "c2", "c3"}));
    for (const auto& item : unprofiled.records)
        EXPECT_FALSE(item->isCommentLiked || item->isUserAdded);

    VitaluneUser profile;
    // The call is given no post id, yet the path p1.c2 hides c2: the comment part of the path is
    // what decides.
    profile.reportedPathListCommentIDs = {{"p1.c2"}};
    profile.likedListCommentIDs = {{"c3"}};
    profile.answeredListVoteIDs = {{"v2"}};
    saveProfile(profile);
    const auto items = only(community->commentResponses(comments));
    // Hiding c2 closes the gap, so index 1 below is c3, the liked one. Comments keep their order,
    // while polls are shuffled.
    EXPECT_EQ(idsOf(items.records), (std::vector<std::string>{"c1", "c3"}));
    EXPECT_FALSE(items.records[0]->isCommentLiked);
    EXPECT_TRUE(items.records[1]->isCommentLiked);
    EXPECT_FALSE(items.records[1]->isUserAdded);

    // The loop binds to a member of the returned page, which keeps that temporary page alive until
    // the loop ends. Each item is judged by its own id because the polls come in random order.
    for (const auto& item : only(votes->voteResponses(polls)).records)
        EXPECT_EQ(item->isAnswered, item->_vote.id == "v2");
}

TEST_F(CommunityServiceTest, RawCountersAddUpWithoutAFloor) {
    db->seed(json{{"community/d1", post("p1", 1)}, {"votes/v1", poll("v1")}});
    // The post starts at 0 likes, so this takes it to -1. Nothing in the service or the database
    // stops the count at zero while no rules are set.
    community->unlikePost("d1");
    community->likePost("new");
    community->likePost("new");
    votes->answer("v1", "a1");
    votes->answer("v1", "a.b");
    pump();
    EXPECT_EQ(db->storedDocument("community/d1")->at("likes_count"), FieldValue(-1.0));
    // A like for a document that does not exist creates it. Comparing the whole map shows that
    // likes_count is then its only field.
    EXPECT_EQ(db->storedDocument("community/new"), (FieldMap{{"likes_count", 2.0}}));
    // The answer id a.b ends up as a single key with a dot in it, not as a map b inside a map a.
    // It is counted although the poll has no such answer.
    EXPECT_EQ(db->storedDocument("votes/v1")->at("results_array"),
              FieldValue(FieldMap{{"a.b", 1.0}, {"a1", 1.0}}));
}

TEST_F(CommunityServiceTest, NewCommentsMakeTwoWritesEachInOrder) {
    db->seed(json{{"community/d1", post("p1", 1, {{"comments_count", 4}})}});
    std::vector<std::shared_ptr<CommentResponse>> written;
    for (const auto* body : {"one", "two", "three"})
        written.push_back(
            Foundation::makeShared<CommentResponse>(true, false, Post::Comment(body, 5)));
    community->addComments("d1", {});
    pump();
    EXPECT_TRUE(db->writeLog().empty());

    community->addComments("d1", written);
    pump();
    const auto log = db->writeLog();
    // An ASSERT, since the loop below indexes the log up to entry 5.
    ASSERT_EQ(log.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& id = written[i]->_comment.id;
        // For the comment at position i the log holds its own document at 2i and the increment of
        // the post's count at 2i + 1, so the third comment takes entries 4 and 5. The comment's id
        // also serves as its document key.
        EXPECT_EQ(log[2 * i].path, "community/d1/comments/" + id);
        EXPECT_EQ(log[2 * i].kind, Backend::FirestoreWriteRequest::Kind::merge);
        EXPECT_EQ(log[2 * i].fields, Backend::fieldsFromJSON(written[i]->_comment.dictionary()));
        EXPECT_EQ(log[2 * i + 1].path, "community/d1");
        EXPECT_EQ(log[2 * i + 1].fields,
                  (FieldMap{{"comments_count", FieldValue::increment(1.0)}}));
        EXPECT_TRUE(db->storedDocument("community/d1/comments/" + id));
    }
    // The count was 4 and three increments of 1 make it 7.
    EXPECT_EQ(db->storedDocument("community/d1")->at("comments_count"), FieldValue(7.0));
}

TEST_F(CommunityServiceTest, ACommentLikeChangesTheCommentsOwnDocument) {
    // The comment's key K and its id c differ on purpose. A write that used the id would create a
    // new document at comments/c, and the last check rules that out.
    db->seed(
        json{{"community/d1", post("p1", 1)}, {"community/d1/comments/K", comment("c", 2, 1)}});
    community->likeComment("d1", "K");
    pump();
    EXPECT_EQ(db->storedDocument("community/d1/comments/K")->at("likes_count"), FieldValue(3.0));
    EXPECT_FALSE(db->storedDocument("community/d1/comments/c"));
}

TEST_F(CommunityServiceTest, IdsThatAreNotOnePathSegmentWriteNothing) {
    db->seed(json{{"community/d1", post("p1", 1)}, {"votes/v1", poll("v1")}});
    for (const std::string id : {"a/b", "", ".."}) {
        SCOPED_TRACE(id);
        // Clearing the console lets each round count only its own lines.
        Foundation::Console::shared().clear();
        community->likePost(id);
        community->likeComment("d1", id);
        community->likeComment(id, "K");
        votes->answer(id, "a1");
        Post::Comment bad;
        bad.id = id;
        bad.body = "x";
        community->addComments("d1", {Foundation::makeShared<CommentResponse>(true, false, bad)});
        pump();
        const auto lines = Foundation::Console::shared().lines();
        // The comment's own write is refused; its count still goes to the existing post.
        EXPECT_EQ(lines.size(), 5u);
        for (const auto& line : lines)
            EXPECT_EQ(line.rfind("[Community] Not written: ", 0), 0u) << line;
    }
    for (const auto& write : db->writeLog())
        EXPECT_EQ(write.path, "community/d1");
    // Each of the three rounds leaves one write, the count increment on d1.
    EXPECT_EQ(db->writeLog().size(), 3u);
}

TEST_F(CommunityServiceTest, TheAppsOwnTrafficPassesTheStandardRules) {
    db->setRules(Backend::FirestoreRules::standard());
    db->seed(json{{"community/d1", post("p1", 1, {{"likes_count", 3}})},
                  {"community/d1/comments/K", comment("c", 0, 1)},
                  {"votes/v1", poll("v1")}});
    community->likePost("d1");
    community->unlikePost("d1");
    community->likePost("d1");
    community->likeComment("d1", "K");
    community->unlikeComment("d1", "K");
    votes->answer("v1", "a2");
    std::vector<std::shared_ptr<CommentResponse>> written;
    for (const auto* body : {"one", "two", "three"})
        written.push_back(
            Foundation::makeShared<CommentResponse>(true, false, Post::Comment(body, 1)));
    community->addComments("d1", written);
    pump();
    const auto log = db->writeLog();
    // Six single writes come from the likes and the answer, and three comments add two writes
    // each, which makes 12. Seeding does not appear in the log.
    ASSERT_EQ(log.size(), 12u);
    for (const auto& write : log) {
        SCOPED_TRACE(write.path);
        EXPECT_TRUE(write.applied);
        EXPECT_EQ(write.userID, "U1");
    }
    // The likes go from 3 to 4, back to 3 and up to 4 again. The comment count goes from 0 to 3.
    EXPECT_EQ(db->storedDocument("community/d1")->at("likes_count"), FieldValue(4.0));
    EXPECT_EQ(db->storedDocument("community/d1")->at("comments_count"), FieldValue(3.0));

    db->clearWriteLog();
    votes->answer("v1", "a1");
    // The user changes before the queue has run, yet the answer above is still refused as a second
    // one from U1. The user therefore belongs to the moment of the call and not to the moment the
    // write is carried out.
    user = "U2";
    votes->answer("v1", "a1");
    pump();
    ASSERT_EQ(db->writeLog().size(), 2u);
    EXPECT_FALSE(db->writeLog()[0].applied) << "a second answer from U1";
    EXPECT_TRUE(db->writeLog()[1].applied) << "the first from U2";
    // U1's earlier a2 and U2's a1 count once each; the refused answer leaves no mark.
    EXPECT_EQ(db->storedDocument("votes/v1")->at("results_array"),
              FieldValue(FieldMap{{"a1", 1.0}, {"a2", 1.0}}));
}

TEST_F(CommunityServiceTest, OfflineReadsEndThePagingAndLoseNothingStored) {
    db->seed(json{{"community/d1", post("p1", 1)}});
    VitaluneUser profile;
    profile.likedListPostIDs = {{"p1"}};
    // With a profile stored, the empty page below can only come from the failed read and not from
    // a missing profile.
    saveProfile(profile);
    db->disableNetwork();
    db->failNext(Backend::FirestoreOperation::read, Backend::FirestoreError::Code::unavailable);
    const auto page = only(community->fetchPosts(std::nullopt));
    EXPECT_TRUE(page.records.empty());
    EXPECT_FALSE(page.cursor);
    const auto stored = userService->storedUserObject();
    ASSERT_TRUE(stored);
    EXPECT_EQ(VitaluneUser(*stored).likedListPostIDs, profile.likedListPostIDs);
    EXPECT_TRUE(db->storedDocument("community/d1"));
}

TEST_F(CommunityServiceTest, StreamsThatOutliveTheServiceActAsWithoutAProfile) {
    db->seed(json{{"community/d1", post("p1", 1)}});
    saveProfile({});
    // The helper only() cannot be used here, because it runs the loop itself. The service has to
    // go after the subscription but before the answer arrives.
    const auto stream = community->fetchPosts(std::nullopt);
    std::optional<CommunityService::PostsPage> page;
    auto subscription = stream.subscribe([&](const auto& value) { page = value; });
    // The running stream does not keep the service alive. When the answer comes, the service is
    // gone and the stream still sends a value: an empty page without a cursor.
    community.reset();
    pump();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->records.empty());
    EXPECT_FALSE(page->cursor);
}

} // namespace
