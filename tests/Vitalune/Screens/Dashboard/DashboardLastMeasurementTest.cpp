// The last-lastMeasurement panels of both designs and the old card: the shared date lines, the
// switch between the first-lastMeasurement invitation and the content, the taps, and the display
// rules of every part (indicators, gauges, graph, report, content block, old card columns).

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "DashboardPanelTestSupport.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/TimeZone.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+ParameterStack.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurement+Empty.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurementBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+Graph.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+HeartRateReport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+IndicatorStack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementContent.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+ViewAll.hpp"

#include <cmath>
#include <limits>

namespace dashboard_last_measurement_test {

namespace {

using namespace DashboardView;
using PanelText::localized;
using PanelText::namedColor;

// Non-finite inputs for the display rules. The expected texts below show 0 for them, as in the
// indicators, the gauges and the graph's labels.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// 14 December 2026, 21:02 UTC.
const auto evening = Foundation::Date::fromTimeIntervalSince1970(1797282120.0);

// Starts from the shared dashboard record and overrides what the panels show: a pulse range of 55
// to 92, the given mean, the HRV score and the balance. A test that needs another range, source or
// id changes the returned copy. Fields not set here keep dashboardRecord's values.
HealthVariability lastMeasurement(double mean, double elite, double health) {
    auto record = dashboardRecord(3, 40, 50, 60);
    record.date = evening;
    record.bpm.min = 55;
    record.bpm.max = 92;
    record.bpm.mean = mean;
    // Times between beats in milliseconds. The graph turns each into a rate of 60000 / interval,
    // so these become 60, 75, 80 and about 66.7.
    record.bpm.rrBpmIntervals = {1000, 800, 750, 900};
    record.statistical.hrvScore.elite = elite;
    record.bio.balance.health = health;
    return record;
}

// Stands in for the interpreter that the panels receive as a function. The unit is the one part
// that differs by type, and "beats" makes it visible in a label that the unit came from here. The
// record is ignored, so the numbers beside the unit must come from the view.
HMHealthMonitor::Interpretation unitInterpretation(HealthMonitor::InterpretationType type,
                                                   const HealthVariability&) {
    const std::string unit = type == HealthMonitor::InterpretationType::bpm ? "beats" : "ms";
    return HMHealthMonitor::Interpretation{"", "", unit, "", {"", UIColor::whiteColor()}, ""};
}

class DashboardLastMeasurementTest : public ToolkitViewTest {
protected:
    // The date labels format in the current time zone. Pinning it to UTC after the base set-up
    // keeps the expected 21:02 the same on a machine in any zone.
    void SetUp() override {
        ToolkitViewTest::SetUp();
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
    }
};

// The clock setting has three states: nullopt leaves the choice to the locale (9:02 PM for en_US,
// 21:02 for en_GB), while true and false override it. The month stands before the day in every
// locale listed, en_GB and fr_FR included. The header is in capitals, accents too, and the content
// block capitalises just the month's first letter.
TEST_F(DashboardLastMeasurementTest, DateLinesFollowLocaleAndClockSetting) {
    struct Case {
        const char* locale;
        std::optional<bool> uses24Hours;
        const char* header;     // the dark card's header
        const char* blockDate;  // the content block's two labels
        const char* blockTime;
    };
    const Case cases[] = {
        {"en_US", std::nullopt, "DEC 14, 9:02 PM", "Dec 14", "9:02 PM"},
        {"en_US", true, "DEC 14, 21:02", "Dec 14", "21:02"},
        {"en_GB", std::nullopt, "DEC 14, 21:02", "Dec 14", "21:02"},
        {"en_GB", false, "DEC 14, 9:02 PM", "Dec 14", "9:02 PM"},
        {"fr_FR", std::nullopt, "DÉC 14, 21:02", "Déc 14", "21:02"},
        {"tr_TR", std::nullopt, "ARA 14, 21:02", "Ara 14", "21:02"},
    };
    // One block serves all cases, so each configure must replace the text left by the previous
    // locale.
    auto block = make<MeasurementContentView>();
    for (const auto& c : cases) {
        // Separates "no setting" from "set to false": the outer test asks whether there is a
        // value, the inner one reads it.
        SCOPED_TRACE(std::string(c.locale) + (c.uses24Hours ? (*c.uses24Hours ? " 24h" : " 12h") : ""));
        // Locale and clock go first because measurementDateLine and configure receive just the
        // date and read both settings from shared state when called.
        Foundation::Locale::setCurrent(Foundation::Locale(c.locale));
        Foundation::Locale::setUses24HourClock(c.uses24Hours);
        EXPECT_EQ(PanelText::measurementDateLine(evening), c.header);
        block->dateView->configure(evening);
        EXPECT_EQ(block->dateView->dateLabel->text(), c.blockDate);
        EXPECT_EQ(block->dateView->timeLabel->text(), c.blockTime);
    }
}

// The old card has its own format: the locale's short month is shown as it comes, so French gives
// "déc." in lower case with its dot, where the newer panels show "Déc". The word "at" stays the
// same in both locales.
TEST_F(DashboardLastMeasurementTest, OldCardDateLineKeepsTheMonthsDotAndItsCase) {
    auto info = make<OldLastMeasurementView::InfoView>();
    const auto record = lastMeasurement(70, 50, 60);
    Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
    info->dateText(record);
    EXPECT_EQ(info->dateLabel->text(), "Dec 14 at 9:02 PM");
    // Changing the locale does not touch the label by itself here; dateText is called again to
    // format the same record anew.
    Foundation::Locale::setCurrent(Foundation::Locale("fr_FR"));
    info->dateText(record);
    EXPECT_EQ(info->dateLabel->text(), "déc. 14 at 21:02");
    EXPECT_FALSE(info->dateLabel->isHidden());
}

// Follows one panel through its states: unconfigured, invitation, card, and invitation again. The
// counters carry on through the whole test, so a stray event in a later step shows up in the last
// checks.
TEST_F(DashboardLastMeasurementTest, CurrentPanelSwitchesBetweenInvitationAndCard) {
    auto panel = place(make<LastMeasurementBlackView>(), {0, 0, 375, 560});
    // Before the first configure neither part is visible, although isEmpty is already true. The
    // flag alone therefore doesn't tell that the invitation is on screen.
    EXPECT_TRUE(panel->emptyView->isHidden());
    EXPECT_TRUE(panel->infoView->isHidden());
    EXPECT_TRUE(panel->isEmpty);

    int takes = 0;
    std::vector<std::string> opened;
    auto taking = panel->takeMeasurementSubject.subscribe([&](const std::monostate&) { ++takes; });
    auto opening = panel->openLastMeasurementSubject.subscribe(
        [&](const HealthVariability& record) { opened.push_back(record.id); });

    panel->configure(std::nullopt);
    show();
    EXPECT_FALSE(panel->emptyView->isHidden());
    EXPECT_TRUE(panel->infoView->isHidden());
    EXPECT_TRUE(panel->isEmpty);
    UIInput::tap(panel->emptyView->continueButton);
    run();
    EXPECT_EQ(takes, 1);

    // The id is what the subscriber records, so giving the two records different ids shows which
    // one a tap sends.
    auto first = lastMeasurement(72.5, 58.49, 63);
    first.id = "first";
    panel->configure(first);
    show();
    EXPECT_TRUE(panel->emptyView->isHidden());
    EXPECT_FALSE(panel->infoView->isHidden());
    EXPECT_FALSE(panel->isEmpty);
    EXPECT_EQ(panel->infoView->headerView->dateLabel->text(), "DEC 14, 9:02 PM");
    EXPECT_EQ(panel->infoView->frame().size.height, 470);

    auto second = lastMeasurement(80, 40, 20);
    second.id = "second";
    // configureHeader updates the visible values, here the pulse to 80, without replacing the
    // record kept for taps. A tap afterwards still sends "first".
    panel->infoView->configureHeader(second);
    EXPECT_EQ(panel->infoView->indicatorStackView->heartRateView->valueLabel->text(),
              "80 " + localized("bpm_unit"));
    UIInput::tap(panel->infoView);
    run();
    EXPECT_EQ(opened, std::vector<std::string>{"first"}) << "the record of configure, not the header's";

    // Going back to nullopt hides the card but leaves its item in place. Code that wants to know
    // whether a measurement is shown must look at isEmpty or the visibility, not at item.
    panel->configure(std::nullopt);
    show();
    EXPECT_TRUE(panel->infoView->isHidden());
    ASSERT_TRUE(panel->infoView->item);
    EXPECT_EQ(panel->infoView->item->id, "first");
    // The tap is aimed at a point of the window, converted from the panel's coordinates, so that
    // hit testing picks the receiver. Tapping infoView directly would not ask whether a hidden
    // view can be hit. The point also misses the invitation's button, as takes stays at 1.
    UIInput::tap(window, panel->convert(CGPoint{100, 300}, window.get()));
    run();
    EXPECT_EQ(opened.size(), 1u) << "a hidden card takes no taps";
    EXPECT_EQ(takes, 1);
}

// Runs two views side by side that share the same contract: nullopt shows the invitation, a record
// shows the content, and a tap on the content sends that record. They differ in configure, where
// just the older panel takes an interpreter.
TEST_F(DashboardLastMeasurementTest, OlderPanelAndOldCardSendTheShownRecord) {
    auto older = place(make<LastMeasurementView>(), {0, 0, 375, 300});
    auto card = place(make<OldLastMeasurementView>(), {0, 300, 375, 420});
    std::vector<std::string> opened;
    int takes = 0;
    // Both views report into the same list and, below, the same counter. Two taps must therefore
    // give two entries; a view that stays silent or sends twice changes the total.
    for (auto* subject : {&older->openLastMeasurementSubject, &card->openLastMeasurementSubject}) {
        (void)subject->subscribe([&](const HealthVariability& record) { opened.push_back(record.id); });
    }
    for (auto* subject : {&older->takeMeasurementSubject, &card->takeMeasurementSubject}) {
        (void)subject->subscribe([&](const std::monostate&) { ++takes; });
    }
    EXPECT_FALSE(card->viewAll->isHidden()) << "a card never configured shows the tile";

    older->configure(std::nullopt, unitInterpretation);
    card->configure(std::nullopt);
    show();
    UIInput::tap(older->emptyView->continueButton);
    UIInput::tap(card->emptyView->continueButton);
    // The older panel's view-all button is tapped with no record. It must add neither to takes,
    // which stays at 2 from the two invitation buttons, nor to opened.
    UIInput::tap(older->viewAllButton);
    run();
    EXPECT_EQ(takes, 2);
    EXPECT_TRUE(opened.empty());

    auto record = lastMeasurement(61.5, 58.49, 24.5);
    record.id = "shown";
    older->configure(record, unitInterpretation);
    card->configure(record);
    show();
    EXPECT_TRUE(older->emptyView->isHidden());
    EXPECT_TRUE(card->emptyView->isHidden());
    UIInput::tap(older->infoView);
    UIInput::tap(card->infoView);
    run();
    EXPECT_EQ(opened, (std::vector<std::string>{"shown", "shown"}));

    // Clearing both views hides their content, yet each keeps the last record in item, as the
    // newer panel does. The old card's view-all tile stays visible through all of these states.
    older->configure(std::nullopt, unitInterpretation);
    card->configure(std::nullopt);
    EXPECT_TRUE(older->infoView->isHidden());
    EXPECT_TRUE(card->infoView->isHidden());
    EXPECT_EQ(older->infoView->item->id, "shown");
    EXPECT_EQ(card->infoView->item->id, "shown");
    EXPECT_FALSE(card->viewAll->isHidden());
}

// Halves go away from zero on both sides: 72.5 gives 73, 58.5 gives 59 and -0.5 gives -1. A
// conversion that adds 0.5 and truncates would turn -0.5 into 0. NaN and infinity are shown as 0,
// with their unit or percent sign still in place.
TEST_F(DashboardLastMeasurementTest, IndicatorsRoundHalvesAwayFromZero) {
    struct Case {
        double mean, elite, health;
        const char* heartRate;
        const char* hrv;
        const char* balance;
    };
    const Case cases[] = {{72.5, 58.49, 63.5, "73", "58", "64%"},
                          {72.49, 58.5, notANumber, "72", "59", "0%"},
                          {infinity, notANumber, -0.5, "0", "0", "-1%"}};
    // The same card is configured for every row, so a 0 from a non-finite value must replace the
    // number of the row before.
    auto card = make<MeasurementBlackContentView>();
    const auto& indicators = *card->indicatorStackView;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heartRate);
        card->configure(lastMeasurement(c.mean, c.elite, c.health));
        EXPECT_EQ(indicators.heartRateView->valueLabel->text(),
                  std::string(c.heartRate) + " " + localized("bpm_unit"));
        EXPECT_EQ(indicators.hrvView->valueLabel->text(), std::string(c.hrv) + " " + localized("hrv_unit"));
        EXPECT_EQ(indicators.readinessView->valueLabel->text(), c.balance);
    }
    // The titles follow different rules: the HRV title is put in capitals, while the readiness
    // title shows the localized string as it is.
    EXPECT_EQ(indicators.hrvView->titleLabel->text(), PanelText::uppercased(localized("hrv_title")));
    EXPECT_EQ(indicators.readinessView->titleLabel->text(), localized("summary_score_title"));
}

