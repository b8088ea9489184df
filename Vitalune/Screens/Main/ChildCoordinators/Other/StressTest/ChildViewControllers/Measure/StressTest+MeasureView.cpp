#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/StressTest+MeasureView.hpp"

#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "CoreGraphics/CGAffineTransform.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"

namespace {

namespace StressStyle = StressTestStyle;
using MeasureCase = HealthMonitor::MeasureState::Case;

void styleLabel(UILabel& label, const char* font, CGFloat size, const char* color) {
    label.setFont(StressStyle::font(font, size));
    label.setTextColor(StressStyle::color(color));
    label.setTextAlignment(NSTextAlignment::center);
}

// Lays out a centred 64-point icon, a title under it and an 80 %-wide description under that.
void layoutIconTitleDescription(const std::shared_ptr<UIImageView>& image,
                                const std::shared_ptr<UILabel>& title,
                                const std::shared_ptr<UILabel>& description, CGFloat top,
                                CGFloat descriptionGap) {
    image->makeConstraints([top](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(top);
        make.centerX().equalToSuperview();
        make.size().equalTo(CGSize{64, 64});
    });
    title->makeConstraints([&image](ConstraintMaker& make) {
        make.top().equalTo(image->bottomAnchor()).offset(15);
        make.centerX().equalToSuperview();
    });
    description->makeConstraints([&title, descriptionGap](ConstraintMaker& make) {
        make.top().equalTo(title->bottomAnchor()).offset(descriptionGap);
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.8);
    });
}

} // namespace

void StressTestMeasureInfoAlertView::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.3));
    setHidden(true);
    cardView->setBackgroundColor(UIColor::whiteColor());
    cardView->layer()->setCornerRadius(20);
    styleLabel(*titleLabel, "Poppins-Bold", 18, "primary_medium_black");
    styleLabel(*descriptionLabel, "Poppins-Regular", 14, "primary_gray");
    descriptionLabel->setNumberOfLines(0);
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    addSubview(cardView);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{imageView, titleLabel, descriptionLabel})
        cardView->addSubview(part);
    cardView->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(24);
        make.right().equalToSuperview().offset(-24);
        make.bottom().equalToSuperview().offset(-40);
        make.height().equalTo(220);
    });
    layoutIconTitleDescription(imageView, titleLabel, descriptionLabel, 24, 10);
}

void StressTestMeasureInfoAlertView::show(StressTestExercise::ExerciseType type) {
    const auto content = StressTestExercise::infoAlertContent(type);
    imageView->setImage(UIImage::named(content.image));
    titleLabel->setText(content.title);
    descriptionLabel->setText(content.description);
    setHidden(false);
    setAlpha(0);
    UIView::animate(0.5, [this] { setAlpha(1); });
}

void StressTestMeasureInfoAlertView::hide() {
    if (isHidden()) return;
    const auto weak = std::weak_ptr<UIView>(std::static_pointer_cast<UIView>(shared_from_this()));
    UIView::animate(0.75, [this] { setAlpha(0); }, [weak](bool) {
        if (const auto self = weak.lock()) self->setHidden(true);
    });
}

void StressTestMeasureCompletedView::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::whiteColor());
    layer()->setCornerRadius(24);
    setHidden(true);
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    styleLabel(*titleLabel, "Poppins-Bold", 18, "primary_medium_black");
    styleLabel(*descriptionLabel, "Poppins-Regular", 14, "primary_medium_black");
    descriptionLabel->setAlpha(0.8);
    descriptionLabel->setNumberOfLines(0);
    button = std::make_shared<BouncingButton>();
    button->setBackgroundColor(StressStyle::color("primary_medium_black"));
    button->setTitleColor(UIColor::whiteColor(), UIControlState::normal);
    button->titleLabel()->setFont(StressStyle::font("Poppins-SemiBold", 18));
    button->layer()->setCornerRadius(29);
    button->setClipsToBounds(true);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{imageView, titleLabel, descriptionLabel, button})
        addSubview(part);
    layoutIconTitleDescription(imageView, titleLabel, descriptionLabel, 30, 15);
    button->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(30);
        make.left().equalToSuperview().offset(30);
        make.right().equalToSuperview().offset(-30);
        make.height().equalTo(58);
    });
    const auto weak = std::weak_ptr<StressTestMeasureCompletedView>(
        std::static_pointer_cast<StressTestMeasureCompletedView>(shared_from_this()));
    tap(button)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->hide();
        })
        .disposed(disposeBag);
}

