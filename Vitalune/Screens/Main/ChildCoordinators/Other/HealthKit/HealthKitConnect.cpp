/*
 * Supplies the connect screens with their content and their triggers. The permission picks the
 * list of steps, and each step leads through its key to a localised text; the type picks title,
 * description and picture. Two streams drive the screens: one reports new permission answers, the
 * other says when to play the animation.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/HealthKitConnect.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIViewController.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

namespace HealthKitConnect {

std::string key(HealthKitConnectStep step) {
    switch (step) {
    case HealthKitConnectStep::tapConnectButton:
        return "health_kit_tap_connect_button";
    case HealthKitConnectStep::tapTurnAll:
        return "health_kit_tap_turn_on_all";
    case HealthKitConnectStep::tapAllowButton:
        return "health_kit_tap_allow_button";
    case HealthKitConnectStep::openSettings:
        return "health_kit_open_settings";
    case HealthKitConnectStep::selectHealth:
        return "health_kit_select_health";
    case HealthKitConnectStep::tapDataAccess:
        return "health_kit_tap_data_access";
    case HealthKitConnectStep::selectVitalune:
        return "health_kit_select_vitalune";
    }
    // Reached only by a value outside the enumerators; a new step needs its own case above.
    return {};
}

std::string text(HealthKitConnectStep step) {
    return localized(key(step));
}

std::vector<HealthKitConnectStep> steps(HealthKitPermission permission) {
    using S = HealthKitConnectStep;
    if (permission == HealthKitPermission::notDetermined)
        return {S::tapConnectButton, S::tapTurnAll, S::tapAllowButton};
    // Every permission other than `notDetermined` gets this list, whichever answer was given.
    return {S::openSettings, S::selectHealth, S::tapDataAccess, S::selectVitalune, S::tapTurnAll};
}

std::string title(HealthKitType type) {
    // Title, description and picture each test for `connectWatches` alone, so any further type
    // would take the Health variant in all three.
    return localized(type == HealthKitType::connectWatches ? "health_kit_connect_device"
                                                           : "health_kit_connect_health");
}

std::string descriptionText(HealthKitType type) {
    return localized(type == HealthKitType::connectWatches
                         ? "health_kit_vitalune_improve_and_analyze"
                         : "health_kit_connect_to_personalize");
}

std::string image(HealthKitType type) {
    return type == HealthKitType::connectWatches ? "HealthKit/img_connect_device"
                                                 : "HealthKit/img_determined";
}

Rx::Observable<HealthKitPermission>
permissionAnswers(const Rx::Observable<HealthKitPermission>& permission) {
    using Kept = std::vector<HealthKitPermission>;
    // The window of two serves to drop the first, replayed value. For notDetermined, A, A,
    // notDetermined, A the window passes on A, A, notDetermined, A; removing repeats leaves A,
    // notDetermined, A, and the last filter gives A, A. Filtering `notDetermined` before removing
    // repeats would lose the second A.
    return permission
        .scan(Kept{},
              [](Kept kept, const HealthKitPermission& value) {
                  kept.push_back(value);
                  // Trimming after the push keeps the newest value at the back, where the later
                  // map reads it.
                  if (kept.size() > 2) kept.erase(kept.begin());
                  return kept;
              })
        .filter([](const Kept& kept) { return kept.size() == 2; })
        .map([](const Kept& kept) { return kept.back(); })
        .distinctUntilChanged()
        .filter([](const HealthKitPermission& value) {
            return value != HealthKitPermission::notDetermined;
        });
}

UIColor color(const char* name) {
    return UIColor::named(name).value_or(UIColor::blackColor());
}

void track(const AnalyticsHealthKitEvent& event) {
    AnalyticsService::shared()->track(AnalyticsEvent::healthKit(event));
}

NavigationBarStyle transparentBarStyle() {
    NavigationBarStyle style;
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = UIColor::clearColor();
    return style;
}

Rx::Observable<std::monostate> tipReplays(const UIViewController& screen) {
    // This notification concerns the whole application, so it also fires when the user returns
    // from another app, such as after changing a setting.
    const auto becameActive =
        Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                         UIApplicationLifecycle::didBecomeActiveNotification)
            .map([](const Foundation::Notification&) { return std::monostate{}; });
    // Only the first appearance counts; coming back from a screen shown on top does not replay the
    // animation.
    const auto appeared =
        screen.viewDidAppearInvoked().take(1).map([](bool) { return std::monostate{}; });
    return Rx::Observable<std::monostate>::merge({becameActive, appeared});
}

} // namespace HealthKitConnect