// A full gauge covers three quarters of the circle, so the arc's share is the value times 0.75: 50
// gives 37.5 and 100 gives 75. Values under 2 are raised to 2, hence 1.5 for a value of 1, whose
// own share would be 0.75.
TEST_F(DashboardLastMeasurementTest, GaugeArcFollowsTheValueWithATwoPercentFloor) {
    struct Case {
        double value;
        const char* text;
        bool hidden;
        double percentage; // of the whole circle
    };
    // Visibility follows the raw value and the text the rounded one: 0.99 reads "1%" but its arc
    // is hidden. The expected flags match a plain "value < 1" comparison, which is false for NaN
    // and for infinity, so those keep a visible arc at the floor beside "0%". Minus infinity is
    // below 1 and hides it.
    const Case cases[] = {{0, "0%", true, 1.5},   {0.99, "1%", true, 1.5}, {1, "1%", false, 1.5},
                          {50, "50%", false, 37.5}, {100, "100%", false, 75}, {notANumber, "0%", false, 1.5},
                          {infinity, "0%", false, 1.5},  {-infinity, "0%", true, 1.5}};
    auto stack = place(make<MeasurementBlackContentView::ParameterStackView>(), {0, 0, 343, 76});
    const auto& gauge = stack->stressView;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        gauge->configure("Stress", c.value);
        gauge->configure("Stress", c.value);
        int arcs = 0;
        // Arcs carry tag 100 inside contentView, so counting that tag shows whether the second
        // configure stacked a new arc on the old one.
        for (const auto& view : gauge->contentView->subviews()) arcs += view->tag() == 100;
        EXPECT_EQ(arcs, 1) << "configuring twice leaves one arc";
        // Taken after both configures, so the checks below look at the arc that belongs to the
        // latest value.
        const auto arc = gauge->valueArc;
        ASSERT_TRUE(arc);
        EXPECT_EQ(gauge->valueLabel->text(), c.text);
        EXPECT_EQ(arc->isHidden(), c.hidden);
        ASSERT_EQ(arc->percentages.size(), 1u);
        EXPECT_DOUBLE_EQ(arc->percentages[0], c.percentage);
        EXPECT_EQ(arc->startAngle, 137);
        EXPECT_EQ(arc->lineWidth(), 4);
        EXPECT_EQ(arc->transform().ty, 5);
    }
    // Up to here a gauge was set directly. Now the stack's own configure has to hand the record's
    // values and titles to its gauges.
    auto record = lastMeasurement(70, 50, 60);
    stack->configure(record);
    EXPECT_EQ(stack->stressView->titleLabel->text(), localized("stress_title"));
    EXPECT_EQ(stack->tensionView->valueLabel->text(), "50%");
    EXPECT_EQ(stack->energyView->valueLabel->text(), "60%");
}

