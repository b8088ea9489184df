/*
 * Lays out the consent screen and keeps its accept button in step with the check boxes.
 * setupViews() styles the parts and makes the gradient; setup() builds the rows, assembles the
 * hierarchy, adds the constraints and subscribes to taps. The rows' selected flags are the only
 * record of what is ticked: a box tap makes updateAcceptButtonState() read them all again. "Accept
 * all" sends taps to the boxes, so it goes through that same path.
 */
#include "Vitalune/Screens/Entry/Consent/NewUser/ConsentView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"

#include <algorithm>

bool allTicked(const std::vector<std::shared_ptr<ConsentCheckBoxItemView>>& rows) {
    return std::ranges::all_of(rows, [](const auto& row) { return row->checkboxButton->isSelected(); });
}

ConsentView::ConsentView() : ConsentView(CGRect::zero()) {}

ConsentView::ConsentView(const CGRect& frame)
    : AppView(frame), scrollView(Foundation::makeShared<OneTouchScrollView>()),
      text{localized("new_consent_first_checkbox"), localized("new_consent_second_checkbox"),
           localized("new_consent_third_checkbox")},
      acceptAllButton(Foundation::makeShared<BounceBottomButton>()),
      acceptButton(Foundation::makeShared<BounceBottomButton>()) {}

void ConsentView::setupViews() {
    scrollView->setBackgroundColor(UIColor::clearColor());
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::always);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
    logoImageView->setImage(UIImage::named("Consent/ico_vitalune"));
    welcomeLabelTitle->setText(localized("consent_welcome"));
    welcomeLabelTitle->setTextAlignment(NSTextAlignment::center);
    welcomeLabelTitle->setTextColor(EntryStyle::color("primary_medium_black"));
    welcomeLabelTitle->setFont(EntryStyle::font("SFProDisplay-Bold", 28));
    welcomeLabelTitle->setNumberOfLines(1);
    // A long translation shrinks to stay on its single line, from 28 points down to 14 at the
    // factor of 0.5, before it is truncated.
    welcomeLabelTitle->setAdjustsFontSizeToFitWidth(true);
    welcomeLabelTitle->setMinimumScaleFactor(0.5);
    descriptionLabelTitle->setText(localized("consent_couple_things"));
    descriptionLabelTitle->setNumberOfLines(0);
    descriptionLabelTitle->setTextAlignment(NSTextAlignment::center);
    descriptionLabelTitle->setTextColor(EntryStyle::color("#597086"));
    descriptionLabelTitle->setFont(EntryStyle::font("SFProDisplay-Regular", 17));
    statementsStackView->setSpacing(Device::hasNotch() ? 20 : 12);
    // The texts keep their own heights; the column's height equal to the scroller's gives way.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             welcomeLabelTitle, descriptionLabelTitle, statementsStackView})
        view->setContentHuggingPriority(251, UILayoutConstraintAxis::vertical);
    acceptAllButton->setTitle(localized("new_consent_accept_all"), UIControlState::normal);
    acceptAllButton->setTitleColor(EntryStyle::color("primary_medium_black"),
                                   UIControlState::normal);
    acceptAllButton->setBackgroundColor(EntryStyle::color("onboarding_bg"));
    acceptAllButton->applyTitleAttributes();
    acceptAllButton->setAccessibilityIdentifier("consent.acceptAll");
    acceptButton->applyTitleAttributes();
    acceptButton->setAccessibilityIdentifier("consent.accept");
    bottomGradientView = make<GradientView>();
    // Both stops use the same colour and differ in alpha, so the fade doesn't pass through the
    // dark tone that a clear black would give. It is complete a fifth of the way down, and the
    // rest is solid.
    bottomGradientView->setColors({EntryStyle::color("onboarding_bg").withAlphaComponent(0),
                                   EntryStyle::color("onboarding_bg")});
    bottomGradientView->setLocations(std::vector<float>{0, 0.2f});
}

