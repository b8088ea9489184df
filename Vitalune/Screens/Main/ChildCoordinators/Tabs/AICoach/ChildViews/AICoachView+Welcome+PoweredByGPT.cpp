/*
 * Fills and lays out a row of label, image and label that sizes itself from its content. The
 * constructor sets texts, colours and image, setupViews adds the three subviews, and setup then
 * ties them to each other and to the view, which needs them added first.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Welcome+PoweredByGPT.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachTexts.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Style.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

namespace AICoachView {

WelcomeView::PoweredByGPTView::PoweredByGPTView() {
    for (const auto& [label, text] : {std::pair{part1Label, AICoachTexts::poweredBy},
                                      std::pair{part2Label, AICoachTexts::poweredByName}}) {
        label->setText(text);
        label->setTextColor(color("primary_gray"));
        label->setFont(font("SFProDisplay-Semibold", 15));
    }
    logoImageView->setImage(UIImage::named("AICoach/Consent/ico_chatGPT"));
}

void WelcomeView::PoweredByGPTView::setupViews() {
    addSubview(part1Label);
    addSubview(logoImageView);
    addSubview(part2Label);
}

void WelcomeView::PoweredByGPTView::setup() {
    AppSubView::setup();
    // The image alone fixes the row's vertical position, and both labels centre on it.
    part1Label->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.centerY().equalTo(logoImageView);
    });
    logoImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalTo(part1Label->rightAnchor()).offset(3);
        make.size().equalTo(24);
    });
    part2Label->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(logoImageView->rightAnchor()).offset(3);
        make.centerY().equalTo(logoImageView);
    });
    // These edges give the view its size but no place in its parent, which sets top and centre.
    // Labels 80 and 60 points wide give 80 + 3 + 24 + 3 + 60 = 170 points.
    makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(part1Label->leftAnchor());
        make.right().equalTo(part2Label->rightAnchor());
        make.bottom().equalTo(logoImageView->bottomAnchor());
    });
}

} // namespace AICoachView
