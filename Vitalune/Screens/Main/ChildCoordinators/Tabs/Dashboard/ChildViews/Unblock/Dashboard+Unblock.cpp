/*
 * Supplies what sets this design apart from the shared dashboard content: three panels of its own,
 * their place in the column and the activity permission button. The base class drives it through
 * virtual calls: setupViews() asks for arrangedPanels(), setup() fixes the height of
 * readinessCard(), and bindOutputs() runs bindDesignOutputs(). These calls come after
 * construction, when the three panels exist. Later the base's configure() shows either this
 * design's last-measurement panel or the shared older one.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+Unblock.hpp"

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

// The base is built first and only stores the 456 points; setup() turns them into the card's
// height constraint once this constructor has made the card.
UnblockView::UnblockView()
    : UnblockContentView(readinessHeight), readinessView(make<ReadinessCardView>()),
      lastMeasurementView(make<LastMeasurementView>()), activityView(make<ActivityView>()) {}

UnblockView::~UnblockView() = default;

// The base uses this to set the card's height, to remove it when readiness is off and to resume
// its background video. It has to be the same object that arrangedPanels() puts in the column, or
// the base would act on a card that is not on screen.
std::shared_ptr<ReadinessCardBase> UnblockView::readinessCard() const {
    return readinessView;
}

// configure() hides this panel when readiness is off and shows it otherwise, with
// oldLastMeasurentView in the opposite state.
std::shared_ptr<UIView> UnblockView::lastMeasurementPanel() const {
    return lastMeasurementView;
}

// column() puts the title and the calendar first, so these three land at positions 2, 3 and 4. The
// last measurement comes before the activity here; UnblockBlackView has them the other way round.
std::vector<std::shared_ptr<UIView>> UnblockView::arrangedPanels() const {
    return column({readinessView, lastMeasurementView, activityView});
}

// Runs inside bindOutputs(), after the scroll bindings and before the taps of the shared panels.
void UnblockView::bindDesignOutputs() {
    bindDesignPanels(readinessView, lastMeasurementView, activityView);
    // The permission button is an extra of this design; UnblockBlackView binds nothing to this
    // subject in its own override.
    gate(tap(activityView->permissionView->continueButton), requestPermissionActivitySubject);
}

// Without a measurement both panels keep what they show. With one, the design's panel and the
// shared older panel both receive it, whichever of the two configure() left visible.
void UnblockView::refreshLastMeasurement(const std::optional<HealthVariability>& measurement) {
    if (!measurement) return;
    lastMeasurementView->infoView->dateView->configure(measurement->date);
    oldLastMeasurentView->infoView->dateText(*measurement);
}

} // namespace DashboardView
