/*
 * Shows two figures for a night, chosen by whether it has watch stage groups. configure only
 * selects icons, texts and title keys; showFigures puts them into the stack, using makeTimeItem to
 * build each item, and layoutReportStack lays the stack out once in setup.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+TimeReport.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+TimeItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

namespace DashboardView {

using TimeReport = ActivityBlackView::SleepView::TimeReportView;

TimeReport::TimeReportView() : TimeReportView(CGRect::zero()) {}

TimeReport::TimeReportView(const CGRect& frame) : AppSubView(frame) {}

void TimeReport::setup() {
    AppSubView::setup();
    layoutReportStack(*this, stackView);
}

namespace {

// Passed to showFigures as the item factory, which lets the shared helper build this part's item
// type without knowing it. The icon comes by value and is moved on into the item.
std::shared_ptr<UIView> makeTimeItem(std::shared_ptr<UIImage> icon, const std::string& value,
                                     const std::string& title) {
    return make<ActivitySleepView::MainView::TimeItem>(std::move(icon), value, title);
}

} // namespace

void TimeReport::configure(const HKSleepHeartRate& sleep) {
    const auto& range = sleep.sleepRange;
    // Without watch groups there is no restorative figure to show, so the pair becomes time in bed
    // and time asleep.
    if (range.hasNoWatchGroups()) {
        // The in-bed interval may be missing. The first figure then falls back to the asleep time,
        // and both figures show the same text; with an interval it is the span from its start to
        // its end.
        const auto inBed = range.inBedInterval();
        showFigures(*stackView,
                    {"ActivitySleep/ico_moon",
                     inBed ? durationText(inBed->startTime, inBed->endTime) : range.asleepTimeText(),
                     "new_dashboard_cards.activity.sleep_timeInBed"},
                    {"ActivitySleep/ico_restorative-sleep", range.asleepTimeText(),
                     "new_dashboard_cards.activity.sleep_hoursOfSleep"},
                    makeTimeItem);
        return;
    }
    showFigures(*stackView,
                {"ActivitySleep/ico_moon", range.totalSleepTimeText(),
                 "new_dashboard_cards.activity.sleep_hoursOfSleep"},
                {"ActivitySleep/ico_restorative-sleep", range.restorativeSleepTimeText(),
                 "new_dashboard_cards.activity.sleep_restorative"},
                makeTimeItem);
}

} // namespace DashboardView
