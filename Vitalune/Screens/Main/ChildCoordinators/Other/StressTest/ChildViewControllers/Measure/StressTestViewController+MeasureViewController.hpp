#pragma once
// The measuring step: starts the engine when about to appear, feeds the view model's states to
// the measuring view, shows the info alert, the finger hint and the cancel sheet, closes the test
// when the app goes to the background while tracking, and once the final rate is in builds the
// record, shows the completed sheet and hands the record on when the sheet has gone. A new step
// (and view model) is made for each measurement. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/StressTest+MeasureView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/StressTestMeasureViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestMeasureData.hpp"

#include "Foundation/ObservationToken.hpp"

#include <cstdint>
#include <memory>
#include <optional>

class StressTestMeasureViewControllerDelegate {
public:
    virtual ~StressTestMeasureViewControllerDelegate() = default;
    virtual void measureClosed(bool cameraPermissionDenied) = 0;
    virtual void measureCompleted(const StressTestMeasureData& data, bool goToNextMeasure) = 0;
};

class StressTestMeasureViewController
    : public AppViewController<StressTestMeasureView, StressTestMeasureViewModel> {
public:
    StressTestMeasureViewController(StressTestExercise exercise, std::int64_t age)
        : exercise(std::move(exercise)), age(age) {}

    std::weak_ptr<StressTestMeasureViewControllerDelegate> delegate;
    Rx::PublishSubject<std::monostate> infoAlertSubject;
    static constexpr double noFingerDelayForAppearInSec = 3;
    const StressTestExercise exercise;
    const std::int64_t age;
    std::optional<StressTestMeasureData> measureData;
    bool goToNextMeasure = false;

    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    [[nodiscard]] bool isInteractivePopEnabled() const override { return false; }
    void bind() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    [[nodiscard]] bool isTracking() const;
    void startTracking();
    void handleCompletion(std::optional<std::int64_t> bpm);
    void handleFingerPresent();
    void startNoFingerTimer();
    void showCancelAlert();
    [[nodiscard]] std::weak_ptr<StressTestMeasureViewController> weakStep();

    bool started_ = false;
    std::unique_ptr<Rx::DisposeBag> noFingerTimerDisposeBag_;
    Foundation::ObservationToken backgroundToken_;
    std::unique_ptr<Rx::DisposeBag> measureDisposeBag_ = std::make_unique<Rx::DisposeBag>();
};
