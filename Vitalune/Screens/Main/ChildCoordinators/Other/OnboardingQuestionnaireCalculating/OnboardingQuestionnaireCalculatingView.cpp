/*
 * Shows a percentage over a caption while a dark layer gains opacity behind them. setupViews()
 * creates and styles the views and setup() puts them in the hierarchy and constrains them, so the
 * first must have run before the second. After that updateProgress() is the one entry point,
 * setting text and darkness from the same value.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireCalculating/OnboardingQuestionnaireCalculatingView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Reusable/CountingLabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIStackView.hpp"

#include <cmath>

OnboardingQuestionnaireCalculatingView::OnboardingQuestionnaireCalculatingView()
    : OnboardingQuestionnaireCalculatingView(CGRect::zero()) {}

OnboardingQuestionnaireCalculatingView::OnboardingQuestionnaireCalculatingView(const CGRect& frame)
    : AppView(frame) {}

void OnboardingQuestionnaireCalculatingView::setupViews() {
    darkBackgroundView = Foundation::makeShared<UIView>();
    darkBackgroundView->setBackgroundColor(OnboardingQuestionnaireView::color("primary_black"));
    // The layer starts fully clear, so the light background shows until the first progress value
    // arrives.
    darkBackgroundView->setAlpha(0);
    percentStackView = Foundation::makeShared<UIStackView>();
    percentStackView->setAxis(UILayoutConstraintAxis::vertical);
    percentStackView->setAlignment(UIStackView::Alignment::center);
    percentStackView->setSpacing(8);
    percentLabel = Foundation::makeShared<CountingLabel>();
    percentLabel->setTextColor(OnboardingQuestionnaireView::color("primary_gray"));
    // The starting text matches the count's first value, so the label does not jump when counting
    // begins.
    OnboardingQuestionnaireView::setStyledText(*percentLabel, "1%", TextStyle::bold28);
    setUpLabel = Foundation::makeShared<UILabel>();
    setUpLabel->setTextColor(OnboardingQuestionnaireView::color("primary_medium_gray"));
    OnboardingQuestionnaireView::setStyledText(
        *setUpLabel, localized("onboarding_questionnaire_setting_up"), TextStyle::semibold17);
}

void OnboardingQuestionnaireCalculatingView::setup() {
    AppView::setup();
    // The dark layer is added first so that it lies beneath the percentage and never covers it.
    addSubview(darkBackgroundView);
    addSubview(percentStackView);
    percentStackView->addArrangedSubview(percentLabel);
    percentStackView->addArrangedSubview(setUpLabel);
    setBackgroundColor(OnboardingQuestionnaireView::color("secondary_white"));
    darkBackgroundView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    percentStackView->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalToSuperview().offset(-36);
        // The side limits only keep the stack inside the view; its width still comes from its
        // content, and the centring places it.
        make.left().greaterThanOrEqualToSuperview();
        make.right().lessThanOrEqualToSuperview();
    });
}

void OnboardingQuestionnaireCalculatingView::updateProgress(double value) {
    // Converting NaN or infinity to an integer is undefined in C++, so such values show as 0%.
    // Others lose their fraction: 57.9 shows as 57%.
    const auto whole = std::isfinite(value) ? static_cast<long long>(std::trunc(value)) : 0;
    OnboardingQuestionnaireView::setStyledText(*percentLabel, std::to_string(whole) + "%",
                                               TextStyle::bold28);
    // The opacity uses the untruncated value, so the layer darkens smoothly between whole
    // percentages: 57.9 gives 0.579.
    darkBackgroundView->setAlpha(value / 100);
}
