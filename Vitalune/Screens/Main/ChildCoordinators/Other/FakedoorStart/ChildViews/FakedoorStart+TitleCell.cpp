/*
 * Shows the list's heading as a single line. The text is set once in the constructor, so there is
 * no configure(), and the label is attached when the cell first gets a superview.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/ChildViews/FakedoorStart+TitleCell.hpp"

#include "Foundation/Characters.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

FakedoorStartView::TitleCell::TitleCell() : TitleCell(CGRect::zero()) {}

FakedoorStartView::TitleCell::TitleCell(const CGRect& frame) : UICollectionViewCell(frame) {
    // The localized text is read only here, so a cell already made keeps the wording it started
    // with.
    titleLabel->setText(Foundation::capitalized(localized("dashboard_fakedoor_button")));
    titleLabel->setTextColor(EntryStyle::color("primary_medium_black"));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(1);
    setParagraphStyle(*titleLabel, TextStyle::bold28);
}

void FakedoorStartView::TitleCell::willMoveToSuperview(UIView* newSuperview) {
    UICollectionViewCell::willMoveToSuperview(newSuperview);
    // Skips removal, where the superview is null, and any insertion after the first.
    if (newSuperview && !built_) build();
}

void FakedoorStartView::TitleCell::build() {
    built_ = true;
    contentView()->addSubview(titleLabel);
    titleLabel->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}
