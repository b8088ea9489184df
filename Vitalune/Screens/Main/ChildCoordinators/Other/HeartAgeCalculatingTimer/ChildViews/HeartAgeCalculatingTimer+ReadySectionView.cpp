/*
 * Stacks the score invitation above a square checkmark animation, with offsets scaled by the ratio
 * of the current screen to the design screen. The constraints form one unbroken chain from the top
 * edge through the label and the checkmark to the bottom edge, so the section's height follows
 * from its content. Playing the animation is left to the owner.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/ChildViews/HeartAgeCalculatingTimer+ReadySectionView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIScreen.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

HeartAgeCalculatingTimerReadySectionView::HeartAgeCalculatingTimerReadySectionView()
    : HeartAgeCalculatingTimerReadySectionView(CGRect{}) {}

HeartAgeCalculatingTimerReadySectionView::HeartAgeCalculatingTimerReadySectionView(
    const CGRect& frame)
    : AppSubView(frame), checkmarkAnimation(VectorAnimation::AnimationView::make("Checkmark_green")) {}

void HeartAgeCalculatingTimerReadySectionView::setup() {
    AppSubView::setup();
    const auto screen = UIScreen::mainScreen()->bounds().size;
    // On a screen 1.1 times as wide as the design, w is 1.1 and the label's side insets of 30
    // become 33.
    const CGFloat w = screen.width / designScreenWidth;
    const CGFloat h = screen.height / designScreenHeight;
    const CGFloat side = 60 * screenScaleFactor();

    descriptionLabel->setText(localized("heart_score_check_score"));
    descriptionLabel->setTextColor(UIColor::named("primary_gray").value_or(UIColor::grayColor()));
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    descriptionLabel->setNumberOfLines(0);
    setParagraphStyle(*descriptionLabel, TextStyle::semibold17);

    // Both views join the hierarchy first, because the constraints below refer to their superview
    // and to each other.
    addSubview(descriptionLabel);
    addSubview(checkmarkAnimation);
    descriptionLabel->makeConstraints([w, h](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16 * h);
        make.left().equalToSuperview().offset(30 * w);
        make.right().equalToSuperview().offset(-30 * w);
    });
    checkmarkAnimation->makeConstraints([this, h, side](ConstraintMaker& make) {
        make.width().height().equalTo(side);
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(24 * h);
        make.centerX().equalToSuperview();
        // Closes the vertical chain; without it the section would have no height of its own.
        make.bottom().equalToSuperview();
    });
}
