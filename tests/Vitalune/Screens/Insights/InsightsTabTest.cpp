// The insights tab's view model on the simulated clock (loading states first, the content 250 ms
// later, a newer selection dropping the pending one, favourites compared as given) and its root
// view: the placeholders by state, the two-column grid's card size, the empty view's place and
// the selected chip as drawn.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsView+RootView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsViewModel.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"

#include "Backend/RemoteConfig.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using ContentState = InsightsViewModel::ContentState;
using nlohmann::json;

// Builds the JSON text of one story with an English title, a thumbnail and a single slide, whose
// id is the story's id with "a" added. The title matters because favourites are listed by title,
// while the other lists follow the order of the ids given in the configuration.
std::string card(const std::string& id, const std::string& title) {
    return json{
        {"id", id},
        {"title", {{"en", title}}},
        {"thumbnail", "https://cdn.test/" + id + ".png"},
        {"slides", json::array({{{"id", id + "a"}, {"url", "https://cdn.test/" + id + ".jpg"}}})}}
        .dump();
}

// Fixture that runs the real services and view model on configuration held in memory. View model
// tests read the `states` log, while root view tests call `configure` on the view themselves and
// take only tags, stories and categories from the services.
class InsightsTabTest : public ::testing::Test {
protected:
    void SetUp() override { launch(UIDeviceProfile::iPhoneSE2(), true); }
    // Releases the window and the view model before the services they were built on, and ends the
    // process last. Tests that need another setup call this themselves before `launch`, so it runs
    // again at their end. Resetting an empty pointer does nothing, which makes the members fit for
    // that.
    void TearDown() override {
        window.reset();
        model.reset();
        content.reset();
        remote.reset();
        Foundation::Process::terminate();
    }
    // Starts a process and builds the whole chain in it. The device profile is set before any view
    // exists, because views made later are measured against that phone. `withTags` false serves an
    // empty tag list.
    void launch(const UIDeviceProfile& profile, bool withTags) {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        UIDevice::current()->setProfile(profile);
        Backend::RemoteConfig::Seams seams;
        // With the fetch failing, the defaults set below are what the services have to work with.
        seams.fetchError = Backend::RemoteConfigError{"offline"};
        Backend::RemoteConfig::shared()->setSeams(seams);
        remote = RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>());
        // The order is deliberately mixed: "late" comes first but has index 2, "basics" has index
        // 1 and names s2 before s1, and "none" names a story that has no entry here. A test can
        // thus tell sorting by index from keeping the listed order.
        std::map<std::string, std::string> values = {
            {"insta_categories",
             R"([{"id":"late","index":2,"title":{"en":"Late"},"stories_filename":["s3"]},
                 {"id":"basics","index":1,"title":{"en":"Basics"},"stories_filename":["s2","s1"]},
                 {"id":"none","title":{"en":"None"},"stories_filename":["missing"]}])"},
            {"insta_tags", withTags ? R"([{"id":"app_all","title":{"en":"All"}},
                                        {"id":"app_favorites","title":{"en":"Saved"}},
                                        {"id":"sleep","title":{"en":"Sleep"},"stories_filename":["s3","s1"]},
                                        {"id":"bare","title":{"en":"Bare"}}])"
                                    : "[]"},
            {"s1", card("s1", "One")},
            {"s2", card("s2", "Two")},
            {"s3", card("s3", "Three")}};
        // Goes in before the content service is made, since tests use its tags and stories
        // straight after launch without advancing the clock.
        remote->remoteConfig()->setDefaults(values);
        content = InstaContentService::make(remote, nullptr);
        model = InsightsViewModel::make(content, nullptr, Rx::Observable<std::monostate>::empty());
        // Logs each state as its text together with the seconds since `start`, so one comparison
        // checks content, order and timing.
        model->contentSubject.asObservable()
            .subscribe([this](const ContentState& state) {
                std::ostringstream text;
                text << state;
                states.emplace_back(Foundation::Process::current().clock().mediaTime() - start,
                                    text.str());
            })
            .disposed(bag);
    }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    // An unknown id gives a default-constructed tag instead of a failure, so a misspelt id shows
    // up only in the expectations that follow.
    [[nodiscard]] InstaTag tag(const std::string& id) const {
        for (const auto& t : content->tagService->tags())
            if (t.id == id) return t;
        return {};
    }
    // Puts a root view in a visible window and fills its chips, without connecting it to the view
    // model. The window is kept in the fixture so that it outlives this call.
    std::shared_ptr<InsightsView::RootView> showRoot() {
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        auto root = make<InsightsView::RootView>();
        window->addSubview(root);
        // The root needs its superview before this line, because the edges are tied to it.
        root->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        root->contentView->headerView()->configure(content->availableTags());
        return root;
    }

    // Read when the fixture is constructed, before `launch`. A test that compares times must read
    // it again right before selecting, as the times are compared for exact equality.
    double start = Foundation::Process::current().clock().mediaTime();
    std::shared_ptr<RemoteConfigService> remote;
    std::shared_ptr<InstaContentService> content;
    std::shared_ptr<InsightsViewModel> model;
    std::shared_ptr<UIWindow> window;
    std::vector<std::pair<double, std::string>> states;
    Rx::DisposeBag bag;
};

