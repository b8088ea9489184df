// The dashboard through the app driver: a sandbox seeded with two weeks of measurements (two of
// them imported from the health store, the newest today for readiness), a blood-pressure entry,
// a passed heart-age end date, a challenge started yesterday, a night and two workouts in the
// health store, stories and podcasts launches onto the dashboard in either design; the picture
// shows each visible panel of the column in the column's order where the layout put it, with
// the colour its card has at a known point, and laying it out reports no conflict.

#include "OnboardingSteps.hpp"
#include "Support/InsightsRecords.hpp"
#include "TestFolder.hpp"
#include "EndToEndSupport.hpp"
#include "AppDriver/AppDriver.hpp"
#include "ImageColour.hpp"

#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Podcasts/Dashboard+PodcastCollection+VitaluneTalkCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Header/Dashboard+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockContent.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Calendar.hpp"
#include "HealthKit/HKHealthDatabase.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Foundation/Console.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationBarAppearance.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

namespace dashboard_end_to_end_test {

namespace fs = std::filesystem;

// The built-in settings with readiness shown, no measurement at session start and the design
// asked for.
fs::path remoteDocument(const fs::path& folder, bool newDesign) {
    // Two talks in one playlist for the dashboard's podcast collection.
    auto talks = nlohmann::json::array();
    for (const auto& [id, title, minutes] : {std::tuple{7, "Breathing", "12"}, {8, "Sleep well", "9"}})
        talks.push_back({{"playlist_id", "calm"},
                         {"podcast_id", id},
                         {"podcast_title", title},
                         {"podcast_url", "https://example.org/talk" + std::to_string(id) + ".mp3"},
                         {"podcast_duration_min", minutes},
                         {"source", {"A study"}}});
    nlohmann::json podcasts = {{"is_podcast_available", true},
                               {"is_podcast_collections", true},
                               {"is_podcast_thumbnail_result", false},
                               {"podcasts", talks}};
    // Two cards: the strip is wider than the screen and scrolls sideways.
    podcasts["playlists"] = {{{"playlist_id", "calm"},
                              {"position", 1},
                              {"playlist_color", "#6CC6E5"},
                              {"playlist_name", "Calm heart"}},
                             {{"playlist_id", "pl2"},
                              {"position", 2},
                              {"playlist_color", "#F5D76E"},
                              {"playlist_name", "Move more"}}};
    return writeRemoteDocument(folder,
                               {{"readiness_feature", "card"},
                                {"startup_measurement", "none"},
                                {"bp_new_card", true},
                                {"is_dashboard_calendar_enabled", true},
                                {"ab_insights_dashboard", true},
                                {"dashboard_new_activity_measurement_style", newDesign}},
                               {{"podcast_organic", podcasts.dump()}});
}

// A launch over `folder`'s sandbox with the settings of the design asked for.
AppDriverOptions launchOptions(const fs::path& folder, bool newDesign) {
    AppDriverOptions options;
    options.sandbox = folder / "sandbox";
    options.remoteConfig = remoteDocument(folder, newDesign);
    options.promptsWaitForAnswer = true;
    return options;
}

// One measurement a day for two weeks, the newest earlier today (an hour ago, or at midnight
// when the day is younger: readiness needs one of today); the two oldest imported.
std::vector<HealthVariability> twoWeeks() {
    const auto now = Foundation::Date::now();
    const auto newest = std::max(Foundation::Calendar::current().startOfDay(now),
                                 now.addingTimeInterval(-3600));
    std::vector<HealthVariability> items;
    for (int day = 0; day < 14; ++day) {
        HealthVariability record;
        record.id = "day-" + std::to_string(day);
        record.date = newest.addingTimeInterval(-86400.0 * day);
        record.bpm.mean = 64 + day % 5;
        record.bpm.min = 55;
        record.bpm.max = 90;
        record.bpm.last = 66;
        // Both series are in milliseconds: the beat-to-beat periods and the mean periods (the
        // heart rate is 60,000 divided by them; bpm here once showed as "900 bpm").
        record.bpm.rrIntervals.assign(60, 900 - 10 * (day % 4));
        record.bpm.rrBpmIntervals.assign(60, 900 - 10 * (day % 4));
        record.statistical.rmssd = 38 + day % 6;
        record.statistical.sdnn = 45;
        record.statistical.hrvScore.elite = 60 + day % 7;
        record.spectral.frequency.absolute = {3000, 900, 1200, 400};
        record.spectral.frequency.relative = {30, 40, 30};
        record.bio.energy = 55 + day % 9;
        record.bio.stress = 35 + day % 8;
        record.bio.tension = 30;
        record.bio.balance.health = 70;
        record.bio.balance.harmony = 50;
        record.bio.balance.brainBody = 50;
        record.source = {day >= 12 ? HMHealthVariability::Source::Monitor::healthKit
                                   : HMHealthVariability::Source::Monitor::ppg,
                         3};
        items.push_back(record);
    }
    return items;
}

// In the phone's health store: last night's sleep (22:00 to 06:00) and two workouts today and
// yesterday, the app allowed to read them.
void seedHealthStore() {
    const auto database = HKHealthDatabase::current();
    database->setSheetAnswer(HKSheetAnswer::allowAll);
    const auto today = Foundation::Calendar::current().startOfDay(Foundation::Date::now());
    const auto at = [&](double hours) { return today.addingTimeInterval(3600 * hours); };
    const auto& sample = watchSample;
    const auto sleepType = *HKObjectType::known(HKTypeIdentifier::sleepAnalysis);
    std::vector<HKSample> night;
    for (const auto& [from, to, stage] :
         {std::tuple{-2.0, 6.0, 0LL}, {-1.5, 2.0, 3LL}, {2.0, 3.0, 4LL}, {3.0, 5.5, 5LL}}) {
        auto part = sample(sleepType, at(from), at(to));
        part.value = stage; // in bed, then core, deep and REM sleep
        night.push_back(part);
    }
    database->add(night);
    std::vector<HKSample> workouts;
    for (const auto& [from, minutes, type] : {std::tuple{-24 + 18.0, 45.0, 37U}, {7.0, 30.0, 52U}}) {
        auto workout = sample(*HKObjectType::workoutType(), at(from),
                              at(from).addingTimeInterval(60 * minutes));
        workout.workoutActivityType = type; // a run, then a walk
        workout.duration = 60 * minutes;
        workout.totalEnergyBurned = HKQuantity(HKUnit::kilocalorie(), 8 * minutes);
        workouts.push_back(workout);
    }
    database->add(workouts);
}

// Passes the onboarding on a fresh sandbox and stores the history, a blood-pressure entry, a
// passed heart-age end date, a challenge started yesterday and the health store's night and
// workouts.
void seed(const AppDriverOptions& options) {
    AppDriver driver(options);
    auto& container = *driver.delegate()->dependencies();
    container.sessionService->consentConfig->storeConsent(true);
    // The health-store tutorial was seen, so no heart-age screen opens over the dashboard.
    container.sessionService->userDefaults->set(true, "didHealthKitTutorialFlowAppeared");
    driver.answer(AppStep::Prompt::tracking, true);
    passTheOnboardingCards(driver);
    const auto& store = container.healthMonitorService->storageService();
    EXPECT_TRUE(store->save(twoWeeks()));
    EXPECT_TRUE(store->saveBloodPressure(Foundation::Date::now().addingTimeInterval(-7200), 128, 84));
    const auto defaults = container.sessionService->userDefaults;
    defaults->set(Foundation::Date::now().addingTimeInterval(-3600), "heartAgeCalculatingEndDate");
    defaults->set(Foundation::Date::now().addingTimeInterval(-86400), "challengeStartDate");
    seedHealthStore();
    driver.settle();
}

// The stories the insights service would have fetched: three in one category.
void fillStories(AppDriver& driver) {
    auto& content = *driver.delegate()->dependencies()->instaContentService;
    content.categoryService->categoriesSlot = std::vector<InstaCategory>{insightsCategory("c", "Calm")};
    content.storyService->storiesSlot.emplace();
    for (const char* id : {"s1", "s2", "s3"}) {
        InstaStory story;
        story.item.id = id;
        story.item.title = LocalizedString::english(std::string("Story ") + id);
        story.item._slides = std::vector<InstaStory::Item::Slide>{{}};
        story.categories = {{"c", 0}};
        content.storyService->storiesSlot->push_back(story);
    }
}

struct Launched {
    std::unique_ptr<AppDriver> driver;
    std::shared_ptr<DashboardViewController> dashboard;
};

Launched relaunch(const AppDriverOptions& options) {
    Launched launched;
    launched.driver = std::make_unique<AppDriver>(options);
    fillStories(*launched.driver);
    launched.driver->settle();
    launched.dashboard =
        std::dynamic_pointer_cast<DashboardViewController>(launched.driver->topController());
    return launched;
}

bool near(const CGImage& image, double scale, CGPoint point, std::array<double, 3> rgb,
          double tolerance = 0.08) {
    return isNearColour(image, scale, point, rgb, tolerance);
}

// How many of the points on a 10-point grid inside `rect` (clipped to the content between the
// header and the tab bar) differ from the content background, and how many were looked at.
std::pair<int, int> drawnPoints(const CGImage& image, double scale, CGRect rect) {
    int drawn = 0;
    int looked = 0;
    const double top = std::max(rect.origin.y + 2, 110.0);
    const double bottom = std::min(rect.origin.y + rect.size.height - 2, 750.0);
    for (double y = top; y < bottom; y += 10)
        for (double x = rect.origin.x + 5; x < rect.origin.x + rect.size.width - 5; x += 10) {
            ++looked;
            if (!near(image, scale, {x, y}, {0xEC, 0xF1, 0xF4}, 0.02)) ++drawn;
        }
    return {drawn, looked};
}

int conflictLines() {
    int count = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.find("Unable to satisfy constraint") != std::string::npos) ++count;
    return count;
}

