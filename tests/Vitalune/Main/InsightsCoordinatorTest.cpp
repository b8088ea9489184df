// The insights tab's flow: the heart-risk route by the stored profile (tracked with the source
// "insights"), the reopening 850 ms after the profile closes only while this tab is selected, the
// explorer's resume signal after the stress and heart-risk tests, no review prompt without its
// switch, the community pushed on the tab's stack with the tab bar brought back on leaving it, and
// the review asked for when a closed post's screen goes.

#include "Foundation/Shared.hpp"
#include "MainHarness.hpp"
#include "Support/InsightsRecords.hpp"

#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/CommunityViewController+PostExplorerViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityCoordinator.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/RateUs/RateUsService.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsCoordinator.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "StoreKit/SKStoreReviewController.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RandomSource.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UITabBar.hpp"
#include "UIKit/UITabBarController.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using main_harness::Launch;
using main_harness::MainApp;
using main_harness::withoutStartupMeasurement;

// Finds the coordinator by its dynamic type, because the children are keyed by ids the test does
// not know. Null means the main coordinator holds no insights child, so callers check the result
// before using it.
std::shared_ptr<InsightsCoordinator> insightsOf(const MainApp& app) {
    for (const auto& [id, child] : app.main()->childCoordinators())
        if (auto insights = std::dynamic_pointer_cast<InsightsCoordinator>(child)) return insights;
    return nullptr;
}

// Half of a before-and-after comparison with newChildren: take the ids, act, then ask which
// children are new. Keeping ids and not pointers means the snapshot does not hold a coordinator
// alive.
std::set<Foundation::UUID> childIds(const BaseCoordinator& parent) {
    std::set<Foundation::UUID> ids;
    for (const auto& [id, child] : parent.childCoordinators())
        ids.insert(id);
    return ids;
}

// Returns the present children whose id is missing from the snapshot. A child that started and
// ended in between does not show up, and the order is that of the parent's map, not the order of
// starting. The returned pointers keep those children alive while the caller holds them.
std::vector<std::shared_ptr<BaseCoordinator>>
newChildren(const BaseCoordinator& parent, const std::set<Foundation::UUID>& before) {
    std::vector<std::shared_ptr<BaseCoordinator>> added;
    for (const auto& [id, child] : parent.childCoordinators())
        if (!before.contains(id)) added.push_back(child);
    return added;
}

