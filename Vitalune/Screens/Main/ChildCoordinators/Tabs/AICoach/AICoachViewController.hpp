#pragma once
// The coach tab's screen: feeds the view's questions and taps to the view model, shows the view
// model's chat and waiting state in the view (from the first time the screen is about to appear,
// always on the main queue), and raises the new-chat, error and offline alerts. Made by the coach
// coordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachView+RootView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachViewModel.hpp"

#include "Rx/ReplaySubject.hpp"

#include <string>
#include <variant>

class AICoachViewController : public AppViewController<AICoachView::RootView, AICoachViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void bind() override;
    void viewWillAppearFirstTime() override;

private:
    void presentNewChatAlert();
    void presentErrorAlert(const std::string& title, const std::string& message);
    void presentOfflineAlert(const std::string& question);

    // Emits once, the first time the screen is about to appear.
    Rx::ReplaySubject<std::monostate> firstWillAppear_{1};
};
