#pragma once
// Lies over the progress part's trace once a measurement has finished: a spinner while the
// recording is analysed, then a check mark played once when the result is ready. Made with
// make<CompletedView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIActivityIndicatorView.hpp"
#include "VectorAnimation/AnimationView.hpp"

#include <memory>
#include <string>

namespace MeasureProgress {

class CompletedView : public AppSubView {
public:
    enum class State { notActive, spinner, completed };

    CompletedView();
    explicit CompletedView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "CompletedView"; }

    const std::shared_ptr<UIActivityIndicatorView> spinner =
        Foundation::makeShared<UIActivityIndicatorView>();
    const std::shared_ptr<VectorAnimation::AnimationView> completedView =
        VectorAnimation::AnimationView::make("Checkmark_done", "json");

    // Every write shows the chosen content (and plays the check mark for `completed`).
    void setState(State state);
    [[nodiscard]] State state() const { return state_; }

protected:
    void setupViews() override;
    void setup() override;

private:
    State state_ = State::notActive;
};

} // namespace MeasureProgress
