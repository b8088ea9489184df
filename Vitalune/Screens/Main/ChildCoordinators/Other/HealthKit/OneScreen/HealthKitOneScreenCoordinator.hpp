#pragma once
// The one-screen offer to connect health data before the profile questions: presented full
// screen in a navigation controller of its own. A skip, or an answer when the profile still
// lacks something (or the personalised onboarding is on), opens the profile questions over it;
// otherwise the answer tells the router at once that the profile step is over. 750 ms after the
// router hears the profile step end, the flow dismisses itself, animated when an answer was
// given. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/OneScreen/HealthKitOneScreenViewController.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"

#include <memory>
#include <optional>

class HealthKitOneScreenCoordinator : public ModalCoordinator {
public:
    // Between the router's profile-step end and the dismissal.
    static constexpr double closingDelay = 0.75;

    HealthKitOneScreenCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                  const std::shared_ptr<Dependencies>& dependencies,
                                  std::optional<HealthVariability> item, HRVResultSpot spot);

    const std::shared_ptr<HealthKitOneScreenViewController> viewController;
    const std::shared_ptr<HealthKitOneScreenViewModel> viewModel;
    const std::optional<HealthVariability> item;
    const HRVResultSpot spot;

    Rx::Observable<Event> start() override;

protected:
    std::shared_ptr<UIViewController> createViewController() override;

private:
    [[nodiscard]] Rx::Observable<Event> showProfileStep();
    // Whether an answer leads to the profile questions.
    [[nodiscard]] bool needsProfileStep();
    void handleConnection();
    // Dismisses the offer, animated when an answer was given, with whatever is open over it.
    void close();
    [[nodiscard]] bool isProfileComplete() const;
    [[nodiscard]] bool isPersonalizedOnboarding() const;

    bool connected_ = false;
};
