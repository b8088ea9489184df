/*
 * Lays out a card whose height follows its text and fills it from a test result. setupViews() sets
 * the fixed texts and the styles, setup() chains the parts from top to bottom, and configure()
 * then writes the changing parts. A result can be applied again to the same view, because
 * configure() sets each changing part for both outcomes.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+HeartRateDrop.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestResultConfiguration.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

void StressTestResultHeartRateDropView::setupViews() {
    bgImageView->setBackgroundColor(StressTestStyle::color("secondary_light_orange"));
    bgImageView->layer()->setCornerRadius(10);
    titleLabel->setText("Your Actual Heart Rate Drop");
    titleLabel->setTextColor(StressTestStyle::color("primary_gray"));
    titleLabel->setFont(StressTestStyle::font("Poppins-Medium", 14));
    // The title stays on one line and shrinks when it is too wide, down to 14 × 0.75 = 10.5 pt.
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.75);
    valueLabel->setTextColor(StressTestStyle::color("primary_medium_black"));
    valueLabel->setFont(StressTestStyle::font("Poppins-Regular", 36));
    heartImageView->setImage(UIImage::named("Stress/Result/ico_heart"));
    heartImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    bpmLabel->setText("bpm/min");
    bpmLabel->setTextColor(StressTestStyle::color("primary_medium_black"));
    bpmLabel->setFont(StressTestStyle::font("Poppins-Medium", 12));
    // Zero means no limit on the number of lines, which lets the text wrap and push the card's
    // bottom down.
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setTextColor(
        StressTestStyle::color("primary_medium_black").withAlphaComponent(0.8));
    descriptionLabel->setFont(StressTestStyle::font("Poppins-Regular", 14));
}

void StressTestResultHeartRateDropView::setup() {
    AppSubView::setup();
    addSubview(bgImageView);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             titleLabel, valueLabel, heartImageView, bpmLabel, descriptionLabel})
        bgImageView->addSubview(part);
    // The panel takes its height from the end of the description, and the card shares the panel's
    // bottom, so 15 pt of card remain under the text. Breaking the chain title, value, description
    // would leave the height undefined.
    makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(descriptionLabel->bottomAnchor()).offset(15);
    });
    bgImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(10);
        make.right().equalToSuperview().offset(-10);
        make.bottom().equalToSuperview();
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-10);
    });
    // There is no right edge here: the label is as wide as its digits, and the heart and unit move
    // with it.
    valueLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor());
        make.left().equalToSuperview().offset(15);
    });
    heartImageView->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{11, 10});
        make.left().equalTo(valueLabel->rightAnchor()).offset(4);
        make.top().equalTo(valueLabel->topAnchor()).offset(11);
    });
    // The unit shares the heart's left edge and starts where the heart ends, 11 + 10 = 21 pt below
    // the top of the value label.
    bpmLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(heartImageView->leftAnchor());
        make.top().equalTo(heartImageView->bottomAnchor());
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(valueLabel->bottomAnchor()).offset(10);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
}

// The description is set for a failed test too, so the grade's text must suit both outcomes. The
// heart and unit are hidden rather than removed: their constraints stay valid and a later
// successful result shows them again.
void StressTestResultHeartRateDropView::configure(
    const StressTestResultConfiguration& configuration) {
    valueLabel->setText(configuration.isSuccess ? configuration.actualDropString : "-");
    heartImageView->setHidden(!configuration.isSuccess);
    bpmLabel->setHidden(!configuration.isSuccess);
    descriptionLabel->setText(configuration.gradeText);
}
