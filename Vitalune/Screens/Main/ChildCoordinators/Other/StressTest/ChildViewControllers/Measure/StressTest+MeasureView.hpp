#pragma once
// The measuring step's view, the same for the active and the cool-down measurement: a close
// button, the signal lamp, the state's title morphing from text to text, the state's tip, the
// heart-rate number, the progress bar with its status text, the pulse line and the finger
// instruction, with the completed sheet and the info alert over everything. The step controller
// hands it every measurement state, every pulse-line state and every change of the screen state.
// Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Ekg.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Instruction.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Progress.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Signal.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Tip.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Value.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTestView+MeasureView+Completed.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTestView+MeasureView+InfoAlert.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureScreenState.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasuringEkgState.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+MeasureState.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIMorphingLabel.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <cstdint>
#include <memory>

class StressTestMeasureView : public AppView {
public:
    using AppView::AppView;

    [[nodiscard]] std::string className() const override { return "StressTestMeasureView"; }

    std::shared_ptr<GradientView> backgroundImageView;
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    std::shared_ptr<StressTestMeasureSignalView> signalView;
    const std::shared_ptr<UIMorphingLabel> stateTitle = Foundation::makeShared<UIMorphingLabel>();
    std::shared_ptr<StressTestMeasureTipView> tipView;
    std::shared_ptr<StressTestMeasureValueView> valueView;
    std::shared_ptr<StressTestMeasureProgressView> progressView;
    std::shared_ptr<StressTestMeasureEkgView> ekgView;
    std::shared_ptr<StressTestMeasureInstructionView> instructionView;
    std::shared_ptr<StressTestMeasureCompletedView> completedView;
    std::shared_ptr<StressTestMeasureInfoAlertView> infoAlertView;
    const std::shared_ptr<UIButton> backgroundButton = Foundation::makeShared<UIButton>();

    [[nodiscard]] MeasureScreenState measureScreenState() const { return measureScreenState_; }
    // Hands a changed state down to the progress bar, the pulse line and the instruction.
    void setMeasureScreenState(MeasureScreenState state);
    void configure(const HealthMonitor::MeasureState& state);
    // `duration`: the measurement's length in seconds.
    void configure(const MeasuringEkgState& ekgState, std::int64_t duration);

    // The heart rate (bpm) of the last drawn peak's state; 0 after a plain line.
    [[nodiscard]] std::int64_t averagedBpm() const { return averagedBpm_; }

protected:
    void setupViews() override;
    void setup() override;

private:
    void setCloseButtonVisible(bool visible);

    MeasureScreenState measureScreenState_ = MeasureScreenState::default_;
    std::shared_ptr<UIViewPropertyAnimator> closeAlphaAnimator_;
    std::int64_t averagedBpm_ = 0;
};