// The panels of each design's column in their order: the older design has its own readiness,
// last-measurement and activity panels, the last measurement above the activity.
const std::vector<std::string> laterPanels = {
    "PodcastCollectionView", "PersonalizedInsightsView", "FakedoorView", "ChallengeView",
    "StartChallengeView", "ChallengeProgressView", "SurveyView", "OldLastMeasurementView",
    "HeartScoreView", "NewBloodPressureView", "HealthInsightsView", "TrendsView",
    "ComparisonView", "HeartRiskView", "BloodPressureView", "HeartHealthReportView",
    "HealthKitDeviceView", "TotalMeasurementsView"};
std::vector<std::string> columnOrder(bool newDesign) {
    std::vector<std::string> order = {"ScreenTitleView", "CalendarView"};
    if (newDesign)
        order.insert(order.end(),
                     {"ReadinessBlackCardView", "ActivityBlackView", "LastMeasurementBlackView"});
    else
        order.insert(order.end(), {"ReadinessCardView", "LastMeasurementView", "ActivityView"});
    order.insert(order.end(), laterPanels.begin(), laterPanels.end());
    return order;
}

using RGB = std::array<double, 3>;
constexpr RGB white{0xFF, 0xFF, 0xFF};

// What a visible panel shows at a known point: 8 points inside its card's bottom-left corner
// (the card runs 16 points in from the column's edges and ends with the panel), the card's
// colour; `to` set: a colour between `rgb` and `to` (a gradient). Panels without a card colour
// of their own (the title, calendar strip, activity, story rows, closing card) are only
// checked for being drawn.
struct PanelLook {
    std::optional<RGB> rgb;
    std::optional<RGB> to{};
};
const std::map<std::string, PanelLook> panelLooks = {
    {"ScreenTitleView", {}},
    {"CalendarView", {}},
    {"ReadinessBlackCardView", {RGB{0x03, 0x1B, 0x30}}}, // the dark card below the video
    {"ReadinessCardView", {RGB{0x03, 0x1B, 0x30}}},
    {"ActivityBlackView", {}},
    {"ActivityView", {}},
    {"LastMeasurementBlackView", {RGB{0x1A, 0x1A, 0x1A}}}, // the dark card body
    {"LastMeasurementView", {white}},
    {"PersonalizedInsightsView", {}},
    {"ChallengeProgressView", {RGB{0x1A, 0x87, 0x7A}, RGB{0x31, 0xBF, 0xAE}}},
    {"HeartScoreView", {white}},
    {"NewBloodPressureView", {white}},
    {"HealthInsightsView", {}},
    {"TrendsView", {white}},
    {"HeartRiskView", {white}},
    {"HealthKitDeviceView", {white}},
    {"TotalMeasurementsView", {}},
    {"PodcastCollectionView", {}},
    {"SurveyView", {}},
    {"ComparisonView", {}},
    {"HeartHealthReportView", {}},
};

