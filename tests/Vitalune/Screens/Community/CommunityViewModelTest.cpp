// The feed's model over a seeded document database: the merge of a page pair, an emptied list
// asking for more, likes and answers against the profile, and posts taken back from the explorer.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityViewModel.hpp"
#include "CommunityTestSupport.hpp"
#include "Foundation/Shared.hpp"

#include <algorithm>
#include <set>

namespace community_view_model_test {

namespace {

using namespace CommunityTest;
using nlohmann::json;

class CommunityViewModelTest : public Fixture {
protected:
    // Runs the loop, so the first pages are in when the model is returned. Each call makes a new
    // model over the same database and stored profile, which lets a test check what outlasts a
    // model.
    std::shared_ptr<CommunityViewModel> makeModel() {
        auto model = CommunityViewModel::make(content, userService, nullptr);
        run();
        return model;
    }
    // Turns a list into text such as "PVVP", so that runs of polls can be found with a plain text
    // search. Whatever is not a post counts as V.
    static std::string kinds(const CommunityViewModel::Items& list) {
        std::string text;
        for (const auto& item : list) text += std::dynamic_pointer_cast<PostResponse>(item) ? 'P' : 'V';
        return text;
    }
};

TEST_F(CommunityViewModelTest, APairOfPagesStartsWithAPostAndNeverShowsFourPollsInARow) {
    json seed;
    for (int n = 1; n <= 10; ++n) seed["community/p" + std::to_string(n)] = post(n);
    for (int n = 1; n <= 10; ++n) seed["votes/v" + std::to_string(n)] = poll("v" + std::to_string(n));
    db->seed(seed);
    for (const unsigned seedValue : {1u, 2u, 3u}) {
        SCOPED_TRACE(seedValue);
        // The source is replaced before makeModel(), because the merge takes its draws from the
        // shared source while the pages load. Replaced afterwards, it would leave this list as it
        // was.
        Foundation::RandomSource::setShared(
            Foundation::makeShared<Foundation::RandomSource>(seedValue));
        const auto model = makeModel();
        const auto list = model->contentSubject.value();
        const auto text = kinds(list);
        // Ten posts and ten polls must all arrive, whatever the draws were: 20 entries with
        // exactly 10 P, so the merge neither loses nor repeats an item.
        EXPECT_EQ(list.size(), 20u);
        EXPECT_EQ(text.front(), 'P');
        EXPECT_EQ(std::count(text.begin(), text.end(), 'P'), 10);
        EXPECT_EQ(text.find("VVVV"), std::string::npos) << text;
    }
}

TEST_F(CommunityViewModelTest, AfterEachPostComeNoneToThreePollsAndEveryCountOccurs) {
    json seed;
    for (int n = 1; n <= 10; ++n) seed["community/p" + std::to_string(n)] = post(n);
    for (int n = 1; n <= 10; ++n) seed["votes/v" + std::to_string(n)] = poll("v" + std::to_string(n));
    db->seed(seed);
    std::set<std::size_t> runs;
    // A single list need not contain every count, so the counts are gathered over twelve fixed
    // seeds and compared as a set at the end.
    for (unsigned seedValue = 1; seedValue <= 12; ++seedValue) {
        SCOPED_TRACE(seedValue);
        Foundation::RandomSource::setShared(
            Foundation::makeShared<Foundation::RandomSource>(seedValue));
        const auto text = kinds(makeModel()->contentSubject.value());
        // The polls between two posts; those after the last post also hold what was left over.
        std::size_t polls = 0;
        // Starts at 1 because the list opens with a post. A run is recorded when the next post
        // ends it: "PVVPPV" records 2, then 0, and the final V is not recorded, since no post
        // follows it.
        for (std::size_t i = 1; i < text.size(); ++i) {
            if (text[i] == 'V') {
                ++polls;
                continue;
            }
            EXPECT_LE(polls, 3u) << text;
            runs.insert(polls);
            polls = 0;
        }
    }
    EXPECT_EQ(runs, (std::set<std::size_t>{0, 1, 2, 3})) << "each of 0 to 3 polls is drawn";
}

TEST_F(CommunityViewModelTest, AFirstPageOfHiddenPostsAsksForTheNextAtOnce) {
    json seed;
    for (int n = 1; n <= 12; ++n) seed["community/p" + std::to_string(n)] = post(n);
    db->seed(seed);
    auto user = profile();
    user.reportedListPostIDs = VitaluneUser::TextList{};
    // Hides p03 to p12, the ten newest, which fill the first page. The two older posts can then
    // appear only if the model asks for a second page by itself.
    for (int n = 3; n <= 12; ++n) user.reportedListPostIDs->push_back(post(n)["id"]);
    // The profile must be saved before the model is made, because the model filters its pages by
    // the stored user and not by this local value.
    ASSERT_TRUE(userService->save(user));
    const auto model = makeModel();
    std::vector<std::string> ids;
    for (const auto& item : model->contentSubject.value()) ids.push_back(item->identity());
    // Sorted because this test is about which posts arrive, not about their order.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"p01", "p02"}));
}

TEST_F(CommunityViewModelTest, BothSidesEmptyEmitNothingAfterTheFirstValue) {
    int emissions = 0;
    const auto model = makeModel();
    // The subject hands its current value to a new subscriber, which accounts for the one
    // emission. With posts and polls both at their end, loadNextPage() must add none, not even an
    // equal empty list.
    auto subscription = model->contentSubject.asObservable().subscribe([&](const auto&) { ++emissions; });
    model->loadNextPage();
    run();
    EXPECT_EQ(emissions, 1);
    EXPECT_TRUE(model->isPostsLastPage && model->isVotesLastPage);
    subscription.dispose();
}

// An empty feed says so once both sides are at their end; its retry pages again from the start
// and lists what the database holds by then.
TEST_F(CommunityViewModelTest, AnEmptyFeedIsToldOnceAndItsRetryListsWhatCameSince) {
    int empties = 0;
    // Made without makeModel(), which would already have run the loop; the subscription has to be
    // there before the first pages come back empty, or the event could be missed.
    auto model = CommunityViewModel::make(content, userService, nullptr);
    auto subscription = model->emptyFeedSubject.asObservable().subscribe([&](const auto&) { ++empties; });
    run();
    EXPECT_EQ(empties, 1);
    EXPECT_TRUE(model->contentSubject.value().empty());
    db->seed(json{{"community/doc1", post(1)}});
    // Both sides are marked as finished by now, so loading a next page would bring nothing.
    // reload() clears that state and pages from the start.
    model->reload();
    run();
    ASSERT_EQ(model->contentSubject.value().size(), 1u);
    EXPECT_EQ(model->contentSubject.value().front()->identity(), "p01");
    EXPECT_EQ(empties, 1) << "a feed with a post is not empty";
    subscription.dispose();
}

TEST_F(CommunityViewModelTest, LikeThenUnlikeFollowsTheProfileAndWritesBothWays) {
    db->seed(json{{"community/doc1", post(1, 0)}});
    const auto model = makeModel();
    // Reads the subject again on each call, so it returns the item now in the row and not the one
    // seen earlier.
    const auto first = [&] { return std::dynamic_pointer_cast<PostResponse>(model->contentSubject.value().front()); };
    // Holding the old item keeps it alive, so the new one cannot get the same address and the
    // pointer comparison below is reliable.
    const auto before = first();
    model->togglePostLike("p01");
    EXPECT_NE(first(), before) << "a new item in the row's place";
    EXPECT_EQ(first()->_post._likesCount, 1);
    EXPECT_TRUE(first()->isPostLiked);
    EXPECT_EQ(profile().likedListPostIDs, (VitaluneUser::TextList{"p01"}));
    model->togglePostLike("p01");
    EXPECT_EQ(first()->_post._likesCount, 0);
    EXPECT_FALSE(first()->isPostLiked);
    EXPECT_EQ(profile().likedListPostIDs, VitaluneUser::TextList{});
    run();
    // Like and unlike end at the seeded count, yet both reach the database, so two writes are
    // expected and a stored count of 0 + 1 - 1 = 0.
    EXPECT_EQ(writes(), (std::vector<std::string>{"community/doc1", "community/doc1"}));
    EXPECT_EQ(db->storedDocument("community/doc1")->at("likes_count"), Backend::FieldValue(0.0));
}

TEST_F(CommunityViewModelTest, APollIsAnsweredOncePerProfile) {
    db->seed(json{{"votes/doc9", poll("v1")}});
    const auto model = makeModel();
    // The first answer stands: the second call names another answer, and still the results hold a
    // single vote for a2 and the database gets a single write. The profile remembers the poll by
    // its id "v1", while the write goes to its key "doc9".
    model->answerVote("v1", "a2");
    model->answerVote("v1", "a1");
    const auto item = std::dynamic_pointer_cast<VoteResponse>(model->contentSubject.value().front());
    EXPECT_TRUE(item->isAnswered);
    EXPECT_EQ(item->_vote._results, (std::map<std::string, std::int64_t>{{"a2", 1}}));
    EXPECT_EQ(profile().answeredListVoteIDs, (VitaluneUser::TextList{"v1"}));
    run();
    EXPECT_EQ(writes(), (std::vector<std::string>{"votes/doc9"}));
}

TEST_F(CommunityViewModelTest, APostTakenBackKeepsItsPlaceUnlessHidden) {
    db->seed(json{{"community/a", post(1)}, {"community/b", post(2)}});
    const auto model = makeModel();
    const auto list = model->contentSubject.value();
    ASSERT_EQ(list.size(), 2u);
    const auto second = std::static_pointer_cast<PostResponse>(list[1]);
    // Stands for the post as the explorer returns it: the same record, now liked. It is compared
    // by pointer below, since the feed must put this very object into the row.
    auto updated = Foundation::makeShared<PostResponse>(std::nullopt, 0, true, second->_post);
    model->updatePost(updated, false);
    EXPECT_EQ(model->contentSubject.value()[1], updated);
    // With true the post leaves the list and its id goes into the stored profile. That is why a
    // second model, made from the same unchanged database, leaves it out as well.
    model->updatePost(updated, true);
    ASSERT_EQ(model->contentSubject.value().size(), 1u);
    EXPECT_EQ(profile().reportedListPostIDs, (VitaluneUser::TextList{second->_post.id}));
    const auto again = makeModel();
    EXPECT_EQ(again->contentSubject.value().size(), 1u) << "a hidden post never comes back";
}

} // namespace

} // namespace community_view_model_test
