/*
 * Steps arriving on a relay become widths of a coloured strip pinned to the left end of a grey
 * track. setup builds both and subscribes, and each step then goes to fill, which swaps the
 * strip's width constraint and animates the layout. setup calls shared_from_this, so the view must
 * already be held by a shared_ptr.
 */
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizProgressView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"

const std::shared_ptr<UIView>& QuizProgressView::progressView() {
    if (!progressView_) {
        progressView_ = Foundation::makeShared<UIView>();
        progressView_->setBackgroundColor(EntryStyle::color("secondary_rudedov_pink"));
        progressView_->layer()->setCornerRadius(4);
    }
    return progressView_;
}

void QuizProgressView::setup() {
    AppSubView::setup();
    setClipsToBounds(true);
    setBackgroundColor(EntryStyle::color("secondary_gray"));
    layer()->setCornerRadius(4);
    addSubview(progressView());
    progressView()->makeConstraints([](ConstraintMaker& make) {
        make.top().left().bottom().equalToSuperview();
        make.width().equalTo(0);
    });
    // A strong capture would keep the view alive through its own subscription.
    const auto weak = std::weak_ptr<QuizProgressView>(
        std::static_pointer_cast<QuizProgressView>(shared_from_this()));
    fillStepSubjct.asObservable()
        .subscribe([weak](const QuizStep& step) {
            if (const auto self = weak.lock()) self->fill(step);
        })
        .disposed(disposeBag);
}

void QuizProgressView::fill(QuizStep step) {
    // step4 gives 184 * 4 / 10 = 73.6 points, step10 the full 184.
    const CGFloat target = width * rawValue(step) / 10;
    // Settles pending layout first, so that the animation covers only the width change.
    layoutIfNeeded();
    const auto weak = std::weak_ptr<QuizProgressView>(
        std::static_pointer_cast<QuizProgressView>(shared_from_this()));
    UIView::animate(0.2, 0, UIViewAnimationOptions{UIViewAnimationOptions::curveEaseOut},
                    [weak, target] {
                        const auto self = weak.lock();
                        if (!self) return;
                        // Remaking drops the previous width, which would conflict with the new
                        // one.
                        self->progressView()->remakeConstraints([target](ConstraintMaker& make) {
                            make.top().left().bottom().equalToSuperview();
                            make.width().equalTo(target);
                        });
                        self->layoutIfNeeded();
                    });
}