TEST(InsightsCoordinatorTest, TheHeartRiskRouteAsksForAMissingProfileFirstAndTracksInsights) {
    // The first two rows differ in the stored permission alone: with none stored the flow is the
    // HealthKit offer, with a stored refusal it goes to the profile questions. The third row
    // stores no permission either, yet opens the test, because age and gender are both there.
    const struct {
        const char* name;
        std::optional<std::int64_t> age;
        std::optional<Gender> gender;
        std::optional<bool> acceptedPermission;
        const char* flow;
    } cases[] = {
        {"no gender, never offered", 40, std::nullopt, std::nullopt,
         "HealthKitOneScreenCoordinator"},
        {"no gender, declined", 40, std::nullopt, false, "HRVProfileCoordinator"},
        {"complete", 40, Gender::male, std::nullopt, "HeartRiskTestCoordinator"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new launch for each row, so that the children, the saved profile and the tracked
        // events of one row cannot reach the next.
        const MainApp app(withoutStartupMeasurement());
        app.tap(MainTabBarType::insights);
        const auto insights = insightsOf(app);
        ASSERT_TRUE(insights);
        VitaluneUser user;
        user.age = c.age;
        user.gender = c.gender;
        // Profile and permission are both stored before the request is sent, since the route is
        // picked from what is stored at that moment.
        ASSERT_TRUE(app.app->dependencies().userService->save(user));
        main_harness::storeAcceptedPermission(app, c.acceptedPermission);
        // Both the event count and the child ids are baselines taken just before the request, so
        // the checks below measure what this one request added.
        const int started = MainApp::events("Risk_test_start");
        const auto before = childIds(*insights);
        insights->viewModel->highRiskTestScreenRequest.onNext(insights->viewController);
        MainApp::settle();
        const auto added = newChildren(*insights, before);
        ASSERT_EQ(added.size(), 1U);
        EXPECT_EQ(added.front()->className(), c.flow);
        EXPECT_EQ(MainApp::events("Risk_test_start"), started + 1);
        // The loop has no break, so the last matching line wins, which is the line of the request
        // just made.
        std::string start;
        for (const auto& line : Launch::lines())
            if (line.find("Risk_test_start") != std::string::npos) start = line;
        EXPECT_NE(start.find("insights"), std::string::npos) << start;
    }
}

TEST(InsightsCoordinatorTest, TheTestReopensAfter850MillisecondsOnlyOnThisTab) {
    for (const bool onInsights : {true, false}) {
        SCOPED_TRACE(onInsights ? "insights selected" : "dashboard selected");
        const MainApp app(withoutStartupMeasurement());
        app.tap(MainTabBarType::insights);
        // The second run still visits the insights tab before going to the feed, so the two runs
        // differ in the selected tab and not in whether insights was opened.
        if (!onInsights) app.tap(MainTabBarType::feed);
        const auto insights = insightsOf(app);
        ASSERT_TRUE(insights);
        const auto before = childIds(*insights);
        app.router().observers.heartRisk.profileScreenDisappearedSubject.onNext({});
        MainApp::settle();
        // The two steps bracket the delay: at 0.8 s the 850 ms have not passed, and 0.1 s more
        // makes 0.9 s, which is past them. A much shorter or longer delay fails one of the two
        // checks.
        Launch::advance(0.8);
        EXPECT_TRUE(newChildren(*insights, before).empty()) << "not yet at 800 ms";
        Launch::advance(0.1);
        const auto added = newChildren(*insights, before);
        // Fatal on purpose: front() below needs an element. With the dashboard selected the
        // expected count is 0 and front() is not reached.
        ASSERT_EQ(added.size(), onInsights ? 1U : 0U);
        if (onInsights) {
            EXPECT_TRUE(std::dynamic_pointer_cast<HeartRiskTestCoordinator>(added.front()));
        }
    }
}

TEST(InsightsCoordinatorTest, EachTestsClosingResumesTheExplorerOnceAndNoSwitchMeansNoReview) {
    const MainApp app(withoutStartupMeasurement());
    app.tap(MainTabBarType::insights);
    const auto insights = insightsOf(app);
    ASSERT_TRUE(insights);
    int resumed = 0;
    // Declared after the counter, so it is destroyed first and the subscription ends before the
    // counter it writes to is gone.
    Rx::DisposeBag bag;
    insights->viewModel->childScreenDisappearedSubject
        .subscribe([&](const std::monostate&) { ++resumed; })
        .disposed(bag);
    // One signal from each test's observer, checked without settling in between, so the forwarding
    // has to happen within the onNext call. A total of 2 means neither signal was lost or passed
    // on twice.
    app.router().observers.stressTest.disappearedSubject.onNext({});
    app.router().observers.highRiskTest.disappearedSubject.onNext({});
    EXPECT_EQ(resumed, 2);
    // This launch lays no rate_us_config over the settings, so closing a story has to leave the
    // count where it was, even after the due work has run.
    const int reviews = MainApp::events("Review_shown");
    insights->viewModel->storyClosed.onNext({});
    MainApp::settle();
    EXPECT_EQ(MainApp::events("Review_shown"), reviews);
}

TEST(InsightsCoordinatorTest, GoingToTheBackgroundPutsTheTabBarBackAtTheBottom) {
    const MainApp app(withoutStartupMeasurement());
    app.tap(MainTabBarType::insights);
    MainApp::settle();
    const auto bar = app.main()->tabBarViewController->tabBar();
    ASSERT_TRUE(bar);
    const auto resting = bar->frame();
    const auto screenHeight = UIScreen::mainScreen()->bounds().size.height;
    // Fixes the starting point: the bar's lower edge is the screen's lower edge. The expected
    // origin below, screen height minus bar height, is therefore the resting origin.
    ASSERT_DOUBLE_EQ(resting.maxY(), screenHeight);
    // A screen that slid the bar away (the community feed does) left it off the screen.
    auto moved = resting;
    // The bar's top edge goes 20 points below the screen, so none of the bar is visible.
    moved.origin.y = screenHeight + 20;
    bar->setFrame(moved);
    Foundation::NotificationCenter::defaultCenter()->post(
        UIApplicationLifecycle::didEnterBackgroundNotification, nullptr);
    // The frame is read after 0.3 s on the clock, so the checks see where the bar ends up and not
    // a position on the way. Horizontal position and width must come through unchanged.
    Launch::advance(0.3);
    MainApp::settle();
    EXPECT_DOUBLE_EQ(bar->frame().origin.y, screenHeight - resting.size.height);
    EXPECT_DOUBLE_EQ(bar->frame().origin.x, resting.origin.x);
    EXPECT_DOUBLE_EQ(bar->frame().size.width, resting.size.width);
}

TEST(InsightsCoordinatorTest, ComingBackWithTheSavedChipOnShowsTheFavouritesAtOnce) {
    const MainApp app(withoutStartupMeasurement());
    app.tap(MainTabBarType::insights);
    const auto insights = insightsOf(app);
    ASSERT_TRUE(insights);
    // The tag carries nothing but the favourites id; the assertion below confirms that this is
    // enough to make the favourites tab active before the test relies on it.
    InstaTag saved;
    saved.id = InstaTag::favoritesId;
    insights->viewModel->selectTag(saved);
    Launch::advance(0.3);
    MainApp::settle();
    ASSERT_TRUE(insights->viewModel->isFavoritesTabActive());

    using State = InsightsViewModel::ContentState;
    std::vector<State> states;
    Rx::DisposeBag bag;
    insights->viewModel->contentSubject.asObservable()
        .subscribe([&](const State& state) { states.push_back(state); })
        .disposed(bag);
    // Drops whatever the subscription delivered at once, so the list starts with the first state
    // sent after this point, including one sent while leaving the tab.
    states.clear();
    app.tap(MainTabBarType::feed);
    MainApp::settle();
    app.tap(MainTabBarType::insights);
    MainApp::settle();
    ASSERT_FALSE(states.empty());
    // Looks at the first state and not the last: a loading state followed by the favourites would
    // end the same way but would fail here.
    EXPECT_EQ(states.front(), State::tag(insights->viewModel->instaContentService->favoriteStories()))
        << "the favourites at once, with no loading placeholder before them";
}

TEST(InsightsCoordinatorTest, AStoryInARowOfMixedCardsOpensAtItsPlaceAmongTheStoriesAlone) {
    const MainApp app(withoutStartupMeasurement());
    app.tap(MainTabBarType::insights);
    const auto insights = insightsOf(app);
    ASSERT_TRUE(insights);
    // Builds a story card: one slide and no action, unlike the test card below, which has an
    // action and no slides.
    const auto story = [](const std::string& id) {
        InstaStory made;
        made.item.id = id;
        made.item._slides = std::vector{insightsSlide(std::nullopt, "https://cdn.test/" + id + ".jpg")};
        return made;
    };
    InstaStory test;
    test.item.id = "risk";
    test.item._action = "open_heart_risk_test";
    // Positions in the row are a = 0, risk = 1, b = 2. With the test card taken out, the stories
    // are a = 0 and b = 1, so opening card 2 has to give explorer index 1.
    const std::vector<InstaStory> row{story("a"), test, story("b")};

    int riskRequests = 0;
    Rx::DisposeBag bag;
    insights->viewModel->highRiskTestScreenRequest.asObservable()
        .subscribe([&](const auto&) { ++riskRequests; })
        .disposed(bag);
    insights->viewController->openStory(2, row);
    MainApp::settle();
    const auto explorer =
        std::dynamic_pointer_cast<InstaStoryExplorerViewController>(insights->viewController->presentedViewController());
    ASSERT_TRUE(explorer) << "the third card, a story, opens the explorer";
    ASSERT_EQ(explorer->stories.size(), 2u) << "the explorer pages through the stories only";
    EXPECT_EQ(explorer->index, std::optional<std::size_t>{1});
    // The test card next to the story must not start its own flow when the story is opened.
    EXPECT_EQ(riskRequests, 0);
}

TEST(InsightsCoordinatorTest, TheCommunityRoutePushesTheFeedOnTheTabsStack) {
    const MainApp app(withoutStartupMeasurement());
    app.tap(MainTabBarType::insights);
    const auto insights = insightsOf(app);
    ASSERT_TRUE(insights);
    const auto navigation = insights->navigationController();
    ASSERT_TRUE(navigation);
    (void)insights->openCommunity().subscribe();
    MainApp::settle();
    const auto feed = std::dynamic_pointer_cast<CommunityViewController>(navigation->topViewController());
    ASSERT_TRUE(feed);
    EXPECT_FALSE(feed->hidesBottomBarWhenPushed());
    // A weak reference, so the test does not keep the coordinator alive and its expiry at the end
    // shows that its owners let go of it.
    std::weak_ptr<BaseCoordinator> community;
    for (const auto& [id, child] : insights->childCoordinators())
        if (std::dynamic_pointer_cast<CommunityCoordinator>(child)) community = child;
    EXPECT_FALSE(community.expired());
    // The settings open over the feed.
    UIInput::tap(feed->settingsNavButton->button);
    Launch::advance(1);
    MainApp::settle();
    ASSERT_TRUE(feed->presentedViewController());
    // The settings go without animation, which leaves the feed uncovered before it is popped
    // below.
    feed->dismiss(false);
    MainApp::settle();
    // Leaving the feed puts a displaced tab bar back on the bottom edge.
    const auto bar = navigation->tabBarController()->tabBar();
    auto frame = bar->frame();
    // The resting position is noted before the bar is pushed 60 points down, as it is the value
    // the bar has to return to.
    const auto resting = frame.origin.y;
    frame.origin.y += 60;
    bar->setFrame(frame);
    navigation->popViewController(true);
    Launch::advance(0.3);
    MainApp::settle();
    EXPECT_DOUBLE_EQ(bar->frame().origin.y, resting);
    // The test still holds the feed's view controller here, so the coordinator has to be released
    // because of the pop and not because the screen object was destroyed.
    EXPECT_TRUE(community.expired()) << "the flow ends with its screen";
}

TEST(InsightsCoordinatorTest, AClosedPostAsksForTheReviewWhenItsScreenGoes) {
    auto options = withoutStartupMeasurement();
    // Turns on the switch that this kind of review prompt depends on; it has to be in the options
    // because the remote document is built while launching.
    options.organic["rate_us_config"] = {{"after_community_post_closed", true}};
    const MainApp app(options);
    app.tap(MainTabBarType::insights);
    const auto& dependencies = app.app->dependencies();
    // The post is in the database before the community opens, so the first load finds it and the
    // content list has a first item to take below.
    dependencies.instaContentService->db->seed(nlohmann::json{
        {"community/d1", {{"id", "p1"}, {"title", "A post"}, {"body", "Body"},
                          {"creationTimeIntervalSince1970", 1'700'000'000}, {"likes_count", 0},
                          {"comments_count", 0}}}});
    const auto insights = insightsOf(app);
    ASSERT_TRUE(insights);
    (void)insights->openCommunity().subscribe();
    Launch::advance(1);
    MainApp::settle();
    const auto feed =
        std::dynamic_pointer_cast<CommunityViewController>(insights->navigationController()->topViewController());
    ASSERT_TRUE(feed);
    // The content list holds items of a common base type, so the cast picks out a post; another
    // kind of item gives null and stops the test at the assertion.
    const auto item = std::dynamic_pointer_cast<PostResponse>(feed->viewModel()->contentSubject.value().front());
    ASSERT_TRUE(item);
    const auto before = SKStoreReviewController::recordedRequests().size();
    feed->openPostExplorer(item);
    Launch::advance(1);
    MainApp::settle();
    EXPECT_EQ(SKStoreReviewController::recordedRequests().size(), before) << "not while it shows";
    std::weak_ptr<UIViewController> gone;
    {
        // The explorer is the first controller of the navigation controller presented over the
        // feed. The enclosing block drops the test's own strong reference, without which the weak
        // pointer could not expire.
        const auto explorer = std::dynamic_pointer_cast<CommunityViewController::PostExplorerViewController>(
            std::dynamic_pointer_cast<UINavigationController>(feed->presentedViewController())
                ->viewControllers()
                .front());
        ASSERT_TRUE(explorer);
        gone = explorer;
        explorer->close();
    }
    Launch::advance(1);
    MainApp::settle();
    EXPECT_TRUE(gone.expired());
    // Exactly one request more than before the post was opened: one closing, one prompt.
    EXPECT_EQ(SKStoreReviewController::recordedRequests().size(), before + 1);
}

// Seconds from the tab's first tap to its first categories, with the app's random source seeded.
double firstCategoriesAfterTap(std::uint64_t seed) {
    auto options = withoutStartupMeasurement();
    // A catalogue of one category, one tag and one story, enough for the content to reach its
    // categories state.
    options.remote["insta_categories"] =
        R"([{"id":"basics","index":1,"title":{"en":"Basics"},"stories_filename":["s1"]}])";
    options.remote["insta_tags"] = R"([{"id":"app_all","title":{"en":"All"}}])";
    options.remote["s1"] =
        R"({"id":"s1","title":{"en":"One"},"thumbnail":"https://cdn.test/s1.png",)"
        R"("slides":[{"id":"s1a","url":"https://cdn.test/s1.jpg"}]})";
    const MainApp app(options);
    // Set after the launch, so numbers drawn while launching do not shift the sequence, and before
    // the tap, whose wait is drawn from it.
    Foundation::RandomSource::setShared(Foundation::makeShared<Foundation::RandomSource>(seed));
    const auto& clock = Foundation::Process::current().clock();
    const double tapped = clock.mediaTime();
    app.tap(MainTabBarType::insights);
    const auto insights = insightsOf(app);
    // A negative time cannot pass the caller's lower bound, so a missing tab shows up as a failure
    // there. A fatal assertion is not possible in a function that returns a value.
    if (!insights) return -1;
    using Case = InsightsViewModel::ContentState::Case;
    std::vector<double> loaded;
    Rx::DisposeBag bag;
    insights->viewModel->contentSubject.asObservable()
        .subscribe([&](const InsightsViewModel::ContentState& state) {
            if (state.kind() == Case::categories) loaded.push_back(clock.mediaTime() - tapped);
        })
        .disposed(bag);
    // 200 steps of 0.01 s cover 2 s, beyond the longest expected wait of 1.45 s, and leave room to
    // notice a second load. The step size is also the precision of the measured time.
    for (int step = 0; step < 200; ++step)
        Launch::advance(0.01);
    EXPECT_EQ(loaded.size(), 1U) << "one first load";
    return loaded.empty() ? -1 : loaded.front();
}

TEST(InsightsCoordinatorTest, TheFirstLoadComesAsTheSeedDecidesWithin800To1200MillisecondsAndItsFade) {
    std::map<std::uint64_t, double> times;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        const double at = firstCategoriesAfterTap(seed);
        // 800 ... 1,200 ms before the load, then the 250-ms content delay; steps of 10 ms.
        EXPECT_GE(at, 1.05 - 1e-6);
        EXPECT_LE(at, 1.45 + 0.01 + 1e-6);
        // Launches a second time with the same seed; equal times show that nothing outside the
        // seeded source affects the wait.
        EXPECT_NEAR(firstCategoriesAfterTap(seed), at, 1e-6) << "the same seed, the same wait";
        times[seed] = at;
    }
    // Times are rounded to hundredths, the size of one clock step, so tiny floating-point
    // differences do not count as different waits: 1.23 s becomes 123.
    std::set<long> distinct;
    for (const auto& [seed, at] : times)
        distinct.insert(std::lround(at * 100));
    EXPECT_GT(distinct.size(), 1U) << "the wait follows the source, not a constant";
}

} // namespace
