/*
 * Builds the dark activity card and holds the styling its parts share. The sleep and workout parts
 * sit in one vertical stack, and the card's bottom follows that stack, so the card grows and
 * shrinks with the parts that are visible instead of being given a height. Tap bindings made in
 * setup feed the two subjects. The static helpers at the end give a part its frame, its row of
 * figures and the contents of that row.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+ActivityBlack.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

ActivityBlackView::ActivityBlackView() : ActivityBlackView(CGRect::zero()) {}

ActivityBlackView::ActivityBlackView(const CGRect& frame)
    : AppSubView(frame), sleepView(make<SleepView>()), workoutView(make<WorkoutView>()) {}

void ActivityBlackView::styleViewAllButton(UIButton& button) {
    button.setTitle(PanelText::localized("new_dashboard_cards.view_all"), UIControlState::normal);
    button.setTitleColor(PanelText::namedColor("primary_medium_black"), UIControlState::normal);
    button.setContentVerticalAlignment(UIControlContentVerticalAlignment::fill);
    button.setContentHorizontalAlignment(UIControlContentHorizontalAlignment::right);
    // The button may have no label to style, so the text alignment and paragraph style are applied
    // just when there is one. The title is set first, so the style meets the text already in
    // place.
    if (const auto& label = button.titleLabel()) {
        label->setTextAlignment(NSTextAlignment::right);
        setParagraphStyle(*label, TextStyle::semibold17);
    }
}

void ActivityBlackView::setupViews() {
    titleLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    PanelText::setStyledText(*titleLabel, PanelText::localized("new_dashboard_cards.activity_title"),
                             TextStyle::semibold20);
    styleViewAllButton(*viewAllButton);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    // The order of adding is the order on screen, sleep above workout. A stack leaves hidden
    // arranged views out of its layout, so the 16-pt gap appears only while both parts show.
    stackView->addArrangedSubview(sleepView);
    stackView->addArrangedSubview(workoutView);
    addSubview(titleLabel);
    addSubview(viewAllButton);
    addSubview(stackView);
}

void ActivityBlackView::setup() {
    AppSubView::setup();
    PanelText::layoutTitleAndViewAll(titleLabel, viewAllButton);
    stackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview().inset(16);
    });
    // The stack has no bottom constraint of its own; this one ties the card's bottom to it.
    // Without it nothing here would fix the card's height.
    makeConstraints([&](ConstraintMaker& make) { make.bottom().equalTo(stackView->bottomAnchor()); });
    PanelText::bindTap(sleepView, openLastSleepSubject, disposeBag);
    PanelText::bindTap(workoutView, openLastWorkoutSubject, disposeBag);
}

// Clipping is what makes the rounded corners cut off a picture inside the part. The part starts
// hidden, so whoever fills it must also show it.
void ActivityBlackView::styleDarkPart(UIView& part) {
    part.setHidden(true);
    part.setClipsToBounds(true);
    part.layer()->setCornerRadius(12);
    part.layer()->setBorderWidth(1);
    part.layer()->setBorderColor(UIColor::whiteColor().withAlphaComponent(0.05).cgColor());
}

// The stack is pinned to the owner's top left and the owner takes the stack's size, so the figures
// set the owner's size and not the reverse. The stack is added first because its constraints refer
// to its superview.
void ActivityBlackView::layoutReportStack(AppSubView& owner,
                                          const std::shared_ptr<UIStackView>& stack) {
    stack->setAxis(UILayoutConstraintAxis::horizontal);
    stack->setDistribution(UIStackView::Distribution::equalCentering);
    stack->setSpacing(60);
    owner.addSubview(stack);
    stack->makeConstraints([](ConstraintMaker& make) { make.left().top().equalToSuperview(); });
    owner.makeConstraints([&](ConstraintMaker& make) { make.size().equalTo(stack); });
}

void ActivityBlackView::showFigures(UIStackView& stack, const Figure& left, const Figure& right,
                                    MakeItem makeItem) {
    // Old items go first, so repeated calls leave two figures in the row instead of piling up
    // four, six and so on.
    removeAllArrangedSubviewsAndConstraints(stack);
    // Going through pointers avoids copying the figures, which outlive the loop as the caller's
    // arguments. MakeItem is a plain function pointer, so a lambda passed for it cannot capture
    // anything.
    for (const auto* figure : {&left, &right}) {
        stack.addArrangedSubview(makeItem(UIImage::named(figure->icon), figure->value,
                                          PanelText::localized(figure->titleKey)));
    }
}

} // namespace DashboardView
