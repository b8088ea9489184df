#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/ExerciseInfo/StressTest+ExerciseInfoView.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestView.hpp"

#include "AVFoundation/AVPlayerLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIImage.hpp"

StressTestExerciseInfoItemView::StressTestExerciseInfoItemView(std::shared_ptr<UIImage> image,
                                                               std::string title) {
    imageView->setImage(std::move(image));
    imageView->setContentMode(UIViewContentMode::center);
    titleLabel->setText(std::move(title));
    titleLabel->setFont(StressTestStyle::font("Poppins-Bold", 16));
    titleLabel->setTextColor(StressTestStyle::color("primary_medium_black"));
}

void StressTestExerciseInfoItemView::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::clearColor());
    addSubview(imageView);
    addSubview(titleLabel);
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().bottom().equalToSuperview();
        make.size().equalTo(CGSize{24, 24});
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(imageView->rightAnchor()).offset(7);
        make.centerY().equalToSuperview();
        make.right().lessThanOrEqualTo(std::static_pointer_cast<UIView>(shared_from_this()));
    });
}

void StressTestExerciseInfoView::setupViews() {
    const auto values = StressTestView::metrics(Device::isSmallScreen());
    setBackgroundColor(UIColor::whiteColor());
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    imageView->setClipsToBounds(true);
    imageView->setBackgroundColor(UIColor::whiteColor());
    titleLabel->setText("Twisting Punches");
    titleLabel->setFont(StressTestStyle::font("Poppins-Bold", values.titleSize));
    titleLabel->setTextColor(UIColor::whiteColor());
    subtitleLabel->setText("With Vitalune");
    subtitleLabel->setFont(StressTestStyle::font("Poppins-Regular", values.descriptionSize));
    subtitleLabel->setTextColor(UIColor::whiteColor().withAlphaComponent(0.8));
    if (const auto image = UIImage::named("Stress/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    descriptionLabel->setText(instructionText);
    descriptionLabel->setFont(StressTestStyle::font("Poppins-Regular", values.descriptionSize));
    descriptionLabel->setTextColor(StressTestStyle::color("primary_gray"));
    descriptionLabel->setNumberOfLines(0);
    startButton = std::make_shared<BounceBottomButton>();
    startButton->setTitle("Get Ready", UIControlState::normal);
    startButton->applyTitleAttributes();
    startButton->layer()->setCornerRadius(values.buttonHeight / 2);
    timerView = make<StressTestExerciseInfoItemView>(UIImage::named("Stress/Exercise/ico_timer"),
                                                     "30 sec, Low Intensity");
    equipmentView = make<StressTestExerciseInfoItemView>(
        UIImage::named("Stress/Exercise/ico_equipment"), "No Equipment Needed");
    recoveryView = make<StressTestExerciseInfoItemView>(
        UIImage::named("Stress/Exercise/ico_recovery"), "Active Recovery");
}

void StressTestExerciseInfoView::setup() {
    AppView::setup();
    const auto values = StressTestView::metrics(Device::isSmallScreen());
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             imageView, titleLabel, subtitleLabel, timerView, equipmentView, recoveryView,
             descriptionLabel, startButton, closeButton})
        addSubview(part);
    const CGFloat pictureHeight = Device::isSmallScreen() ? 300 : 380;
    imageView->makeConstraints([pictureHeight](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.height().equalTo(pictureHeight);
    });
    subtitleLabel->makeConstraints([this, values](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(values.margin);
        make.bottom().equalTo(imageView->bottomAnchor()).offset(-20);
    });
    titleLabel->makeConstraints([this, values](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(values.margin);
        make.bottom().equalTo(subtitleLabel->topAnchor()).offset(-2);
    });
    std::shared_ptr<UIView> above = imageView;
    for (const auto& row : {timerView, equipmentView, recoveryView}) {
        row->makeConstraints([above, values](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(values.margin);
            make.top().equalTo(above->bottomAnchor()).offset(16);
        });
        above = row;
    }
    descriptionLabel->makeConstraints([this, values](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(values.margin);
        make.right().equalToSuperview().offset(-values.margin);
        make.top().equalTo(recoveryView->bottomAnchor()).offset(24);
    });
    startButton->makeConstraints([this, values](ConstraintMaker& make) {
        make.height().equalTo(values.buttonHeight);
        make.left().equalToSuperview().offset(values.margin);
        make.right().equalToSuperview().offset(-values.margin);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{44, 44});
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.right().equalToSuperview().offset(-8);
    });
}

void StressTestExerciseInfoView::setThumbnailImage(std::shared_ptr<UIImage> image) {
    imageView->setImage(std::move(image));
}

void StressTestExerciseInfoView::setVideoLayer(const std::shared_ptr<AVPlayerLayer>& layer) {
    videoLayer_ = layer;
    if (!layer) return;
    imageView->layer()->addSublayer(layer);
    setNeedsLayout();
}

void StressTestExerciseInfoView::layoutSubviews() {
    AppView::layoutSubviews();
    if (videoLayer_ && videoLayer_->superlayer() == imageView->layer())
        videoLayer_->setFrame(imageView->bounds());
}