void StressTestMeasureCompletedView::show(StressTestExercise::ExerciseType type,
                                          bool goToNextMeasure) {
    const auto content = StressTestExercise::completedContent(type);
    imageView->setImage(UIImage::named(content.image));
    titleLabel->setText(content.title);
    descriptionLabel->setText(goToNextMeasure ? nextMeasureText : lastMeasureText);
    button->setTitle(goToNextMeasure ? "Ok" : "Continue", UIControlState::normal);
    setHidden(false);
    setTransform(CGAffineTransform::translation(0, 420));
    UIView::animate(1.0, [this] { setTransform(CGAffineTransform::identity()); });
}

void StressTestMeasureCompletedView::hide() {
    setUserInteractionEnabled(false);
    const auto weak = std::weak_ptr<StressTestMeasureCompletedView>(
        std::static_pointer_cast<StressTestMeasureCompletedView>(shared_from_this()));
    UIView::animate(0.5, [this] { setTransform(CGAffineTransform::translation(0, 420)); },
                    [weak](bool) {
                        if (const auto self = weak.lock()) self->hideSubject.onNext({});
                    });
}

void StressTestMeasureView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    if (const auto image = UIImage::named("Measure/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    closeButton->setAccessibilityIdentifier("stressTest.measure.close");
    closeButton->setAlpha(0);
    lampView->layer()->setCornerRadius(5);
    lampView->setBackgroundColor(StressStyle::color("secondary_red"));
    styleLabel(*titleLabel, "Poppins-SemiBold", 20, "primary_medium_black");
    heartImageView->setImage(UIImage::named("Measure/ico_heart"));
    heartImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    styleLabel(*valueLabel, "Poppins-Bold", 64, "primary_medium_black");
    valueLabel->setText("00");
    styleLabel(*unitLabel, "Poppins-Regular", 16, "primary_gray");
    unitLabel->setText(localized("statistics_bpm"));
    styleLabel(*statusLabel, "Poppins-Regular", 14, "primary_gray");
    statusLabel->setText(localized("measurement_wait_data"));
    progressTrackView->setBackgroundColor(StressStyle::color("#E7EFF9"));
    progressTrackView->layer()->setCornerRadius(3);
    progressTrackView->setClipsToBounds(true);
    progressFillView->setBackgroundColor(StressStyle::color("secondary_red"));
    gridImageView->setImage(UIImage::named("Measure/EKG/Grid/img_grid_0"));
    gridImageView->setContentMode(UIViewContentMode::scaleToFill);
    pulseImageView->setImage(UIImage::named("Measure/EKG/Line/img_line_75"));
    pulseImageView->setContentMode(UIViewContentMode::scaleToFill);
    styleLabel(*tipLabel, "Poppins-Regular", 18, "#214852");
    tipLabel->setAlpha(0.8);
    tipLabel->setNumberOfLines(2);
    iphoneImageView->setImage(UIImage::named("Measure/img_iphone_back"));
    iphoneImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    fingerImageView->setImage(UIImage::named("Measure/img_finger_to_camera"));
    fingerImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    iphoneImageView->setHidden(true);
    fingerImageView->setHidden(true);
    infoAlertView = make<StressTestMeasureInfoAlertView>();
    completedView = make<StressTestMeasureCompletedView>();
}

void StressTestMeasureView::setup() {
    AppView::setup();
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             backgroundButton, lampView, titleLabel, heartImageView, valueLabel, unitLabel,
             statusLabel, progressTrackView, gridImageView, pulseImageView, tipLabel,
             iphoneImageView, fingerImageView, closeButton, infoAlertView, completedView})
        addSubview(part);
    progressTrackView->addSubview(progressFillView);
    backgroundButton->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{44, 44});
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.right().equalToSuperview().offset(-8);
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(60);
        make.centerX().equalToSuperview().offset(8);
    });
    lampView->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{10, 10});
        make.centerY().equalTo(titleLabel->centerYAnchor());
        make.right().equalTo(titleLabel->leftAnchor()).offset(-8);
    });
    valueLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(40);
        make.centerX().equalToSuperview();
    });
    heartImageView->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{36, 36});
        make.centerY().equalTo(valueLabel->centerYAnchor());
        make.right().equalTo(valueLabel->leftAnchor()).offset(-12);
    });
    unitLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(valueLabel->bottomAnchor());
        make.centerX().equalToSuperview();
    });
    statusLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(unitLabel->bottomAnchor()).offset(24);
        make.centerX().equalToSuperview();
    });
    progressTrackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(statusLabel->bottomAnchor()).offset(12);
        make.left().equalToSuperview().offset(40);
        make.right().equalToSuperview().offset(-40);
        make.height().equalTo(6);
    });
    progressFillView->setFrame({0, 0, 0, 6});
    gridImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(progressTrackView->bottomAnchor()).offset(30);
        make.left().right().equalToSuperview();
        make.height().equalTo(120);
    });
    pulseImageView->makeConstraints([this](ConstraintMaker& make) {
        make.centerY().equalTo(gridImageView->centerYAnchor());
        make.left().right().equalToSuperview();
        make.height().equalTo(95);
    });
    tipLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(gridImageView->bottomAnchor()).offset(30);
        make.left().equalToSuperview().offset(30);
        make.right().equalToSuperview().offset(-30);
    });
    iphoneImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(tipLabel->bottomAnchor()).offset(10);
        make.centerX().equalToSuperview();
        make.size().equalTo(CGSize{90, 180});
    });
    fingerImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(iphoneImageView->topAnchor()).offset(20);
        make.centerX().equalToSuperview().offset(10);
        make.size().equalTo(CGSize{45, 150});
    });
    infoAlertView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    completedView->makeConstraints([](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(24);
        make.height().equalTo(400);
    });
}

