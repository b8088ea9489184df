/*
 * Builds a page whose header bar stays put while the summary block and the text card scroll
 * together beneath it. The constructor styles the views, setupViews nests them, setup constrains
 * them, and configure fills in the measurement and the localized texts. Two steps bypass the
 * constraints: draw places the visible title from frames that layout has resolved, and
 * layoutSubviews copies the column's size into the scroll view. A hidden twin of the title carries
 * the header's constraints, so the two labels must keep the same text and style.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+BlackFeedbackView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+PageStyle.hpp"

namespace HRVResult {

// ItemView is just forward-declared inside the class and defined after it, so the six items are
// created here, where the type is complete, and not beside their declarations in the header.
TutorialView::BlackFeedbackView::BlackFeedbackView()
    : pulseItemView(make<ItemView>()), hrvItemView(make<ItemView>()),
      scopeItemView(make<ItemView>()), stressItemView(make<ItemView>()),
      tensionItemView(make<ItemView>()), energyItemView(make<ItemView>()) {
    TutorialPageStyle::styleHeaderButton(*skipButton, "tutorial_common_skip", "#6C6C6C");
    TutorialPageStyle::styleHeaderButton(*nextButton, "tutorial_common_next", "#F2910C");
    TutorialPageStyle::styleHeader(*titleLabel, "tutorial_feedback_header_title", 0.25);
    TutorialPageStyle::styleHeader(*hiddenTitleLabel, "tutorial_feedback_header_title", 0.25);
    hiddenTitleLabel->setHidden(true);
    bannerView->setUserInteractionEnabled(false);
    TutorialPageStyle::styleScrollView(*contentScrollView,
                                       UIEdgeInsets{0, 0, Device::hasNotch() ? 40.0 : 20.0, 0});
    TutorialPageStyle::styleCardTitle(*contentTitleLabel, "tutorial_feedback_title",
                                      "SFProDisplay-Bold");
    TutorialPageStyle::styleRule(*contentSeparateLineView);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(5);
    contentStackView->setAxis(UILayoutConstraintAxis::vertical);
    contentStackView->setSpacing(10);
}

// The nesting runs from the scroll view through stackView, fakeContentView, contentView and
// contentBottomView to contentStackView. The constraints in setup refer to these superviews, so a
// view moved here needs its constraints checked there.
void TutorialView::BlackFeedbackView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    addSubview(skipButton);
    addSubview(hiddenTitleLabel);
    addSubview(titleLabel);
    addSubview(nextButton);
    addSubview(contentScrollView);
    contentScrollView->addSubview(stackView);
    stackView->addArrangedSubview(bannerView);
    stackView->addArrangedSubview(fakeContentView);
    fakeContentView->addSubview(contentView);
    contentView->addSubview(contentBottomView);
    contentBottomView->addSubview(contentStackView);
    // The explicit casts give the list one element type, since labels, images and items differ.
    // The order of the list is the order from top to bottom in the card.
    for (const std::shared_ptr<UIView>& view :
         {std::shared_ptr<UIView>(contentTitleLabel),
          std::shared_ptr<UIView>(contentSeparateLineView), std::shared_ptr<UIView>(pulseItemView),
          std::shared_ptr<UIView>(hrvItemView), std::shared_ptr<UIView>(scopeItemView),
          std::shared_ptr<UIView>(stressItemView), std::shared_ptr<UIView>(tensionItemView),
          std::shared_ptr<UIView>(energyItemView)})
        contentStackView->addArrangedSubview(view);
}

void TutorialView::BlackFeedbackView::setup() {
    AppSubView::setup();
    TutorialPageStyle::makeHeaderConstraints(*hiddenTitleLabel);
    TutorialPageStyle::makeHeaderButtonConstraints(*skipButton, *nextButton, *hiddenTitleLabel,
                                                   *contentScrollView);
    // The visible header is placed by frame on the hidden one's line, so the column hangs from
    // the hidden one.
    contentScrollView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(hiddenTitleLabel->bottomAnchor()).offset(38);
        make.centerX().equalToSuperview();
        // Centred and 32 narrower than the page, the column keeps 16 on either side: a 390 wide
        // page gives a width of 358.
        make.width().equalToSuperview().offset(-32);
        make.bottom().equalToSuperview();
    });
    // There is no bottom constraint: the column takes its height from its arranged views, and
    // layoutSubviews passes that height on as the content size.
    stackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(contentScrollView);
    });
    // Subviews don't give a plain view a height by themselves, so the wrapper is tied to the end
    // of the text block. Without this stackView couldn't tell how much room the card needs.
    fakeContentView->makeConstraints(
        [&](ConstraintMaker& make) { make.bottom().equalTo(contentBottomView->bottomAnchor()); });
    contentView->makeConstraints([&](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        // The card ends where its hidden Skip button begins, which is 5 below contentBottomView,
        // so the hidden buttons add no empty space. With a text stack 300 high, contentBottomView
        // is 310, the wrapper 33 + 310 = 343 and the card 348.
        make.bottom().equalTo(contentView->skipButton->topAnchor());
    });
    contentBottomView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(33);
        make.left().right().equalToSuperview();
        make.height().equalTo(contentStackView->heightAnchor()).offset(10).priority(500);
    });
    contentStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.9);
    });
    contentSeparateLineView->makeConstraints(
        [](ConstraintMaker& make) { make.height().equalTo(1); });
    contentView->skipButton->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(contentBottomView->bottomAnchor()).offset(5);
    });
}

void TutorialView::BlackFeedbackView::configure(const HealthVariability& item) {
    bannerView->configure(item);
    // Hiding the buttons leaves their constraints in force, and the card's bottom edge still
    // depends on skipButton.
    contentView->skipButton->setHidden(true);
    contentView->nextButton->setHidden(true);
    const std::pair<const char*, const char*> items[] = {
        {"tutorial_feedback_pulse_title", "tutorial_feedback_pulse_black_description"},
        {"hrv_title", "tutorial_feedback_hrv_black_description"},
        {"summary_score_title", "tutorial_feedback_score_black_description"},
        {"stress_title", "tutorial_feedback_stress_black_description"},
        {"tension_title", "tutorial_feedback_tension_black_description"},
        {"energy_title", "tutorial_feedback_energy_black_description"}};
    // Paired with items by index, so both arrays must keep the same order and length; the loop
    // bound comes from this one.
    const std::shared_ptr<ItemView> views[] = {pulseItemView,  hrvItemView,     scopeItemView,
                                               stressItemView, tensionItemView, energyItemView};
    for (std::size_t i = 0; i < std::size(views); ++i)
        views[i]->configure(localized(items[i].first), localized(items[i].second));
    // The scrolled content changed size: the content size follows on the next layout.
    setNeedsLayout();
}

// The title has no constraints of its own. Its frame is derived from the laid-out buttons and the
// hidden title, so it can't be set in setup, before those frames exist.
void TutorialView::BlackFeedbackView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    titleLabel->setFrame(TutorialPageStyle::titleFrameBetween(*skipButton, *nextButton,
                                                              *hiddenTitleLabel, *stackView));
}

// Runs after the base layout so that the column's frame is current; a stale size would cut off the
// scrolling range or leave it too long.
void TutorialView::BlackFeedbackView::layoutSubviews() {
    AppSubView::layoutSubviews();
    contentScrollView->setContentSize(stackView->frame().size);
}

TutorialView::BlackFeedbackView::ItemView::ItemView() {
    TutorialView::styleFeedbackLabel(*label);
}

void TutorialView::BlackFeedbackView::ItemView::configure(const std::string& title,
                                                          const std::string& description) {
    // The text must be set before the bold font is applied to part of it. As the title leads the
    // string, its first occurrence is the right one even if the description repeats the word, as
    // in "Pulse: Pulse is".
    label->setText(title + ": " + description);
    ::setFont(*label, font("SFProDisplay-Bold", 16), {title});
}

void TutorialView::BlackFeedbackView::ItemView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    addSubview(label);
}

void TutorialView::BlackFeedbackView::ItemView::setup() {
    AppSubView::setup();
    label->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    // The item's height follows its label plus 5, which lets contentStackView stack items whose
    // texts wrap to different heights.
    makeConstraints(
        [&](ConstraintMaker& make) { make.bottom().equalTo(label->bottomAnchor()).offset(5); });
}

} // namespace HRVResult
