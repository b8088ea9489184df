#pragma once
// The screens a measurement routes to that are not built yet, by their own names: the HealthKit
// offer and the profile questions (each, closed through "Continue", reports the measurement and
// its spot on the router's result.profileScreenDisappearedSubject) and the readiness screen.
// Their owners replace them with the real flows; the names, the construction signatures and the
// signals stay. Main queue only.

#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"

#include <memory>

// A stand-in that reports its measurement as the profile screens closed.
class ProfilePathPlaceholderCoordinator : public PlaceholderModalFlowCoordinator {
public:
    ProfilePathPlaceholderCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                      std::shared_ptr<Dependencies> dependencies,
                                      ModalTransition transition, std::string title,
                                      HealthVariability item, HRVResultSpot spot);
    const HealthVariability item;
    const HRVResultSpot spot;

protected:
    void onContinue() override;
};

class HealthKitOneScreenCoordinator : public ProfilePathPlaceholderCoordinator {
public:
    HealthKitOneScreenCoordinator(const std::shared_ptr<UIViewController>& navigationController,
                                  std::shared_ptr<Dependencies> dependencies,
                                  HealthVariability item, HRVResultSpot spot);
};

class HRVProfileCoordinator : public ProfilePathPlaceholderCoordinator {
public:
    HRVProfileCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                          std::shared_ptr<Dependencies> dependencies, HealthVariability item,
                          HRVResultSpot spot, ModalTransition transition);
};

class ReadinessCoordinator : public PlaceholderModalFlowCoordinator {
public:
    ReadinessCoordinator(const std::shared_ptr<UIViewController>& navigationController,
                         std::shared_ptr<Dependencies> dependencies, HRVResultSpot type);
    const HRVResultSpot type;
};
