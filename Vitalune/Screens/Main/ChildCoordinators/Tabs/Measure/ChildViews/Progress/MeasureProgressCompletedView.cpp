/*
 * Switches between nothing, a spinner and a check mark, all through setState, which derives each
 * view's visibility from the one stored state. setupViews calls it too, so the view starts hidden.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressCompletedView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"

namespace MeasureProgress {

CompletedView::CompletedView() : CompletedView(CGRect::zero()) {}

CompletedView::CompletedView(const CGRect& frame) : AppSubView(frame) {}

void CompletedView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    spinner->setColor(UIColor::make("#607988", 0.7));
    // Runs from the start and is never stopped here; setState only hides or shows it.
    spinner->startAnimating();
    completedView->setLoopMode(VectorAnimation::LoopMode::playOnce);
    completedView->setContentMode(UIViewContentMode::scaleToFill);
    setState(State::notActive);
    addSubview(spinner);
    addSubview(completedView);
}

void CompletedView::setup() {
    AppSubView::setup();
    // The casts give two unrelated view types a common element type for the list.
    for (const auto& part : {std::static_pointer_cast<UIView>(spinner),
                             std::static_pointer_cast<UIView>(completedView)})
        part->makeConstraints([](ConstraintMaker& make) {
            make.center().equalToSuperview();
            make.size().equalTo(CGSize{60, 60});
        });
}

void CompletedView::setState(State state) {
    state_ = state;
    setHidden(state == State::notActive);
    spinner->setHidden(state != State::spinner);
    completedView->setHidden(state != State::completed);
    // Played after it is unhidden. Setting completed again calls play again, as there is no check
    // for an unchanged state.
    if (state == State::completed) completedView->play();
}

} // namespace MeasureProgress
