/*
 * Carries a finished result from construction to the view's loading and leaves the decision of
 * where to go next to its delegate. The configuration is const and is read in viewDidLoad, so a
 * different result needs a new controller.
 */
#pragma once
// The result step: shows the configuration; "Save and Exit" and "Retake test" go to the delegate.
// Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/StressTest+ResultView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestResultConfiguration.hpp"

#include <memory>

class StressTestResultViewControllerDelegate {
public:
    virtual ~StressTestResultViewControllerDelegate() = default;
    virtual void saveAndExit() = 0;
    virtual void retake() = 0;
};

class StressTestResultViewController : public AppViewController<StressTestResultView, AppViewModel> {
public:
    explicit StressTestResultViewController(StressTestResultConfiguration configuration)
        : configuration(std::move(configuration)) {}

    // Held weakly, so the owner of the delegate must keep it alive; a tap that comes after it has
    // gone does nothing.
    std::weak_ptr<StressTestResultViewControllerDelegate> delegate;
    const StressTestResultConfiguration configuration;

    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    // Turns off the swipe back to the previous step, so that gesture cannot bypass the two
    // delegate calls.
    [[nodiscard]] bool isInteractivePopEnabled() const override { return false; }
    void viewDidLoad() override;
};
