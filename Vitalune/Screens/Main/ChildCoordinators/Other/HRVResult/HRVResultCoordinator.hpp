#pragma once
// The result flow: builds the result screen's model and controller for one measurement, presents
// the screen full screen inside its own navigation controller, and turns the model's requests
// into flows (share, the health questionnaire for new users, close with a once-per-installation
// push offer, retake, the AI coach). It reports the screen's appearance, disappearance and retake
// through the router's result observers.
//
// The flow ends once, when its dismiss subject first emits: after Close, after Retake, or when
// another flow has dismissed its navigation controller (the questionnaire does). Ending stores
// "passedResult" in the new onboarding flow and logs "HRV_new_result_closed". Only a dismissal
// ends it: a screen still open when the app terminates has not been seen to its end, so the
// destructor stores and logs nothing and the result shows again after a relaunch. A measurement
// whose key values are not finite opens no screen: the flow logs why and ends at once. Main
// queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"

#include <memory>

class HRVResultViewController;
class HRVResultViewModel;

class HRVResultCoordinator : public ModalCoordinator {
public:
    // Logs "HRV_new_result_shown" for the statistics, readiness and dashboard spots.
    HRVResultCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                         const std::shared_ptr<Dependencies>& dependencies, HealthVariability item,
                         HRVResultSpot spot);

    const std::shared_ptr<HRVResultViewController> viewController;
    const std::shared_ptr<HRVResultViewModel> viewModel;
    const HealthVariability item;
    const HRVResultSpot spot;

    // Whether the measurement can be shown: its key values are finite.
    [[nodiscard]] bool isShowable() const { return isShowable_; }

    Rx::Observable<Event> start() override;
    void dismiss(std::optional<bool> animated = std::nullopt) override;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    void close();
    void retake();
    void decideQuestionnaire();
    void offerPushPermission();
    // "passedResult" and "HRV_new_result_closed", once.
    void endFlow();
    void watchExternalDismissal();

    bool isShowable_ = true;
    bool retakeRequested_ = false;
    bool closeTapped_ = false;
    bool dismissing_ = false;
    bool ended_ = false;
};
