/*
 * Sizes a caption-and-value column by a hidden label instead of by the value on show. The hidden
 * label takes its font and shrinking from the value label, so the value must be styled before the
 * hidden label is first asked for; setupViews keeps that order. The constraints in setup then pass
 * the hidden label's width to both the value and the column.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+ActivityColumn.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIFont.hpp"

namespace DashboardView {

ActivityColumnView::ActivityColumnView() : ActivityColumnView(CGRect::zero()) {}

ActivityColumnView::ActivityColumnView(const CGRect& frame) : AppSubView(frame) {}

void ActivityColumnView::styleCaptionLabel(UILabel& label) {
    label.setTextColor(*UIColor::make("#9BAAB8"));
    // If the font cannot be made, the label keeps the one it has.
    if (const auto font = UIFont::make("SFProDisplay-Medium", 13)) label.setFont(*font);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.9);
}

void ActivityColumnView::styleValueLabel(UILabel& label) {
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 15)) label.setFont(*font);
    label.setTextColor(*UIColor::make("#597086"));
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
}

// Made on the first call and then kept, so a later change to the value label's font does not reach
// it. It is hidden, yet still counts in the layout, because it is a plain subview and not an
// arranged one.
const std::shared_ptr<UILabel>& ActivityColumnView::invisibleValueLabel() {
    if (invisibleValueLabel_) return invisibleValueLabel_;
    invisibleValueLabel_ = Foundation::makeShared<UILabel>();
    invisibleValueLabel_->setFont(valueLabel->font());
    invisibleValueLabel_->setMinimumScaleFactor(valueLabel->minimumScaleFactor());
    invisibleValueLabel_->setAdjustsFontSizeToFitWidth(valueLabel->adjustsFontSizeToFitWidth());
    invisibleValueLabel_->setHidden(true);
    return invisibleValueLabel_;
}

void ActivityColumnView::setupViews() {
    styleCaptionLabel(*titleLabel);
    styleValueLabel(*valueLabel);
    addSubview(titleLabel);
    addSubview(valueLabel);
    addSubview(invisibleValueLabel());
}

void ActivityColumnView::setup() {
    AppSubView::setup();
    // The value never widens the column: it gives way to the reserved width and shrinks its font.
    valueLabel->setContentCompressionResistancePriority(1, UILayoutConstraintAxis::horizontal);
    const auto& invisible = invisibleValueLabel();
    makeConstraints([&](ConstraintMaker& make) { make.right().equalTo(invisible->rightAnchor()); });
    titleLabel->makeConstraints(
        [](ConstraintMaker& make) { make.top().left().equalToSuperview(); });
    valueLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(4);
        make.left().equalTo(titleLabel->leftAnchor());
        make.width().equalTo(invisible->widthAnchor());
        make.bottom().equalToSuperview();
    });
    // The reserved width is the wider of the caption and the hidden label's own text. With a 40-pt
    // caption and a 60-pt hidden text, the column is 60 pt wide; a value needing 80 pt is drawn at
    // 0.75 of its size, while one needing 130 pt reaches the 0.5 limit at 65 pt and is truncated.
    invisible->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(valueLabel->topAnchor());
        make.left().equalTo(valueLabel->leftAnchor());
        make.width().greaterThanOrEqualTo(titleLabel->widthAnchor());
    });
}

} // namespace DashboardView
