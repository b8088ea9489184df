/*
 * Builds the section title in didConstruct() and not in the constructor, because the header must
 * already be owned by a shared pointer when the label is added to it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/Headers/ChallengeView+ChallengeCollectionHeader.hpp"

#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"

ChallengeView::ChallengeCollectionHeader::ChallengeCollectionHeader() {}

void ChallengeView::ChallengeCollectionHeader::didConstruct() {
    titleLabel->setText("Today's tasks");
    titleLabel->setTextColor(UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    setParagraphStyle(*titleLabel, TextStyle::semibold20);
    addSubview(titleLabel);
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().right().equalToSuperview();
        make.left().equalToSuperview().offset(16);
        // The negative offset lifts the label's bottom edge 12 points above the header's, leaving
        // a gap before the first row.
        make.bottom().equalToSuperview().offset(-12);
    });
}
