/*
 * Builds the survey page's view tree and its layout. The constructor gives the parts their looks;
 * setup() adds them to the tree and only then constrains them, as a constraint to the superview
 * needs one. Sizes run from the title outward: the title gives the header its height, and the web
 * view takes what is left below.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Survey/SurveyView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "WebKit/WKWebView.hpp"

SurveyView::SurveyView() : SurveyView(CGRect{}) {}

SurveyView::SurveyView(const CGRect& frame)
    : AppView(frame), titleLabel(Foundation::makeShared<UILabel>()),
      closeButton(Foundation::makeShared<UIButton>()),
      webView(Foundation::makeShared<WKWebView>()) {
    headerView->setBackgroundColor(UIColor::whiteColor());
    const auto& shadow = headerView->layer();
    shadow->setShadowColor(UIColor::blackColor().cgColor());
    // Radius 0 with an offset of one point draws a sharp, faint line along the header's lower edge
    // instead of a blur.
    shadow->setShadowOpacity(0.03);
    shadow->setShadowOffset({0, 1});
    shadow->setShadowRadius(0);
    titleLabel->setText(localized("dashboard_survey_name"));
    titleLabel->setTextColor(
        UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    titleLabel->setFont(UIFont::make("SFProDisplay-Semibold", 20).value_or(UIFont::systemFont(20)));
    closeButton->setImage(UIImage::named("FeatureTimer/ico_close"));
    closeButton->imageView()->setContentMode(UIViewContentMode::scaleAspectFit);
    closeButton->setAccessibilityIdentifier("survey.close");
    webView->setBackgroundColor(UIColor::whiteColor());
}

void SurveyView::setup() {
    AppView::setup();
    setBackgroundColor(UIColor::whiteColor());
    // The web view goes in before the header, so the header's shadow is drawn over its top edge
    // and not hidden beneath it.
    addSubview(webView);
    addSubview(headerView);
    headerView->addSubview(titleLabel);
    headerView->addSubview(closeButton);
    headerView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        // The header has no height of its own; these two gaps set it. A title 24 points high ends
        // the header 13 + 24 + 13 = 50 points below the safe area's top, while its white also
        // fills the strip above.
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(13);
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-13);
    });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{28, 28});
        make.centerY().equalTo(titleLabel);
        make.right().equalToSuperview().offset(-14);
    });
    webView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(headerView->bottomAnchor());
        make.left().right().bottom().equalToSuperview();
    });
}
