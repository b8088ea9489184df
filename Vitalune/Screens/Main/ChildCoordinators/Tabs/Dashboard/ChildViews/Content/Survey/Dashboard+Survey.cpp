/*
 * Builds the dashboard's survey card: a close button, a title, a description and a start button on
 * one card body. setupViews() fills and styles the views and puts them into the body, and setup()
 * chains them from top to bottom. The constraints name superviews and neighbours, so the views
 * must be in place before they are made. No tap handling is attached here.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Survey/Dashboard+Survey.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

namespace {

// Shared look of the two texts: centred, at most four lines. If the font cannot be made, the label
// keeps the one it has.
void styleText(UILabel& label, const char* key, const char* color, const char* font, CGFloat size) {
    label.setText(PanelText::localized(key));
    label.setTextColor(PanelText::namedColor(color));
    if (const auto face = UIFont::make(font, size)) label.setFont(*face);
    label.setTextAlignment(NSTextAlignment::center);
    label.setNumberOfLines(4);
}

} // namespace

SurveyView::SurveyView() : SurveyView(CGRect::zero()) {}

SurveyView::SurveyView(const CGRect& frame)
    : AppSubView(frame), openServeyButton(Foundation::makeShared<BounceBottomButton>()) {}

void SurveyView::setupViews() {
    PanelText::styleCard(*contentView);
    closeButton->setImage(UIImage::named("Dashboard/Survey/ico_close"), UIControlState::normal);
    closeButton->setAccessibilityIdentifier("survey.close");
    styleText(*titleLabel, "dashboard_survey_title", "primary_medium_black",
              "SFProDisplay-Semibold", 20);
    styleText(*descriptionLabel, "dashboard_survey_description", "primary_gray",
              "SFProDisplay-Regular", 15);
    openServeyButton->layer()->setCornerRadius(6);
    openServeyButton->setTitle(PanelText::localized("dashboard_survey_start"),
                               UIControlState::normal);
    // Reads back the text of the button's label to style it, so the title has to be set first.
    PanelText::setStyledText(*openServeyButton->titleLabel(),
                             openServeyButton->titleLabel()->text(), TextStyle::semibold17);

    addSubview(contentView);
    contentView->addSubview(closeButton);
    contentView->addSubview(titleLabel);
    contentView->addSubview(descriptionLabel);
    contentView->addSubview(openServeyButton);
}

void SurveyView::setup() {
    AppSubView::setup();
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    closeButton->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.top().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        // No gap of its own: the title starts at the close button's bottom edge, 16 + 24 = 40
        // points below the top of the card, and so cannot run under the button.
        make.top().equalTo(closeButton->bottomAnchor());
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
    });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(8);
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
    });
    // The bottom pin closes the chain and lets the content set the card's height. The fixed parts
    // add up to 40 above the title, 8 and 24 between the views, 48 for the button and 16 below it,
    // 136 in all. With a title of 24 points and a description of 36, the card is 196 points tall.
    openServeyButton->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(48);
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(24);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.bottom().equalToSuperview().offset(-16);
    });
}

} // namespace DashboardView
