// The dashboard's detail screen: its type's titles and equality, the handlers that close, refresh
// and delete, and the trends page's segments with their analytics.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/DashboardView+DetailViewViewController.hpp"

#include "../../../Reusable/ToolkitTestSupport.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Extensions/Localized.hpp"

#include <string>
#include <vector>

namespace detail_screen_test {

using DashboardView::DetailType;
using DashboardView::DetailViewViewController;
using Kind = DetailType::Kind;
using Foundation::Date;

HealthVariability measurement(std::string id, double hours, double energy = 50) {
    HealthVariability item;
    item.id = std::move(id);
    item.date = Date::fromTimeIntervalSince1970(1798588800 + 3600 * hours);
    item.bio.energy = energy;
    item.bio.stress = energy;
    item.bio.tension = energy;
    return item;
}

std::vector<std::string> ids(const std::vector<HealthVariability>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item.id);
    return out;
}

int trackedSwitches(const std::string& period) {
    int count = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.rfind("[TRACK EVENT]: ", 0) == 0 && line.find("Trend_switcher_tapped") != std::string::npos &&
            line.find("\"" + period + "\"") != std::string::npos)
            ++count;
    return count;
}

TEST(DetailTypeTest, TitlesAndEqualityByCaseOnly) {
    Foundation::Process::launch();
    EXPECT_EQ(DetailType::viewAllMeasurements(0, {}, {}).title(), "Overview");
    EXPECT_EQ(DetailType::viewAllTrends({}).title(), localized("dashboard_trends"));
    EXPECT_EQ(DetailType::viewAllBloodPressures({}).title(), localized("dashboard_bp_title"));
    EXPECT_EQ(DetailType::viewAllHeartScore().title(), localized("heart_score_heart_score"));
    EXPECT_EQ(DetailType::viewAllTrends({}), DetailType::viewAllTrends({measurement("a", 0)}));
    EXPECT_EQ(DetailType::viewAllMeasurements(0, {}, {}), DetailType::viewAllMeasurements(1, {measurement("a", 0)}, {}));
    EXPECT_NE(DetailType::viewAllTrends({}), DetailType::viewAllHeartScore());
    Foundation::Process::terminate();
}

class DetailScreenTest : public ToolkitViewTest {
protected:
    std::shared_ptr<DetailViewViewController> open(DetailType type) {
        auto screen = make<DetailViewViewController>(
            std::move(type), DetailViewViewController::Interpreter{}, refresh.asObservable(),
            forceClose.asObservable(), nullptr, nullptr, nullptr);
        screen->setViewModel(std::make_shared<AppViewModel>());
        navigation = std::make_shared<UINavigationController>();
        window->setRootViewController(navigation);
        navigation->setViewControllers({std::make_shared<UIViewController>(), screen}, false);
        advance(1);
        show();
        return screen;
    }
    void TearDown() override {
        bag = Rx::DisposeBag();
        navigation.reset();
        ToolkitViewTest::TearDown();
    }

    Rx::PublishSubject<DetailType> refresh;
    Rx::PublishSubject<std::vector<BloodPressureMeasurement>> forceClose;
    std::shared_ptr<UINavigationController> navigation;
    Rx::DisposeBag bag;
};

TEST_F(DetailScreenTest, ForceCloseEmptiesTheBloodPressurePageAndPopsEveryOtherPage) {
    const auto pressures = open(DetailType::viewAllBloodPressures({{"A", Date::now(), 120, 80}}));
    EXPECT_FALSE(pressures->rootView()->bloodPressuresView->collectionView()->isHidden());
    forceClose.onNext({});
    advance(1);
    EXPECT_EQ(navigation->topViewController(), pressures);
    EXPECT_TRUE(pressures->type().bloodPressures.empty());
    EXPECT_TRUE(pressures->rootView()->bloodPressuresView->collectionView()->isHidden());
    EXPECT_FALSE(pressures->rootView()->bloodPressuresView->emptyView->isHidden());

    for (const auto& type : {DetailType::viewAllTrends({}), DetailType::viewAllHeartScore()}) {
        const auto screen = open(type);
        ASSERT_EQ(navigation->topViewController(), screen);
        ASSERT_TRUE(screen->isViewLoaded());
        ASSERT_EQ(screen->navigationController(), navigation);
        forceClose.onNext({});
        advance(1);
        EXPECT_NE(navigation->topViewController(), screen);
    }
}

