#pragma once
// The ECG-like trace at the bottom of the measure screen, drawn from frame images: a grid that
// scrolls all the time, a flat line played on `line`, and one heartbeat per `peak` (a new beat
// only once the line is past its first 50 frames or done, never queued), with the beat-to-beat
// interval shown above the beat. Made with make<EcgView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/AnimatedImageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasurePeakHapticAnimatedImageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasuringEkgState.hpp"

#include "Rx/PublishSubject.hpp"
#include "Rx/ReplaySubject.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <memory>
#include <string>
#include <variant>

namespace MeasureProgress {

class EcgView : public AppSubView {
public:
    static constexpr CGFloat height = 120;
    static constexpr int gridFrameCount = 26;
    static constexpr int traceFrameCount = 76;
    // A beat or a line waits until the other has shown this many frames.
    static constexpr std::size_t framesBeforeNext = 50;

    EcgView();
    explicit EcgView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "EcgView"; }

    // Fires on each step of a beat from its 20th frame on.
    Rx::PublishSubject<std::monostate> peakSubject;
    const std::shared_ptr<AnimatedImageView> gridImageView =
        Foundation::makeShared<AnimatedImageView>();
    const std::shared_ptr<AnimatedImageView> lineView = Foundation::makeShared<AnimatedImageView>();
    const std::shared_ptr<PeakHapticAnimatedImageView> peakView =
        Foundation::makeShared<PeakHapticAnimatedImageView>();
    const std::shared_ptr<UILabel> rrIntervalLabel = Foundation::makeShared<UILabel>();
    // The latest interval text (a whole number of milliseconds).
    Rx::ReplaySubject<std::string> rrIntervalSubject{1};

    // The frame sets and the interval label's look, also used by the stress test's trace.
    static void gridImages(UIImageView& view);
    static void lineImages(UIImageView& view);
    static void peakImages(UIImageView& view);
    static void styleValueLabel(UILabel& label);
    // Grid over the whole view; line and beat 95 high, 10 below its top, full width.
    static void layoutTrace(const std::shared_ptr<UIView>& grid, const std::shared_ptr<UIView>& line,
                            const std::shared_ptr<UIView>& peak);

    void configure(const MeasuringEkgState& state);
    void animateIntervalLabel(bool visible);

    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    // Running one frame step before the other may start.
    [[nodiscard]] static bool holdsBack(bool completed, std::size_t animframe) {
        return !completed && animframe < framesBeforeNext;
    }
    std::shared_ptr<UIViewPropertyAnimator> rrIntervalAlphaAnimator_;
};

} // namespace MeasureProgress
