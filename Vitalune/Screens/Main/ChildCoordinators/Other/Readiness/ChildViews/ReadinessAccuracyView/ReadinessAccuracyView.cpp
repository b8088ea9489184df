/*
 * Builds the accuracy strip and refreshes it from the record in the standard user defaults. setup
 * lays out the title, the dots and the percent with nothing lit and reads no record; the stored
 * value appears once update is called. Both go through updateDots, which replaces the dots, so the
 * colour chosen in setContentColor is kept in dotColor_ and outlives them.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/ReadinessAccuracyView/ReadinessAccuracyView.hpp"

#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Services/HealthMonitor/UserDefaults+AccuracyInfo.hpp"

#include <exception>

namespace {

UIColor accuracyColor(const char* name) { return UIColor::named(name).value_or(UIColor::grayColor()); }

// Empty both when there is no record and when reading it throws a standard exception, so a damaged
// record does not stop the strip from being drawn; update then turns the empty result into 0 %.
std::optional<double> storedAccuracy() {
    try {
        const auto info =
            accuracyInfo(*Foundation::UserDefaults::standard(), AccuracyInfo::userDefaultsKey);
        if (info) return info->accuracy;
    } catch (const std::exception&) {
        // Unreadable data counts as no record.
    }
    return std::nullopt;
}

} // namespace

ReadinessAccuracyView::ReadinessAccuracyView() : ReadinessAccuracyView(CGRect::zero()) {}

ReadinessAccuracyView::ReadinessAccuracyView(const CGRect& frame)
    : AppSubView(frame), percentView(make<ImageLabelView>()) {}

void ReadinessAccuracyView::setup() {
    AppSubView::setup();
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setSpacing(8);
    stackView->setAlignment(UIStackView::Alignment::center);
    titleLabel->setTextColor(accuracyColor("primary_gray"));
    titleLabel->setText(localized("readiness_accuracy"));
    setParagraphStyle(*titleLabel, TextStyle::semibold15);
    dotsStackView->setAxis(UILayoutConstraintAxis::horizontal);
    dotsStackView->setSpacing(4);
    percentView->setImageLocation(ImageLabelView::ImageLocation::right);
    percentView->updateImageLocation();
    percentView->setImageSize(16);
    percentView->stackView->setSpacing(4);
    percentView->titleLabel->setTextColor(accuracyColor("primary_medium_gray"));
    percentView->titleLabel->setText("0%");
    setParagraphStyle(*percentView->titleLabel, TextStyle::semibold15);
    if (const auto help = UIImage::named("Readiness/ico_help")) {
        percentView->imageView->setImage(help->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    }
    percentView->imageView->setTintColor(accuracyColor("primary_gray"));
    helpStackView->setAxis(UILayoutConstraintAxis::horizontal);
    helpStackView->setSpacing(4);

    addSubview(stackView);
    stackView->addArrangedSubview(titleLabel);
    stackView->addArrangedSubview(dotsStackView);
    stackView->addArrangedSubview(percentView);
    updateDots(0);
    stackView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void ReadinessAccuracyView::update() {
    const auto percentage = roundedInt(storedAccuracy().value_or(0));
    percentView->titleLabel->setText(std::to_string(percentage) + "%");
    setParagraphStyle(*percentView->titleLabel, TextStyle::semibold15);
    updateDots(percentage);
}

void ReadinessAccuracyView::updateDots(long long percentage) {
    // A copy of the list, because removing a dot from its superview also takes it out of the
    // stack's arranged subviews, which must not change under the loop.
    const auto old = dotsStackView->arrangedSubviews();
    for (const auto& dot : old) dot->removeFromSuperview();
    for (int i = 0; i < 5; ++i) {
        auto dot = Foundation::makeShared<UIView>();
        dot->setBackgroundColor(dotColor_.value_or(accuracyColor("primary_gray")));
        // Half the 7 point side, which makes the square a circle.
        dot->layer()->setCornerRadius(3.5);
        dot->layer()->setMasksToBounds(true);
        // The comparison is strict, so 0 % lights nothing and 1 % lights the first dot. At 45 the
        // limits 0, 20 and 40 are passed and three dots light; at exactly 40 only two do.
        dot->setAlpha(20.0 * i < static_cast<double>(percentage) ? 1 : 0.25);
        dot->makeConstraints([](ConstraintMaker& make) { make.size().equalTo(7); });
        dotsStackView->addArrangedSubview(dot);
    }
}

// Existing dots are recoloured in place and keep their alpha, so the lit ones stay lit. The stored
// colour serves the dots that the next updateDots makes.
void ReadinessAccuracyView::setContentColor(const UIColor& color) {
    titleLabel->setTextColor(color);
    percentView->titleLabel->setTextColor(color);
    percentView->imageView->setTintColor(color);
    dotColor_ = color;
    for (const auto& dot : dotsStackView->arrangedSubviews()) dot->setBackgroundColor(color);
}