// The axis runs from 20 below the slowest rate to 20 above the fastest, and not below 0: 55 to 92
// gives 35 to 112, while a minimum of 15 gives 0 instead of -5. Labels are cut down to whole tens:
// 112 reads 110, a mean of 68 reads 60 and 35 reads 30. The outer labels thus come from the axis
// bounds, not from the record's own extremes.
TEST_F(DashboardLastMeasurementTest, GraphRangeAndLabelsComeFromTheRecord) {
    auto graph = place(make<MeasurementBlackContentView::GraphView>(), {0, 0, 343, 128});
    struct Case {
        double min, mean, max;
        double lower, upper;
        const char* top;
        const char* middle;
        const char* bottom;
    };
    const Case cases[] = {{55, 68, 92, 35, 112, "110", "60", "30"},
                          {15, 40, 70, 0, 90, "90", "40", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.min);
        auto record = lastMeasurement(c.mean, 50, 60);
        record.bpm.min = c.min;
        record.bpm.max = c.max;
        graph->configure(record);
        EXPECT_EQ(graph->chartView->leftAxis.axisMinimum(), c.lower);
        EXPECT_EQ(graph->chartView->leftAxis.axisMaximum(), c.upper);
        // Both vertical axes need the same top; otherwise their scales would disagree about where
        // a rate lies.
        EXPECT_EQ(graph->chartView->rightAxis.axisMaximum(), c.upper);
        EXPECT_EQ(graph->maxHRLabel->text(), c.top);
        EXPECT_EQ(graph->avgHRLabel->text(), c.middle);
        EXPECT_EQ(graph->minHRLabel->text(), c.bottom);
    }
    // The loop changed the range but not the intervals, so the last data set holds four points,
    // one for each interval of lastMeasurement.
    const auto set = graph->chartView->lineData()->dataSet(0);
    ASSERT_EQ(set->entryCount(), 4u);
    EXPECT_DOUBLE_EQ(set->entry(1)->y, 75) << "60000 / 800";
    // With interaction off, hit testing passes over the chart and a touch goes to what lies behind
    // it.
    EXPECT_FALSE(graph->isUserInteractionEnabled());
}

