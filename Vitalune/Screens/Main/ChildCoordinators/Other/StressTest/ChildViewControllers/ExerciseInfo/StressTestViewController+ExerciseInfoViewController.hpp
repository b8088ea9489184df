#pragma once
// The exercise-information step: shows the exercise's still and video and asks the delegate to
// start 150 ms after "Get Ready", with the view's touches off from the tap on. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/ExerciseInfo/StressTest+ExerciseInfoView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestExercise.hpp"

#include <memory>

class StressTestExerciseInfoViewControllerDelegate {
public:
    virtual ~StressTestExerciseInfoViewControllerDelegate() = default;
    virtual void close() = 0;
    virtual void showExercise() = 0;
};

class StressTestExerciseInfoViewController
    : public AppViewController<StressTestExerciseInfoView, AppViewModel> {
public:
    explicit StressTestExerciseInfoViewController(StressTestExercise exercise)
        : exercise(std::move(exercise)) {}

    std::weak_ptr<StressTestExerciseInfoViewControllerDelegate> delegate;
    const StressTestExercise exercise;

    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void viewDidLoad() override;
};