void ConsentView::setup() {
    AppView::setup();
    statementsStackView->setAxis(UILayoutConstraintAxis::vertical);
    // The index into text is unchecked, so numberOfStatements must not exceed the number of
    // strings given in the constructor, which is three.
    for (int index = 0; index < numberOfStatements; ++index) {
        const auto row = make<CheckBoxItemView>(text[static_cast<std::size_t>(index)],
                                                CheckBoxItemView::consentStyle());
        row->openURLSubject = openURLSubject;
        row->setupLinks();
        statementsStackView->addArrangedSubview(row);
        checkboxAndLabelViews.push_back(row);
    }
    acceptAllButton->setUserInteractionEnabled(true);
    // The same state updateAcceptButtonState() sets while a row is unticked. It is needed here
    // because that method first runs on a tap.
    acceptButton->setUserInteractionEnabled(false);
    acceptButton->setAlpha(0.3);
    setBackgroundColor(EntryStyle::color("onboarding_bg"));
    // Order decides what covers what: the gradient lies over the scrolling statements but under
    // both buttons. setupViews() must have run by now, since it creates the gradient view.
    addSubview(scrollView);
    addSubview(bottomGradientView);
    addSubview(acceptAllButton);
    addSubview(acceptButton);
    scrollView->addSubview(contentView);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             logoImageView, welcomeLabelTitle, descriptionLabelTitle, statementsStackView})
        contentView->addSubview(view);
    // Comes after every addSubview, because the constraints refer to superviews and siblings,
    // which need a common ancestor by then.
    makeConstraints();
    const auto weak = std::weak_ptr<ConsentView>(
        std::static_pointer_cast<ConsentView>(shared_from_this()));
    // Made after each row's own tap subscription in its setup(), which flips the box. The update
    // reads the flags, so it relies on that flip having come first.
    for (const auto& row : checkboxAndLabelViews) {
        tap(std::static_pointer_cast<UIControl>(row->checkboxButton))
            .subscribe([weak](const std::monostate&) {
                if (const auto self = weak.lock()) self->updateAcceptButtonState();
            })
            .disposed(disposeBag);
    }
    tap(std::static_pointer_cast<UIControl>(acceptAllButton))
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->selectAllStatements();
        })
        .disposed(disposeBag);
}

void ConsentView::makeConstraints() {
    const bool notch = Device::hasNotch();
    const bool compact = Device::isSmallScreen();
    scrollView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalTo(safeAreaLayoutGuide());
        make.bottom().equalTo(acceptAllButton->topAnchor());
    });
    // Pinned on every edge, the column sets the scroller's content size: as tall as its parts,
    // and at least the scroller's height where nothing in it hugs.
    contentView->makeConstraints([this](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        // Matching the scroller's width leaves nothing to scroll sideways and gives the 0.8
        // multipliers below a definite width to work from.
        make.width().equalTo(scrollView);
        make.height().equalTo(scrollView).priority(250);
    });
    // The column is chained from top to bottom, each part's bottom tied to the next one's top, so
    // its height follows from the texts. The fixed share on a small screen without a notch is 44 +
    // 72 + 20 + 20 + 30 + 28 = 214 points. Removing a link would leave the content height
    // undetermined.
    logoImageView->makeConstraints([this, notch, compact](ConstraintMaker& make) {
        make.size().equalTo(CGSize{72, 72});
        make.top().equalToSuperview().offset(compact ? 44 : 56);
        make.centerX().equalToSuperview();
        make.bottom().equalTo(welcomeLabelTitle->topAnchor()).offset(notch ? -30 : -20);
    });
    welcomeLabelTitle->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(descriptionLabelTitle->topAnchor()).offset(-20);
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.8);
    });
    descriptionLabelTitle->makeConstraints([this, notch](ConstraintMaker& make) {
        make.bottom().equalTo(statementsStackView->topAnchor()).offset(notch ? -40 : -30);
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.8);
    });
    statementsStackView->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.8);
        make.bottom().equalToSuperview().offset(-28);
    });
    // Begins 36 points above "Accept all", so it overlaps the end of the scroller. With no
    // safe-area inset at the bottom it is 36 + 34 + 24 + 56 + 20 = 170 points tall, and the fade
    // takes the first 34, turning solid just before the scroller's lower edge.
    bottomGradientView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(acceptAllButton->topAnchor()).offset(-36);
        make.left().right().bottom().equalToSuperview();
    });
    acceptAllButton->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(34);
        make.left().right().equalToSuperview().inset(64);
        make.bottom().equalTo(acceptButton->topAnchor()).offset(-24);
    });
    // The bottom controls hang from this button upwards. "Accept all" sits on it and the scroller
    // ends at the top of "Accept all", 20 + 56 + 24 + 34 = 134 points above the safe area's
    // bottom, so changing a height here resizes the scroller too.
    acceptButton->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.left().right().equalToSuperview().inset(32);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
}

// Works from all rows rather than from the one tapped, so unticking any box locks the button
// again: ticked, unticked, ticked gives false and an alpha of 0.3.
void ConsentView::updateAcceptButtonState() {
    const bool ticked = allTicked(checkboxAndLabelViews);
    acceptButton->setUserInteractionEnabled(ticked);
    acceptButton->setAlpha(ticked ? 1.0 : 0.3);
}

// Sends each unticked box a real tap event, so the row flips its flag, swaps its image and
// triggers the accept button's update. Setting the flag directly would skip the last two. Ticked
// rows are passed over because a tap would untick them; with one row ticked, two taps are sent and
// the second unlocks the accept button.
void ConsentView::selectAllStatements() {
    for (const auto& row : checkboxAndLabelViews)
        if (!row->checkboxButton->isSelected())
            row->checkboxButton->sendActions(UIControlEvents::touchUpInside);
}