TEST_F(DashboardLastMeasurementTest, GraphLeavesNonFiniteValuesOutOfTheDrawing) {
    auto graph = place(make<MeasurementBlackContentView::GraphView>(), {0, 0, 343, 128});
    auto record = lastMeasurement(68, 50, 60);
    // A normal record goes first, so the bad values arrive at a chart that already has points and
    // a range which must be replaced.
    graph->configure(record);
    // The rates would be 60, infinity and 80. The middle one is dropped and the third keeps x = 2,
    // so the line spans the gap instead of shifting later beats to the left.
    record.bpm.rrBpmIntervals = {1000, 0, 750};
    record.bpm.min = notANumber;
    record.bpm.max = infinity;
    graph->configure(record);
    const auto set = graph->chartView->lineData()->dataSet(0);
    ASSERT_EQ(set->entryCount(), 2u) << "the rate of an interval of 0 is left out";
    EXPECT_EQ(set->entry(0)->x, 0);
    EXPECT_EQ(set->entry(1)->x, 2) << "the others keep their index";
    // The minimum is NaN and the maximum infinite here, yet the axis bounds must be finite: the
    // chart divides by their span to place its points.
    EXPECT_TRUE(std::isfinite(graph->chartView->leftAxis.axisMinimum()));
    EXPECT_TRUE(std::isfinite(graph->chartView->leftAxis.axisMaximum()));
    EXPECT_EQ(graph->maxHRLabel->text(), "0");
    EXPECT_EQ(graph->minHRLabel->text(), "0");
    show();
}

