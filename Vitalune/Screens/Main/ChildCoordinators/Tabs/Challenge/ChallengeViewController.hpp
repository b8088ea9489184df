#pragma once
// The challenge tab's screen: the task table of today with its floating header (ChallengeView),
// kept in step with the stored challenge and acting on its taps as ChallengeScreen describes.
// The bar above it is the shared transparent one and takes no touches. Made by the tab's
// coordinator, which sets the view model and calls bind() once; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeScreen.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeViewModel.hpp"

#include <memory>

class ChallengeViewController : public AppViewController<ChallengeView, ChallengeViewModel>,
                                public ChallengeScreen {
public:
    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] bool isNavigationBarInteractionEnabled() const override { return false; }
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

// The transparent bar of the challenge screens: no title, clear background and texts.
[[nodiscard]] NavigationBarStyle transparentChallengeBarStyle();
