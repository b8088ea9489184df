#pragma once
// The progress part's slider: a green fill that slides in from the left as beat-to-beat
// intervals arrive, the percentage (at most 99 % until the analysis has ended), and a status and
// step caption that say what is happening. Made with make<SliderView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureScreenState.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace MeasureProgress {

class SliderView : public AppSubView {
public:
    SliderView();
    explicit SliderView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "SliderView"; }

    const std::shared_ptr<UILabel> progressLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> statusLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> stepLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<GradientView> progressImageView = make<GradientView>();
    const std::shared_ptr<UIImageView> progressLineImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> progressBgImageView = Foundation::makeShared<UIImageView>();

    // Every assignment resets the texts ("0%", no fill animation).
    void setMeasureScreenState(MeasureScreenState state);
    [[nodiscard]] MeasureScreenState measureScreenState() const { return measureScreenState_; }

    void showHoldPhone();
    void showCalibrating();
    // Only right after calibrating.
    void showPreparing();
    // The percentage shown is capped at 99; the captions follow the uncapped value.
    void setProgress(std::int64_t percent);
    void animateProgress(double percent, Foundation::TimeInterval duration);
    void showAnalyzing();
    void showCompleted();
    // Slides the fill back to the percentage the label shows.
    void reapplyProgress();
    // The fill's gradient: transparent at the bottom, 30 % green at the top.
    static void setupGradient(GradientView& view);

    // The status and step keys for a percentage above 0.
    struct Captions {
        std::string status;
        std::string step;
    };
    [[nodiscard]] static Captions captions(std::int64_t percent);

    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void setPercentText(std::int64_t percent);

    MeasureScreenState measureScreenState_ = MeasureScreenState::default_;
    bool didOnce_ = false;
    std::shared_ptr<UIViewPropertyAnimator> progressAnimator_;
};

} // namespace MeasureProgress
