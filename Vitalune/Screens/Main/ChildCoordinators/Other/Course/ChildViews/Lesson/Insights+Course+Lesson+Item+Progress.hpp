#pragma once
// A lesson row's progress: "45%" beside a 105-pt bar whose gradient fill covers `progress` of its
// width. Setting `progress` re-renders the text and asks for a layout pass. Made with
// make<LessonItemProgressView>() by its row; main queue only.

#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController+Construction.hpp"

#include <memory>
#include <string>

class GradientView;
class UILabel;

namespace InsightsView::CourseViewParts {

class LessonItemProgressView : public UIView {
public:
    using TwoPhaseRoot = LessonItemProgressView;

    explicit LessonItemProgressView(const CGRect& frame = CGRect::zero());
    [[nodiscard]] std::string className() const override { return "CourseLessonProgressView"; }

    // The integer part of share × 100, truncated toward zero, and "%": 0.457 gives "45%".
    [[nodiscard]] static std::string text(double share);

    // The share of the lesson reached, 0 to 1.
    [[nodiscard]] double progress() const { return progress_; }
    void setProgress(double progress);

    std::shared_ptr<UILabel> textLabel;
    std::shared_ptr<UIView> barView;
    std::shared_ptr<GradientView> progressView;

    void layoutSubviews() override;

private:
    double progress_ = 0;

protected:
    // Lays the parts out once the view is owned.
    virtual void didConstruct();

private:
    friend struct ::TwoPhaseConstruction;
};

} // namespace InsightsView::CourseViewParts
