#pragma once
// The screens and flows the result screen opens, by their own names, each for now the placeholder
// screen with its name and "Continue", which closes it. Their owners replace them; the names, the
// construction signatures, the subjects and the delegate calls stay. Main queue only.

#include "Vitalune/Models/Insights/InstaStory.hpp"
#include "Vitalune/Models/Storage/HealthVariability+Profile.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Shared/Placeholder/PlaceholderFlow.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/InsightsInfoViewControllerDelegate.hpp"
#include "Vitalune/Screens/Shared/Placeholder/PlaceholderViewController.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"
#include "Foundation/URL.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class Dependencies;
class UINavigationController;

namespace HealthMonitor {
class Service;
}

// A placeholder screen with `title` whose "Continue" dismisses it (or pops it when it was pushed).
class ClosingPlaceholderViewController : public PlaceholderViewController {
public:
    explicit ClosingPlaceholderViewController(std::string title);
    void bind() override;
    // Runs once the screen has been dismissed or popped by "Continue".
    std::function<void()> onClose;
};