// Whether the pixel at `point` lies between `from` and `to`, channel by channel (8 % slack).
bool between(const CGImage& image, double scale, CGPoint point, RGB from, RGB to) {
    RGB low;
    RGB high;
    for (int i = 0; i < 3; ++i) {
        low[i] = std::min(from[i], to[i]);
        high[i] = std::max(from[i], to[i]);
    }
    RGB middle;
    double halfSpan = 0;
    for (int i = 0; i < 3; ++i) {
        middle[i] = (low[i] + high[i]) / 2;
        halfSpan = std::max(halfSpan, (high[i] - low[i]) / 2 / 255);
    }
    return near(image, scale, point, middle, halfSpan + 0.08);
}

class DashboardEndToEnd : public ::testing::TestWithParam<bool> {};

TEST_P(DashboardEndToEnd, ASeededSandboxLaunchesOntoTheDashboardWithEveryPanelInPlace) {
    const bool newDesign = GetParam();
    const fs::path folder =
        testFolder(newDesign ? "dashboard-current" : "dashboard-older");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto options = launchOptions(folder, newDesign);
    seed(options);
    const auto launched = relaunch(options);
    ASSERT_TRUE(launched.dashboard) << launched.driver->report();
    const auto root = launched.dashboard->rootView();
    EXPECT_EQ(root->dashboardNewActivityMeasurementStyle, newDesign);
    const auto design = root->visibleDesign();
    const auto window = UIWindow::keyWindow();
    const double scale = launched.driver->options().device.scale;

    std::vector<std::shared_ptr<UIView>> visible;
    for (const auto& panel : design->stackView->arrangedSubviews())
        if (!panel->isHidden()) visible.push_back(panel);
    ASSERT_GE(visible.size(), 8U);
    EXPECT_EQ(visible.front()->className(), "ScreenTitleView");
    EXPECT_EQ(visible.back()->className(), "TotalMeasurementsView");
    // What the seed gives shows: readiness, the last measurement, the stories, the challenge
    // started yesterday, the heart score past its end date, the blood-pressure entry, trends.
    std::vector<std::string> names;
    for (const auto& panel : visible) names.push_back(panel->className());
    for (const char* name : {"CalendarView", "PersonalizedInsightsView", "ChallengeProgressView",
                             "HeartScoreView", "NewBloodPressureView", "TrendsView",
                             "HeartRiskView"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_NE(std::find(names.begin(), names.end(),
                        newDesign ? "ReadinessBlackCardView" : "ReadinessCardView"),
              names.end());
    EXPECT_NE(std::find(names.begin(), names.end(),
                        newDesign ? "LastMeasurementBlackView" : "LastMeasurementView"),
              names.end());
    // Every visible panel is one of the column's, in the column's order.
    const auto order = columnOrder(newDesign);
    auto next = order.begin();
    for (const auto& name : names) {
        const auto at = std::find(next, order.end(), name);
        EXPECT_NE(at, order.end()) << name << " out of the column's order";
        if (at != order.end()) next = at + 1;
    }
    // The column runs top to bottom with 16 points between panels, and the scroll view can show
    // all of it.
    double nextTop = 0;
    for (const auto& panel : visible) {
        SCOPED_TRACE(panel->className());
        EXPECT_GT(panel->frame().size.height, 0);
        EXPECT_NEAR(panel->frame().origin.y, nextTop, 0.5);
        nextTop = panel->frame().origin.y + panel->frame().size.height + 16;
    }
    EXPECT_NEAR(design->scrollView->contentSize().height, nextTop - 16, 0.5);

    int shots = 0;
    for (const auto& panel : visible) {
        SCOPED_TRACE(panel->className());
        // Scrolled so that the panel's top lies 200 points into the column, then, for a tall
        // one, on until its bottom is 650 points down the screen.
        const auto top = panel->frame().origin.y;
        design->scrollView->setContentOffset({0, std::max(0.0, top - 200)});
        launched.driver->settle();
        const auto placed = panel->convert(panel->bounds(), window.get());
        if (placed.origin.y + placed.size.height > 700) {
            const auto offset = design->scrollView->contentOffset();
            design->scrollView->setContentOffset(
                {0, offset.y + placed.origin.y + placed.size.height - 650});
            launched.driver->settle();
        }
        const auto png = folder / ("panel-" + std::to_string(shots++) + ".png");
        const auto image = shoot(*launched.driver, png);
        ASSERT_TRUE(image);
        const auto frame = panel->convert(panel->bounds(), window.get());
        // The content background shows in the 16-point gap above every panel but the first, and
        // the panel draws over it.
        if (panel != visible.front() && frame.origin.y > 120) {
            EXPECT_TRUE(near(*image, scale, {195, frame.origin.y - 8}, {0xEC, 0xF1, 0xF4}))
                << frame;
        }
        // (The screen title, first in the column, sits under the header at the top.)
        if (panel == visible.front()) continue;
        const auto [drawn, looked] = drawnPoints(*image, scale, frame);
        EXPECT_GT(looked, 0) << frame;
        EXPECT_GT(drawn, 0) << frame << ": nothing drawn on " << looked << " points";
        const auto look = panelLooks.find(panel->className());
        ASSERT_NE(look, panelLooks.end()) << "a panel the table does not know: " << panel->className();
        if (!look->second.rgb) continue;
        const CGPoint corner{frame.origin.x + 16 + 8, frame.origin.y + frame.size.height - 8};
        ASSERT_LT(corner.y, 750) << "the corner is on screen, above the tab bar";
        if (look->second.to)
            EXPECT_TRUE(between(*image, scale, corner, *look->second.rgb, *look->second.to))
                << corner;
        else
            EXPECT_TRUE(near(*image, scale, corner, *look->second.rgb)) << corner;
    }
    EXPECT_EQ(conflictLines(), 0);
    EXPECT_EQ(missingGlyphLines(), 0) << "every text drawn with glyphs";
}

// What a person meets on the dashboard: the screen's own bar is clear; the header's settings
// and sync items stand side by side and the gear takes a tap; once scrolled the header's title
// shows at its text's size; the podcast panel shows both playlists' cards; and five swipes up,
// the first starting on that sideways strip, each move the page on.
TEST_P(DashboardEndToEnd, TheHeaderLaysOutThePodcastsShowAndSwipesOnTheStripScrollThePage) {
    const bool newDesign = GetParam();
    const fs::path folder = testFolder(newDesign ? "dashboard-header-current" : "dashboard-header-older");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto options = launchOptions(folder, newDesign);
    seed(options);
    const auto launched = relaunch(options);
    ASSERT_TRUE(launched.dashboard) << launched.driver->report();
    auto& driver = *launched.driver;
    const auto window = UIWindow::keyWindow();
    const auto design = launched.dashboard->rootView()->visibleDesign();
    const auto inWindow = [&](const std::shared_ptr<UIView>& view) {
        return view->convert(view->bounds(), nullptr);
    };
    shoot(driver, folder / "top.png");

    // The screen's navigation bar is clear: nothing of it shows over the content.
    const auto navigation = launched.dashboard->navigationController();
    ASSERT_TRUE(navigation);
    const auto& bar = navigation->navigationBar();
    ASSERT_TRUE(bar->standardAppearance().backgroundColor);
    EXPECT_EQ(bar->standardAppearance().backgroundColor->alpha(), 0) << "a clear bar";
    EXPECT_FALSE(bar->standardAppearance().backgroundEffect);
    ASSERT_TRUE(bar->barTintColor());
    EXPECT_EQ(bar->barTintColor()->alpha(), 0);

    // The header's right items: the gear at the right, the sync item to its left, apart.
    const auto& header = *design->headerView;
    const auto gear = inWindow(header.settingsNavButton->view());
    const auto sync = inWindow(header.syncNavButton->view);
    EXPECT_FALSE(gear.intersects(sync)) << gear << " and " << sync;
    EXPECT_LT(sync.maxX(), gear.minX());
    EXPECT_EQ(UIInput::unreachableReason(*header.settingsNavButton->button), std::nullopt);

    // The podcast panel: shown in both designs, a card per playlist.
    for (const auto& each : launched.dashboard->rootView()->designs()) {
        EXPECT_FALSE(each->podcastCollectionView->isHidden());
        EXPECT_EQ(each->podcastCollectionView->collectionView()->numberOfItems(0), 2);
    }
    const auto strip = design->podcastCollectionView->collectionView();
    const auto stripFrame = inWindow(strip);
    std::vector<std::string> cards;
    for (const auto& cell : strip->visibleCells())
        if (const auto talk =
                std::dynamic_pointer_cast<DashboardView::PodcastCollectionView::VitaluneTalkCell>(cell))
            cards.push_back(talk->titleLabel->text());
    EXPECT_NE(std::find(cards.begin(), cards.end(), "Calm heart"), cards.end());

    // Five swipes up from the screen's centre, the page scrolled so the strip lies there.
    const CGPoint centre{195, 422};
    const auto scroll = design->scrollView;
    scroll->setContentOffset({0, scroll->contentOffset().y + stripFrame.midY() - centre.y});
    driver.settle();
    ASSERT_TRUE(inWindow(strip).contains(centre)) << inWindow(strip);
    shoot(driver, folder / "on-the-strip.png");
    CGFloat last = scroll->contentOffset().y;
    for (int swipe = 1; swipe <= 5; ++swipe) {
        SCOPED_TRACE("swipe " + std::to_string(swipe));
        driver.swipe(AppStep::Direction::up, std::nullopt);
        const CGFloat now = scroll->contentOffset().y;
        if (last < scroll->maximumContentOffset().y) {
            EXPECT_GT(now, last);
        }
        last = now;
        if (swipe == 1) shoot(driver, folder / "scrolled.png");
    }
    EXPECT_EQ(strip->contentOffset().x, 0) << "the strip did not move sideways";

    // Scrolled: the header turns white and its title shows at its text's size, centred.
    EXPECT_EQ(header.style(), DashboardView::HeaderView::Style::scroll);
    const auto title = header.titleLabel;
    EXPECT_FALSE(title->isHidden());
    const auto text = title->intrinsicContentSize();
    EXPECT_GT(text.width, 0);
    EXPECT_EQ(title->bounds().size, text);
    EXPECT_NEAR(inWindow(title).midX(), 195, 0.5);
    shoot(driver, folder / "bottom.png");

    // A finger on the gear reaches the settings button, not the sync item beside it.
    int settingsTaps = 0;
    Rx::DisposeBag bag;
    launched.dashboard->viewModel()->settingsButtonTappedSubject.asObservable()
        .subscribe([&](const std::monostate&) { ++settingsTaps; })
        .disposed(bag);
    const auto gearNow = inWindow(header.settingsNavButton->view());
    UIInput::tap(window, CGPoint{gearNow.midX(), gearNow.midY()});
    driver.settle();
    EXPECT_EQ(settingsTaps, 1);
}

// Without a podcast source, or with one that is not available or has no collections, neither
// design shows the podcast panel.
TEST(DashboardPodcastPanel, IsHiddenInBothDesignsUnlessTheSourceOffersCollections) {
    struct Case {
        const char* name;
        std::optional<std::pair<bool, bool>> flags; // available, collections; none: no source
    };
    const Case cases[] = {{"no source", std::nullopt},
                          {"not available", std::pair{false, true}},
                          {"no collections", std::pair{true, false}}};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = testFolder("dashboard-podcasts-" + std::to_string(index++));
        fs::remove_all(folder);
        fs::create_directories(folder);
        nlohmann::json topLevel = nlohmann::json::object();
        if (c.flags) {
            nlohmann::json podcasts = {{"is_podcast_available", c.flags->first},
                                       {"is_podcast_collections", c.flags->second},
                                       {"is_podcast_thumbnail_result", false},
                                       {"podcasts", nlohmann::json::array()}};
            podcasts["playlists"] = {{{"playlist_id", "calm"},
                                      {"position", 1},
                                      {"playlist_color", "#6CC6E5"},
                                      {"playlist_name", "Calm heart"}}};
            topLevel["podcast_organic"] = podcasts.dump();
        }
        AppDriverOptions options;
        options.sandbox = folder / "sandbox";
        options.remoteConfig = writeRemoteDocument(folder, {{"startup_measurement", "none"}}, topLevel);
        options.promptsWaitForAnswer = true;
        seed(options);
        const auto launched = relaunch(options);
        ASSERT_TRUE(launched.dashboard) << launched.driver->report();
        for (const auto& design : launched.dashboard->rootView()->designs())
            EXPECT_TRUE(design->podcastCollectionView->isHidden());
    }
}

INSTANTIATE_TEST_SUITE_P(BothDesigns, DashboardEndToEnd, ::testing::Bool());

} // namespace dashboard_end_to_end_test
