/*
 * Lays out a header, a result block and a card whose text area grows with its text up to a cap.
 * The constructor sets texts and styles, setupViews asks the subclass for its block and builds the
 * tree, and setup ties the sizes together. Subclasses extend setupViews after calling it here, so
 * that their views follow the card title and rule. Each layout pass then copies the text stack's
 * size into the scroll view.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+CardPageView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+PageStyle.hpp"

namespace HRVResult {

TutorialView::CardPageView::CardPageView(const char* headerKey, const char* cardTitleKey) {
    TutorialPageStyle::styleHeader(*titleLabel, headerKey, 0.5);
    TutorialPageStyle::styleScrollView(*contentScrollView, UIEdgeInsets{15, 0, 5, 0});
    TutorialPageStyle::styleCardTitle(*contentTitleLabel, cardTitleKey, "SFProDisplay-Regular");
    TutorialPageStyle::styleRule(*contentSeparateLineView);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(5);
    contentStackView->setAxis(UILayoutConstraintAxis::vertical);
    contentStackView->setSpacing(10);
}

void TutorialView::CardPageView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    addSubview(titleLabel);
    addSubview(stackView);
    // blockView is pure virtual and returns a subclass member, so it can be called here but not
    // from this class's constructor, where the subclass part doesn't exist yet.
    stackView->addArrangedSubview(blockView());
    stackView->addArrangedSubview(fakeContentView);
    fakeContentView->addSubview(contentView);
    contentView->addSubview(contentScrollView);
    contentScrollView->addSubview(contentStackView);
    contentStackView->addArrangedSubview(contentTitleLabel);
    contentStackView->addArrangedSubview(contentSeparateLineView);
}

void TutorialView::CardPageView::setup() {
    AppSubView::setup();
    TutorialPageStyle::makeHeaderConstraints(*titleLabel);
    TutorialPageStyle::makeColumnConstraints(*stackView, *titleLabel);
    // The wrapper reaches down to the page's bottom inset, whatever the card's height; it is the
    // area that textAreaCap measures. The inset is a positive distance, hence the minus sign.
    fakeContentView->makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(bottomAnchor()).offset(-TutorialPageStyle::cardAreaBottomInset());
    });
    contentView->makeConstraints([&](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.bottom().equalTo(contentView->skipButton->bottomAnchor()).offset(20);
    });
    contentScrollView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(18);
        make.left().right().equalToSuperview();
        // At most the cap and at most the text with its insets; it grows to the smaller of the
        // two by a pull weaker than the text's own height, so a long text keeps its lines and
        // scrolls instead of being squeezed into the area.
        make.height()
            .lessThanOrEqualTo(fakeContentView->heightAnchor())
            .multipliedBy(textAreaCap)
            .priority(750);
        // The 20 equals the scroll view's insets, 15 above and 5 below. With an area of 500 the
        // cap is 390: a text of 300 gives a height of 320 and shows whole, while a text of 450
        // would need 470, so it stops at 390 and scrolls.
        make.height().lessThanOrEqualTo(contentStackView->heightAnchor()).offset(20);
        make.height().equalTo(contentStackView->heightAnchor()).offset(20).priority(250);
    });
    contentStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
        // The width comes from the scroll view itself, so lines wrap inside it and the text never
        // scrolls sideways.
        make.width().equalTo(contentScrollView).multipliedBy(0.9);
    });
    contentSeparateLineView->makeConstraints(
        [](ConstraintMaker& make) { make.height().equalTo(1); });
    contentView->skipButton->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(contentScrollView->bottomAnchor()).offset(15);
    });
}

void TutorialView::CardPageView::layoutSubviews() {
    AppSubView::layoutSubviews();
    // The insets aren't included, because the scroll view adds them to the content size itself.
    contentScrollView->setContentSize(contentStackView->frame().size);
}

} // namespace HRVResult
