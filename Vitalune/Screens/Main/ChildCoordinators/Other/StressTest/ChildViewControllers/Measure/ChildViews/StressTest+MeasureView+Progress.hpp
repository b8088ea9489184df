#pragma once
// The measuring screen's progress bar: a white track, a green line with a glow that fills it from
// left to right over the measurement's length (driven by time, not by beats), and a status text
// under it. The bar slides down out of view while the screen asks for the finger and comes back
// when measuring resumes. Made with make<StressTestMeasureProgressView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureScreenState.hpp"

#include "Foundation/TimeInterval.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <memory>
#include <string>

class StressTestMeasureProgressView : public AppSubView {
public:
    // none: no fill asked for yet; zero: an empty bar; progress: a full bar.
    enum class Status { none, zero, progress };

    using AppSubView::AppSubView;

    [[nodiscard]] std::string className() const override { return "StressTestMeasureProgressView"; }

    // Set by the measure view before updateForScreenState(), only when its own state changes.
    MeasureScreenState measureScreenState = MeasureScreenState::default_;
    const std::shared_ptr<UILabel> statusLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<GradientView> progressImageView;
    const std::shared_ptr<UIImageView> progressLineImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> progressBgImageView = Foundation::makeShared<UIImageView>();

    [[nodiscard]] Status status() const { return status_; }
    // Moves the line and glow to the status's fill over `duration` seconds, linearly, from where
    // they are; the same status again changes nothing, whatever the duration.
    void setStatus(Status status, Foundation::TimeInterval duration);
    void showRefineRateText();
    void showWaitDataText();
    // Slides the bar back in (progress) or down out of the superview (fingerInstruction), 0.4 s.
    void updateForScreenState();
    // Fades the text and the bar out in 0.15 s, then stops the fill.
    void hide();

    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    [[nodiscard]] std::weak_ptr<StressTestMeasureProgressView> weakView();

    bool didOnce_ = false;
    Status status_ = Status::none;
    std::shared_ptr<UIViewPropertyAnimator> measureScreenStateAnimator_;
    std::shared_ptr<UIViewPropertyAnimator> progressAnimator_;
};
