// Taps on each dashboard panel through the input driver on the launched app: the child the
// controller opens itself (a pushed detail page, a sheet presented over the full screen) with its
// analytics, or, for the children the coordinator opens, the route the view model emits. Also the
// challenge card's days left and the cards' close buttons.

#include "MainHarness.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/DashboardView+DetailViewViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/HowToMeasureWatch/Dashboard+HowToMeasureWatchInfoView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/Dashboard+InsightsInfoViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/DashboardView+MesuringDeviceInfoViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+ActivityBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Comparison/Dashboard+Comparison.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+HealthInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+InsightCard.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartHealthReport/Dashboard+HeartHealthReport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurementBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/NewBloodPressure/Dashboard+NewBloodPressure.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Readiness/Dashboard+ReadinessCard.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Header/Dashboard+Header+SyncButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Header/Dashboard+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"

#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"

#include <algorithm>
#include <functional>
#include <map>

using main_harness::MainApp;
using main_harness::MainOptions;

namespace dashboard_tap_table_test {

using namespace DashboardView;
using Void = std::monostate;
using Kind = DetailType::Kind;

using main_harness::tapPanel;

// The subscriptions and their counts live in the fixture, while the table test launches a new app
// per row. The test therefore has to clear the counts and renew the bag itself for each row.
class DashboardTapTableTest : public ::testing::Test {
protected:
    // The counts of the routes subscribed by subscribeRoutes().
    std::shared_ptr<std::map<std::string, int>> routes =
        Foundation::makeShared<std::map<std::string, int>>();
    // Holds the subscriptions of the current row's view model, until the bag is replaced at the
    // end of the row.
    Rx::DisposeBag bag;