using Log = std::vector<std::pair<double, std::string>>;

// Selecting nothing falls back to the first tag, "app_all", which shows categories. "basics" (1)
// comes before "late" (2) against their order in the configuration, while s2 stays before s1 as
// listed.
TEST_F(InsightsTabTest, NoTagMeansTheFirstAndTheRowsFollowTheirIndexesAndPositions) {
    start = Foundation::Process::current().clock().mediaTime();
    states.clear();
    model->selectTag(std::nullopt);
    advance(0.3);
    EXPECT_EQ(states,
              (Log{{0, "categoryLoading"}, {0.25, "categories(basics: s2 s1; late: s3; )"}}))
        << "a category no served story names is left out";
    EXPECT_FALSE(model->isFavoritesTabActive());
}

// The favourites chosen at 0 s would arrive at 0.25 s, which is 0.15 s after the second selection
// at 0.1 s. The wait runs to 0.4 s, past both moments, so a log without an entry at 0.15 shows
// that the pending content was dropped.
TEST_F(InsightsTabTest, ASecondSelectionWithinTheDelayDropsTheFirstsContent) {
    model->selectTag(tag(InstaTag::favoritesId));
    advance(0.1);
    start = Foundation::Process::current().clock().mediaTime();
    states.clear();
    model->selectTag(tag("sleep"));
    EXPECT_FALSE(model->isFavoritesTabActive()) << "changes only with the content";
    advance(0.3);
    EXPECT_EQ(states, (Log{{0, "tagLoading"}, {0.25, "tag(s3 s1 )"}})) << "by position in the tag";
    model->selectTag(tag("bare"));
    advance(0.3);
    EXPECT_EQ(states.back().second, "tag()") << "a tag no story carries shows an empty list";
}

// Covers three cases: the same ids in another order, a changed list with the favourites chip on,
// and a changed list with another chip on.
TEST_F(InsightsTabTest, FavouritesAreStoredWhenTheyDifferAsGivenAndShownWhenThatChipIsOn) {
    EXPECT_TRUE(content->saveFavorites({"s2", "s1"}));
    model->updateFavorites({"s1", "s2"});
    EXPECT_EQ(content->favoriteStoryIds(), (std::vector<std::string>{"s2", "s1"}))
        << "the stored ids sorted equal the list: nothing stored";
    model->selectTag(tag(InstaTag::favoritesId));
    advance(0.3);
    states.clear();
    model->updateFavorites({"s3", "s1"});
    EXPECT_EQ(content->favoriteStoryIds(), (std::vector<std::string>{"s3", "s1"}));
    // No time has passed since the update, so both states come at once, without the 250 ms of a
    // selection. The size is asserted because the next lines index into the log.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].second, "tagLoading");
    EXPECT_EQ(states[1].second, "tag(s1 s3 )") << "sorted by title: One, Three";
    model->selectTag(tag("sleep"));
    // The wait is needed because the favourites chip counts as active until the new tag's content
    // arrives.
    advance(0.3);
    states.clear();
    model->updateFavorites({"s2"});
    EXPECT_EQ(content->favoriteStoryIds(), (std::vector<std::string>{"s2"}));
    EXPECT_TRUE(states.empty()) << "another tag shown: stored, nothing emitted";
}

