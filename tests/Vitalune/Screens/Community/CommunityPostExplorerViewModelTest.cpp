// The post explorer's model over a seeded post: the empty first page, short pages followed at
// once, duplicates, the user's comments in the list and in what is sent, a change of order, the
// likes of the post and of a comment (addressed by its document key), and hiding comments.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/CommunityPostExplorerViewModel.hpp"
#include "CommunityTestSupport.hpp"
#include "Foundation/Shared.hpp"

#include "Foundation/Date.hpp"

namespace community_post_explorer_view_model_test {

namespace {

using namespace CommunityTest;
using nlohmann::json;
using Filter = CommunityPostExplorerViewModel::Filter;

// Most cases run alike: seed the database, open() a model, act on it, then compare contentSubject
// through ids(). The model's list changes as soon as an action is called, while the database
// writes are read after run(), so a case that checks both must keep that order.
class CommunityPostExplorerViewModelTest : public Fixture {
protected:
    // The feed's item for the post "community/P".
    std::shared_ptr<PostResponse> item(int comments) {
        // The count is decoded from this item alone and need not match the seeded post. The
        // document key is set by hand after decoding: the post's own id is "p01", while its writes
        // go to "community/P".
        auto record = Post::decode(post(1, 0, comments));
        record.documentID = "P";
        return Foundation::makeShared<PostResponse>(std::nullopt, 0, false, record);
    }
    std::shared_ptr<CommunityPostExplorerViewModel> open(int comments) {
        auto model = CommunityPostExplorerViewModel::make(item(comments), content, userService, nullptr);
        // The subscription stands before run(), so an end of paging reported while the first page
        // loads is counted. The bag is declared after lastPages and is therefore destroyed first,
        // which ends the subscription while the counter it touches still exists.
        model->lastPageSubject.asObservable()
            .subscribe([this](const std::monostate&) { ++lastPages; })
            .disposed(bag);
        run();
        return model;
    }
    // Flattens the list to one string per entry, so that order, length and loading rows are
    // checked in a single comparison. A placeholder shows as "…" whatever its own identity is.
    static std::vector<std::string> ids(const CommunityPostExplorerViewModel::Items& list) {
        std::vector<std::string> result;
        for (const auto& entry : list)
            result.push_back(std::dynamic_pointer_cast<PlaceholderResponse>(entry) ? "…" : entry->identity());
        return result;
    }
    int lastPages = 0;
    Rx::DisposeBag bag;
};

TEST_F(CommunityPostExplorerViewModelTest, APostWithoutCommentsEndsItsPagingAtOnce) {
    db->seed(json{{"community/P", post(1)}});
    const auto model = open(0);
    EXPECT_EQ(ids(model->contentSubject.value()), (std::vector<std::string>{"p01"}));
    EXPECT_TRUE(model->isCommentsLastPage);
    EXPECT_EQ(lastPages, 1);
}

TEST_F(CommunityPostExplorerViewModelTest, TopOrderPutsTheMostLikedOlderCommentFirst) {
    // Likes are a 5, b 5, c 9 and creation times a 200, b 100, c 300. By likes c leads, and the
    // tie at 5 goes to the older b, giving c, b, a; by time alone the order is c, a, b.
    db->seed(json{{"community/P", post(1, 0, 3)},
                  {"community/P/comments/a", comment("a", 5, 200)},
                  {"community/P/comments/b", comment("b", 5, 100)},
                  {"community/P/comments/c", comment("c", 9, 300)}});
    const auto model = open(3);
    EXPECT_EQ(ids(model->contentSubject.value()), (std::vector<std::string>{"p01", "c", "b", "a"}));
    EXPECT_EQ(model->topComment->id, "c");
    EXPECT_EQ(lastPages, 1) << "four items and no more pages";
    model->changeFilter(Filter::newest);
    // Read before run(), so this is the state while the new order loads: the post stays first and
    // eleven more entries follow it, the first of them a placeholder.
    const auto switching = ids(model->contentSubject.value());
    EXPECT_EQ(switching.size(), 12u);
    EXPECT_EQ(switching[1], "…");
    run();
    EXPECT_EQ(ids(model->contentSubject.value()), (std::vector<std::string>{"p01", "c", "a", "b"}));
    EXPECT_EQ(model->topComment->id, "c") << "the newest order keeps the top comment";
    // No run() follows on purpose. Had the model accepted the repeated order, the list would
    // already show its loading state of 12 entries instead of the 4 loaded ones.
    model->changeFilter(Filter::newest);
    EXPECT_EQ(ids(model->contentSubject.value()).size(), 4u) << "the same order changes nothing";
}

TEST_F(CommunityPostExplorerViewModelTest, TheUsersCommentsStandAfterThePostAndAreSentOnce) {
    db->seed(json{{"community/P", post(1, 0, 1)}, {"community/P/comments/a", comment("a", 0, 100)}});
    const auto model = open(1);
    // Both comments enter the list without the run loop, the latest directly under the post: post,
    // "second", "first", then the stored "a", which makes 4.
    model->addComment("first");
    model->addComment("second");
    auto list = model->contentSubject.value();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(std::static_pointer_cast<CommentResponse>(list[1])->_comment.body, "second");
    EXPECT_TRUE(std::static_pointer_cast<CommentResponse>(list[1])->isUserAdded);
    // Written within one second, they stand in the order written after the next merge.
    model->changeFilter(Filter::newest);
    run();
    list = model->contentSubject.value();
    EXPECT_EQ(std::static_pointer_cast<CommentResponse>(list[1])->_comment.body, "first");
    EXPECT_EQ(std::static_pointer_cast<CommentResponse>(list[2])->_comment.body, "second");
    model->removeComment(model->userComments.back()->_comment.id);
    EXPECT_EQ(model->userComments.size(), 1u);
    // The count is the 1 comment the item came with plus the 1 user comment left after the
    // removal, hence 2. The removed comment must not be counted or sent.
    const auto updated = model->updatedPostResponse();
    EXPECT_EQ(updated->_post._commentsCount, 2);
    model->sendAddedComments();
    run();
    const auto id = model->userComments.front()->_comment.id;
    // The comment is stored under its own id as the document key, and the post's count is written
    // after it. That count goes from the seeded 1 to 2 in the database.
    EXPECT_EQ(writes(), (std::vector<std::string>{"community/P/comments/" + id, "community/P"}));
    EXPECT_EQ(db->storedDocument("community/P")->at("comments_count"), Backend::FieldValue(2.0));
}

TEST_F(CommunityPostExplorerViewModelTest, DuplicatedCommentsVanishEveryCopy) {
    // Documents a and b differ in key but carry the same id field, "same". Neither is kept, not
    // even the first one read, so of three stored comments just "other" remains.
    db->seed(json{{"community/P", post(1, 0, 2)},
                  {"community/P/comments/a", comment("same", 1, 100)},
                  {"community/P/comments/b", comment("same", 1, 200)},
                  {"community/P/comments/c", comment("other", 0, 300)}});
    const auto model = open(3);
    EXPECT_EQ(ids(model->contentSubject.value()), (std::vector<std::string>{"p01", "other"}));
}

TEST_F(CommunityPostExplorerViewModelTest, LikesFollowTheProfileAndCommentsAreAddressedByTheirKey) {
    // The key K and the id "c" differ on purpose. The list and the profile use the id, the write
    // path uses the key; mixing them up would show in the expected paths below.
    db->seed(json{{"community/P", post(1, 0, 1)}, {"community/P/comments/K", comment("c", 0, 100)}});
    const auto model = open(1);
    model->togglePostLike();
    model->toggleCommentLike("c");
    model->toggleCommentLike("c");
    const auto list = model->contentSubject.value();
    // One toggle takes the post from 0 to 1, and two toggles take the comment from 0 to 1 and back
    // to 0. Both are visible before run().
    EXPECT_EQ(std::static_pointer_cast<PostResponse>(list[0])->_post._likesCount, 1);
    EXPECT_EQ(std::static_pointer_cast<CommentResponse>(list[1])->_comment._likesCount, 0);
    EXPECT_EQ(profile().likedListPostIDs, (VitaluneUser::TextList{"p01"}));
    EXPECT_EQ(profile().likedListCommentIDs, VitaluneUser::TextList{});
    run();
    // The comment's like and unlike cancel out on screen but still make two separate writes, so
    // three are expected: one for the post and two for the comment.
    EXPECT_EQ(writes(), (std::vector<std::string>{"community/P", "community/P/comments/K",
                                                  "community/P/comments/K"}));
}

TEST_F(CommunityPostExplorerViewModelTest, HidingACommentCountsItOnceOnThePost) {
    db->seed(json{{"community/P", post(1, 0, 2)},
                  {"community/P/comments/a", comment("a", 3, 100)},
                  {"community/P/comments/b", comment("b", 1, 200)}});
    const auto model = open(2);
    // The repeated call must change nothing: the post's count of reported comments stays at 1 and
    // the profile holds a single entry, made of the post's id, a dot and the comment's id. With
    // "a" (3 likes) gone, "b" (1 like) becomes the top comment.
    model->removeComment("a");
    model->removeComment("a");
    const auto list = model->contentSubject.value();
    EXPECT_EQ(ids(list), (std::vector<std::string>{"p01", "b"}));
    EXPECT_EQ(std::static_pointer_cast<PostResponse>(list[0])->reportedCommentsCount, 1);
    EXPECT_EQ(model->topComment->id, "b");
    EXPECT_EQ(profile().reportedPathListCommentIDs, (VitaluneUser::TextList{"p01.a"}));
    run();
    EXPECT_TRUE(writes().empty()) << "hiding concerns this profile only";
}

} // namespace

} // namespace community_post_explorer_view_model_test
