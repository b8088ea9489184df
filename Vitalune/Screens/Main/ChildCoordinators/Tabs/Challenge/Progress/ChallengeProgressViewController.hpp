#pragma once
// The challenge progress screen: the challenge tab's screen in modal form, under a header whose
// close button asks the flow to close. Made by the progress flow, which sets the view model and
// calls bind() once; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeScreen.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressViewModel.hpp"

#include <memory>

class ChallengeProgressViewController
    : public AppViewController<ChallengeProgressView, ChallengeProgressViewModel>,
      public ChallengeScreen {
public:
    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] bool isNavigationBarInteractionEnabled() const override { return false; }
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    // `setupBindings()`.
    void bind() override;
    void viewWillAppear(bool animated) override;

protected:
    [[nodiscard]] UIViewController& challengeController() override { return *this; }
    [[nodiscard]] std::shared_ptr<ChallengeTaskTable> challengeTable() override { return rootView(); }
    [[nodiscard]] std::shared_ptr<ChallengeViewModel> challengeModel() const override {
        return viewModel();
    }
    [[nodiscard]] std::weak_ptr<ChallengeScreen> weakChallengeScreen() override;
    [[nodiscard]] std::shared_ptr<UserService> flowUserService() const override;
};
