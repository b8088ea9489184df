/*
 * Builds both result blocks from the same parts: a caption and two hairlines, pinned by one shared
 * layout helper, with the block's own content below. Each block creates its views in setupViews()
 * and adds and constrains them in setup(), so setupViews() has to run first, as setup() uses the
 * members without a check. The content comes later: the root view writes the goal's text into the
 * pill, and configure() fills the factor rows.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireResult/OnboardingQuestionnaireResultView+Blocks.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"

#include "Foundation/Locale.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

#include <algorithm>
#include <cctype>

namespace OnboardingQuestionnaireResultView {

namespace {

using OnboardingQuestionnaireView::color;

// Sets the colour only; the 1-point height and the ends come from layoutCaption().
std::shared_ptr<UIView> makeHairline() {
    auto line = Foundation::makeShared<UIView>();
    line->setBackgroundColor(color("secondary_light_gray").withAlphaComponent(0.1));
    return line;
}

// An upper-cased caption in "primary_gray", semibold 14.
std::shared_ptr<UILabel> makeCaption(std::string_view key) {
    auto label = Foundation::makeShared<UILabel>();
    auto text = localized(key);
    // The lambda takes an unsigned char because std::toupper is undefined for negative values
    // other than EOF, which a signed char could produce.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    label->setTextColor(color("primary_gray"));
    OnboardingQuestionnaireView::setStyledText(*label, text, TextStyle::semibold14);
    return label;
}

// The caption centred at the block's top, at least 32 points in, a hairline 16 points from each
// side of it out to the block's edges.
void layoutCaption(const std::shared_ptr<UILabel>& caption, const std::shared_ptr<UIView>& left,
                   const std::shared_ptr<UIView>& right) {
    // All three views must already be in the same superview, since the constraints refer to it and
    // to one another. In a block 311 points wide, a caption of 111 spans 100 to 211, so the left
    // line runs from 0 to 84 and the right one from 227 to 311. The 32-point minimum keeps at
    // least 16 points of line on each side of a long caption.
    caption->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
        make.left().greaterThanOrEqualToSuperview().offset(32);
        make.right().lessThanOrEqualToSuperview().offset(-32);
    });
    left->makeConstraints([&caption](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.centerY().equalTo(caption->centerYAnchor());
        make.left().equalToSuperview();
        make.right().equalTo(caption->leftAnchor()).offset(-16);
    });
    right->makeConstraints([&caption](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.centerY().equalTo(caption->centerYAnchor());
        make.left().equalTo(caption->rightAnchor()).offset(16);
        make.right().equalToSuperview();
    });
}

} // namespace

void MainGoalView::setupViews() {
    titleLeftSeparatorView = makeHairline();
    titleRightSeparatorView = makeHairline();
    titleLabel = makeCaption("main_goal");
    goalView = make<TitleDescriptionView>();
    // The corner radius alone rounds the background; clipping also cuts the subviews to that
    // shape.
    goalView->setClipsToBounds(true);
    goalView->layer()->setCornerRadius(12);
    goalView->setBackgroundColor(color("secondary_white").withAlphaComponent(0.05));
    goalView->setContentInsets({16, 16, 16, 16});
    goalView->setContentAlignment(TitleDescriptionView::ContentAlignment::edges);
    goalView->titleLabel->setTextColor(color("primary_medium_gray"));
    goalView->titleLabel->setNumberOfLines(3);
    goalView->titleLabel->setTextAlignment(NSTextAlignment::center);
    // The pill shows the title alone, which RootView::configure() sets.
    goalView->descriptionLabel->setHidden(true);
}

void MainGoalView::setup() {
    AppSubView::setup();
    addSubview(titleLabel);
    addSubview(titleLeftSeparatorView);
    addSubview(titleRightSeparatorView);
    addSubview(goalView);
    layoutCaption(titleLabel, titleLeftSeparatorView, titleRightSeparatorView);
    // The centre with the two side limits lets the pill be narrower than the block but never
    // wider. Its bottom closes the chain from the caption down, which gives the block its height.
    goalView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(16);
        make.left().greaterThanOrEqualToSuperview();
        make.right().lessThanOrEqualToSuperview();
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview();
    });
}

void InfluencingFactorsView::setupViews() {
    titleLabel = makeCaption("onboarding_questionnaire_influencing_factors");
    titleLeftSeparatorView = makeHairline();
    titleRightSeparatorView = makeHairline();
    factorsStackView = Foundation::makeShared<UIStackView>();
    factorsStackView->setAxis(UILayoutConstraintAxis::vertical);
    factorsStackView->setSpacing(16);
}

void InfluencingFactorsView::setup() {
    AppSubView::setup();
    addSubview(titleLabel);
    addSubview(titleLeftSeparatorView);
    addSubview(titleRightSeparatorView);
    addSubview(factorsStackView);
    layoutCaption(titleLabel, titleLeftSeparatorView, titleRightSeparatorView);
    // Tied to the caption above and the block's bottom below, the stack makes the block grow with
    // its rows.
    factorsStackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(24);
        make.left().right().bottom().equalToSuperview();
    });
}

// std::map keeps its keys in category order, so the rows come in that order.
void InfluencingFactorsView::configure(
    const std::map<OnboardingQuestionnaireView::CategoryType, std::string>& categories) {
    // Iterates over a copy, because removing a row from its superview also takes it out of the
    // stack's arranged subviews.
    for (const auto& view : std::vector(factorsStackView->arrangedSubviews()))
        view->removeFromSuperview();
    // An empty map leaves the stack without rows, while the caption and its lines stay.
    for (const auto& [category, level] : categories)
        factorsStackView->addArrangedSubview(TitleDescriptionView::makeFactorRow(category, level));
}

} // namespace OnboardingQuestionnaireResultView
