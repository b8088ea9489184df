/*
 * Shows progress by sliding two full-width views, the fill and its top line, in from beyond the
 * left edge, with a percentage and two captions below. setProgress() is the main path: it caps the
 * number, starts the slide and picks the captions. The label texts also serve as state:
 * reapplyProgress() reads the percentage back from progressLabel, and showPreparing() checks what
 * stepLabel says, so a change to either text's format affects those methods too.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressSliderView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"

#include "Foundation/Bundle.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <algorithm>
#include <charconv>

namespace MeasureProgress {

namespace {

std::string localized(const std::string& key) {
    return Foundation::Bundle::main()->localizedString(key, "", "Localization");
}

UIFont font(const char* name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

} // namespace

SliderView::SliderView() : SliderView(CGRect::zero()) {}

SliderView::SliderView(const CGRect& frame) : AppSubView(frame) {}

void SliderView::setupGradient(GradientView& view) {
    view.setStartPoint({0, 1});
    view.setEndPoint({0, 0});
    view.setColors({UIColor::make("#DAD0C1", 0), UIColor::make("#22CC77", 0.3)});
}

// Each bound belongs to the next step: 9 gives step 1, 10 gives step 2, and 95 or more gives step
// 6. The tests rely on their ascending order.
SliderView::Captions SliderView::captions(std::int64_t percent) {
    if (percent < 10) return {"measurement_refine_rate", "measurement_step_1"};
    if (percent < 30) return {"measurement_measuring_intervals", "measurement_step_2"};
    if (percent < 50) return {"measurement_hrv_definition", "measurement_step_3"};
    if (percent < 70) return {"measurement_hrv_research", "measurement_step_4"};
    if (percent < 95) return {"measurement_best_measure_time", "measurement_step_5"};
    return {"measurement_calculating_stress", "measurement_step_6"};
}

void SliderView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    setUserInteractionEnabled(false);
    setupGradient(*progressImageView);
    progressLineImageView->setBackgroundColor(UIColor::make("#22CC77"));
    progressBgImageView->setBackgroundColor(UIColor::whiteColor());
    progressLabel->setFont(font("SFProText-Semibold", 17));
    progressLabel->setTextColor(UIColor::named("primary_gray").value_or(UIColor::blackColor()));
    progressLabel->setTextAlignment(NSTextAlignment::right);
    statusLabel->setFont(font("SFProDisplay-Regular", 17));
    statusLabel->setTextColor(UIColor::named("primary_gray").value_or(UIColor::blackColor()));
    statusLabel->setTextAlignment(NSTextAlignment::center);
    statusLabel->setNumberOfLines(2);
    statusLabel->setAdjustsFontSizeToFitWidth(true);
    // Long texts may shrink from 17 to 8.5 points to fit the two lines.
    statusLabel->setMinimumScaleFactor(0.5);
    stepLabel->setFont(font("SFProText-Semibold", 17));
    stepLabel->setTextColor(UIColor::named("primary_gray").value_or(UIColor::blackColor()));
    // Back to front: the white track, the fill, the fill's top line, then the labels.
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             progressBgImageView, progressImageView, progressLineImageView, statusLabel,
             progressLabel, stepLabel})
        addSubview(part);
}

void SliderView::setup() {
    AppSubView::setup();
    progressBgImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.height().equalTo(3);
    });
    progressLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(28);
        make.right().equalToSuperview().offset(-24);
        make.width().equalTo(70);
    });
    // The caption ends 99 points from the right edge (24 margin, 70 percentage, 5 gap), so it
    // can't run into the number.
    stepLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(29);
        make.left().equalToSuperview().offset(25);
        make.right().equalTo(progressLabel->leftAnchor()).offset(-5);
    });
    statusLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(progressLabel->bottomAnchor()).offset(Device::isSmallScreen() ? 15 : 20);
        make.left().equalToSuperview().offset(25);
        make.right().equalToSuperview().offset(-25);
        make.centerX().equalToSuperview();
    });
}

void SliderView::layoutSubviews() {
    AppSubView::layoutSubviews();
    // The fill and its line are placed by frame, not by constraints. Parking them again on a later
    // layout pass would throw the progress back to the left, so only the first pass does it, and
    // its width is the one both views keep.
    if (didOnce_) return;
    didOnce_ = true;
    const CGFloat width = bounds().width();
    progressImageView->setFrame({-width, 0, width, 59});
    progressLineImageView->setFrame({-width, 0, width, 4});
}

void SliderView::setMeasureScreenState(MeasureScreenState state) {
    measureScreenState_ = state;
    statusLabel->setText(localized("measurement_measuring_rate"));
    stepLabel->setText(localized("measurement_step_1"));
    progressLabel->setText("0%");
}

void SliderView::showHoldPhone() {
    statusLabel->setText(localized("measurement_hold_phone"));
    stepLabel->setText("");
}

void SliderView::showCalibrating() {
    fadeTransition(*stepLabel, 0.2);
    stepLabel->setText(localized("measurement_calibrating"));
}

void SliderView::showPreparing() {
    // Goes by the text on screen: once another caption has replaced the calibrating one, a late
    // call changes nothing.
    if (stepLabel->text() != localized("measurement_calibrating")) return;
    fadeTransition(*stepLabel, 0.2);
    fadeTransition(*statusLabel, 0.15);
    stepLabel->setText(localized("measurement_preparing"));
    statusLabel->setText("");
}

// The text must end in exactly one "%" character, since reapplyProgress() cuts off the last
// character to get the number.
void SliderView::setPercentText(std::int64_t percent) {
    progressLabel->setText(std::to_string(percent) + "%");
    setFont(*progressLabel, font("Poppins-Medium", 17), {"%"});
}

// For 100 the label and the fill stop at 99, while the captions are chosen for 100 and show step
// 6. Zero brings back the hold-phone text and clears the step.
void SliderView::setProgress(std::int64_t percent) {
    const std::int64_t shown = std::min<std::int64_t>(percent, 99);
    setPercentText(shown);
    animateProgress(static_cast<double>(shown), 2.0);
    if (percent == 0) {
        statusLabel->setText(localized("measurement_hold_phone"));
        stepLabel->setText("");
        progressLabel->setText("0%");
        return;
    }
    // captions() would answer step 1 for a negative value; returning here keeps the current
    // captions.
    if (percent < 0) return;
    fadeTransition(*statusLabel, 0.15);
    fadeTransition(*stepLabel, 0.2);
    const auto texts = captions(percent);
    statusLabel->setText(localized(texts.status));
    stepLabel->setText(localized(texts.step));
}

void SliderView::animateProgress(double percent, Foundation::TimeInterval duration) {
    // Runs any pending layout first, so that the width is current and the first pass has parked
    // the views before the slide starts.
    layoutIfNeeded();
    const CGFloat width = bounds().width();
    // With a width of 390, 50 percent gives a target of 195 and an x of -195, which puts the right
    // edge of both views at 195.
    const CGFloat target = width * percent / 100;
    if (progressAnimator_) {
        // The views stay where the stopped slide had brought them, so a new one continues from
        // there without a jump.
        progressAnimator_->stopAnimation(true);
        progressAnimator_.reset();
    }
    const auto fill = progressImageView;
    const auto line = progressLineImageView;
    progressAnimator_ = Foundation::makeShared<UIViewPropertyAnimator>(
        duration, UIViewAnimationCurve::linear, [fill, line, target, width] {
            for (const std::shared_ptr<UIView>& part : {std::static_pointer_cast<UIView>(fill),
                                                        std::static_pointer_cast<UIView>(line)}) {
                // Only x is changed, so the fill and its line keep their different heights.
                CGRect frame = part->frame();
                frame.origin.x = target - width;
                part->setFrame(frame);
            }
        });
    progressAnimator_->startAnimation();
}

void SliderView::showAnalyzing() {
    fadeTransition(*statusLabel, 0.15);
    fadeTransition(*stepLabel, 0.2);
    statusLabel->setText(localized("measurement_ai_analyzing"));
    stepLabel->setText(localized("measurement_step_7"));
}

// Bypasses setProgress(), whose cap would hold the number at 99. The step caption stays as it was.
void SliderView::showCompleted() {
    statusLabel->setText(localized("measurement_see_what_heart_tells"));
    setPercentText(100);
    animateProgress(100, 0.25);
}

void SliderView::reapplyProgress() {
    const std::string text = progressLabel->text();
    // Without this return, size() - 1 would wrap around for an empty text.
    if (text.empty()) return;
    const std::string digits = text.substr(0, text.size() - 1);
    int percent = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), percent);
    // The whole rest must be a number: "42%" gives 42, while "%" alone or "4x%" counts as 0.
    if (error != std::errc() || end != digits.data() + digits.size()) percent = 0;
    animateProgress(percent, 0.25);
}

} // namespace MeasureProgress
