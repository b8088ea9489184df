#pragma once
// The heart-age tutorial, shown once the heart age is reached: for now a plain screen with the
// flow's name ("Heart age tutorial"). Its view model holds the close subject, the engine service
// and the user's profile; "Continue" or the close subject closes it. Fades in over the given
// controller. Made by Router::Navigator::openHeartAgeTutorial(). Main queue only.

#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <variant>

namespace HealthMonitor {
class Service;
}

class HeartAgeTutorialViewModel {
public:
    HeartAgeTutorialViewModel(std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                              VitaluneUser user)
        : healthMonitorService(std::move(healthMonitorService)), user(std::move(user)) {}

    // Each request to close the tutorial.
    Rx::PublishSubject<std::monostate> closeSubject;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    // The stored profile, or an empty one.
    const VitaluneUser user;
};

class HeartAgeTutorialCoordinator : public PlaceholderModalFlowCoordinator {
public:
    HeartAgeTutorialCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                std::shared_ptr<Dependencies> dependencies,
                                std::shared_ptr<HeartAgeTutorialViewModel> tutorialViewModel);

    const std::shared_ptr<HeartAgeTutorialViewModel> tutorialViewModel;

protected:
    void interactions() override;
};
