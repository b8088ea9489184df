#pragma once
// The result tutorial's controller: presented over the result screen, full screen with a
// cross-dissolve, it fills its pager with the measurement and the functions that judge it, sends
// the tutorial's first step, dismisses itself when the pager asks to close, and tells
// closedSubject each time its view has gone. In the dark style it asks for a light status bar
// while it is on screen and a dark one once it leaves. Made with make<TutorialViewController>(...)
// by the result screen only; main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/HRVResult+TutorialView.hpp"

#include <variant>
#include <vector>

namespace HRVResult {

class TutorialViewController : public AppViewController<TutorialView, AppViewModel> {
public:
    TutorialViewController(bool blackStyleEnabled, HealthVariability item, Interpreter interpreter,
                           Trend trend, HealthVariability::Profile profile,
                           std::vector<HealthVariability> prevHealthVariabilityItems);

    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }

    Rx::PublishSubject<std::monostate> closedSubject;
    const bool blackStyleEnabled;
    const HealthVariability item;
    const Interpreter interpreter;
    const Trend trend;
    const HealthVariability::Profile profile;
    const std::vector<HealthVariability> prevHealthVariabilityItems;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
};

} // namespace HRVResult
