#pragma once
// The age step: preselects the age it is given and hands the confirmed age to its delegate
// 150 ms after the continue tap, with the view's touches off from the tap on, so a second tap
// pushes nothing. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Age/StressTestView+AgeView.hpp"

#include <cstdint>
#include <memory>

class StressTestAgeViewControllerDelegate {
public:
    virtual ~StressTestAgeViewControllerDelegate() = default;
    virtual void close() = 0;
    virtual void didSelectAge(std::int64_t age) = 0;
};

class StressTestAgeViewController : public AppViewController<StressTestAgeView, AppViewModel> {
public:
    explicit StressTestAgeViewController(std::int64_t age) : age(age) {}

    std::weak_ptr<StressTestAgeViewControllerDelegate> delegate;
    const std::int64_t age;

    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void viewDidLoad() override;
};
