/*
 * Draws the measurement's fill by sliding two views, a line and a glow, each as wide as the bar,
 * in from beyond its left edge. The first draw() parks them there, because the width is not known
 * earlier, and setStatus() then animates their frames by a percentage of that width. The fill, the
 * slide for the screen state and the fade in hide() touch different properties or use separate
 * animators, so a slide does not interrupt a running fill.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Progress.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTestMeasureAnimations.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "UIKit/ConstraintMaker.hpp"

namespace {

constexpr CGFloat glowHeight = 59;
constexpr CGFloat lineHeight = 4;

} // namespace

std::weak_ptr<StressTestMeasureProgressView> StressTestMeasureProgressView::weakView() {
    return std::static_pointer_cast<StressTestMeasureProgressView>(shared_from_this());
}

void StressTestMeasureProgressView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    setUserInteractionEnabled(false);
    statusLabel->setFont(StressTestStyle::font("Poppins-Regular", 18));
    statusLabel->setTextColor(StressTestStyle::color("#607988"));
    statusLabel->setAdjustsFontSizeToFitWidth(true);
    statusLabel->setMinimumScaleFactor(0.5);
    statusLabel->setTextAlignment(NSTextAlignment::center);
    statusLabel->setNumberOfLines(2);
    // Null until this point, unlike the other parts, which exist from construction.
    progressImageView = make<GradientView>();
    // The gradient runs from the bottom edge to the top: fully transparent below, green at 0.3
    // alpha next to the line.
    progressImageView->setStartPoint({0, 1});
    progressImageView->setEndPoint({0, 0});
    progressImageView->setColors({StressTestStyle::color("#DAD0C1").withAlphaComponent(0),
                                  StressTestStyle::color("#22CC77").withAlphaComponent(0.3)});
    progressImageView->setHidden(true);
    progressLineImageView->setBackgroundColor(StressTestStyle::color("#22CC77"));
    progressLineImageView->setHidden(true);
    progressBgImageView->setBackgroundColor(UIColor::whiteColor());
    // The order of adding is the stacking order: the track lies at the back, then the glow and the
    // line, with the text in front.
    addSubview(progressBgImageView);
    addSubview(progressImageView);
    addSubview(progressLineImageView);
    addSubview(statusLabel);
}

void StressTestMeasureProgressView::setup() {
    AppSubView::setup();
    const bool small = Device::isSmallScreen();
    makeConstraints([small](ConstraintMaker& make) { make.height().equalTo(small ? 125 : 130); });
    progressBgImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.height().equalTo(3);
    });
    statusLabel->makeConstraints([small](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(small ? 45 : 50);
        make.left().equalToSuperview().offset(18);
        make.right().equalToSuperview().offset(-18);
        make.centerX().equalToSuperview();
    });
}

void StressTestMeasureProgressView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    if (didOnce_) return;
    // Only the first draw may place the views; a later redraw would throw the fill back to its
    // start.
    didOnce_ = true;
    const CGFloat width = bounds().width();
    // At a width of 320 the frame covers x from -320 to 0, just outside the left edge.
    progressImageView->setFrame({-width, 0, width, glowHeight});
    progressLineImageView->setFrame({-width, 0, width, lineHeight});
}

void StressTestMeasureProgressView::setStatus(Status status, Foundation::TimeInterval duration) {
    if (status == status_) return;
    status_ = status;
    // Pending layout is applied before the animation, so the width read below is current and the
    // layout change is not animated with it.
    layoutIfNeeded();
    CGFloat percent = 0;
    // Other statuses keep percent at 0 and leave the hidden flags alone: after a fill, zero slides
    // the still visible views back out to the left.
    if (status == Status::progress) {
        progressImageView->setHidden(false);
        progressLineImageView->setHidden(false);
        percent = 100;
    }
    const auto weak = weakView();
    // The view owns the animator, so the block holds the view weakly to avoid a cycle.
    replaceAnimator(progressAnimator_, duration, UIViewAnimationCurve::linear, [weak, percent] {
        const auto self = weak.lock();
        if (!self) return;
        const CGFloat width = self->bounds().width();
        for (const auto& part : {std::static_pointer_cast<UIView>(self->progressImageView),
                                 std::static_pointer_cast<UIView>(self->progressLineImageView)}) {
            CGRect frame = part->frame();
            // At a width of 320, percent 100 gives 320 - 320 = 0, a full bar, and percent 0 gives
            // -320, an empty one.
            frame.origin.x = percent * width / 100 - width;
            part->setFrame(frame);
        }
    });
}

void StressTestMeasureProgressView::showRefineRateText() {
    statusLabel->setText(localized("measurement_refine_rate"));
}

void StressTestMeasureProgressView::showWaitDataText() {
    statusLabel->setText(localized("measurement_wait_data"));
}

void StressTestMeasureProgressView::updateForScreenState() {
    // Uses its own animator and changes only this view's transform and alpha, while the fill moves
    // the frames of its children.
    slideForScreenState(std::static_pointer_cast<UIView>(shared_from_this()), measureScreenState,
                        measureScreenStateAnimator_);
}

void StressTestMeasureProgressView::hide() {
    fadeTransition(*statusLabel, 0.15);
    statusLabel->setText("");
    const auto weak = weakView();
    UIView::animate(
        0.15,
        [weak] {
            if (const auto self = weak.lock()) self->setAlpha(0);
        },
        [weak](bool) {
            const auto self = weak.lock();
            // The fill keeps moving under the fade and stops once the bar is transparent. status_
            // keeps its value, so asking for the same status afterwards still returns early in
            // setStatus().
            if (self) stopWithoutFinishing(self->progressAnimator_);
        });
}
