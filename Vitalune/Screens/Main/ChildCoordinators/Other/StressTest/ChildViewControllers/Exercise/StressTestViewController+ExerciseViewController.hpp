#pragma once
// The exercise step, for the active exercise and for the cool-down: its close button and the app
// going to the background close the test, pauses and resumes go to the delegate (the video), and
// the first end of the countdown opens the measuring step. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Exercise/StressTest+ExerciseView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestExercise.hpp"

#include "Foundation/ObservationToken.hpp"

#include <memory>

class StressTestExerciseViewControllerDelegate {
public:
    virtual ~StressTestExerciseViewControllerDelegate() = default;
    virtual void close() = 0;
    virtual void setExercisePlaying(bool playing) = 0;
    virtual void showMeasure(const StressTestExercise& exercise) = 0;
};

class StressTestExerciseViewController
    : public AppViewController<StressTestExerciseView, AppViewModel> {
public:
    explicit StressTestExerciseViewController(StressTestExercise exercise)
        : exercise(std::move(exercise)) {}

    std::weak_ptr<StressTestExerciseViewControllerDelegate> delegate;
    const StressTestExercise exercise;

    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    [[nodiscard]] bool isInteractivePopEnabled() const override { return false; }
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    Foundation::ObservationToken backgroundToken_;
};