// Range and average are rounded to whole beats before they are joined with the unit: 58.4 to 58,
// 96.5 to 97 and 71.5 to 72. The unit stands once, after the range's upper end.
TEST_F(DashboardLastMeasurementTest, ReportShowsRangeAndAverage) {
    auto report = make<MeasurementBlackContentView::HeartRateReportView>();
    auto record = lastMeasurement(71.5, 50, 60);
    record.bpm.min = 58.4;
    record.bpm.max = 96.5;
    report->configure(record);
    const auto unit = localized("bpm_unit");
    EXPECT_EQ(report->rangeLabel->text(), "58 \u2014 97 " + unit);
    const auto caption = PanelText::uppercased(localized("avg"));
    EXPECT_EQ(report->avgLabel->text(), caption + " 72 " + unit);

    using Key = NSAttributedString::Key;
    const auto range = report->rangeLabel->attributedText();
    ASSERT_TRUE(range);
    // The style is looked up by position in the text. Both find here and size() below count bytes,
    // so the long dash takes up three places rather than one.
    const auto unitAt = report->rangeLabel->text().find(unit);
    EXPECT_EQ(range->attribute<UIFont>(Key::font, unitAt)->pointSize(), 13);
    const auto numberFont = range->attribute<UIFont>(Key::font, 0);
    // The number may carry no font of its own, in which case the label's font applies; if it has
    // one, it must be 17 points against the unit's 13.
    EXPECT_TRUE(!numberFont || numberFont->pointSize() == 17);
    const auto average = report->avgLabel->attributedText();
    ASSERT_TRUE(average);
    EXPECT_EQ(average->attribute<UIColor>(Key::foregroundColor, 0), UIColor::make("6C6C6C"));
    // One past the caption skips the space and lands on the first digit. The grey of the caption
    // must end before it: the value is white, or has no colour set and takes the label's.
    const auto valueColor = average->attribute<UIColor>(Key::foregroundColor, caption.size() + 1);
    EXPECT_TRUE(!valueColor || *valueColor == UIColor::whiteColor());
    ASSERT_TRUE(report->iconImageView->image());
    // An always-original image keeps its own colours, whatever tint the surrounding view has.
    EXPECT_EQ(report->iconImageView->image()->renderingMode(), UIImage::RenderingMode::alwaysOriginal);
}

// The colour is picked from the rounded score, so number and colour cannot disagree: up to 24 is
// red, 25 to 50 orange and from 51 green. 24.5 shows 25% and is orange, although the raw value is
// under 25. NaN counts as 0, and a negative score keeps its sign and is red.
TEST_F(DashboardLastMeasurementTest, ContentBlockColoursTheScoreAndUsesTheInterpretersUnits) {
    struct Case {
        double health;
        const char* text;
        const char* colour;
    };
    const Case cases[] = {{24.4, "24%", "secondary_red"},   {24.5, "25%", "secondary_orange"},
                          {50.4, "50%", "secondary_orange"}, {50.5, "51%", "secondary_green"},
                          {notANumber, "0%", "secondary_red"},      {-3, "-3%", "secondary_red"}};
    auto block = make<MeasurementContentView>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        block->configure(lastMeasurement(70, 50, c.health), unitInterpretation);
        EXPECT_EQ(block->scoreView->valueLabel->text(), c.text);
        EXPECT_EQ(block->scoreView->valueLabel->textColor(), namedColor(c.colour));
    }
    auto record = lastMeasurement(61.5, 58.49, 60);
    block->configure(record, unitInterpretation);
    EXPECT_EQ(block->pulseView->valueLabel->text(), "62 beats");
    // The invisible labels hold a fixed number, 200 for the pulse and 100 for HRV, with the
    // interpreter's unit. They don't change with the record, whose values here are 62 and 58.
    EXPECT_EQ(block->pulseView->invisibleValueLabel->text(), "200 beats");
    EXPECT_EQ(block->hrvView->valueLabel->text(), "58 ms");
    EXPECT_EQ(block->hrvView->invisibleValueLabel->text(), "100 ms");
    EXPECT_TRUE(block->sourceView->imageView->isHidden()) << "a camera measurement";
    record.source.monitor = HMHealthVariability::Source::Monitor::healthKit;
    // The test plays the owner and hides the dot before configuring again. configure may switch
    // the source image on for a HealthKit record but has to leave the dot as it was set.
    block->sourceView->indicatorView->setHidden(true);
    block->configure(record, unitInterpretation);
    EXPECT_FALSE(block->sourceView->imageView->isHidden());
    EXPECT_TRUE(block->sourceView->indicatorView->isHidden()) << "the dot is the owner's";
    EXPECT_EQ(block->item, record);
}

