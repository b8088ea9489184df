/*
 * Looks up a phone picture and two offsets for the device model and lays a finger picture over
 * that phone. The constructor stores the finger offset once, while the image and its own offset
 * are looked up again on each call. setupViews fills and stacks the two image views, setup
 * constrains them, and the first layout with a real height may shift the finger once more.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Prepare/MeasurePrepareInstructionView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/MeasureDevice.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>
#include <initializer_list>

namespace MeasurePrepare {

namespace {

using Model = Device::ModelType;

bool isOneOf(Model model, std::initializer_list<Model> models) {
    return std::find(models.begin(), models.end(), model) != models.end();
}

InstructionView::Placement currentPlacement() {
    return InstructionView::placement(Device::model(), MeasureDevice::isPad());
}

} // namespace

// The first matching group wins, and isPad counts only for a model that no group lists. An
// iPhone13 gives the diagonal two-camera picture, pushed down 160, with the finger 33 right of the
// centre; a negative finger offset such as -5 means left of it.
InstructionView::Placement InstructionView::placement(Device::ModelType model, bool isPad) {
    const std::string prefix = "Measure/iPhones/";
    if (isOneOf(model, {Model::iPhone6, Model::iPhone6Plus, Model::iPhone6s, Model::iPhone6sPlus,
                        Model::iPhone7, Model::iPhoneSE, Model::iPhone8, Model::iPhoneXR,
                        Model::iPhoneSE2}))
        return {prefix + "img_iphone_1_camera", 190, -5};
    if (model == Model::iPhone7Plus) return {prefix + "img_iphone_2_camera_horizontal", 185, 20};
    if (isOneOf(model, {Model::iPhone8Plus, Model::iPhoneX, Model::iPhoneXS, Model::iPhoneXSMax}))
        return {prefix + "img_iphone_2_camera_vertical_old_type", 135, -3};
    if (isOneOf(model, {Model::iPhone11, Model::iPhone12, Model::iPhone12Mini}))
        return {prefix + "img_iphone_2_camera_vertical_new_type", 130, -5};
    if (isOneOf(model, {Model::iPhone13, Model::iPhone13Mini}))
        return {prefix + "img_iphone_2_camera_diagonal", 160, 33};
    if (isOneOf(model, {Model::iPhone11Pro, Model::iPhone11ProMax, Model::iPhone12Pro,
                        Model::iPhone12ProMax, Model::iPhone13Pro, Model::iPhone13ProMax}))
        return {prefix + "img_iphone_3_camera_diagonal", 165, 50};
    return {prefix + "img_iphone_3_camera_diagonal", isPad ? 190.0 : 125.0, -3};
}

InstructionView::InstructionView() : InstructionView(CGRect::zero()) {}

InstructionView::InstructionView(const CGRect& frame)
    : AppSubView(frame), fingerOffset(currentPlacement().fingerOffset) {}

std::shared_ptr<UIImage> InstructionView::phoneImage() {
    return UIImage::named(currentPlacement().image);
}

CGFloat InstructionView::phoneImageOffset() { return currentPlacement().phoneOffset; }

// Built on first use, so a caller that asks before setupViews gets the same view that is added
// later.
const std::shared_ptr<UIImageView>& InstructionView::iphoneImageView() {
    if (!iphoneImageView_) {
        iphoneImageView_ = Foundation::makeShared<UIImageView>();
        iphoneImageView_->setContentMode(UIViewContentMode::scaleAspectFit);
        iphoneImageView_->setImage(phoneImage());
    }
    return iphoneImageView_;
}

void InstructionView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    fingerImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    fingerImageView->setImage(UIImage::named("Measure/img_finger_to_camera"));
    addSubview(iphoneImageView());
    addSubview(fingerImageView);
}

void InstructionView::setup() {
    AppSubView::setup();
    const CGFloat offset = phoneImageOffset();
    iphoneImageView()->makeConstraints([offset](ConstraintMaker& make) {
        // Top and bottom move by the same offset, so the image view keeps this view's height and
        // slides past its bottom edge instead of shrinking.
        make.left().right().equalToSuperview();
        make.top().equalToSuperview().offset(offset);
        make.bottom().equalToSuperview().offset(offset);
    });
    fingerImageView->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview().offset(fingerOffset);
        make.bottom().equalToSuperview();
    });
}

void InstructionView::layoutSubviews() {
    AppSubView::layoutSubviews();
    // A zero height would count the whole finger as excess, so the one-time check waits for a real
    // one. Later size changes leave the offset as it is.
    if (didOnce_ || bounds().height() <= 0) return;
    didOnce_ = true;
    // A finger 300 high in a view 240 high gives 60: its bottom moves 60 below this view's, which
    // brings the two tops level. A finger that fits keeps the bottom constraint from setup.
    const CGFloat excess = fingerImageView->bounds().height() - bounds().height();
    if (excess <= 0) return;
    fingerImageView->updateConstraints(
        [excess](ConstraintMaker& make) { make.bottom().equalToSuperview().offset(excess); });
}

} // namespace MeasurePrepare
