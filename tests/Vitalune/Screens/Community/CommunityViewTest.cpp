// The feed's and the explorer's views as a person sees them: the skeleton until the first list and
// its fade, card heights, a liked post's icon and an answered poll's leading bar (looked at in
// CommunityFeed.png), the explorer screen's close (once) and hide, the order header's styles and
// the write-comment bar's send button; the feed screen opening a tapped post, hiding it, keeping its
// skeleton when both first pages fail, and asking for more near the end.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "CommunityTestSupport.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Cells/Post/CommunityView+PostExplorerView+PostCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/CommunityViewController+PostExplorerViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityView+RootView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityViewController.hpp"

#include "Support/TestPaths.hpp"
#include "UIKit/UIAlertAction.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
#include "CoreGraphics/CGImage.hpp"

#include <cstdint>
#include <vector>

namespace community_view_test {

namespace {

using namespace CommunityTest;
using nlohmann::json;

// A liked post with 41 likes, 5 comments and 2 hidden ones. With a text it also carries a top
// comment, whose body is replaced so that the test decides what the card has to show.
std::shared_ptr<PostResponse> likedPost(std::optional<std::string> topComment) {
    auto record = Post::decode(post(3, 41, 5));
    record.documentID = "d3";
    std::optional<Post::Comment> comment;
    if (topComment) {
        comment = Post::Comment::decode(CommunityTest::comment("c1", 2, 100));
        comment->body = *topComment;
    }
    return Foundation::makeShared<PostResponse>(comment, 2, true, record);
}

// One vote for each of three answers: the tie goes to the first, so its row shows 34% and the
// others 33%.
std::shared_ptr<VoteResponse> answeredPoll() {
    auto vote = Vote::decode(json{{"id", "v1"},
                                  {"title", {{"en", "How do you sleep?"}}},
                                  {"answers", json::array({{{"id", "a"}, {"title", {{"en", "Well"}}}},
                                                           {{"id", "b"}, {"title", {{"en", "So-so"}}}},
                                                           {{"id", "c"}, {"title", {{"en", "Badly"}}}}})},
                                  {"results_array", {{"a", 1}, {"b", 1}, {"c", 1}}}});
    return Foundation::makeShared<VoteResponse>(true, vote);
}

class CommunityViewTest : public Fixture {
protected:
    // The process must be launched before a window is made, so the base runs first here and last
    // in TearDown, where the window is released before the process ends.
    void SetUp() override {
        Fixture::SetUp();
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->setBackgroundColor(UIColor::whiteColor());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        Fixture::TearDown();
    }
    // Gives the view the window's full size, whatever frame it was made with, and lays it out at
    // once. Cells can be looked up and buttons tapped only after that layout.
    template <class V> std::shared_ptr<V> place(std::shared_ptr<V> view) {
        view->setFrame(window->bounds());
        window->addSubview(view);
        window->layoutAndDisplayIfNeeded();
        return view;
    }
    // For what takes time, such as fades and presentations; the base's run() is used where queued
    // work is enough.
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    std::shared_ptr<UIWindow> window;
};

TEST_F(CommunityViewTest, TheSkeletonGivesWayToTheCards) {
    const auto view = place(make<CommunityView::RootView>(CGRect{0, 0, 390, 844}));
    ASSERT_TRUE(view->placeholderView->superview());
    EXPECT_EQ(view->placeholderView->collectionView()->numberOfItems(0), 3);
    view->setItems({likedPost(std::nullopt), answeredPoll(), likedPost("A top comment.")});
    // The fade is checked from both sides: after 0.2 seconds the skeleton is still in place, after
    // 0.4 it has left the view tree and is not merely transparent.
    advance(0.2);
    EXPECT_TRUE(view->placeholderView->superview()) << "still fading";
    advance(0.2);
    EXPECT_FALSE(view->placeholderView->superview());
    // A card without a top comment has a fixed height of 310. The third card carries a comment and
    // must be higher than 368, since the preview adds to the card instead of covering it.
    EXPECT_EQ(view->itemSize({0, 0}).height, 310);
    EXPECT_GT(view->itemSize({0, 2}).height, 300 + 68);
    EXPECT_EQ(view->postResponse({0, 0})->_post.id, "p03");
    // The look-up answers null both for a row that holds a poll and for a row past the end, so
    // callers have to check its result.
    EXPECT_EQ(view->postResponse({0, 1}), nullptr) << "a poll";
    EXPECT_EQ(view->postResponse({0, 7}), nullptr) << "outside the list";
    window->layoutAndDisplayIfNeeded();
    UIViewRendering::writePNG(*window, TestPaths::picture("CommunityFeed.png"), 1);
    const auto picture = UIViewRendering::image(*window, 1);
    // The liked heart (left of the count "41") and the leader's dark bar of the answered poll.
    const auto cell = std::dynamic_pointer_cast<CommunityView::PostCell>(
        view->collectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->likeInfoView->titleLabel->text(), "41");
    EXPECT_EQ(cell->commentInfoView->titleLabel->text(), "3") << "five comments less two hidden";
    // The picture shows the whole window at scale 1, so a point converted to window coordinates is
    // also the pixel to read. The same holds for the poll's bar below, read 5 points from its left
    // edge and so well inside a fill of 34%.
    const auto heart = cell->likeInfoView->imageImageView->convert(CGPoint{12, 12}, window.get());
    EXPECT_TRUE(pixelIs(*picture, heart, *UIColor::make("#E2524F")));
    const auto vote = std::dynamic_pointer_cast<CommunityView::VoteCell>(
        view->collectionView()->cellForItem({0, 1}));
    ASSERT_TRUE(vote);
    const auto rows = vote->containerView->stackView->arrangedSubviews();
    ASSERT_EQ(rows.size(), 3u);
    const auto leader = std::dynamic_pointer_cast<CommunityView::VoteCell::ContainerView::AnsweredItem>(rows[0]);
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->valueLabel->text(), "34%");
    EXPECT_TRUE(pixelIs(*picture, leader->convert(CGPoint{5, 18}, window.get()), *UIColor::make("#214852")));
}

TEST_F(CommunityViewTest, TheExplorerClosesOnceAndSendsItsCommentsInOrder) {
    // The empty subcollection matters: the explorer must leave its skeleton for the "no comments"
    // label although no comment arrives.
    db->seed(json{{"community/d3", post(3, 0, 0)}});
    const auto feedModel = CommunityViewModel::make(content, userService, nullptr);
    run();
    auto feed = make<CommunityViewController>();
    feed->setViewModel(feedModel);
    feed->bind();
    const auto navigation = make<UINavigationController>(feed);
    window->setRootViewController(navigation);
    window->layoutAndDisplayIfNeeded();
    run();
    const auto item = std::static_pointer_cast<PostResponse>(feedModel->contentSubject.value().front());
    feed->openPostExplorer(item);
    advance(1);
    // The feed presents a navigation controller, and the explorer is its first screen, so two
    // casts are needed to reach it.
    const auto presented = std::dynamic_pointer_cast<UINavigationController>(feed->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_EQ(presented->modalPresentationStyle(), UIModalPresentationStyle::overFullScreen);
    const auto explorer =
        std::dynamic_pointer_cast<CommunityViewController::PostExplorerViewController>(presented->viewControllers().front());
    ASSERT_TRUE(explorer);
    EXPECT_FALSE(explorer->rootView()->placeholderView->superview()) << "the empty first page was shown";
    EXPECT_FALSE(explorer->rootView()->noCommentsLabel->isHidden());
    explorer->viewModel()->addComment("Hi");
    explorer->viewModel()->addComment("again");
    window->layoutAndDisplayIfNeeded();
    UIViewRendering::writePNG(*window, TestPaths::picture("CommunityPostExplorer.png"), 1);
    std::weak_ptr<UIViewController> weakExplorer = explorer;
    // Two calls in a row, as a double tap would make them. The second must do nothing; if it sent
    // the comments again there would be 8 writes instead of 4.
    explorer->close();
    explorer->close();
    advance(1);
    run();
    // The local name hides the fixture's method of the same name, hence this->. The order is
    // comment, count, comment, count, so entries 1 and 3 are the post's.
    const auto writes = this->writes();
    ASSERT_EQ(writes.size(), 4u) << "2 comments, 2 counts, once";
    EXPECT_EQ(writes[1], "community/d3");
    EXPECT_EQ(writes[3], "community/d3");
    const auto shown = std::static_pointer_cast<PostResponse>(feedModel->contentSubject.value().front());
    // The feed has taken the post back from the explorer: its count is the seeded 0 plus the 2
    // added comments, without a new page being loaded.
    EXPECT_EQ(shown->_post._commentsCount, 2);
    EXPECT_FALSE(feed->presentedViewController());
}

TEST_F(CommunityViewTest, TheElevenCommentAvatarsAreElevenDifferentPictures) {
    // Sampled every 4 pixels: a picture whose samples all equal another's is the same badge.
    std::vector<std::vector<std::uint32_t>> samples;
    // The avatars are numbered from 1 to 11. Each is compared with those before it, 55 pairs in
    // all, so a failure names both pictures.
    for (int index = 1; index <= 11; ++index) {
        SCOPED_TRACE(index);
        const auto image = UIImage::named("Community/Profile/img_avatar" + std::to_string(index));
        ASSERT_TRUE(image && image->cgImage());
        const auto& bitmap = *image->cgImage();
        std::vector<std::uint32_t> picture;
        for (std::size_t y = 0; y < bitmap.height(); y += 4)
            for (std::size_t x = 0; x < bitmap.width(); x += 4) {
                const auto c = bitmap.colorAt(x, y);
                // Rounds a channel from the range 0 to 1 to a byte, 0.5 giving 128, and packs four
                // of them into one number. A pixel without a colour counts as 0.
                const auto byte = [](double v) { return static_cast<std::uint32_t>(v * 255 + 0.5); };
                picture.push_back(c ? byte(c->red) << 24 | byte(c->green) << 16 | byte(c->blue) << 8 |
                                          byte(c->alpha)
                                    : 0);
            }
        for (std::size_t other = 0; other < samples.size(); ++other)
            EXPECT_NE(picture, samples[other]) << "the same picture as avatar " << other + 1;
        samples.push_back(std::move(picture));
    }
}

TEST_F(CommunityViewTest, TheOrderHeaderFillsTheChosenButton) {
    const auto header = place(make<CommunityView::PostExplorerView::FilterHeaderView>(CGRect{0, 0, 390, 50}));
    EXPECT_EQ(header->selectedIndex, 0);
    // The chosen button is filled and takes no touches, so tapping the current order again cannot
    // send a second change. After the tap on the other button both the fill and the blocking
    // change sides.
    EXPECT_EQ(header->topButton->backgroundColor(), UIColor::make("#2B4855"));
    EXPECT_FALSE(header->topButton->isUserInteractionEnabled());
    // The tap goes through the input layer and not through a setter, so it also shows that the
    // other button does accept touches.
    UIInput::tap(header->newestButton);
    run();
    EXPECT_EQ(header->selectedIndex, 1);
    EXPECT_EQ(header->newestButton->backgroundColor(), UIColor::make("#2B4855"));
    EXPECT_EQ(header->topButton->backgroundColor(), UIColor::make("#F2F2F2"));
    EXPECT_TRUE(header->topButton->isUserInteractionEnabled());
    EXPECT_EQ(header->topButton->frame(), (CGRect{44, 0, 136, 32}));
}

TEST_F(CommunityViewTest, TheSendButtonFollowsTheText) {
    const auto bar = place(make<CommunityView::PostExplorerView::WriteCommentView>());
    std::vector<std::string> sent;
    auto subscription = bar->commentSubmitted().subscribe([&](const std::string& text) { sent.push_back(text); });
    EXPECT_FALSE(bar->sendButton->isEnabled());
    // Setting the text from code must update the button just as typing does. White space alone
    // keeps it off; "Hi  " turns it on and is sent as "Hi", without the trailing spaces.
    bar->textInputBar()->setText("  \n ");
    EXPECT_FALSE(bar->sendButton->isEnabled());
    bar->textInputBar()->setText("Hi  ");
    EXPECT_TRUE(bar->sendButton->isEnabled());
    advance(1);
    UIInput::tap(bar->sendButton);
    run();
    EXPECT_EQ(sent, (std::vector<std::string>{"Hi"}));
    // The field may report no text at all once cleared, which counts as empty here. Clearing must
    // also switch the button off, or the next tap would send an empty comment.
    EXPECT_EQ(bar->textInputBar()->text().value_or(""), "");
    EXPECT_FALSE(bar->sendButton->isEnabled());
    subscription.dispose();
}

} // namespace

namespace {

// Adds a complete feed screen to the window fixture. The model is kept in the fixture, so a test
// can compare what the screen shows with what the model holds.
class CommunityScreenTest : public CommunityViewTest {
protected:
    // The feed screen over `seed`, on top of a navigation controller in the window.
    std::shared_ptr<CommunityViewController> openFeed(const json& seed) {
        // The order matters: the database is seeded before the model loads, the screen gets its
        // model before bind() subscribes to it, and the first pages arrive before the layout that
        // creates the cells. The final second lets the skeleton fade out.
        db->seed(seed);
        feedModel = CommunityViewModel::make(content, userService, nullptr);
        auto feed = make<CommunityViewController>();
        feed->setViewModel(feedModel);
        feed->bind();
        window->setRootViewController(make<UINavigationController>(feed));
        run();
        window->layoutAndDisplayIfNeeded();
        advance(1);
        return feed;
    }
    std::shared_ptr<CommunityViewModel> feedModel;
};

TEST_F(CommunityScreenTest, ATapOnAPostCardOpensTheExplorerOverTheFeed) {
    const auto feed = openFeed(json{{"community/d1", post(1)}});
    const auto cell = std::dynamic_pointer_cast<CommunityView::PostCell>(
        feed->rootView()->collectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(cell);
    // The tap is given as a point in the window, so it passes through hit testing. Sent to the
    // cell directly, it would not notice a subview that swallows the touch.
    UIInput::tap(window, cell->backgroundImageView->convert(CGPoint{100, 50}, window.get()));
    advance(1);
    const auto presented = std::dynamic_pointer_cast<UINavigationController>(feed->presentedViewController());
    ASSERT_TRUE(presented) << "the card's picture selects the post";
    EXPECT_TRUE(std::dynamic_pointer_cast<CommunityViewController::PostExplorerViewController>(
        presented->viewControllers().front()));
}

TEST_F(CommunityScreenTest, HidingThePostDropsItAndSendsNothing) {
    const auto feed = openFeed(json{{"community/d1", post(1)}, {"community/d2", post(2)}});
    // The post is taken from the list instead of being named, so the test does not depend on which
    // of the two stands first.
    const auto item = std::static_pointer_cast<PostResponse>(feedModel->contentSubject.value().front());
    feed->openPostExplorer(item);
    advance(1);
    const auto presented = std::dynamic_pointer_cast<UINavigationController>(feed->presentedViewController());
    ASSERT_TRUE(presented);
    const auto explorer = std::dynamic_pointer_cast<CommunityViewController::PostExplorerViewController>(
        presented->viewControllers().front());
    // An unsent comment is left in the explorer on purpose. Closing would send it together with
    // the post's new count; hiding must drop both.
    explorer->viewModel()->addComment("never sent");
    explorer->showHidePostSheet();
    advance(1);
    const auto sheet = std::dynamic_pointer_cast<UIAlertController>(explorer->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "Hide post");
    ASSERT_EQ(sheet->actions().size(), 2u);
    // Calls the handler of the first action, the one that hides, without a tap. Of the two posts
    // one is left, and the hidden one is noted in the profile and not in the database, so no write
    // appears.
    sheet->actions()[0]->handler()(*sheet->actions()[0]);
    advance(1);
    run();
    EXPECT_EQ(feedModel->contentSubject.value().size(), 1u);
    EXPECT_EQ(profile().reportedListPostIDs, (VitaluneUser::TextList{item->_post.id}));
    EXPECT_TRUE(writes().empty());
}

// Both first pages failing leave nothing to list: the skeleton gives way to the empty state, and
// its retry lists the stored post.
TEST_F(CommunityScreenTest, WithBothFirstPagesFailingTheFeedOffersARetry) {
    // Both failures are set before openFeed(), since the first reads happen inside it. Each is
    // used up by one request, so the retry further down succeeds without anything being reset.
    db->failNext(Backend::FirestoreOperation::read, Backend::FirestoreError::Code::unavailable);
    db->answerNextWithNeither();
    const auto feed = openFeed(json{{"community/d1", post(1)}});
    EXPECT_TRUE(feedModel->contentSubject.value().empty());
    const auto root = feed->rootView();
    advance(1);
    // The skeleton must leave even though no list came, and the empty view with its button must
    // take its place; otherwise the person would have no way to ask again.
    EXPECT_FALSE(root->placeholderView->superview()) << "no endless skeleton";
    EXPECT_FALSE(root->emptyView->isHidden());
    EXPECT_TRUE(db->storedDocument("community/d1").has_value()) << "nothing stored is lost";
    UIInput::tap(root->retryButton);
    run();
    advance(1);
    EXPECT_EQ(feedModel->contentSubject.value().size(), 1u) << "the retry lists the post";
    EXPECT_TRUE(root->emptyView->isHidden());
}

TEST_F(CommunityScreenTest, ScrollingNearTheEndAsksForTheNextPair) {
    json seed;
    // Fourteen posts do not fit one page: the first brings 10, and the remaining 4 come only if
    // the scroll asks for them.
    for (int n = 1; n <= 14; ++n) seed["community/d" + std::to_string(n)] = post(n);
    const auto feed = openFeed(seed);
    EXPECT_EQ(feedModel->contentSubject.value().size(), 10u);
    // Ten cards of 310 points make 3100, so 4000 reaches the end of the list.
    UIInput::scroll(feed->rootView()->collectionView(), 4000);
    advance(2);
    run();
    EXPECT_EQ(feedModel->contentSubject.value().size(), 14u);
}

} // namespace

namespace {

TEST_F(CommunityScreenTest, TheExplorerShowsItsCommentsAndItsTitleOnceScrolled) {
    json seed{{"community/d1", post(1, 4, 12)}};
    // Likes fall from 12 for c1 to 1 for c12, so no two comments tie and the top order is c1 to
    // c12, the reverse of their age.
    for (int n = 1; n <= 12; ++n)
        seed["community/d1/comments/c" + std::to_string(n)] =
            comment("c" + std::to_string(n), 13 - n, 1'700'000'000 + n);
    const auto feed = openFeed(seed);
    const auto item = std::static_pointer_cast<PostResponse>(feedModel->contentSubject.value().front());
    feed->openPostExplorer(item);
    advance(1);
    const auto explorer = std::dynamic_pointer_cast<CommunityViewController::PostExplorerViewController>(
        std::dynamic_pointer_cast<UINavigationController>(feed->presentedViewController())
            ->viewControllers()
            .front());
    ASSERT_TRUE(explorer);
    const auto root = explorer->rootView();
    // The post takes the first row, so 12 comments make 13 items.
    EXPECT_EQ(root->items.value().size(), 13u);
    EXPECT_TRUE(root->noCommentsLabel->isHidden());
    EXPECT_EQ(root->writeCommentView->alpha(), 1);
    EXPECT_TRUE(explorer->titleLabel->isHidden());
    window->layoutAndDisplayIfNeeded();
    UIViewRendering::writePNG(*window, TestPaths::picture("CommunityPostExplorerComments.png"), 1);
    // At rest the post's picture, its title and its more button lie wholly below the opaque bar.
    const auto cell = std::dynamic_pointer_cast<CommunityView::PostExplorerView::PostCell>(
        root->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    const auto& bar = explorer->navigationController()->navigationBar();
    const CGFloat barBottom = bar->convert(bar->bounds(), window.get()).maxY();
    // Without this check a bar that was not laid out, with its bottom at 0, would let the
    // comparisons below pass without proving anything.
    ASSERT_GT(barBottom, 0);
    // The three parts have different types, so they are cast to a common one for the list. All
    // positions are taken in window coordinates, as the bar and the cell live in different views.
    for (const UIView* part : {static_cast<const UIView*>(cell->backgroundImageView.get()),
                               static_cast<const UIView*>(cell->titleLabel.get()),
                               static_cast<const UIView*>(cell->moreButton.get())})
        EXPECT_GE(part->convert(part->bounds(), window.get()).minY(), barBottom);
    // The title appears at an offset of 170 points: 169 still hides it and 170 shows it. The loop
    // runs after each change, before the title is read.
    root->tableView()->setContentOffset({0, 169});
    run();
    EXPECT_TRUE(explorer->titleLabel->isHidden());
    root->tableView()->setContentOffset({0, 170});
    run();
    EXPECT_FALSE(explorer->titleLabel->isHidden());
    EXPECT_EQ(explorer->titleLabel->text(), "Seeded post 01");
    // The screen holds the header weakly, so it must be locked and checked before use. Its
    // separating line has to be visible once the list is scrolled.
    const auto header = root->filterHeaderView.lock();
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->separateLineImageView->isHidden());
}

} // namespace

} // namespace community_view_test