void StressTestMeasureView::setCloseVisible(bool visible) {
    UIView::animate(0.25, 0, UIViewAnimationOptions(UIViewAnimationOptions::allowUserInteraction),
                    [this, visible] { closeButton->setAlpha(visible ? 1 : 0); });
}

void StressTestMeasureView::setMeasureScreenState(MeasureScreenState state) {
    measureScreenState_ = state;
    const bool instruction = state == MeasureScreenState::fingerInstruction;
    iphoneImageView->setHidden(!instruction);
    fingerImageView->setHidden(!instruction);
    gridImageView->setHidden(instruction);
    pulseImageView->setHidden(instruction);
}

void StressTestMeasureView::configure(const HealthMonitor::MeasureState& state) {
    titleLabel->setText(state.title());
    const auto tips = state.tips();
    tipLabel->setText(tips.empty() ? "" : tips.front());
    switch (state.kind()) {
    case MeasureCase::noFinger:
        lampView->setBackgroundColor(StressStyle::color("secondary_red"));
        setCloseVisible(true);
        return;
    case MeasureCase::calibrating:
        lampView->setBackgroundColor(StressStyle::color("#22CC77"));
        infoAlertView->hide();
        setCloseVisible(false);
        return;
    case MeasureCase::motion: lampView->setBackgroundColor(StressStyle::color("secondary_red")); break;
    case MeasureCase::detecting:
    case MeasureCase::progress:
    case MeasureCase::finished:
        lampView->setBackgroundColor(StressStyle::color("#22CC77"));
        break;
    }
    setCloseVisible(false);
}

void StressTestMeasureView::configure(const MeasuringEkgState& ekgState, std::int64_t duration) {
    switch (ekgState.kind()) {
    case MeasuringEkgState::Case::line:
        statusLabel->setText(localized("measurement_wait_data"));
        valueLabel->setText("00");
        pulseImageView->setImage(UIImage::named("Measure/EKG/Line/img_line_75"));
        progressRunning_ = false;
        progressFillView->setFrame({0, 0, 0, 6});
        return;
    case MeasuringEkgState::Case::peak: {
        statusLabel->setText(localized("measurement_refine_rate"));
        valueLabel->setText(std::to_string(ekgState.bpm()));
        pulseFrame_ = (pulseFrame_ + 19) % 76;
        pulseImageView->setImage(
            UIImage::named("Measure/EKG/Peak/img_peak_" + std::to_string(pulseFrame_)));
        if (progressRunning_) return;
        progressRunning_ = true;
        const CGFloat width = progressTrackView->bounds().size.width;
        UIView::animate(static_cast<double>(duration + 1), 0,
                        UIViewAnimationOptions(UIViewAnimationOptions::curveLinear |
                                               UIViewAnimationOptions::allowUserInteraction),
                        [this, width] { progressFillView->setFrame({0, 0, width, 6}); });
        return;
    }
    case MeasuringEkgState::Case::finished:
        setCloseVisible(false);
        valueLabel->setText(std::to_string(ekgState.bpm()));
        statusLabel->setText("Analyzing");
        pulseImageView->setHidden(true);
        return;
    }
}

void StressTestMeasureView::hideProgress() { progressTrackView->setHidden(true); }
