/*
 * Supplies the dark panels for the shared dashboard content and turns scroll offsets into reports
 * that a part has come into view. Each offset the base receives, the first one at subscription
 * included, reaches didScroll() and so reportScrolledPanels(), which compares the parts with the
 * visible bottom edge. No earlier report is remembered: a part in view emits again on each further
 * offset, so a listener that wants one event has to filter. refreshLastMeasurement() sets the
 * isEmpty flag that the last-measurement report reads.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockBlack.hpp"

#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIScrollView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Permission.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+ActivityBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Calendar/Dashboard+Calendar.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+Challenge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+ChallengeProgress.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+StartChallenge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Fakedoor/Dashboard+Fakedoor.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+HealthInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthKitDevice/Dashboard+HealthKitDevice.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurement.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurementBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementContent.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+ViewAll.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/NewBloodPressure/Dashboard+NewBloodPressure.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/PersonalizedInsights/Dashboard+PersonalizedInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Readiness/Dashboard+ReadinessCard.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/ScreenTitle/Dashboard+ScreenTitle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/TotalMeasurements/Dashboard+TotalMeasurements.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"

namespace DashboardView {

// The base only stores the 480 points; the height constraint follows in setup(), when the card
// made here can be reached through readinessCard().
UnblockBlackView::UnblockBlackView()
    : UnblockContentView(readinessHeight), readinessView(make<ReadinessBlackCardView>()),
      lastMeasurementView(make<LastMeasurementBlackView>()),
      activityView(make<ActivityBlackView>()) {}

UnblockBlackView::~UnblockBlackView() = default;

// The same card that arrangedPanels() places, typed as the base that both designs' cards share, so
// the base class needs to know neither design.
std::shared_ptr<ReadinessCardBase> UnblockBlackView::readinessCard() const {
    return readinessView;
}

std::shared_ptr<UIView> UnblockBlackView::lastMeasurementPanel() const {
    return lastMeasurementView;
}

// Activity comes before the last measurement in this design. Behind the title and the calendar the
// three take positions 2, 3 and 4.
std::vector<std::shared_ptr<UIView>> UnblockBlackView::arrangedPanels() const {
    return column({readinessView, activityView, lastMeasurementView});
}

// Unlike UnblockView, this override adds no permission button to the common panel bindings.
void UnblockBlackView::bindDesignOutputs() {
    bindDesignPanels(readinessView, lastMeasurementView, activityView);
}

// The three parts are tested independently, so one offset can emit on several subjects. The order
// of the emits is fixed here and does not follow the order on screen.
void UnblockBlackView::reportScrolledPanels() {
    // The bottom edge in content coordinates: a 700-point scroll view at offset 300 shows content
    // down to 1000. A part whose top is at 880 then counts, as 880 + 120 = 1000, and one at 881
    // does not. With zero height, offset and top, 0 + 120 <= 0 fails and nothing is reported.
    const auto visibleBottom = scrollView->frame().size.height + scrollView->contentOffset().y;
    const auto inView = [&](const UIView& part, bool isEmpty) {
        if (isEmpty) return false;
        // The sleep and workout views sit inside the activity panel, so their own frame origins
        // are relative to that panel. Converting to the scroll view gives content coordinates, the
        // same ones visibleBottom uses.
        const auto top = part.convert(part.bounds(), scrollView.get()).origin.y;
        // Only the bottom edge is tested; a part that has moved out past the top still counts.
        return top + scrolledIntoViewMargin <= visibleBottom;
    };
    if (inView(*lastMeasurementView, lastMeasurementView->isEmpty))
        lastMeasurementScrolledSubject.onNext({});
    if (inView(*activityView->sleepView, activityView->sleepView->isEmpty))
        sleepScrolledSubject.onNext({});
    if (inView(*activityView->workoutView, activityView->workoutView->isEmpty))
        workoutScrolledSubject.onNext({});
}

void UnblockBlackView::refreshLastMeasurement(const std::optional<HealthVariability>& measurement) {
    // Set before the early return, so that a missing measurement marks the panel empty and stops
    // its report. Below the return, the flag would keep the state of the previous measurement.
    lastMeasurementView->isEmpty = !measurement;
    if (!measurement) return;
    lastMeasurementView->infoView->configureHeader(*measurement);
    oldLastMeasurentView->infoView->dateText(*measurement);
}

} // namespace DashboardView
