/*
 * Lays out a label with an icon to its right and stretches a button over both, so a tap anywhere
 * in the row lands on the button. setDate() fills the label from the formatter that the
 * constructor has configured.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/ChildViews/AddBloodPressure+DateSelector.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

AddBloodPressureView::DateSelectorView::DateSelectorView() : AppSubView(CGRect::zero()) {
    dateFormatter.setDateStyle(Foundation::DateFormatter::Style::medium);
    dateFormatter.setTimeStyle(Foundation::DateFormatter::Style::shortStyle);
}

void AddBloodPressureView::DateSelectorView::setupViews() {
    setBackgroundColor(DashboardView::PanelText::namedColor("secondary_bg_gray"));
    layer()->setCornerRadius(6);
    dateLabel->setTextColor(DashboardView::PanelText::namedColor("primary_gray"));
    // Template rendering lets the tint below colour the pencil. Without the asset the image view
    // stays empty but keeps its 16-point square.
    if (const auto image = UIImage::named("Stats/AddBloodPressure/ico_pencil"))
        iconImageView->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    iconImageView->setTintColor(DashboardView::PanelText::namedColor("primary_gray"));
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    button->setAccessibilityIdentifier("bloodPressure.date");
    addSubview(dateLabel);
    addSubview(iconImageView);
    // Added last so that it lies above the label and the icon and gets their touches.
    addSubview(button);
}

void AddBloodPressureView::DateSelectorView::setup() {
    AppSubView::setup();
    dateLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().bottom().equalToSuperview().inset(11);
    });
    iconImageView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(dateLabel->rightAnchor()).offset(7);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(16);
        // Closes the horizontal chain, so the row can take its width from the text: a 150-point
        // label gives 16 + 150 + 7 + 16 + 16 = 205.
        make.right().equalToSuperview().offset(-16);
    });
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void AddBloodPressureView::DateSelectorView::setDate(Foundation::Date date) {
    // Capitals are made after formatting, so the month name is raised too.
    DashboardView::PanelText::setStyledText(
        *dateLabel, DashboardView::PanelText::uppercased(dateFormatter.string(date)), TextStyle::semibold14);
}
