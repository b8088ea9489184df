#pragma once
// The measuring screen's pulse line, drawn from frame images: a grid that scrolls all the time, a
// flat-line sweep on `line`, and one heartbeat per `peak` played at a pace and with haptics set by
// the heart rate. A beat waits until a running sweep has shown 50 frames, a sweep until a running
// beat has; a beat that arrives during a beat is dropped. peakSubject fires once for every beat
// frame from index 19 to 74 (56 times a beat). Made with make<StressTestMeasureEkgView>(); main
// queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/AnimatedImageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasurePeakHapticAnimatedImageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureScreenState.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasuringEkgState.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <memory>
#include <string>
#include <variant>

class StressTestMeasureEkgView : public AppSubView {
public:
    using PeakHapticAnimatedImageView = MeasureProgress::PeakHapticAnimatedImageView;
    static constexpr CGFloat height = 120;

    using AppSubView::AppSubView;

    [[nodiscard]] std::string className() const override { return "StressTestMeasureEkgView"; }

    Rx::PublishSubject<std::monostate> peakSubject;
    const std::shared_ptr<AnimatedImageView> gridImageView =
        Foundation::makeShared<AnimatedImageView>();
    const std::shared_ptr<AnimatedImageView> lineView = Foundation::makeShared<AnimatedImageView>();
    const std::shared_ptr<PeakHapticAnimatedImageView> peakView =
        Foundation::makeShared<PeakHapticAnimatedImageView>();

    [[nodiscard]] MeasureScreenState measureScreenState() const { return measureScreenState_; }
    // Slides the line back in (progress) or down out of the superview (fingerInstruction).
    void setMeasureScreenState(MeasureScreenState state);
    // finished hides the line; peak and line show it and start a beat or a sweep when they may.
    void configure(const MeasuringEkgState& ekgState);

    // Starts the grid unless it runs.
    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    MeasureScreenState measureScreenState_ = MeasureScreenState::default_;
    std::shared_ptr<UIViewPropertyAnimator> measureScreenStateAnimator_;
};
