/*
 * Shows a title, a chart animation, a list of benefits and a slide-to-start control, revealed one
 * after another. The constructor styles the fixed parts, and setup() builds the benefit rows and
 * lays everything out with the rows and the slider invisible. startAnimation() then plays the
 * chart and starts a chain in which each row's fade-in triggers the next and the last one brings
 * in the slider. It therefore belongs after setup(), which creates the rows the chain walks
 * through.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/ChildViews/StartChallengeView+ChartChallengePage.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScreen.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/ChildViews/ChallengeScreenLook.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/ChildViews/StartChallengeView+StartChallengePage.hpp"

using BenefitType = ChartChallengePageView::ChallengeBenefitType;

namespace {

// One fade's length in seconds, used for each row and for the slider. The fades run in sequence,
// so with five rows the slider begins to appear after 3.0 s and is fully visible at 3.6 s.
constexpr Foundation::TimeInterval chartFadeDuration = 0.6;

// A colour name that can't be found gives gray, so callers always get a usable colour.
UIColor chartPageColor(const char* name) { return UIColor::named(name).value_or(UIColor::grayColor()); }

void styleSliderLabel(UILabel& label, const char* text, const char* color) {
    label.setText(text);
    label.setTextColor(chartPageColor(color));
    setParagraphStyle(label, TextStyle::semibold20);
}

std::shared_ptr<VectorAnimation::AnimationView> makeChart() {
    auto chart = VectorAnimation::AnimationView::make("challenge_chart", "json");
    chart->setLoopMode(VectorAnimation::LoopMode::playOnce);
    chart->setBackgroundBehavior(VectorAnimation::BackgroundBehavior::pauseAndRestore);
    return chart;
}

} // namespace

std::string ChartChallengePageView::text(BenefitType type) {
    // There is no default case, so a compiler that checks enum switches can point out a new
    // benefit without a text. The empty string after the switch covers values outside the enum.
    switch (type) {
    case BenefitType::dietImprove: return "Diet improvements";
    case BenefitType::lifehacks: return "Activity lifehacks";
    case BenefitType::sleepTips: return "Tips for restful sleep";
    case BenefitType::healthFacts: return "Helpful health facts";
    case BenefitType::stressReduce: return "Stress reduction";
    }
    return {};
}

ChartChallengePageView::ChartChallengePageView()
    : isDeviceSmall(isChallengeDeviceSmall()),
      benefitTypes(std::begin(allBenefitTypes), std::end(allBenefitTypes)), chartAnimation(makeChart()) {
    titleLabel->setText("Building Your Challenge");
    titleLabel->setTextColor(chartPageColor("primary_medium_black"));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(0);
    titleLabel->setFont(challengeTitleFont());
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    stackView->setAlignment(UIStackView::Alignment::leading);
    // Hidden until showSliderButton() runs; UIKit sends no touches to a view with alpha 0, so the
    // challenge can't be started by sliding before then.
    sliderButtonView->setAlpha(0);
    styleSliderLabel(*sliderButtonView->inactiveTitleLabel, "Slide to Start", "primary_medium_gray");
    sliderButtonView->inactiveThumbView->setBackgroundColor(chartPageColor("secondary_mint"));
    sliderButtonView->inactiveBackgroundView->setBackgroundColor(chartPageColor("secondary_bg_gray"));
    styleSliderLabel(*sliderButtonView->activeTitleLabel, "Starting", "secondary_white");
    sliderButtonView->activeThumbView->setBackgroundColor(chartPageColor("secondary_white"));
    sliderButtonView->activeBackgroundView->setBackgroundColor(chartPageColor("secondary_mint"));
}

std::shared_ptr<ImageLabelView> ChartChallengePageView::makeBenefitView(BenefitType type) {
    auto row = make<ImageLabelView>();
    row->setStackAlignment(UIStackView::Alignment::top);
    row->stackView->setSpacing(12);
    row->setImageSize(22);
    row->imageView->setImage(UIImage::named("Challenge/ico_checked_challenge"));
    // Half of the 22-point image size, which makes the icon a circle; the clipping below is needed
    // for the image to follow the rounded corners.
    row->imageView->layer()->setCornerRadius(11);
    row->imageView->setClipsToBounds(true);
    row->titleLabel->setText(text(type));
    row->titleLabel->setTextColor(chartPageColor("primary_gray"));
    row->titleLabel->setNumberOfLines(2);
    setParagraphStyle(*row->titleLabel, TextStyle::semibold20);
    return row;
}

void ChartChallengePageView::setup() {
    AppSubView::setup();
    for (const auto& part :
         std::vector<std::shared_ptr<UIView>>{titleLabel, chartAnimation, stackView, sliderButtonView})
        addSubview(part);
    // Rows from an earlier setup are taken out first, so running it again doesn't list the
    // benefits twice.
    for (const auto& row : stackView->arrangedSubviews()) row->removeFromSuperview();
    for (const auto type : benefitTypes) {
        auto row = makeBenefitView(type);
        // Each row starts transparent but already takes its place in the stack, so the list
        // doesn't shift while the rows fade in.
        row->setAlpha(0);
        stackView->addArrangedSubview(row);
    }
    layoutParts();
}

// The parts hang in a chain from the top: title, chart, then rows. The slider is tied to the
// bottom safe area instead, so its place doesn't depend on the height of the content above. Right
// and bottom offsets are negative because they point inwards.
void ChartChallengePageView::layoutParts() {
    const bool small = isDeviceSmall;
    titleLabel->makeConstraints([this, small](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(small ? 34 : 82);
        make.centerX().equalToSuperview();
        make.left().equalToSuperview().offset(40);
        make.right().equalToSuperview().offset(-40);
    });
    chartAnimation->makeConstraints([this](ConstraintMaker& make) {
        // The height follows the screen's width, not this view's: a screen 390 points wide gives
        // about 219 points.
        make.height().equalTo(0.562 * UIScreen::mainScreen()->bounds().width());
        make.top().equalTo(titleLabel->bottomAnchor()).offset(44);
        make.left().right().equalToSuperview();
    });
    stackView->makeConstraints([this](ConstraintMaker& make) {
        // The negative offset lets the rows begin 17 points above the chart's lower edge.
        make.top().equalTo(chartAnimation->bottomAnchor()).offset(-17);
        make.centerX().equalToSuperview();
        // The inequalities only set a minimum margin of 30 points; within it the stack keeps its
        // content's width and stays centred.
        make.left().greaterThanOrEqualToSuperview().offset(30);
        make.right().lessThanOrEqualToSuperview().offset(-30);
    });
    sliderButtonView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.left().equalToSuperview().offset(32);
        make.right().equalToSuperview().offset(-32);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
}

void ChartChallengePageView::startAnimation() {
    chartAnimation->play();
    // The closure is handed along the whole chain of fades, so it holds the page weakly and
    // doesn't keep it alive until the last row.
    const auto weak = std::weak_ptr<ChartChallengePageView>(
        std::static_pointer_cast<ChartChallengePageView>(shared_from_this()));
    const auto showSlider = [weak] {
        if (const auto self = weak.lock()) self->showSliderButton();
    };
    revealBenefit(0, showSlider);
}

// Fades in the row at index and calls itself with the next index when that fade ends. Past the
// last row it runs the completion instead, so an empty stack goes straight to the completion. With
// three rows the calls are 0, 1, 2 and then 3, which ends the chain.
void ChartChallengePageView::revealBenefit(std::size_t index, std::function<void()> completion) {
    const auto rows = stackView->arrangedSubviews();
    if (index >= rows.size()) {
        if (completion) completion();
        return;
    }
    const auto weak = std::weak_ptr<ChartChallengePageView>(
        std::static_pointer_cast<ChartChallengePageView>(shared_from_this()));
    const auto row = rows[index];
    UIView::animate(
        chartFadeDuration, [row] { row->setAlpha(1); },
        [weak, index, completion](bool) {
            // The finished flag is ignored, so an interrupted fade still leads to the next row. If
            // the page is gone, the chain stops here and the completion is not called.
            if (const auto self = weak.lock()) self->revealBenefit(index + 1, completion);
        });
}

void ChartChallengePageView::showSliderButton() {
    const auto weak = std::weak_ptr<SliderButtonView>(sliderButtonView);
    UIView::animate(chartFadeDuration, [weak] {
        if (const auto slider = weak.lock()) slider->setAlpha(1);
    });
}
