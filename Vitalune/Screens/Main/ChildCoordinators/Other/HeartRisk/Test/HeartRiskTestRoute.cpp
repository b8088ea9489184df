/*
 * Chooses one of three child flows from what is stored at the moment of the call. The start is
 * tracked first, then the profile is checked, and only an incomplete profile leads on to the check
 * for a stored health-data answer. Whichever child is chosen, its stream goes back to the caller,
 * who has to subscribe to follow it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestRoute.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/OneScreen/HealthKitOneScreenCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/UserDefaults.hpp"

// Tests whether the fields are present, not what they hold, and one gap is enough: age 45 with no
// gender is still incomplete.
bool isProfileIncomplete(const UserService& users) {
    const auto stored = users.storedUserObject();
    if (!stored) return true;
    const VitaluneUser user(*stored);
    return !user.age || !user.gender;
}

Rx::Observable<BaseCoordinator::Event>
openHeartRiskTestRoute(BaseCoordinator& coordinator,
                       const std::shared_ptr<Dependencies>& dependencies,
                       const std::shared_ptr<UIViewController>& parent, const std::string& source,
                       std::optional<HeartRiskTestResult> previous) {
    const auto analytics = AnalyticsService::shared();
    // Sent before the profile check, so a tracked start doesn't mean that the test itself was
    // opened.
    analytics->track(AnalyticsEvent::heartRiskTest(AnalyticsHeartRiskTestEvent::start(source)));
    // Only this branch hands on the previous result; the two flows below are not given it.
    if (!isProfileIncomplete(*dependencies->userService))
        return coordinator.coordinate(
            make<HeartRiskTestCoordinator>(parent, dependencies, std::move(previous)));
    const auto& healthKit = *dependencies->healthKitService;
    // Looks for a stored answer, not for a yes: a stored false also skips the health-data screen
    // and goes on to the profile questions.
    if (!healthKit.userDefaults->optionalBool(HealthKitService::acceptedPermissionKey)) {
        using Spot = AnalyticsHealthKitEvent::HealthSpot;
        analytics->track(
            AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::shown(Spot::inSession)));
        return coordinator.coordinate(make<HealthKitOneScreenCoordinator>(
            parent, dependencies, std::nullopt, HRVResultSpot::heartRiskTest));
    }
    return coordinator.coordinate(make<HRVProfileCoordinator>(parent, dependencies, std::nullopt,
                                                              HRVResultSpot::heartRiskTest,
                                                              ModalTransition::fullScreen()));
}