TEST_F(DetailScreenTest, ARefreshOnlyAddsAndADeletionRemovesEveryEntryWithTheId) {
    const auto screen = open(DetailType::viewAllMeasurements(
        0, {measurement("b", 2), measurement("a", 1), measurement("b", 3)}, {}));
    std::vector<std::string> deleted;
    screen->measurementItemDeletedSubject.asObservable()
        .subscribe([&](const HealthVariability& m) { deleted.push_back(m.id); })
        .disposed(bag);
    refresh.onNext(DetailType::viewAllMeasurements(std::nullopt, {measurement("a", 1)}, {}));
    advance(1);
    EXPECT_EQ(ids(screen->type().measurements), (std::vector<std::string>{"b", "a", "b"}))
        << "only known entries: not even the order changes";
    refresh.onNext(DetailType::viewAllTrends({measurement("c", 0)}));
    advance(1);
    EXPECT_EQ(screen->type().measurements.size(), 3u) << "another case is ignored";
    refresh.onNext(DetailType::viewAllMeasurements(std::nullopt, {measurement("c", 0)}, {}));
    advance(1);
    EXPECT_EQ(ids(screen->type().measurements), (std::vector<std::string>{"c", "a", "b", "b"}));

    screen->handleMeasurementDeleted(measurement("b", 2));
    EXPECT_EQ(ids(screen->type().measurements), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(deleted, std::vector<std::string>{"b"});
}

TEST_F(DetailScreenTest, EveryDisappearanceSendsClose) {
    const auto screen = open(DetailType::viewAllTrends({}));
    int closes = 0;
    screen->closeSubject.asObservable().subscribe([&](std::monostate) { ++closes; }).disposed(bag);
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    advance(1);
    EXPECT_EQ(closes, 1) << "a screen pushed on top";
    navigation->popViewController(false);
    advance(1);
    navigation->popViewController(false);
    advance(1);
    EXPECT_EQ(closes, 2);
}

TEST_F(DetailScreenTest, TrendSegmentsRebuildTheCardsAndOnlyUserPicksAreTracked) {
    const auto screen = open(DetailType::viewAllTrends({measurement("one", 0, 0.4)}));
    const auto& trends = screen->rootView()->trendsView;
    EXPECT_EQ(trends->segmentedControl->selectedSegmentIndex(), 0);
    EXPECT_EQ(trackedSwitches("latest"), 0) << "the index set in code sends nothing";
    const auto& cards = *trends->unlockView;
    EXPECT_FALSE(cards.summaryView->graphView->isHidden()) << "one period: the summary draws";
    EXPECT_TRUE(cards.energyView->graphView->isHidden());
    EXPECT_FALSE(cards.energyView->noMeasurementView->isHidden());
    const auto point = DashboardView::DetailView::TrendsSummaryView::makeChartItem(
        {Date(), "", {measurement("x", 0, 0.4)}});
    EXPECT_EQ(point.values, (std::vector<double>{1, 1, 1})) << "each bar at least 1";

    trends->healthVariabilities = {measurement("a", 0), measurement("b", 30)};
    trends->segmentChanged(1);
    trends->segmentChanged(1);
    EXPECT_EQ(cards.energyView->graphView->subviews().size(), 1u) << "one chart after two rebuilds";
    EXPECT_FALSE(cards.energyView->graphView->isHidden());
    EXPECT_EQ(trackedSwitches("days"), 2);
    trends->segmentChanged(-1);
    trends->segmentChanged(7);
    EXPECT_EQ(trends->selectedSegment, DashboardView::DetailView::TrendSegmentType::latest);
    EXPECT_EQ(trackedSwitches("latest"), 1) << "a negative index sends nothing, 4 and more is latest";
}

} // namespace detail_screen_test
