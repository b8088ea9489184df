#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/MeasureView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>

void MeasureView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(0);
    titleLabel->setFont(UIFont::make("Poppins-SemiBold", 20).value_or(UIFont::systemFont(20)));
    if (const auto image = UIImage::named("Measure/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    cameraPermissionImageView->setImage(UIImage::named("Measure/ico_camera_permission"));
    previewImageView->setClipsToBounds(true);
    previewImageView->layer()->setCornerRadius(87);
    fakeMeasurementButton->setHidden(true);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             previewImageView, cameraPermissionImageView, titleLabel, closeButton,
             fakeMeasurementButton})
        addSubview(part);
    previewImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(40);
        make.centerX().equalToSuperview();
        make.size().equalTo(CGSize{174, 174});
    });
    cameraPermissionImageView->makeConstraints([this](ConstraintMaker& make) {
        make.center().equalTo(previewImageView);
        make.size().equalTo(CGSize{60, 60});
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(previewImageView->bottomAnchor()).offset(25);
        make.left().right().equalToSuperview().inset(24);
    });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(8);
        make.right().equalToSuperview().offset(-16);
        make.size().equalTo(CGSize{40, 40});
    });
    fakeMeasurementButton->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-16);
        make.centerX().equalToSuperview();
    });
    tap(fakeMeasurementButton).bind(fakeMeasurementTap.asObserver()).disposed(disposeBag);
}

void MeasureView::configure(const HealthMonitor::MeasureState& state) {
    state_ = state;
    const bool noFinger = state.kind() == HealthMonitor::MeasureState::Case::noFinger;
    const auto button = closeButton;
    UIView::animate(0.25, 0, UIViewAnimationOptions::curveEaseInOut,
                    [button, noFinger] { button->setAlpha(noFinger ? 1 : 0); });
    closeButton->setUserInteractionEnabled(noFinger);
}

void MeasureView::configure(const MeasuringEkgState& ekgState) { ekgState_ = ekgState; }

void MeasureView::updateTitle(const HealthMonitor::MeasureState& state) {
    titleLabel->setText(state.title());
}

void MeasureView::setProgress(std::int64_t percent) { progress_ = std::clamp<std::int64_t>(percent, 0, 99); }

void MeasureView::setAnalysisCompleted(bool completed) { analysisCompleted_ = completed; }

void MeasureView::showProcessingView(bool animated) {
    removeProcessingView();
    processingView_ = std::make_shared<UIView>();
    processingView_->setBackgroundColor(UIColor::make("#ECF1F4").value_or(UIColor::whiteColor()));
    addSubview(processingView_);
    processingView_->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    if (!animated) return;
    processingView_->setAlpha(0);
    const auto overlay = processingView_;
    UIView::animate(0.5, 0, UIViewAnimationOptions::curveEaseInOut, [overlay] { overlay->setAlpha(1); });
}

void MeasureView::removeProcessingView() {
    if (processingView_) processingView_->removeFromSuperview();
    processingView_.reset();
}
