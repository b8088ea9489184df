/*
 * Runs two independent things on one view: a repeating timer that swaps the title's tip, and a
 * property animator that moves the layer away or back. The timer lives in a dispose bag that
 * startTips replaces, and moving the view away does not stop it. The animator is replaced on each
 * move. Both reach the view through weak pointers, so neither keeps it alive.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Prepare/MeasurePrepareView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureTexts.hpp"

#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

namespace MeasurePrepare {

namespace {

std::vector<std::string> tipTexts() {
    return {MeasureTexts::localized("measurement_cover_camera"),
            MeasureTexts::localized("measurement_circle_should_be_red"),
            MeasureTexts::localized("measurement_cover_entire_lens")};
}

} // namespace

PrepareView::PrepareView() : PrepareView(CGRect::zero()) {}

PrepareView::PrepareView(const CGRect& frame) : AppSubView(frame), tips(tipTexts()) {}

// The translation comes first, so the scale shrinks it too: 230 * 8/29 is about 63.4. The circle's
// centre goes from 87 to about 23.6 while its radius becomes 24, which puts its top at the
// parent's top edge.
CGAffineTransform PrepareView::movedAwayTransform() {
    const CGFloat scale = 8.0 / 29.0;
    return CGAffineTransform::translation(0, -230).concatenating(
        CGAffineTransform::scale(scale, scale));
}

void PrepareView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    backgroundImageView->setBackgroundColor(UIColor::named("onboarding_bg"));
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextColor(UIColor::named("primary_gray").value_or(UIColor::blackColor()));
    titleLabel->setFont(UIFont::make("SFProDisplay-Regular", 17).value_or(UIFont::systemFont(17)));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setText(MeasureTexts::localized("measurement_cover_camera"));
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{backgroundImageView, signalView,
                                                                 titleLabel, instructionView})
        addSubview(part);
}

void PrepareView::setup() {
    AppSubView::setup();
    backgroundImageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    signalView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{signalSide, signalSide});
        make.centerX().top().equalToSuperview();
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(25);
        make.top().equalTo(signalView->bottomAnchor()).offset(25);
    });
    instructionView->makeConstraints(
        [](ConstraintMaker& make) { make.left().bottom().right().equalToSuperview(); });
}

void PrepareView::startTips(const std::vector<std::string>& list) {
    // tipsShowing starts out true and is not cleared in this class, so a caller has to set it to
    // false before a list is taken.
    if (tipsShowing || list.empty()) return;
    tipsShowing = true;
    titleLabel->setText(list.front());
    index_ = 0;
    // Dropping the old bag cancels an earlier timer, so two timers never advance the same index.
    progressTimerDisposeBag_.reset();
    if (list.size() == 1) return;
    progressTimerDisposeBag_.emplace();
    // Needs the view to be owned by a shared_ptr already, so this cannot run from a constructor.
    const std::weak_ptr<PrepareView> weak = std::static_pointer_cast<PrepareView>(shared_from_this());
    Rx::Observable<int>::interval(tipInterval, Rx::MainScheduler::instance())
        .subscribe([weak, list](const int&) {
            if (const auto self = weak.lock()) self->showNextTip(list);
        })
        .disposed(*progressTimerDisposeBag_);
}

void PrepareView::showNextTip(const std::vector<std::string>& list) {
    if (list.empty()) return;
    // Wraps round: with three tips the index goes 0, 1, 2, 0. The modulo also relies on the check
    // for an empty list above.
    index_ = (index_ + 1) % list.size();
    fadeTransition(*titleLabel, 0.75);
    titleLabel->setText(list[index_]);
}

void PrepareView::animate(Foundation::TimeInterval duration, UIViewAnimationCurve curve, bool away) {
    // Stopping without finishing leaves the views at their current on-screen values, so a reversal
    // in mid-move continues from there instead of jumping.
    if (alphaAnimator_) {
        alphaAnimator_->stopAnimation(true);
        alphaAnimator_.reset();
    }
    const std::weak_ptr<PrepareView> weak = std::static_pointer_cast<PrepareView>(shared_from_this());
    alphaAnimator_ = Foundation::makeShared<UIViewPropertyAnimator>(duration, curve, [weak, away] {
        const auto self = weak.lock();
        if (!self) return;
        const CGFloat alpha = away ? 0 : 1;
        self->backgroundImageView->setAlpha(alpha);
        self->titleLabel->setAlpha(alpha);
        self->instructionView->setAlpha(alpha);
        self->signalView->setTransform(away ? movedAwayTransform() : CGAffineTransform::identity());
    });
    alphaAnimator_->startAnimation();
}

// Only reads isDisappering. The caller sets it to true after this call and back to false after
// appear(); set beforehand, it would turn either call into a no-op.
void PrepareView::disappear() {
    if (isDisappering) return;
    animate(0.3, UIViewAnimationCurve::easeOut, true);
}

void PrepareView::appear() {
    if (!isDisappering) return;
    animate(0.25, UIViewAnimationCurve::easeIn, false);
}

} // namespace MeasurePrepare