    // The closure holds the shared map itself and not the fixture. A name enters the map only with
    // its first event, so a route that stayed silent has no entry at all, and the checks have to
    // allow for that.
    template <class Subject> void count(const std::string& name, Subject& subject) {
        subject.asObservable()
            .subscribe([counts = routes, name](const auto&) { ++(*counts)[name]; })
            .disposed(bag);
    }
    // The names are the keys the route column of the table uses, so a renamed or new route must be
    // changed in both places. A route not listed here would go unnoticed if a tap emitted it by
    // mistake.
    void subscribeRoutes(DashboardViewModel& model) {
        count("heartAge", model.heartAgeTappedSubject);
        count("heartRisk", model.heartRiskTappedSubject);
        count("video", model.openVideoSubject);
        count("readiness", model.openReadinessSubject);
        count("comparison", model.comparisonOpenSubject);
        count("report", model.openHeartHealthReportSubject);
        count("settings", model.settingsButtonTappedSubject);
        count("refresh", model.refreshHealthKitSubject);
        count("startChallenge", model.openStartChallengeFromInsightCardSubject);
    }
};

// Each row launches the app, prepares a panel, taps one view and then compares four things: the
// pushed page, the presented screen, the emitted routes and the analytics. What a row leaves empty
// is checked too, so a tap that opens something extra fails.
TEST_F(DashboardTapTableTest, EachPanelOpensItsChildOrEmitsItsRoute) {
    using Finder = std::function<std::shared_ptr<UIView>(UnblockBlackView&)>;
    using Prepare = std::function<void(DashboardViewController&)>;
    // Builds the preparation for the heart-score rows from two independent conditions: the
    // completed flag in the defaults and the unlocked state on the screen. The lambda captures by
    // value because it outlives this call. Both true pushes the detail page, not completed opens
    // the coordinator's flow, and completed without a score presents nothing, though the route is
    // emitted in all three.
    const auto completedHeartAge = [](bool completed, bool scored) {
        return [completed, scored](DashboardViewController& screen) {
            Foundation::UserDefaults::standard()->set(
                completed, DashboardViewModel::didHeartAgeScreenCompletedKey);
            screen.heartAgeDetailScreenUnlocked = scored;
        };
    };
    // Null and empty values carry meaning: a null sheet, route or event stands for none, and an
    // empty prepare is skipped. The part of the event is an empty string when there is nothing to
    // look for, not null, as its first character is read.
    const struct Row {
        const char* name;
        nlohmann::json organic;
        Prepare prepare;
        Finder view;
        std::optional<Kind> detail; // a detail page pushed
        std::optional<int> tab;     // its history tab
        // The screen presented over the full screen, or none; "another screen" for a flow of the
        // dashboard's coordinator, whose own route table names the child and its transition.
        const char* sheet;
        const char* route;          // the view model's route, or none
        const char* event;          // the analytics event sent, or none
        const char* eventPart;      // a parameter text the event carries
    } rows[] = {
        {"trends", {}, {}, [](UnblockBlackView& d) -> std::shared_ptr<UIView> {
             return d.trendsView->contentView;
         }, Kind::viewAllTrends, std::nullopt, nullptr, nullptr, "Dashboard_view_all_trends_tapped", ""},
        {"measurements link", {{"readiness_feature", "card"}}, {},
         [](UnblockBlackView& d) -> std::shared_ptr<UIView> {
             return d.lastMeasurementView->viewAllButton;
         }, Kind::viewAllMeasurements, 0, nullptr, nullptr, "Dashboard_view_all_measurements_tapped",
         "measurements"},
        {"activity link", {}, [](DashboardViewController& screen) {
             // A hidden view takes no touches, so the panel is shown by hand before its link is
             // tapped.
             screen.rootView()->unblockedBlackView->activityView->setHidden(false);
         }, [](UnblockBlackView& d) -> std::shared_ptr<UIView> {
             // Opens the same kind of page as the measurements link. The two can be told apart
             // only by the tab, 1 here and 0 there, and by the word in the event.
             return d.activityView->viewAllButton;
         }, Kind::viewAllMeasurements, 1, nullptr, nullptr, "Dashboard_view_all_measurements_tapped",
         "activity"},
        {"blood pressure, new card", {{"bp_new_card", true}}, {},
         [](UnblockBlackView& d) -> std::shared_ptr<UIView> { return d.newBpView->contentView; },
         Kind::viewAllBloodPressures, std::nullopt, nullptr, nullptr,
         "Dashboard_blood_pressure_opened", ""},
        {"blood pressure, older card", {{"bp_new_card", false}}, {},
         [](UnblockBlackView& d) -> std::shared_ptr<UIView> {
             // The older card sits in another view than the new one, but has to lead to the same
             // page and send the same event.
             return d.bloodPressureView->contentView;
         }, Kind::viewAllBloodPressures, std::nullopt, nullptr, nullptr,
         "Dashboard_blood_pressure_opened", ""},
        {"heart score, completed with a score", {}, completedHeartAge(true, true),
         [](UnblockBlackView& d) -> std::shared_ptr<UIView> { return d.heartScoreView->contentView; },
         Kind::viewAllHeartScore, std::nullopt, nullptr, "heartAge", "Heart_score_stats_opened", ""},
        {"heart score, not completed", {}, completedHeartAge(false, true),
         [](UnblockBlackView& d) -> std::shared_ptr<UIView> { return d.heartScoreView->contentView; },
         std::nullopt, std::nullopt, "another screen", "heartAge", nullptr, ""},
        {"heart score, completed without a score", {}, completedHeartAge(true, false),
         [](UnblockBlackView& d) -> std::shared_ptr<UIView> { return d.heartScoreView->contentView; },
         std::nullopt, std::nullopt, nullptr, "heartAge", nullptr, ""},
        {"insights card", {}, {},
         [](UnblockBlackView& d) -> std::shared_ptr<UIView> {
             return d.healthInsightsView->insightsView;
         }, std::nullopt, std::nullopt, "insights", nullptr, "Dashboard_health_hrv_insights_tapped",
         ""},
        {"measuring-device card", {}, [](DashboardViewController& screen) {
             screen.rootView()->unblockedBlackView->healthInsightsView->measuringDeviceView->setHidden(
                 false); // shown by the health store's state
         }, [](UnblockBlackView& d) -> std::shared_ptr<UIView> {
             return d.healthInsightsView->measuringDeviceView;
         }, std::nullopt, std::nullopt, "measuring device", nullptr, "AH_aw_how_to_connect_tapped",
         ""},
        {"watch card", {}, [](DashboardViewController& screen) {
             // Heartbeats were read once: the watch card replaces the measuring-device card.
             screen.viewModel()->healthKitService->userDefaults->set(true, "anyBeatsOnceRead");
         }, [](UnblockBlackView& d) -> std::shared_ptr<UIView> {
             return d.healthInsightsView->howToMeasureWatchView;
         }, std::nullopt, std::nullopt, "watch", nullptr, "AH_aw_how_to_measure_tapped", ""},
        {"heart risk", {}, {},
         [](UnblockBlackView& d) -> std::shared_ptr<UIView> { return d.heartRiskView->contentView; },
         std::nullopt, std::nullopt, "another screen", "heartRisk", nullptr, ""},
        {"explainer", {}, {},
         [](UnblockBlackView& d) -> std::shared_ptr<UIView> {
             return d.healthInsightsView->welcomeVideoView;
         }, std::nullopt, std::nullopt, nullptr, "video", nullptr, ""},
        {"readiness", {{"readiness_feature", "card"}}, {},
         [](UnblockBlackView& d) -> std::shared_ptr<UIView> { return d.readinessView->contentView; },
         std::nullopt, std::nullopt, "another screen", "readiness", nullptr, ""},
        {"comparison", {}, {},
         [](UnblockBlackView& d) -> std::shared_ptr<UIView> {
             // The target is the card inside the panel and not the panel's content view, which the
             // neighbouring rows use.
             return d.comparisonView->comparisonCard;
         }, std::nullopt, std::nullopt, nullptr, "comparison", nullptr, ""},
        {"report tile", {}, {},
         [](UnblockBlackView& d) -> std::shared_ptr<UIView> {
             return d.heartHealthReportView->contentView;
         }, std::nullopt, std::nullopt, "another screen", "report", nullptr, ""},
        {"sync button", {}, [](DashboardViewController& screen) {
             screen.rootView()->setSyncState(HealthKitBeatsState::sync); // a connected store
         },
         [](UnblockBlackView& d) -> std::shared_ptr<UIView> {
             return d.headerView->syncNavButton->button;
         }, std::nullopt, std::nullopt, nullptr, "refresh", "AH_refresh_triggered", "icon"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MainOptions options;
        // The row's own settings go in first and the common ones are added to them. In a row
        // without settings the value is null, and the first write by key turns it into an object.
        options.organic = row.organic;
        options.organic["dashboard_new_activity_measurement_style"] = true;
        options.organic["startup_measurement"] = "none"; // no measurement over the dashboard
        const MainApp app(options);
        const auto screen = app.dashboardScreen();
        ASSERT_TRUE(screen);
        // All rows run in one test body and share the fixture, so the counts of the row before are
        // still in the map.
        routes->clear();
        // Subscribed before the preparation, so a route that the preparation itself set off would
        // show up as a wrong count.
        subscribeRoutes(*screen->viewModel());
        // Calling an empty std::function throws, and most rows have nothing to prepare.
        if (row.prepare) row.prepare(*screen);
        // Views are looked up after the preparation, so the finder sees the panel in its prepared
        // state.
        const auto design = screen->rootView()->unblockedBlackView;
        const auto view = row.view(*design);
        // Cleared right before the tap, so events sent during launch or preparation do not count
        // towards the row.
        Foundation::Console::shared().clear();
        tapPanel(view);

        const auto page = screen->detailViewViewController;
        // A missing page becomes an empty optional, so one comparison covers both kinds of row:
        // the right page where one is due, and none where the row names none.
        EXPECT_EQ(page ? std::optional(page->type().kind) : std::nullopt, row.detail);
        if (row.detail) {
            // It is not enough that the controller remembers the page: the same object must also
            // be on top of the navigation stack.
            EXPECT_TRUE(page && screen->navigationController()->topViewController() == page)
                << "pushed";
            // Only the two history links name a tab. The other detail pages have none to compare.
            if (page && row.tab) {
                EXPECT_EQ(page->selectedTab(), *row.tab);
            }
            if (page) {
                // The heart-score page's source link opens under the app's journal address.
                EXPECT_EQ(page->sourceArticleHost, "https://journals.example.com");
            }
        }
        // The presented screen, seen through the navigation controller it may come in.
        auto presented = MainApp::top();
        // A screen may be presented inside a navigation controller. Its top screen is the one
        // whose type the row names.
        if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(presented))
            presented = navigation->topViewController();
        // The presentation style belongs to the controller that was presented. That is the
        // navigation controller if the screen came inside one, and otherwise the screen itself.
        const auto holder = presented && presented->navigationController() &&
                                    presented->navigationController()->presentingViewController()
                                ? std::shared_ptr<UIViewController>(presented->navigationController())
                                : presented;
        const auto presentedStyle =
            holder ? std::optional(holder->modalPresentationStyle()) : std::nullopt;
        // Without a presenting controller, the top is just the screen that was there already or a
        // page that was pushed. It is reset to null so that it reads as none. The style was taken
        // before this, but is compared only for rows that expect a sheet.
        if (!holder || !holder->presentingViewController()) presented = nullptr; // not presented
        // The null case comes first and the unknown one last: a type that matches none of the
        // three sheets becomes another screen, which is what rows for the coordinator's flows
        // expect.
        const char* shown = !presented ? nullptr
                            : std::dynamic_pointer_cast<InsightsInfoViewController>(presented)
                                ? "insights"
                            : std::dynamic_pointer_cast<MesuringDeviceInfoViewController>(presented)
                                ? "measuring device"
                            : std::dynamic_pointer_cast<HowToMeasureWatchInfoViewController>(presented)
                                ? "watch"
                                : "another screen";
        // Null is turned into a word on both sides, since a std::string cannot be built from a
        // null pointer.
        EXPECT_EQ(std::string(shown ? shown : "none"), std::string(row.sheet ? row.sheet : "none"));
        // The style is checked for the three sheets the controller presents itself. The flows of
        // the coordinator may use a transition of their own.
        if (row.sheet && std::string(row.sheet) != "another screen") {
            EXPECT_EQ(presentedStyle, std::optional(UIModalPresentationStyle::overFullScreen));
        }
        // The cast is null in every other row, so this check runs only when the insights sheet is
        // up.
        if (const auto sheet = std::dynamic_pointer_cast<InsightsInfoViewController>(presented)) {
            EXPECT_FALSE(sheet->storyId) << "the general sheet has no story";
        }
        if (const auto info =
                std::dynamic_pointer_cast<MesuringDeviceInfoViewController>(presented)) {
            // The delegate is a weak reference and is locked to compare it. The cast matters
            // because a base class part can have another address than the whole object, so both
            // sides must be pointers to the same type.
            EXPECT_EQ(info->delegate.lock().get(),
                      static_cast<MesuringDeviceInfoViewControllerDelegate*>(screen.get()));
        }
        // The map holds only routes that have fired, so this loop finds wrong or repeated ones but
        // would pass with an empty map.
        for (const auto& [name, count] : *routes)
            EXPECT_EQ(count, row.route && name == row.route ? 1 : 0) << name;
        if (row.route) {
            // Closes that gap: looking up a route that never fired inserts a 0, and the comparison
            // with 1 fails.
            EXPECT_EQ((*routes)[row.route], 1) << row.route;
        }
        // A row without an event looks for a control character instead of a name, for which the
        // expected number is 0.
        EXPECT_EQ(MainApp::events(row.event ? row.event : "\x01"), row.event ? 1 : 0);
        // The first character tells whether there is a part to look for. The event is tested
        // first, so the part is read only in rows that send one.
        if (row.event && *row.eventPart) {
            int withPart = 0;
            for (const auto& line : Foundation::Console::shared().lines())
                if (line.find(row.event) != std::string::npos &&
                    line.find(row.eventPart) != std::string::npos)
                    ++withPart;
            // Name and part must be in the same line, and in exactly one. This tells the two
            // history links apart, which share an event name.
            EXPECT_EQ(withPart, 1) << row.eventPart;
        }
        // The old bag is dropped while the row's app still exists, which ends its subscriptions
        // before the next row adds its own.
        bag = Rx::DisposeBag();
    }
}

TEST(DashboardChallengeDaysTest, DaysLeftAreFiveMinusTheDayButNeverBelowOne) {
    // The values surround the point where the limit takes over: day 4 gives 5 - 4 = 1 by itself,
    // while day 5 would give 0 and day 9 would give -4, and both are raised to 1.
    const std::pair<std::int64_t, int> cases[] = {{0, 5}, {1, 4}, {3, 2}, {4, 1}, {5, 1}, {9, 1}};
    for (const auto& [day, left] : cases)
        EXPECT_EQ(DashboardViewController::challengeDaysLeft(day), left) << "day " << day;
}

} // namespace dashboard_tap_table_test
