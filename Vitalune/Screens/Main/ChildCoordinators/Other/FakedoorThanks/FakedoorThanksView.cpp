/*
 * Builds the whole thanks screen in setup(): styles the picture, the two texts and the button,
 * adds them to the tree, then lays them out. The picture and texts share one centred vertical
 * stack, while the button is placed on its own at the bottom. Nothing changes after setup(), and
 * taps on the button are picked up by the view controller.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorThanks/FakedoorThanksView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

FakedoorThanksView::FakedoorThanksView() : FakedoorThanksView(CGRect::zero()) {}

FakedoorThanksView::FakedoorThanksView(const CGRect& frame)
    : AppView(frame), watchesView(make<ImageLabelView>()), titleLabel(make<TitleDescriptionView>()),
      gotItButton(Foundation::makeShared<BounceBottomButton>()) {}

void FakedoorThanksView::setup() {
    AppView::setup();
    setBackgroundColor(EntryStyle::color("secondary_white"));
    contentStackView->setAxis(UILayoutConstraintAxis::vertical);
    contentStackView->setAlignment(UIStackView::Alignment::center);
    contentStackView->setSpacing(24);

    watchesView->setBackgroundColor(EntryStyle::color("secondary_bg_gray"));
    watchesView->layer()->setCornerRadius(20);
    watchesView->setImageLocation(ImageLabelView::ImageLocation::top);
    watchesView->setImageSize(40);
    watchesView->imageView->setImage(UIImage::named("Fakedoor/ico_watches"));
    watchesView->imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    // The block is used for its picture alone, so its own label is hidden.
    watchesView->titleLabel->setHidden(true);

    titleLabel->setStackAlignment(UIStackView::Alignment::center);
    titleLabel->stackView->setSpacing(8);
    titleLabel->titleLabel->setText(localized("fakedoor_thanks"));
    titleLabel->titleLabel->setTextColor(EntryStyle::color("primary_medium_black"));
    setParagraphStyle(*titleLabel->titleLabel, TextStyle::bold28);
    titleLabel->descriptionLabel->setText(localized("fakedoor_no_support"));
    titleLabel->descriptionLabel->setTextColor(EntryStyle::color("primary_gray"));
    titleLabel->descriptionLabel->setTextAlignment(NSTextAlignment::center);
    // Zero lifts the line limit, so a long translation wraps instead of being cut off.
    titleLabel->descriptionLabel->setNumberOfLines(0);
    setParagraphStyle(*titleLabel->descriptionLabel, TextStyle::regular17);

    gotItButton->setTitle(localized("fakedoor_got_it"), UIControlState::normal);
    gotItButton->layer()->setCornerRadius(12);
    gotItButton->applyTitleAttributes();
    // The screen asks for no input, so the button is active from the start.
    gotItButton->setActive(true);

    // The views join the tree before any constraint is made, because constraints to a superview
    // need one to exist.
    addSubview(contentStackView);
    addSubview(gotItButton);
    contentStackView->addArrangedSubview(watchesView);
    contentStackView->addArrangedSubview(titleLabel);
    contentStackView->makeConstraints([](ConstraintMaker& make) {
        // Only the centre and the sides are fixed; the height follows from the picture, the texts
        // and the gaps between them. With a parent 390 wide the column is 390 - 32 - 32 = 326
        // wide.
        make.centerY().equalToSuperview().offset(-45);
        make.left().equalToSuperview().offset(32);
        make.right().equalToSuperview().offset(-32);
    });
    watchesView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{80, 80});
    });
    gotItButton->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.left().equalToSuperview().offset(32);
        make.right().equalToSuperview().offset(-32);
        // Tied to the safe area rather than the view's edge, which keeps the button clear of the
        // home indicator.
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
}
