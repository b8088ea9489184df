/*
 * Lays out the chart legend as a centred horizontal stack and rebuilds its items whenever the
 * entries are set. setupViews puts the stack into the view, and setup then ties it to the edges,
 * which needs the stack to have a superview.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+GoalPageView+LegendView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIFont.hpp"

namespace OnboardingQuestionnaireView {

LegendView::LegendView() : LegendView(CGRect::zero()) {}

LegendView::LegendView(const CGRect& frame) : AppSubView(frame) {}

void LegendView::setupViews() {
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setSpacing(24);
    stackView->setAlignment(UIStackView::Alignment::center);
    addSubview(stackView);
}

void LegendView::setup() {
    AppSubView::setup();
    stackView->makeConstraints([](ConstraintMaker& make) {
        // The side limits stop a long row at the legend's edges, while a short one stays centred.
        make.top().bottom().equalToSuperview();
        make.left().greaterThanOrEqualToSuperview();
        make.right().lessThanOrEqualToSuperview();
        make.centerX().equalToSuperview();
        // The items keep their own widths: the row hugs them rather than filling the legend.
        make.width().equalTo(0).priority(UILayoutPriorityLevel::fittingSizeLevel);
    });
}

std::shared_ptr<ImageLabelView> LegendView::makeItem(const std::string& text,
                                                     const std::optional<UIColor>& color) {
    auto item = make<ImageLabelView>();
    item->setImageSize(8);
    item->imageView->setBackgroundColor(color);
    // Half of the 8-point image size, which turns the square into a circle.
    item->imageView->layer()->setCornerRadius(4);
    item->imageView->setClipsToBounds(true);
    item->stackView->setSpacing(4);
    item->titleLabel->setText(text);
    item->titleLabel->setTextColor(UIColor::named("primary_medium_gray").value_or(UIColor::grayColor()));
    // If the font cannot be made, the label keeps the one it has.
    if (const auto font = UIFont::make("SFCompactDisplay-Medium", 12)) {
        item->titleLabel->setFont(*font);
    }
    item->titleLabel->setNumberOfLines(3);
    return item;
}

void LegendView::setLegends(std::vector<Legend> legends) {
    legends_ = std::move(legends);
    reloadLegends();
}

void LegendView::reloadLegends() {
    // Iterates over a copy, because removing a view also takes it out of the stack's arranged list
    // and would disturb a loop over that list.
    for (const auto& view : std::vector(stackView->arrangedSubviews())) {
        view->removeFromSuperview();
    }
    for (const auto& [text, color] : legends_) {
        stackView->addArrangedSubview(makeItem(text, color));
    }
}

} // namespace OnboardingQuestionnaireView