TEST_F(DashboardLastMeasurementTest, OldCardPicksTheBandsFramesAndCountsUp) {
    struct Case {
        double health;
        const char* prefix;
    };
    const Case cases[] = {{24, "HRVResult/Banner/Poor/img_poor_"},
                          {24.5, "HRVResult/Banner/BelowNormal/img_belowNormal_"},
                          {50, "HRVResult/Banner/BelowNormal/img_belowNormal_"},
                          {51, "HRVResult/Banner/AboveNormal/img_aboveNormal_"},
                          {75.4, "HRVResult/Banner/AboveNormal/img_aboveNormal_"},
                          {76, "HRVResult/Banner/Great/img_great_"},
                          {notANumber, "HRVResult/Banner/Poor/img_poor_"},
                          {-10, "HRVResult/Banner/Poor/img_poor_"}};
    auto info = place(make<OldLastMeasurementView::InfoView>(), {16, 0, 343, 220});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        info->configure(lastMeasurement(61.5, 58.49, c.health));
        const auto& frames = info->bgImageView->animationImages();
        // Checked before front() and back() are used, which would be undefined on an empty list.
        ASSERT_EQ(frames.size(), 41u);
        const auto first = UIImage::named(std::string(c.prefix) + "0");
        ASSERT_TRUE(first);
        // Images are compared by their encoded content, as the frame and the one loaded here may
        // be separate objects. The last frame repeats the first, so the loop closes without a
        // jump, and the still image is the first frame too.
        EXPECT_EQ(frames.front()->pngData(), first->pngData());
        EXPECT_EQ(frames.back()->pngData(), first->pngData());
        EXPECT_EQ(info->bgImageView->image(), frames.front());
    }
    EXPECT_FALSE(info->bgImageView->isAnimating()) << "the owner starts the frames";
    EXPECT_EQ(info->bgImageView->animationDuration(), 2.0);

    // The numbers count up with time after configure. At 0.5 seconds they may be anywhere on the
    // way but must be whole; at 1.1 seconds the count has ended at the rounded values: 62, 58 and
    // 75%.
    info->configure(lastMeasurement(61.5, 58.49, 75.4));
    advance(0.5);
    const auto midway = info->pulseView->valueLabel->text();
    EXPECT_EQ(midway.find('.'), std::string::npos) << "whole numbers while counting";
    advance(0.6);
    EXPECT_EQ(info->pulseView->valueLabel->text(), "62");
    EXPECT_EQ(info->hrvView->valueLabel->text(), "58");
    EXPECT_EQ(info->scoreView->valueLabel->text(), "75%");
}

// The HealthKit marker takes up room in the title's line: inset 16, width 11 and gap 7 put the
// title at 34. For a camera record the marker is hidden and the title must move back to 16, so the
// second configure has to undo the first one's layout.
TEST_F(DashboardLastMeasurementTest, OldCardMarkerMovesTheTitle) {
    auto info = place(make<OldLastMeasurementView::InfoView>(), {0, 0, 343, 220});
    auto record = lastMeasurement(70, 50, 60);
    record.source.monitor = HMHealthVariability::Source::Monitor::healthKit;
    info->configure(record);
    show();
    EXPECT_FALSE(info->healthKitMarkerImageView->isHidden());
    EXPECT_EQ(info->healthKitMarkerImageView->frame().origin.x, 16);
    EXPECT_EQ(info->healthKitMarkerImageView->frame().size, (CGSize{11, 16}));
    EXPECT_EQ(info->titleLabel->frame().origin.x, 16 + 11 + 7);
    record.source.monitor = HMHealthVariability::Source::Monitor::ppg;
    info->configure(record);
    show();
    EXPECT_TRUE(info->healthKitMarkerImageView->isHidden());
    EXPECT_EQ(info->titleLabel->frame().origin.x, 16);
}

// The tile is 343 wide, the card's 375 less 16 at each side. From its right edge come an inset of
// 16 and an arrow of 24, so the arrow starts at 303 and the marker ends 7 before it. Unlike the
// title in the card above, nothing moves when the marker is hidden.
TEST_F(DashboardLastMeasurementTest, ViewAllTileKeepsTheMarkersPlace) {
    auto card = place(make<OldLastMeasurementView>(), {0, 0, 375, 56});
    const auto tile = card->viewAll;
    EXPECT_EQ(tile->frame().size.width, 343);
    const auto arrow = tile->arrowImageView->frame();
    EXPECT_EQ(arrow.origin.x, 343 - 16 - 24);
    EXPECT_EQ(tile->healthKitMarkerImageView->frame().maxX(), arrow.origin.x - 7);
    tile->healthKitMarkerImageView->setHidden(true);
    show();
    EXPECT_EQ(tile->arrowImageView->frame(), arrow);
    EXPECT_EQ(tile->titleLabel->text(), localized("dashboard_view_all_measurements"));
}

