#pragma once
// The heart-risk test's help flow: what the test does and its source, presented full screen in
// its own navigation controller over the test; its close button dismisses it (animated) and the
// test stays where it was. Made by the router's navigator; main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"

#include "Rx/PublishSubject.hpp"

#include <memory>
#include <string>
#include <variant>

class HeartRiskTestHelpViewController;

class HeartRiskTestHelpViewModel : public AppViewModelProtocol {
public:
    // The published guideline's path on the journal's host.
    static constexpr const char* guidelinePath = "/doi/pdf/10.1161/01.cir.0000437741.48606.98";

    // `journalHost` is "https://host" of the deployment's settings.
    explicit HeartRiskTestHelpViewModel(const std::string& journalHost)
        : guidelineAddress(journalHost.empty() ? std::string() : journalHost + guidelinePath) {}

    Rx::PublishSubject<std::monostate> closeSubject;
    // Empty when the settings name no journal host.
    const std::string guidelineAddress;
};

class HeartRiskTestHelpCoordinator : public ModalCoordinator {
public:
    HeartRiskTestHelpCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                 std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<HeartRiskTestHelpViewController> viewController;
    const std::shared_ptr<HeartRiskTestHelpViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
