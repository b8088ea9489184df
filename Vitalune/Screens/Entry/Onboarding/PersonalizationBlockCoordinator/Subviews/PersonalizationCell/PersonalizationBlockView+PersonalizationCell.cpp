/*
 * Shows the user-info page and turns the menu's state into three relays for the code around it.
 * build lays the page out once and then binds; from there typing feeds ageRelay, a gender choice
 * feeds genderRelay, and reportAvailability decides isNextViewAvailable. configure fills the page
 * from the profile and seeds the availability.
 */
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationCell/PersonalizationBlockView+PersonalizationCell.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/String+AgeText.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationBlockView+NotificationsCell.hpp"

#include "QuartzCore/CALayer.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

using Cell = PersonalizationBlockViewPersonalizationCell;

Cell::PersonalizationBlockViewPersonalizationCell()
    : PersonalizationBlockViewPersonalizationCell(CGRect::zero()) {}

Cell::PersonalizationBlockViewPersonalizationCell(const CGRect& frame)
    : UICollectionViewCell(frame), titleStackView(Foundation::makeShared<UIStackView>()),
      titleLabel(Foundation::makeShared<UILabel>()),
      subtitleLabel(Foundation::makeShared<UILabel>()), menuView(make<MenuView>()),
      footerLabel(Foundation::makeShared<UILabel>()) {
    stylePageTitles(*titleStackView, *titleLabel, *subtitleLabel);
    footerLabel->setTextColor(EntryStyle::color("primary_medium_gray"));
    footerLabel->setFont(EntryStyle::font("SFProDisplay-Medium", 13));
    footerLabel->setNumberOfLines(0);
    // The bag must exist before bind runs, as bind dereferences it for each subscription.
    disposeBag.emplace();
    setBackgroundColor(UIColor::clearColor());
    layer()->setMasksToBounds(true);
}

void Cell::willMoveToSuperview(UIView* newSuperview) {
    UICollectionViewCell::willMoveToSuperview(newSuperview);
    // A second build would also subscribe a second time, and each event would then be handled
    // twice.
    if (newSuperview && !built_) build();
}

void Cell::build() {
    built_ = true;
    addSubview(titleStackView);
    addSubview(menuView);
    addSubview(footerLabel);
    titleStackView->addArrangedSubview(titleLabel);
    titleStackView->addArrangedSubview(subtitleLabel);
    titleStackView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(32);
    });
    const auto stack = titleStackView;
    menuView->makeConstraints([stack](ConstraintMaker& make) {
        make.top().equalTo(stack->bottomAnchor()).offset(24);
        make.left().right().equalToSuperview().inset(32);
    });
    footerLabel->makeConstraints([](ConstraintMaker& make) {
        // A negative offset moves up, so the footer ends 12 points above the cell's bottom,
        // whatever the menu's height.
        make.bottom().equalToSuperview().offset(-12);
        make.left().right().equalToSuperview().inset(32);
    });
    bind();
}

void Cell::bind() {
    const auto weak = std::weak_ptr<Cell>(std::static_pointer_cast<Cell>(shared_from_this()));
    const auto& field = menuView->ageTextField;
    controlEvent(field, UIControlEvents::editingDidBegin)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->menuView->ageTextField->setText("");
        })
        .disposed(*disposeBag);
    // Cancel and Done are followed by a check half a second later, which reads the field as it
    // stands then; the cell may be gone by that time, hence the weak pointer.
    Rx::Observable<std::monostate>::merge({tap(menuView->cancelButton), tap(menuView->doneButton)})
        .delay(0.5, Rx::MainScheduler::instance())
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->reportAvailability();
        })
        .disposed(*disposeBag);
    controlEvent(field, UIControlEvents::editingChanged | UIControlEvents::editingDidBegin |
                            UIControlEvents::editingDidEnd)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto age = self->menuView->typedAge();
            // With a gender chosen, typing 30 sends nothing at the 3 and 30 at the 0. Without one
            // no age passes here; the gender subscription below sends it later through
            // reportAvailability.
            if (age && self->menuView->isInputValid()) self->ageRelay.accept(*age);
        })
        .disposed(*disposeBag);
    menuView->genderChanged()
        .subscribe([weak](const Gender& gender) {
            const auto self = weak.lock();
            if (!self) return;
            self->genderRelay.accept(gender);
            self->reportAvailability();
        })
        .disposed(*disposeBag);
}

void Cell::reportAvailability() {
    const bool valid = menuView->isInputValid();
    // isInputValid holds only for a whole number in range, so typedAge has a value here. The age
    // goes out first, so whoever reacts to the availability finds it up to date.
    if (valid) ageRelay.accept(*menuView->typedAge());
    isNextViewAvailable.accept(valid);
}

void Cell::configure(PersonalizationBlockViewPage page, const std::optional<VitaluneUser>& user) {
    isNextViewAvailable.accept(user && user->age && user->gender);
    titleLabel->setText(title(page));
    subtitleLabel->setText(subtitle(page).value_or(""));
    footerLabel->setText(page == PersonalizationBlockViewPage::userInfo
                             ? localized("new_personalization_block_info_footer")
                             : std::string());
    // Comes last because a known gender can be emitted at once when the cell is bound, and
    // reportAvailability then replaces the value set at the top with a full check of the input.
    menuView->configure(user);
}
