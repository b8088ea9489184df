#pragma once
// The screen of a measurement: puts the engine's camera preview in the view, starts the engine
// each time the screen appears once the flow allows tracking, cancels it one second after the
// screen went away (withdrawn when it comes back within that second), feeds the view model's
// streams to the view, offers the cancel alert, pushes the retake screen after a failed analysis,
// and gives the flow two entry points: hide and stop under the result, restart for a retake.
// Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/MeasureView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewModel.hpp"

#include "Rx/SerialDisposable.hpp"

#include <cstdint>
#include <memory>
#include <optional>

class MeasureRetakeViewController;

class MeasureViewController : public AppViewController<MeasureView, MeasureViewModel> {
public:
    ~MeasureViewController() override;

    bool isMeasureStarted = false;

    // The screen draws its own title and close button.
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }

    void bind() override;
    void hideAndStopMeasuring();
    void restartMeasuring();

    void startTracking();
    void handleTrackerResponse(HealthMonitor::TrackerResponse response);
    void updateProgress(std::int64_t collected, std::int64_t required);
    // Pushes the retake screen, which says why when the engine gave a reason.
    void showRetakeScreen(const std::optional<HealthMonitor::RetakeReason>& reason = std::nullopt);
    void showCancelAlert();
    void handleDidDisappear();

    enum class CancelReason { lowAccuracy, cancelDialog };
    // "HRV_measure_cancelled" with the reason's text.
    static void trackCancelled(CancelReason reason);

    // The percentage the slider gets: collected of required, whole, at most 100; 0 without a
    // positive required count.
    [[nodiscard]] static std::int64_t percent(std::int64_t collected, std::int64_t required);

private:
    // The controller that presents over this screen (itself or its navigation controller).
    [[nodiscard]] std::shared_ptr<UIViewController> presentationHolder();
    void dismissPresentedIfTracking();
    void resetViewModel();

    Rx::SerialDisposable pendingStop_;
};