TEST_F(DashboardLastMeasurementTest, PrivateUseSymbolKeepsItsCodePointAndDrawsTheWarningIcon) {
    auto empty = make<LastMeasurementView::EmptyView>();
    EXPECT_EQ(empty->infoLabel->text(), "\xF4\x80\x85\xB5") << "U+100175 stays in the text";
    // The label draws the symbol as a warning sign: a triangle standing on its base, in the
    // label's orange, where the box's top corners stay white.
    auto view = Foundation::makeShared<UILabel>();
    OldLastMeasurementView::EmptyView::styleInfoLabel(*view);
    view->setText("\xF4\x80\x85\xB5");
    view->setBackgroundColor(UIColor::whiteColor());
    // At scale 3 the 24-point square has 72 pixels a side, and the loops below step by a third of
    // a point to visit each pixel once.
    const auto symbol = UIViewRendering::image(*place(view, {0, 0, 24, 24}), 3);
    // The box starts inside out, with left and top at the far edge, so that the first inked pixel
    // sets all four sides.
    double left = 24, right = 0, top = 24, bottom = 0;
    int orange = 0;
    const auto orangeColour = UIColor::named("secondary_orange").value_or(UIColor::blackColor());
    for (CGFloat y = 0; y < 24; y += 1.0 / 3)
        for (CGFloat x = 0; x < 24; x += 1.0 / 3) {
            const auto colour = symbol->pixelColor({x, y});
            ASSERT_TRUE(colour);
            // Two tolerances are at work. Anything clearly off white widens the box, including the
            // blended pixels along the edges, but just those close to the full orange are counted.
            if (colorNear(*colour, UIColor::whiteColor(), 0.3)) continue;
            orange += colorNear(*colour, orangeColour, 0.1);
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    EXPECT_GT(orange, 60) << "drawn in the label's orange";
    // Stops here if little or nothing was drawn: with no ink the width would be -24, and the
    // positions below would mean nothing.
    ASSERT_GT(right - left, 8);
    ASSERT_GT(bottom - top, 8);
    // Takes fractions of the inked box rather than of the label, so the shape is tested wherever
    // the symbol sits and whatever its exact size.
    const auto inkedAt = [&](double u, double v) {
        const auto colour = symbol->pixelColor({left + u * (right - left), top + v * (bottom - top)});
        return colour && !colorNear(*colour, UIColor::whiteColor(), 0.3);
    };
    EXPECT_TRUE(inkedAt(0.5, 0.05)) << "the apex";
    EXPECT_TRUE(inkedAt(0.05, 0.95)) << "the base's left corner";
    EXPECT_TRUE(inkedAt(0.95, 0.95)) << "the base's right corner";
    EXPECT_FALSE(inkedAt(0.05, 0.05)) << "no top-left corner";
    EXPECT_FALSE(inkedAt(0.95, 0.05)) << "no top-right corner";
}

} // namespace

// The row is narrower than its five columns at their natural widths on every phone: the
// columns keep apart, each title stays inside its column, and only white shows between them.
TEST_F(DashboardLastMeasurementTest, ContentRowColumnsNeverTouch) {
    using Column = MeasurementContentView::ValueColumn;
    // Each width is a row with 16 points left free at both sides of a screen: 390, 375 and 320
    // wide.
    for (const double width : {358.0, 343.0, 288.0}) {
        SCOPED_TRACE(width);
        auto block = place(make<MeasurementContentView>(), {16, 0, width, 64});
        auto record = lastMeasurement(67, 60, 70);
        // A HealthKit record makes the source column show its image as well, and the longer unit
        // "points" widens the HRV column, so the row has more to fit in.
        record.source.monitor = HMHealthVariability::Source::Monitor::healthKit;
        block->configure(record, [](HealthMonitor::InterpretationType type, const HealthVariability&) {
            const std::string unit = type == HealthMonitor::InterpretationType::bpm ? "bpm" : "points";
            return HMHealthMonitor::Interpretation{"", "", unit, "", {"", UIColor::whiteColor()}, ""};
        });
        show();
        const std::vector<UIView*> columns = {block->scoreView.get(), block->pulseView.get(),
                                              block->hrvView.get(), block->sourceView.get(),
                                              block->dateView.get()};
        EXPECT_EQ(block->stackView->frame().minX(), 16);
        // Column frames are measured inside the stack, which starts at 16 and leaves 16 at the
        // right. In a row of 343 the last column must therefore end at 311.
        EXPECT_NEAR(columns.back()->frame().maxX(), width - 32, 0.5);
        for (std::size_t i = 1; i < columns.size(); ++i)
            EXPECT_GE(columns[i]->frame().minX() - columns[i - 1]->frame().maxX(), 8 - 0.01) << i;
        const auto image = UIViewRendering::image(*block, 2);
        const Column* values[] = {block->scoreView.get(), block->pulseView.get(), block->hrvView.get()};
        for (const auto* column : values) {
            // A label can stick out of its column without changing the column's frame, so the gaps
            // above would not reveal it; title and value are checked separately.
            EXPECT_LE(column->titleLabel->frame().maxX(), column->frame().size.width + 0.01);
            EXPECT_LE(column->valueLabel->frame().maxX(), column->frame().size.width + 0.01);
        }
        // The strips between the value columns, over the title and value lines.
        for (std::size_t i = 0; i + 1 < 3; ++i) {
            // The image shows the whole block, so the stack's inset of 16 is added to turn column
            // positions into image positions. One point is left out at each side, where the edges
            // of letters may blend into the strip.
            const auto left = columns[i]->frame().maxX() + 16 + 1;
            const auto right = columns[i + 1]->frame().minX() + 16 - 1;
            for (double x = left; x <= right; x += 1)
                for (double y = 14; y <= 50; y += 2)
                    ASSERT_TRUE(pixelIs(*image, {x, y}, UIColor::whiteColor())) << x << "," << y;
        }
    }
    // Where the row is widest the score's title shows whole.
    auto block = place(make<MeasurementContentView>(), {16, 0, 358, 64});
    // No record is configured: the title is there from the start. Its frame must be at least as
    // wide as the text's natural width, measured with ample room. At the narrower widths this is
    // not required of the score's title.
    const auto& title = *block->scoreView->titleLabel;
    EXPECT_GE(title.frame().size.width, title.sizeThatFits({1000, 100}).width);
}