TEST_F(InsightsTabTest, WithoutTagsTheLoadingEndsInTheEmptyListAndAnUnknownCourseOpensNothing) {
    // `SetUp` has already launched with tags, so that process is ended before one without them
    // starts.
    TearDown();
    launch(UIDeviceProfile::iPhoneSE2(), false);
    start = Foundation::Process::current().clock().mediaTime();
    states.clear();
    model->selectTag(std::nullopt);
    // Waiting a full second, four times the delay, also shows that no further state follows the
    // empty list.
    advance(1);
    EXPECT_EQ(states, (Log{{0, "categoryLoading"}, {0.25, "tag()"}}))
        << "the skeleton gives way to the empty list, whose button asks again";
    int opened = 0;
    model->openCourseFromStory.asObservable()
        .subscribe([&](const InsightsView::CoursePage&) { ++opened; })
        .disposed(bag);
    model->openCourse("nope");
    EXPECT_EQ(opened, 0);
}

TEST_F(InsightsTabTest, TheRootViewShowsPlaceholdersByStateAndTheGridAtItsSize) {
    const auto root = showRoot();
    root->configure(ContentState::categoryLoading());
    window->layoutIfNeeded();
    EXPECT_EQ(root->categoryPlaceholderView->alpha(), 1);
    EXPECT_EQ(root->tagPlaceholderView->alpha(), 0);
    EXPECT_TRUE(root->contentView->isHidden());
    root->configure(ContentState::tagLoading());
    EXPECT_EQ(root->tagPlaceholderView->alpha(), 1);
    EXPECT_EQ(root->categoryPlaceholderView->alpha(), 0);
    EXPECT_TRUE(root->headerPlaceholderView->superview()) << "kept by a first tag content";

    const auto& stories = content->storyService->stories();
    root->configure(ContentState::tag(stories));
    advance(0.4);
    // The grid's cells and their frames are available only after a layout pass.
    window->layoutIfNeeded();
    auto& tagView = *root->contentView->tagView;
    EXPECT_TRUE(tagView.emptyView->isHidden());
    const auto cell = tagView.collectionView()->cellForItem({0, 0});
    ASSERT_TRUE(cell);
    // Two cells take 334 of this phone's 375 points, leaving 41 for the margins and the gap. The
    // height is the width times 1.25: 167 × 1.25 = 208.75.
    EXPECT_DOUBLE_EQ(cell->frame().size.width, 167);
    EXPECT_DOUBLE_EQ(cell->frame().size.height, 208.75);
    EXPECT_EQ(root->tagPlaceholderView->alpha(), 0);

    root->configure(ContentState::tag({}));
    window->layoutIfNeeded();
    EXPECT_FALSE(tagView.emptyView->isHidden());
    EXPECT_TRUE(tagView.collectionView()->isHidden());
    const auto& empty = *tagView.emptyView;
    // The offset is measured from the middle of the empty view, and a negative value lies above
    // it.
    EXPECT_NEAR(empty.titleLabel->center().y - empty.bounds().midY(), -70, 1e-6)
        << "a 4.7-inch phone";

    root->configure(ContentState::categories({{content->categoryService->categories()[0], stories}}));
    advance(0.4);
    EXPECT_FALSE(root->headerPlaceholderView->superview()) << "removed after its fade";
    EXPECT_EQ(root->contentView->categoryView->stackView->arrangedSubviews().size(), 1u);
}

// Plays the sequence the view model emits when there are no tags: category loading, then an empty
// tag list. The tag content must therefore clear the skeleton of the other kind, and not just its
// own.
TEST_F(InsightsTabTest, AnEmptyListAfterTheFirstSkeletonTakesItsPlace) {
    const auto root = showRoot();
    root->configure(ContentState::categoryLoading());
    root->configure(ContentState::tag({}));
    advance(0.4);
    window->layoutIfNeeded();
    EXPECT_EQ(root->categoryPlaceholderView->alpha(), 0) << "no skeleton left over the list";
    EXPECT_FALSE(root->headerPlaceholderView->superview());
    EXPECT_FALSE(root->contentView->isHidden());
    const auto& tagView = *root->contentView->tagView;
    EXPECT_FALSE(tagView.isHidden());
    EXPECT_FALSE(tagView.emptyView->isHidden());
    EXPECT_FALSE(tagView.emptyView->openAllTagsButton->isHidden()) << "the way to ask again";
}

