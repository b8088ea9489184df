// The trends page's content and its heart-rate, stress and harmony cards: the badge below two
// periods and a chart from two on (one chart after two configures), the points (mean last heart
// rate with its summary measurement and the interpreter; mean stress, 0 included; the three band
// shares), a period without numbers drawn like the others, the harmony label of a selected bar
// (NaN: "0%", outside the periods: nothing), the summary separator, the insets, and the help taps
// that count only when they do not end a pan.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsHarmonyView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsHeartRateView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsStressView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsTensionView.hpp"

#include "../../../Reusable/ToolkitTestSupport.hpp"

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/CustomBarChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/ClickableResultsChart/ClickableResultsChartView.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace detail_trend_cards_test {

using namespace DashboardView::DetailView;
using Foundation::Date;

// The mean rate is set 100 above the last one, so a chart that read the wrong field would show it:
// items of 60 and 70 give 65 from bpm.last but 165 from bpm.mean. The band percentages are the
// same in every item and add up to 100.
HealthVariability measurement(double bpmLast, double stress, double harmony = 50) {
    HealthVariability item;
    // Harmony is not part of the id, so two items that differ only in harmony share one, such as
    // "60.000000/10.000000".
    item.id = std::to_string(bpmLast) + "/" + std::to_string(stress);
    item.bpm.last = bpmLast;
    item.bpm.mean = bpmLast + 100;
    item.bio.stress = stress;
    item.bio.balance.harmony = harmony;
    item.spectral.frequency.relative.vlfPercent = 20;
    item.spectral.frequency.relative.hfPercent = 50;
    item.spectral.frequency.relative.lfPercent = 30;
    return item;
}

// Periods lie one day (86400 s) apart and are labelled P0, P1 and so on. Each holds the same two
// items, so its means are 65 for the last rate, 20 for stress and 50 for harmony; a test that
// needs other numbers replaces the items of a group.
std::vector<TrendPeriodGroup> periods(std::size_t count) {
    std::vector<TrendPeriodGroup> groups;
    for (std::size_t i = 0; i < count; ++i)
        groups.push_back({Date::fromTimeIntervalSince1970(1710504000 + 86400.0 * i),
                          "P" + std::to_string(i),
                          {measurement(60, 10), measurement(70, 30)}});
    return groups;
}

class DetailTrendCardsTest : public ToolkitViewTest {
protected:
    // The subscription is made once, before any configure, so topics collects the help taps of the
    // whole test in the order they arrive.
    void SetUp() override {
        ToolkitViewTest::SetUp();
        content = place(make<TrendsContentView>(), {0, 0, 390, 844});
        content->tapOnHelpButtonSubject.asObservable()
            .subscribe([this](TrendHelpType type) { topics.push_back(type); })
            .disposed(bag);
    }
    // The subscription captures this fixture, so the bag is replaced first: that disposes it
    // before the page is released and before the base class tears down.
    void TearDown() override {
        bag = Rx::DisposeBag();
        content.reset();
        ToolkitViewTest::TearDown();
    }
    // Every call reaches the same page, so a second call within a test checks reconfiguring and
    // not a fresh page.
    void configure(const std::vector<TrendPeriodGroup>& groups,
                   const TrendInterpreter& interpreter = nullptr) {
        content->configure(groups, interpreter);
        show();
    }
    std::shared_ptr<TrendsContentView> content;
    std::vector<TrendHelpType> topics;
    Rx::DisposeBag bag;
};

TEST_F(DetailTrendCardsTest, BelowTwoPeriodsTheBadgeFromTwoOneChart) {
    const std::vector<std::shared_ptr<TrendsCategoryView>> cards{
        content->heartRateView, content->stressView, content->harmonyView};
    // The counts must rise. With 0 and 1 no chart has been made yet, so the graph views are empty;
    // once 2 has run, a chart stays in place even when fewer periods follow, and the expected 0
    // subviews would no longer hold.
    for (const std::size_t count : {0u, 1u, 2u}) {
        SCOPED_TRACE(count);
        configure(periods(count));
        for (const auto& card : cards) {
            SCOPED_TRACE(card->className());
            EXPECT_EQ(card->noMeasurementView->isHidden(), count >= 2);
            EXPECT_EQ(card->graphView->isHidden(), count < 2);
            EXPECT_EQ(card->graphView->subviews().size(), count < 2 ? 0u : 1u);
        }
        // The separator changes at one period, not at two like the badges: with a single period
        // the badge is still shown but the separator is already hidden.
        EXPECT_EQ(content->summaryView->separatorView->isHidden(), count > 0)
            << "the separator without periods";
    }
    // The page already has charts from the run with two periods, so a configure that added a chart
    // without removing the old one would give 2 here.
    configure(periods(3));
    for (const auto& card : cards)
        EXPECT_EQ(card->graphView->subviews().size(), 1u) << "two configures, one chart";
    // Falling back below two periods hides the graph view but does not empty it, which is why one
    // period gives 1 subview here and 0 in the loop above.
    configure(periods(1));
    EXPECT_EQ(content->harmonyView->graphView->subviews().size(), 1u)
        << "the old chart stays hidden";
    // Both heights are read while the page has one period, so they hold with the graph views
    // hidden.
    EXPECT_EQ(content->harmonyView->graphHeight(), 172);
    EXPECT_EQ(content->heartRateView->graphView->frame().size.height, 144);
}

TEST_F(DetailTrendCardsTest, PointsAreThePeriodsMeans) {
    int asked = 0;
    const TrendInterpreter interpreter = [&](HealthMonitor::InterpretationType,
                                             const HealthVariability&) {
        ++asked;
        return HMHealthMonitor::Interpretation{"", "", "", "", {"normal", UIColor::greenColor()},
                                               ""};
    };
    // The second group gets rates of 80 and 90, mean 85, and a stress of 0 in both items, which
    // tells a mean of 0 apart from a missing value.
    auto groups = periods(2);
    groups[1].items = {measurement(80, 0), measurement(90, 0)};
    const auto heart = TrendsHeartRateView::makeChartItems(groups, interpreter);
    ASSERT_EQ(heart.size(), 2u);
    EXPECT_EQ(heart[0].value, 65) << "the mean of the last rates, not of the means";
    EXPECT_EQ(heart[1].value, 85);
    EXPECT_EQ(heart[1].type, HealthMonitor::InterpretationType::bpm);
    EXPECT_EQ(heart[1].chartLabel, "P1");
    EXPECT_EQ(heart[1].date, groups[1].date);
    // The item behind a point is a summary and not one of the inputs: its last rate is 85, while
    // the period's items have 80 and 90. The uniformity value carries the same mean.
    ASSERT_TRUE(heart[1].item);
    EXPECT_EQ(heart[1].item->bpm.last, 85);
    EXPECT_EQ(heart[1].item->bpm.uniformity.value, 85);
    EXPECT_EQ(heart[1].item->source.version, 0);
    // Each period's summary has an id of its own, so two points are never taken for the same
    // measurement.
    EXPECT_NE(heart[0].item->id, heart[1].item->id);
    for (const auto& point : heart) {
        ASSERT_TRUE(point.interpreter);
        (void)point.interpreter(HealthMonitor::InterpretationType::bpm, *point.item);
    }
    // The count is read before the page is configured with the same interpreter further down, so
    // nothing a chart asks can add to it.
    EXPECT_EQ(asked, 2) << "each point carries the interpreter given";
    EXPECT_FALSE(TrendsHeartRateView::makeChartItems(groups, nullptr)[0].interpreter)
        << "none stays none";

    const auto stress = TrendsStressView::makeChartItems(groups);
    EXPECT_EQ(stress[0].value, 20);
    EXPECT_EQ(stress[1].value, 0) << "a stress of 0 is a point at 0";
    EXPECT_FALSE(stress[1].item);

    // A harmony point fills values and leaves value empty. The percentages become fractions in the
    // order very low, high, low: 20, 50 and 30 give 0.2, 0.5 and 0.3. They are compared with a
    // tolerance because averaging and dividing can leave rounding errors.
    const auto harmony = TrendsHarmonyView::makeChartItems(groups);
    ASSERT_TRUE(harmony[0].values);
    const std::vector<double> shares{0.2, 0.5, 0.3};
    ASSERT_EQ(harmony[0].values->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR((*harmony[0].values)[i], shares[i], 1e-12);
    EXPECT_FALSE(harmony[0].value);
    EXPECT_EQ(harmony[0].type, HealthMonitor::InterpretationType::harmony);

    configure(groups, interpreter);
    // The cast gives null for another chart class, and the assertion then stops the test. The
    // heart-rate and harmony cards use different classes.
    const auto chart = std::dynamic_pointer_cast<ClickableResultsChartView>(
        content->heartRateView->graphView->subviews().front());
    ASSERT_TRUE(chart) << "the heart-rate card's chart";
    ASSERT_TRUE(std::dynamic_pointer_cast<SystemsInteractionChartView>(
        content->harmonyView->graphView->subviews().front()));
}

TEST_F(DetailTrendCardsTest, ASelectedHarmonyBarShowsItsPeriodsRoundedMean) {
    auto groups = periods(3);
    // Rounded alone, the two items would read 72% and 74%, so "73%" can only come from their mean:
    // (72.4 + 73.6) / 2 = 73.
    groups[2].items = {measurement(60, 10, 72.4), measurement(60, 10, 73.6)};
    groups[1].items = {measurement(60, 10, std::numeric_limits<double>::quiet_NaN())};
    configure(groups);
    const auto chart = std::dynamic_pointer_cast<SystemsInteractionChartView>(
        content->harmonyView->graphView->subviews().front());
    ASSERT_TRUE(chart);
    // The index is sent straight into the chart's subject, which takes the place of a tap on a
    // bar; the card listens to it and writes the label.
    chart->selectedIndexSubject.onNext(2);
    EXPECT_EQ(chart->percentageLabel->text(), "73%");
    chart->selectedIndexSubject.onNext(1);
    EXPECT_EQ(chart->percentageLabel->text(), "0%") << "NaN";
    // With three periods the valid indexes are 0 to 2, so 3 is the first one past the end and -1
    // lies before the start.
    chart->selectedIndexSubject.onNext(3);
    chart->selectedIndexSubject.onNext(-1);
    EXPECT_EQ(chart->percentageLabel->text(), "0%") << "outside the periods: nothing";

    // The local pointer keeps the replaced chart alive so that it can still send. Period 0 now has
    // a harmony of 50, so a subscription left over from the old chart would change the label to
    // "50%".
    configure(periods(2));
    chart->selectedIndexSubject.onNext(0);
    EXPECT_EQ(chart->percentageLabel->text(), "0%") << "a replaced chart is no longer heard";
}

TEST_F(DetailTrendCardsTest, HelpTapsCountWhenTheyDoNotEndAPan) {
    configure(periods(2));
    EXPECT_EQ(content->scrollView->contentInset().top, 16);
    EXPECT_EQ(content->scrollView->contentInset().bottom, Device::hasNotch() ? 115 : 100);
    const std::vector<std::pair<std::shared_ptr<TrendsCategoryView>, TrendHelpType>> cards{
        {content->summaryView, TrendHelpType::summary},
        {content->heartRateView, TrendHelpType::heartRate},
        {content->stressView, TrendHelpType::stress},
        {content->energyView, TrendHelpType::energy},
        {content->tensionView, TrendHelpType::tension},
        {content->balanceView, TrendHelpType::healthBalance},
        {content->hrvView, TrendHelpType::hrv},
        {content->harmonyView, TrendHelpType::harmony}};
    std::vector<TrendHelpType> expected;
    // The actions are sent directly to each button, so a card does not have to be scrolled into
    // view. Comparing the whole list also catches a tap that reports twice or a card wired to
    // another card's topic.
    for (const auto& [card, topic] : cards) {
        card->infoButton->sendActions(UIControlEvents::touchUpInside);
        expected.push_back(topic);
    }
    EXPECT_EQ(topics, expected);

    topics.clear();
    {
        // The finger moves up by 100 points and stays down, so the first tap on the stress card
        // falls inside the pan.
        auto finger = UIInput::touchDown(window, {200, 600});
        finger.drag({0, -100}, 0.3, 10);
        EXPECT_TRUE(content->isPanning());
        content->stressView->infoButton->sendActions(UIControlEvents::touchUpInside);
        finger.hold(0.2);
        finger.lift();
    }
    // No time is advanced between the lift and this tap, so it falls into the short span after the
    // pan in which taps are still dropped.
    content->stressView->infoButton->sendActions(UIControlEvents::touchUpInside);
    EXPECT_TRUE(topics.empty()) << "during the pan and within 100 ms of its end";
    // The same button works again once 0.1 s has passed, with no new configure in between.
    advance(0.1);
    EXPECT_FALSE(content->isPanning());
    content->stressView->infoButton->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(topics, std::vector<TrendHelpType>{TrendHelpType::stress});
    EXPECT_TRUE(content->stackView->isUserInteractionEnabled()) << "the drag has ended";
}

TEST_F(DetailTrendCardsTest, ThePageDrawsAlsoAPeriodWithoutNumbers) {
    auto groups = periods(4);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The rate, stress, harmony and one of the three band percentages are NaN, while the other two
    // bands keep 50 and 30. The blank period is the third of four, so the charts have numbers on
    // both sides of the gap.
    auto blank = measurement(nan, nan, nan);
    blank.spectral.frequency.relative.vlfPercent = nan;
    groups[2].items = {blank};
    configure(groups);
    content->scrollView->setContentOffset({0, 300});
    show();
    UIViewRendering::writePNG(*window, "trend-cards.png", 2);
    // The written pictures are not compared with anything; the assertion reads one pixel near the
    // left edge of a separate rendering, which must show the page's colour.
    const auto picture = UIViewRendering::image(*window);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(pixelIs(*picture, {4, 400}, *UIColor::make("#ECF1F4"))) << "the page";
    // The furthest scroll offset is the content height less the visible height plus the bottom
    // inset: 2000 points of content and an inset of 100 would give 1256. The 844 is the height
    // given to the page in SetUp, and the two must change together.
    const auto bottom = content->scrollView->contentSize().height - 844 +
                        content->scrollView->contentInset().bottom;
    content->scrollView->setContentOffset({0, bottom});
    show();
    UIViewRendering::writePNG(*window, "trend-cards-harmony.png", 2);
}

} // namespace detail_trend_cards_test
