/*
 * Lays out one level row, whose texts and badge colours are filled in from outside after creation.
 * The constraints form a chain from the badge at the top to the explanation at the bottom, so the
 * row's height follows from its content.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/ChildViews/HeartScoreHelp+HeartScoreLevelView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

HeartScoreHelpHeartScoreLevelView::HeartScoreHelpHeartScoreLevelView()
    : HeartScoreHelpHeartScoreLevelView(CGRect{}) {}

HeartScoreHelpHeartScoreLevelView::HeartScoreHelpHeartScoreLevelView(const CGRect& frame)
    : AppSubView(frame), titleView(make<TitleDescriptionView>()) {}

void HeartScoreHelpHeartScoreLevelView::setup() {
    AppSubView::setup();
    const auto gray = UIColor::named("primary_gray").value_or(UIColor::grayColor());
    titleView->layer()->setCornerRadius(5);
    titleView->setContentAlignment(TitleDescriptionView::ContentAlignment::edges);
    titleView->updateAlignment();
    titleView->setContentInsets({4, 15, 4, 15});
    titleView->updateAlignment();
    // Required hugging keeps the badge as narrow as its title.
    titleView->titleLabel->setContentHuggingPriority(1000, UILayoutConstraintAxis::horizontal);
    // The badge uses only the title half of this two-part view.
    titleView->descriptionLabel->setHidden(true);
    rangeLabel->setTextColor(gray);
    descriptionLabel->setTextColor(gray);
    descriptionLabel->setNumberOfLines(0);

    addSubview(titleView);
    addSubview(rangeLabel);
    addSubview(descriptionLabel);
    titleView->makeConstraints([](ConstraintMaker& make) { make.top().left().equalToSuperview(); });
    rangeLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerY().equalTo(titleView);
        // Starts 13 points after the badge and has only an upper limit on the right, so a short
        // range keeps its natural width.
        make.left().equalTo(titleView->rightAnchor()).offset(13);
        make.right().lessThanOrEqualTo(rightAnchor());
    });
    // Tying the bottom to the row completes the chain; without it the wrapped text would not add
    // to the row's height.
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleView->bottomAnchor()).offset(16);
        make.left().right().bottom().equalToSuperview();
    });
}
