#pragma once
// What the two consent flows share: a modal flow whose only way out is its accept button. A tap
// dismisses the screen (animated); once it has gone the flow sends its agree event, stores the
// consent as accepted with the running app version and reports on the router's
// consent.disappearedSubject. The storing subscription is made before the parent's, so the consent
// is stored before the parent lets the flow go. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsAppEvents.hpp"

#include "Rx/PublishSubject.hpp"

#include <memory>
#include <variant>

class ConsentViewModel;

class ConsentFlowCoordinator : public ModalCoordinator {
public:
    const std::shared_ptr<ConsentViewModel> viewModel;

    // Sends the agree event, stores the consent and reports it.
    void completeConsent();

protected:
    ConsentFlowCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                           const std::shared_ptr<Dependencies>& dependencies,
                           ModalTransition transition, std::shared_ptr<ConsentViewModel> viewModel,
                           AnalyticsConsentEvent agreeEvent);

    void interactions() override;

private:
    AnalyticsConsentEvent agreeEvent_;
};
