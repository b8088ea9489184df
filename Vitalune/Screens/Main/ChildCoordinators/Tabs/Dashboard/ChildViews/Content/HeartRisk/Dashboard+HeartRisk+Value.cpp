/*
 * Fills a rounded tile with a small title and one large line of text, and picks the colours of
 * both the tile and that text. The public ways to fill the tile all end in one private call that
 * sets background, text colour and text together, so a tile can pass from one state to another
 * without keeping a colour of the last. The title is set once, when the views are built.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk+Value.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <cmath>
#include <cstdio>

namespace DashboardView {

HeartRiskView::ValueView::ValueView(std::string title)
    : AppSubView(CGRect::zero()), title_(std::move(title)) {}

std::string HeartRiskView::ValueView::riskText(double risk) {
    double rounded = std::round(risk * 10) / 10;
    // Negative zero equals zero, so a risk of -0.04, rounded to -0.0, becomes plain 0 here and
    // prints as "0.0%".
    if (rounded == 0) rounded = 0; // no "-0.0"
    char text[64];
    std::snprintf(text, sizeof text, "%.1f%%", rounded);
    return text;
}

void HeartRiskView::ValueView::setupViews() {
    layer()->setCornerRadius(6);
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    titleLabel->setTextColor(PanelText::namedColor("primary_gray"));
    PanelText::setStyledText(*titleLabel, title_, TextStyle::regular15);
    addSubview(titleLabel);
    addSubview(valueLabel);
}

void HeartRiskView::ValueView::setup() {
    AppSubView::setup();
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(12);
        make.left().right().equalToSuperview().inset(5);
    });
    // Title and value form one chain from the tile's top to its bottom, so their heights plus the
    // margins give the tile its height.
    valueLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(4);
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-12);
    });
}

void HeartRiskView::ValueView::show(const std::string& text, const UIColor& background,
                                    const UIColor& textColor) {
    setBackgroundColor(background);
    valueLabel->setTextColor(textColor);
    PanelText::setStyledText(*valueLabel, text, TextStyle::medium40);
}

void HeartRiskView::ValueView::showUserRisk(double risk) {
    // The raw risk picks the band while the text is rounded, so 4.96 reads "5.0%" on a green tile.
    // The band's word completes both colour names, as in "secondary_light_green" and
    // "secondary_green".
    const char* band = risk < 5 ? "green" : risk < 20 ? "orange" : "red";
    show(riskText(risk), PanelText::namedColor(("secondary_light_" + std::string(band)).c_str()),
         PanelText::namedColor(("secondary_" + std::string(band)).c_str()));
}

void HeartRiskView::ValueView::showOptimal(double risk) {
    show(riskText(risk), UIColor::make("#E7EFF9").value_or(UIColor::whiteColor()),
         PanelText::namedColor("primary_gray"));
}

void HeartRiskView::ValueView::showQuestionMark(const UIColor& backgroundColor,
                                                const UIColor& textColor) {
    show("?", backgroundColor, textColor);
}

} // namespace DashboardView
