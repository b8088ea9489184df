#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Comparison.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"

#include <string>

namespace DashboardView::DetailView {

using PanelText::localized;
using PanelText::namedColor;
using ComparisonView = HeartScoreView::ComparisonView;

ComparisonView::ComparisonView() : ComparisonView(CGRect::zero()) {}

ComparisonView::ComparisonView(const CGRect& frame) : AppSubView(frame) {}

void ComparisonView::setupViews() {
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(10);
    titleLabel->setTextColor(namedColor("primary_gray"));
    PanelText::setStyledText(*titleLabel, PanelText::uppercased(localized("heart_score_comparison")),
                             TextStyle::semibold14);
    for (const auto& label : {descriptionLabel, scoreLabel}) {
        label->setNumberOfLines(0);
        label->setTextColor(namedColor("primary_medium_black"));
    }
    addSubview(contentView);
    for (const auto& label : {titleLabel, descriptionLabel, scoreLabel}) contentView->addSubview(label);
}

void ComparisonView::setup() {
    AppSubView::setup();
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(16);
        make.right().lessThanOrEqualToSuperview().offset(-16);
    });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        make.left().right().equalToSuperview().inset(16);
    });
    scoreLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(8);
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalToSuperview().offset(-16);
    });
}

void ComparisonView::configure(const VitaluneUser& user, std::optional<int> heartScore) {
    comparedGender = user.gender == Gender::female ? "female" : "male";
    PanelText::setStyledText(*descriptionLabel, localized("heart_score_see_how_score_compares_to_other"),
                             TextStyle::regular15);
    PanelText::setStyledText(*scoreLabel, std::to_string(heartScore.value_or(0)), TextStyle::semibold20);
}

} // namespace DashboardView::DetailView
