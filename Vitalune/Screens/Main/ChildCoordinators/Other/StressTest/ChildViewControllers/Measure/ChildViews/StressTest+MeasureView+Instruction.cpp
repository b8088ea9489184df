/*
 * Shows and hides the phone and finger pictures as the measuring state changes. The view's own
 * alpha switches the whole instruction on or off, while the transforms and alphas of the two
 * images carry the movement. Both animated states lay the view out first, since the distance
 * travelled is its height, and share one animator field. The first draw also corrects the finger's
 * position once its real height is known.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Instruction.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTestMeasureAnimations.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

void StressTestMeasureInstructionView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    setAlpha(0);
    iphoneImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    iphoneImageView->setImage(UIImage::named("Measure/img_iphone_back"));
    fingerImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    fingerImageView->setImage(UIImage::named("Measure/img_finger_to_camera"));
    addSubview(iphoneImageView);
    addSubview(fingerImageView);
}

void StressTestMeasureInstructionView::setup() {
    AppSubView::setup();
    iphoneImageView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The finger gets no height constraint and so can be taller than the view; draw deals with
    // that case.
    fingerImageView->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview();
    });
}

void StressTestMeasureInstructionView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    if (didOnce_) return;
    didOnce_ = true;
    // Aligns the tops when the finger is taller than the view. A finger 300 high in a view of 260
    // has its bottom at 260 and its top at -40; the offset of 40 moves it to span 0 to 300. A
    // finger that fits stays at the bottom edge.
    const CGFloat excess = fingerImageView->frame().height() - bounds().height();
    if (excess <= 0) return;
    fingerImageView->updateConstraints(
        [excess](ConstraintMaker& make) { make.bottom().equalToSuperview().offset(excess); });
}

void StressTestMeasureInstructionView::setMeasureScreenState(MeasureScreenState state) {
    measureScreenState_ = state;
    const std::weak_ptr<StressTestMeasureInstructionView> weak =
        std::static_pointer_cast<StressTestMeasureInstructionView>(shared_from_this());
    switch (state) {
    // Only the state is stored; what is on screen stays as it is.
    case MeasureScreenState::default_:
        return;
    case MeasureScreenState::progress: {
        layoutIfNeeded();
        const CGFloat height = bounds().height();
        replaceAnimator(animator_, 0.3, UIViewAnimationCurve::linear, [weak, height] {
            const auto self = weak.lock();
            if (!self) return;
            for (const auto& image : {self->iphoneImageView, self->fingerImageView}) {
                image->setTransform(CGAffineTransform::translation(0, height));
                image->setAlpha(0);
            }
        });
        // Added after replaceAnimator, which sets up the animator for this slide. The view itself
        // turns invisible only at the end, so the images can be seen fading on their way down.
        animator_->addCompletion([weak](UIViewAnimatingPosition) {
            if (const auto self = weak.lock()) self->setAlpha(0);
        });
        return;
    }
    case MeasureScreenState::fingerInstruction: {
        layoutIfNeeded();
        const CGFloat height = bounds().height();
        // Puts both images at the start position, transparent and one view height down, so the
        // animation replays in full whatever state came before. This comes before the view's alpha
        // goes to 1, or the old picture could flash up.
        for (const auto& image : {iphoneImageView, fingerImageView}) {
            image->setAlpha(0);
            image->setTransform(CGAffineTransform::translation(0, height));
        }
        setAlpha(1);
        replaceAnimator(animator_, 0.3, UIViewAnimationCurve::linear, [weak] {
            const auto self = weak.lock();
            if (!self) return;
            self->iphoneImageView->setTransform(CGAffineTransform::identity());
            self->iphoneImageView->setAlpha(1);
        });
        // The finger starts from the phone's completion, so the two movements run one after the
        // other, about 0.6 s in total.
        animator_->addCompletion([weak](UIViewAnimatingPosition) {
            const auto self = weak.lock();
            if (!self) return;
            const std::weak_ptr<UIImageView> finger = self->fingerImageView;
            UIView::animate(0.3, [finger] {
                const auto image = finger.lock();
                if (!image) return;
                image->setTransform(CGAffineTransform::identity());
                image->setAlpha(1);
            });
        });
        return;
    }
    }
}
