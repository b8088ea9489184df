#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/StressTest+ResultView.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph+Gauge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>

namespace {

namespace StressStyle = StressTestStyle;

void styleResultLabel(UILabel& label, const char* font, CGFloat size, const char* color) {
    label.setFont(StressStyle::font(font, size));
    label.setTextColor(StressStyle::color(color));
}

} // namespace

void StressTestResultSaveRetakeView::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::whiteColor());
    saveAndExitButton = std::make_shared<BounceBottomButton>();
    saveAndExitButton->setTitle("Save and Exit", UIControlState::normal);
    saveAndExitButton->applyTitleAttributes();
    saveAndExitButton->layer()->setCornerRadius(29);
    retakeButton->setTitle("Retake test", UIControlState::normal);
    retakeButton->setTitleColor(StressStyle::color("primary_medium_black"), UIControlState::normal);
    retakeButton->titleLabel()->setFont(StressStyle::font("Poppins-SemiBold", 16));
    addSubview(saveAndExitButton);
    addSubview(retakeButton);
    saveAndExitButton->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().equalToSuperview().offset(24);
        make.right().equalToSuperview().offset(-24);
        make.height().equalTo(58);
    });
    retakeButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(saveAndExitButton->bottomAnchor()).offset(8);
        make.centerX().equalToSuperview();
        make.height().equalTo(40);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-8);
    });
}

void StressTestResultView::setupViews() {
    setBackgroundColor(StressStyle::color("secondary_bg_gray"));
    headerTitleLabel->setText("Vitalune Stess Test");
    styleResultLabel(*headerTitleLabel, "Poppins-SemiBold", 18, "primary_medium_black");
    if (const auto image = UIImage::named("Stress/Result/ico_info"))
        infoButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    cardView->setBackgroundColor(UIColor::whiteColor());
    cardView->layer()->setCornerRadius(20);
    gaugeView = std::make_shared<StressTestResultGaugeView>();
    gaugeView->attach();
    styleResultLabel(*gradeLabel, "Poppins-Medium", 16, "primary_medium_black");
    gradeLabel->setTextAlignment(NSTextAlignment::center);
    styleResultLabel(*gradeRangeLabel, "Poppins-Medium", 12, "primary_gray");
    dropTitleLabel->setText("Your Actual Heart Rate Drop");
    styleResultLabel(*dropTitleLabel, "Poppins-SemiBold", 16, "primary_medium_black");
    dropImageView->setImage(UIImage::named("Stress/Result/ico_heart"));
    dropImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    styleResultLabel(*dropValueLabel, "Poppins-Bold", 32, "primary_medium_black");
    dropUnitLabel->setText("bpm/min");
    styleResultLabel(*dropUnitLabel, "Poppins-Regular", 14, "primary_gray");
    styleResultLabel(*gradeTextLabel, "Poppins-Regular", 14, "primary_gray");
    gradeTextLabel->setNumberOfLines(0);
    idealTitleLabel->setText("Ideal Drop");
    activeTitleLabel->setText("Active HR");
    for (const auto& label : {idealTitleLabel, activeTitleLabel})
        styleResultLabel(*label, "Poppins-Regular", 14, "primary_gray");
    for (const auto& label : {idealValueLabel, activeValueLabel})
        styleResultLabel(*label, "Poppins-Bold", 24, "primary_medium_black");
    saveRetakeView = make<StressTestResultSaveRetakeView>();
}

void StressTestResultView::setup() {
    AppView::setup();
    addSubview(headerTitleLabel);
    addSubview(infoButton);
    addSubview(cardView);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             gaugeView, gradeLabel, gradeRangeLabel, dropTitleLabel, dropImageView, dropValueLabel, dropUnitLabel,
             gradeTextLabel, idealTitleLabel, idealValueLabel, activeTitleLabel, activeValueLabel})
        cardView->addSubview(part);
    addSubview(saveRetakeView);
    const CGFloat header = Device::hasNotch() ? 96 : 80;
    headerTitleLabel->makeConstraints([header](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(header - 36);
    });
    infoButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{44, 44});
        make.centerY().equalTo(headerTitleLabel->centerYAnchor());
        make.right().equalToSuperview().offset(-12);
    });
    cardView->makeConstraints([header](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(header + 8);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    gaugeView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(190);
    });
    gradeLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalTo(gaugeView->bottomAnchor()).offset(-34);
    });
    gradeRangeLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(gradeLabel->bottomAnchor()).offset(2);
    });
    dropTitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(gaugeView->bottomAnchor()).offset(20);
        make.left().equalToSuperview().offset(20);
    });
    dropImageView->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{24, 24});
        make.left().equalToSuperview().offset(20);
        make.centerY().equalTo(dropValueLabel->centerYAnchor());
    });
    dropValueLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(dropTitleLabel->bottomAnchor()).offset(8);
        make.left().equalTo(dropImageView->rightAnchor()).offset(8);
    });
    dropUnitLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(dropValueLabel->rightAnchor()).offset(6);
        make.bottom().equalTo(dropValueLabel->bottomAnchor()).offset(-6);
    });
    gradeTextLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(dropValueLabel->bottomAnchor()).offset(8);
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
    });
    idealTitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(gradeTextLabel->bottomAnchor()).offset(20);
        make.left().equalToSuperview().offset(20);
    });
    idealValueLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(idealTitleLabel->bottomAnchor()).offset(4);
        make.left().equalToSuperview().offset(20);
        make.bottom().equalToSuperview().offset(-20);
    });
    activeTitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(idealTitleLabel->topAnchor());
        make.left().equalTo(cardView->centerXAnchor()).offset(10);
    });
    activeValueLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(activeTitleLabel->bottomAnchor()).offset(4);
        make.left().equalTo(activeTitleLabel->leftAnchor());
    });
    saveRetakeView->makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
    });
}

void StressTestResultView::configure(const StressTestResultConfiguration& configuration) {
    gaugeView->targetValue =
        static_cast<double>(std::min<std::int64_t>(configuration.activeHeartRate, 185)) / 185.0;
    gradeLabel->setText(configuration.gradeShortText);
    gradeRangeLabel->setText(configuration.gradeRangeString);
    dropValueLabel->setText(configuration.isSuccess ? configuration.actualDropString : "-");
    dropImageView->setHidden(!configuration.isSuccess);
    dropUnitLabel->setHidden(!configuration.isSuccess);
    gradeTextLabel->setText(configuration.gradeText);
    idealValueLabel->setText(configuration.idealDropString);
    activeValueLabel->setText(configuration.activeHearRateString);
}