namespace {

// Asks the labels' actual layout whether text was cut, which a frame check would miss, since a
// shortened title still fits its column. The score's title is left out, as it is held to this just
// in the widest row.
TEST_F(DashboardLastMeasurementTest, HeartRateAndHrvColumnTitlesShowWholeInBothRows) {
    for (const double width : {343.0, 288.0}) {
        SCOPED_TRACE("old card " + std::to_string(width));
        auto info = place(make<OldLastMeasurementView::InfoView>(), {16, 0, width, 220});
        info->configure(lastMeasurement(61.5, 58.49, 75.4));
        show();
        for (const auto& title : {info->pulseView->titleLabel, info->hrvView->titleLabel})
            EXPECT_FALSE(title->currentLayout().isTruncated()) << title->text();
        // Taken out before the next width, so that one view at a time is in the window.
        info->removeFromSuperview();
    }
    for (const double width : {358.0, 343.0, 288.0}) {
        SCOPED_TRACE("content row " + std::to_string(width));
        auto block = place(make<MeasurementContentView>(), {16, 0, width, 64});
        block->configure(lastMeasurement(67, 60, 70), unitInterpretation);
        show();
        for (const auto& title : {block->pulseView->titleLabel, block->hrvView->titleLabel})
            EXPECT_FALSE(title->currentLayout().isTruncated()) << title->text();
        block->removeFromSuperview();
    }
}

TEST_F(DashboardLastMeasurementTest, OldCardColumnsStayInsideTheCardAfterCounting) {
    // The card takes its height from its columns; a column whose value loses its large type
    // while counting leaves its unit below the card's rounded bottom edge.
    for (const double width : {343.0, 288.0}) {
        SCOPED_TRACE(width);
        auto info = make<OldLastMeasurementView::InfoView>();
        window->addSubview(info);
        // Top, left and width are fixed but the height is not, so the columns alone decide it.
        // Placing the card in a given frame, as the other tests do, would hide a wrong height.
        info->makeConstraints([width](ConstraintMaker& make) {
            make.top().left().equalToSuperview();
            make.width().equalTo(width);
        });
        info->configure(lastMeasurement(78, 63, 74));
        // Goes past the end of the count, so the labels are measured with their final text and not
        // with an earlier, shorter number.
        advance(1.1);
        show();
        struct Column {
            std::shared_ptr<UILabel> value;
            std::shared_ptr<UILabel> unit;  // none for the score
            // The least height the value label must have. Type that was shrunk to fit gives a
            // lower label, so 32 for pulse and HRV and 60 for the score show that the large type
            // survived the counting.
            CGFloat lineHeight;
        };
        const Column columns[] = {{info->pulseView->valueLabel, info->pulseView->unitLabel, 32},
                                  {info->scoreView->valueLabel, nullptr, 60},
                                  {info->hrvView->valueLabel, info->hrvView->unitLabel, 32}};
        for (const auto& column : columns) {
            SCOPED_TRACE(column.value->text());
            EXPECT_GE(column.value->frame().size.height, column.lineHeight);
            for (const auto& label : {column.value, column.unit}) {
                if (!label) continue;
                // The labels sit inside their columns, so their bounds are converted to the card's
                // coordinates before they are compared with its top and bottom.
                const auto frame = label->convert(label->bounds(), info.get());
                EXPECT_GE(frame.origin.y, 0) << label->text();
                EXPECT_LE(frame.origin.y + frame.size.height, info->bounds().size.height)
                    << label->text();
            }
        }
        info->removeFromSuperview();
    }
}

} // namespace

} // namespace dashboard_last_measurement_test
