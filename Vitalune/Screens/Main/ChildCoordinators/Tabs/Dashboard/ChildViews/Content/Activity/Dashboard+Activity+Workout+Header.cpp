/*
 * Lays out a date line, a title with an arrow icon, and a thin rule under them. The constructors
 * only store the title key and the rule's edge; setupViews turns the key into text and setup reads
 * the edge. The header's height follows the rule, which follows the title, which follows the date
 * line, so the chain must stay whole for the header to have a height.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout+Header.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using Header = ActivityBlackView::WorkoutView::HeaderView;

Header::HeaderView() : HeaderView("new_dashboard_cards.activity.workout_title") {}

// A subclass picks its title through this constructor; both values must be set before setupViews
// and setup read them.
Header::HeaderView(const std::string& titleKey, RuleEdge ruleEdge)
    : AppSubView(CGRect::zero()), titleKey_(titleKey), ruleEdge_(ruleEdge) {}

// The faintness comes from the label's alpha, not from its colour, so a later colour change stays
// dimmed. Static, so a label can be styled without a header.
void Header::styleDateLabel(UILabel& label) {
    label.setTextColor(UIColor::whiteColor());
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 14)) label.setFont(*font);
    label.setTextAlignment(NSTextAlignment::left);
    label.setAlpha(0.5);
}

void Header::setupViews() {
    styleDateLabel(*dateLabel);
    titleLabel->setTextColor(UIColor::whiteColor());
    if (const auto font = UIFont::make("SFProDisplay-Medium", 24)) titleLabel->setFont(*font);
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setText(PanelText::localized(titleKey_));
    iconImageView->setImage(UIImage::named("ActivitySleep/ico_arrow_circle"));
    lineImageView->setBackgroundColor(UIColor::make("#DBE1E9", 0.1));
    addSubview(dateLabel);
    addSubview(titleLabel);
    addSubview(iconImageView);
    addSubview(lineImageView);
}

void Header::setup() {
    AppSubView::setup();
    // The rule is the lowest element, and the header ends with it.
    makeConstraints([&](ConstraintMaker& make) { make.bottom().equalTo(lineImageView->bottomAnchor()); });
    dateLabel->makeConstraints([](ConstraintMaker& make) { make.left().top().equalToSuperview(); });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.top().equalTo(dateLabel->bottomAnchor()).offset(8);
    });
    // The icon is aligned with the title's bottom, not with the header's, so the rule's offset
    // doesn't move it.
    iconImageView->makeConstraints([&](ConstraintMaker& make) {
        make.right().equalToSuperview();
        make.bottom().equalTo(titleLabel->bottomAnchor());
        make.size().equalTo(30);
    });
    lineImageView->makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        // With the title ending at 60, the bottom edge puts the 1-pt rule at 74 to 75 and the
        // header is 75 high; the top edge puts it at 75 to 76 and the header is 76 high.
        if (ruleEdge_ == RuleEdge::bottom) {
            make.bottom().equalTo(titleLabel->bottomAnchor()).offset(15);
        } else {
            make.top().equalTo(titleLabel->bottomAnchor()).offset(15);
        }
        make.height().equalTo(1);
    });
}

} // namespace DashboardView
