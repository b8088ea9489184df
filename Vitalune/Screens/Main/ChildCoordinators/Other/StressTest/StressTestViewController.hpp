#pragma once
// The stress test's flow container: the root of its navigation stack (showing the start view) and
// the delegate of every step. It keeps the chosen age and the measurement record while the flow is
// open and pushes the steps in order:
//
//   start ─(consent once)─▶ age ─▶ exercise information ─▶ exercise (active) ─▶ measuring (active)
//     ─(active rate above half of 220 − age)─▶ exercise (cool-down) ─▶ measuring (cool-down)
//     ─▶ result;  a too-low active rate goes straight to the result (its error).
//
// Retake pops back to the start (the record is cleared there, the age kept); every close ends the
// whole flow through the model's close subject. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Reusable/ConsentURLType.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Age/StressTestViewController+AgeViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Exercise/StressTestViewController+ExerciseViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/ExerciseInfo/StressTestViewController+ExerciseInfoViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/StressTestViewController+MeasureViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/StressTestViewController+ResultViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestMeasureData.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestViewModel.hpp"

#include <cstdint>
#include <optional>

class StressTestViewController : public AppViewController<StressTestView, StressTestViewModel>,
                                 public StressTestAgeViewControllerDelegate,
                                 public StressTestExerciseInfoViewControllerDelegate,
                                 public StressTestExerciseViewControllerDelegate,
                                 public StressTestMeasureViewControllerDelegate,
                                 public StressTestResultViewControllerDelegate {
public:
    // The record of this run; cleared whenever the start view is about to appear.
    std::optional<StressTestMeasureData> measureData;
    // The age chosen last; 0 until the age step.
    std::int64_t age = 0;

    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void bind() override;
    void viewWillAppear(bool animated) override;

    void startTapped();
    void acceptConsent();
    void openConsentLink(ConsentURLType type);
    void showAge();
    void showExerciseInfo();
    void storeMeasurement(const StressTestMeasureData& data);
    void showResult(const std::optional<StressTestMeasureData>& data);

    // The steps' delegate requirements.
    void close() override;
    void didSelectAge(std::int64_t chosenAge) override;
    void showExercise() override;
    void setExercisePlaying(bool playing) override;
    void showMeasure(const StressTestExercise& exercise) override;
    void measureClosed(bool cameraPermissionDenied) override;
    void measureCompleted(const StressTestMeasureData& data, bool goToNextMeasure) override;
    void saveAndExit() override;
    void retake() override;

private:
    void push(const std::shared_ptr<UIViewController>& step);
    [[nodiscard]] StressTestExercise activeExerciseOrPlain() const;
};