TEST_F(InsightsTabTest, NotchedPhonesLeaveMoreRoomBelowTheListsAndRaiseTheEmptyTitle) {
    const struct {
        const char* name;
        UIDeviceProfile profile;
        double listBottom;
        double placeholderBottom;
        double emptyTitleOffset;
    } cases[] = {
        {"4.7-inch", UIDeviceProfile::iPhoneSE2(), 75, 25, -70},
        {"notched", UIDeviceProfile::iPhone13Pro(), 95, 40, -80},
    };
    // The tag grids keep their bottom room in the layout's section inset, whereas the category
    // lists use the scroll view's content inset. A layout of another kind gives -1, which matches
    // no expected value and fails the check.
    const auto bottomOf = [](const std::shared_ptr<UICollectionView>& grid) {
        const auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(
            grid->collectionViewLayout());
        return flow ? flow->sectionInset().bottom : -1.0;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        // Each phone needs a fresh launch and a new root view, so that the views are built under
        // its profile.
        launch(c.profile, true);
        const auto root = showRoot();
        root->configure(ContentState::tag({}));
        window->layoutIfNeeded();
        auto& contentView = *root->contentView;
        EXPECT_DOUBLE_EQ(contentView.categoryView->scrollView->contentInset().bottom, c.listBottom);
        EXPECT_DOUBLE_EQ(bottomOf(contentView.tagView->collectionView()), c.listBottom);
        EXPECT_DOUBLE_EQ(root->categoryPlaceholderView->scrollView->contentInset().bottom,
                         c.placeholderBottom);
        EXPECT_DOUBLE_EQ(bottomOf(root->tagPlaceholderView->collectionView()),
                         c.placeholderBottom);
        const auto& empty = *contentView.tagView->emptyView;
        EXPECT_NEAR(empty.titleLabel->center().y - empty.bounds().midY(), c.emptyTitleOffset,
                    1e-6);
    }
}

TEST_F(InsightsTabTest, TheSelectedChipIsDrawnDarkAndTheOthersLight) {
    const auto root = showRoot();
    // The first category content takes the header placeholder away from over the chips.
    root->configure(ContentState::categories({}));
    advance(0.4);
    window->layoutIfNeeded();
    const auto chips = root->contentView->headerView()->chips();
    ASSERT_EQ(chips.size(), 3u) << "all, saved and the one tag with stories";
    // At scale 1 one pixel equals one point, so window coordinates can be used directly to look up
    // colours.
    const auto image = UIViewRendering::image(*window, 1);
    const auto pixel = [&](const UIView& chip) {
        // Samples 3 points in from the left edge at mid-height, to hit the chip's background and
        // not its title. A point outside the image reads as clear, which fails the colour checks.
        const auto b = chip.bounds();
        return image->pixelColor(chip.convert(CGPoint{b.minX() + 3, b.midY()}, nullptr))
            .value_or(UIColor::clearColor());
    };
    // No chip has been picked, so the first one is the selected one. The tolerance of 0.02 is
    // about 5 steps of 255, much less than the distance between the dark red of 31 and the light
    // red of 236.
    const auto dark = pixel(*chips[0]);
    EXPECT_NEAR(dark.red(), 0x1F / 255.0, 0.02);
    EXPECT_NEAR(dark.blue(), 0x2B / 255.0, 0.02);
    const auto light = pixel(*chips[2]);
    EXPECT_NEAR(light.red(), 0xEC / 255.0, 0.02);
    EXPECT_NEAR(light.blue(), 0xF4 / 255.0, 0.02);
    EXPECT_DOUBLE_EQ(chips[0]->frame().width(), 50) << "a short title still gives 50";
}

} // namespace
