/*
 * Styles and lays out the invitation card. setupViews gives each subview its look through the
 * static style methods, and setup puts them in the card and constrains them: the picture fills the
 * left side, while symbol, text and button form one column centred in the rest. The card gets its
 * height from its owner, since nothing in that column reaches the bottom edge.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+Empty.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using PanelText::localized;

namespace {
// U+100175, a warning symbol of the app's font, in UTF-8.
constexpr const char* warningSymbol = "\xF4\x80\x85\xB5";
} // namespace

OldLastMeasurementView::EmptyView::EmptyView() : EmptyView(CGRect::zero()) {}

OldLastMeasurementView::EmptyView::EmptyView(const CGRect& frame)
    : AppSubView(frame), continueButton(Foundation::makeShared<BounceBottomButton>()) {}

void OldLastMeasurementView::EmptyView::styleImageView(UIImageView& view) {
    view.setImage(UIImage::named("Dashboard/LastMeasurement/img_take_measurement"));
    view.setContentMode(UIViewContentMode::scaleAspectFill);
    // The picture fills its strip of 169 points by cropping, so the overflow has to be clipped or
    // it would draw beyond the strip.
    view.setClipsToBounds(true);
}

void OldLastMeasurementView::EmptyView::styleInfoLabel(UILabel& label) {
    label.setText(warningSymbol);
    label.setTextColor(PanelText::namedColor("secondary_orange"));
    // A private-use code point has a glyph only in fonts that define it, so the symbol depends on
    // this font; if make finds none, the label keeps the font it had.
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 20)) label.setFont(*font);
    label.setTextAlignment(NSTextAlignment::center);
}

void OldLastMeasurementView::EmptyView::styleTitleLabel(UILabel& label) {
    label.setText(localized("dashboard_take_first_measurement"));
    label.setTextAlignment(NSTextAlignment::center);
    label.setTextColor(PanelText::namedColor("primary_medium_black"));
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 15)) label.setFont(*font);
    label.setNumberOfLines(2);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
}

void OldLastMeasurementView::EmptyView::styleContinueButton(BounceBottomButton& button) {
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 15)) {
        button.titleLabel()->setFont(*font);
    }
    button.layer()->setCornerRadius(6);
    // Only left and right are replaced, so the button keeps its own top and bottom insets. With no
    // width constraint, a title 80 wide gives a button 112 wide.
    auto insets = button.contentEdgeInsets();
    insets.left = 16;
    insets.right = 16;
    button.setContentEdgeInsets(insets);
}

void OldLastMeasurementView::EmptyView::setupViews() {
    styleImageView(*imageView);
    styleInfoLabel(*infoLabel);
    styleTitleLabel(*titleLabel);
    styleContinueButton(*continueButton);
}

void OldLastMeasurementView::EmptyView::setup() {
    AppSubView::setup();
    PanelText::styleCard(*this);
    addSubview(imageView);
    addSubview(infoLabel);
    addSubview(titleLabel);
    addSubview(continueButton);
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().bottom().equalToSuperview();
        make.width().equalTo(169);
    });
    infoLabel->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.top().equalToSuperview().offset(30);
        make.centerX().equalTo(titleLabel);
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(infoLabel->bottomAnchor()).offset(4);
        // In a card 343 wide the text runs from 179 to 333, so its centre, which the symbol and
        // the button follow, is at 256.
        make.left().equalTo(imageView->rightAnchor()).offset(10);
        make.right().equalToSuperview().offset(-10);
    });
    continueButton->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(40);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(16);
        make.centerX().equalTo(titleLabel);
    });
}

} // namespace DashboardView
