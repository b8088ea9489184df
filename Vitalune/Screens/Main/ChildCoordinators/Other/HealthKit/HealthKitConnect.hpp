#pragma once
// What the HealthKit connect screens show for a type and a permission: the numbered steps, the
// type's title, description and picture, and the stream of permission answers the screens react
// to. Texts are read from the "Localization" table at each call; main thread.

#include "Rx/Observable.hpp"
#include "Vitalune/Core/UI/ViewControllers/NavigationBarStyle.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"

#include <string>
#include <variant>
#include <vector>

class AnalyticsHealthKitEvent;
class UIViewController;

// One numbered instruction of the connect screens.
enum class HealthKitConnectStep {
    tapConnectButton,
    tapTurnAll,
    tapAllowButton,
    openSettings,
    selectHealth,
    tapDataAccess,
    selectVitalune
};

namespace HealthKitConnect {

// The step's localisation key ("health_kit_tap_connect_button", ...).
[[nodiscard]] std::string key(HealthKitConnectStep step);
// The step's localised text; words between "<" and ">" are the emphasised ones.
[[nodiscard]] std::string text(HealthKitConnectStep step);
// Three steps while the permission is not determined; the five settings steps once it is.
[[nodiscard]] std::vector<HealthKitConnectStep> steps(HealthKitPermission permission);

// The type's localised title and description, and the name of its picture.
[[nodiscard]] std::string title(HealthKitType type);
[[nodiscard]] std::string descriptionText(HealthKitType type);
[[nodiscard]] std::string image(HealthKitType type);

// The answers in a permission stream that replays its current value on subscription: each value
// after the first that differs from the value before it (the first such value passes even when it
// equals the replayed one), `notDetermined` left out.
[[nodiscard]] Rx::Observable<HealthKitPermission>
permissionAnswers(const Rx::Observable<HealthKitPermission>& permission);

// A colour of the app's catalogue (black when it lacks the name, which a resource test rules out).
[[nodiscard]] UIColor color(const char* name);
// Sends a HealthKit analytics event.
void track(const AnalyticsHealthKitEvent& event);

// The connect screens' bar: no title, clear background, clear title and tint.
[[nodiscard]] NavigationBarStyle transparentBarStyle();

// When a connect screen's animation plays: at the screen's first appearance and each time the
// application becomes active.
[[nodiscard]] Rx::Observable<std::monostate> tipReplays(const UIViewController& screen);

} // namespace HealthKitConnect
