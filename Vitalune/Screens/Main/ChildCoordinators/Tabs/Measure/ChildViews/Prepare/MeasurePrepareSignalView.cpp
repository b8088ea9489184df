/*
 * Stacks five layers, cuts them to a circle and plays a shutter over them on request. setupViews
 * fixes the contents and stacking, setup the sizes, and the rounding is redone on layout and on
 * draw because it depends on the current height.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Prepare/MeasurePrepareSignalView.hpp"

#include "Vitalune/Extensions/UIKit/UIImageView+HeartLoading.hpp"
#include "Vitalune/Extensions/UIKit/UIVisualEffectView+LightBlur.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIBlurEffect.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"

namespace MeasurePrepare {

namespace {

std::shared_ptr<UIVisualEffectView> makeVeil() {
    auto veil = makeLightBlurView();
    // Kept faint so that the preview underneath still shows through.
    veil->setAlpha(0.1);
    return veil;
}

} // namespace

SignalView::SignalView() : SignalView(CGRect::zero()) {}

SignalView::SignalView(const CGRect& frame) : AppSubView(frame), visualEffectView(makeVeil()) {}

void SignalView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(true);
    placeholderImageView->setImage(UIImage::named("Measure/Signal/img_camera_placeholder"));
    placeholderImageView->setClipsToBounds(true);
    previewImageView->setClipsToBounds(true);
    setFrameAnimation(*shutterImageView, "Measure/Signal/Shutter/img_camera_shutter_",
                      shutterFrameCount, 1.0);
    shutterImageView->looped = false;
    cameraPermissionImageView->setImage(UIImage::named("Measure/Signal/ico_camera_permission"));
    cameraPermissionImageView->setClipsToBounds(true);
    // Later parts lie above earlier ones: the preview covers the placeholder once it has content,
    // and the permission icon stays above the shutter.
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             placeholderImageView, previewImageView, visualEffectView, shutterImageView,
             cameraPermissionImageView})
        addSubview(part);
}

void SignalView::setup() {
    AppSubView::setup();
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             placeholderImageView, visualEffectView, shutterImageView})
        part->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    previewImageView->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().height().equalToSuperview().multipliedBy(0.9);
    });
    cameraPermissionImageView->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.size().equalTo(CGSize{60, 60});
    });
}

// The icon stays hidden afterwards, because nothing in this class shows it again.
void SignalView::startShutterAnimation() {
    cameraPermissionImageView->setHidden(true);
    shutterImageView->startAnimating();
}

// Half the height gives a circle only while the view is square. At 174 by 174 the outer radius is
// 87, and the preview, 0.9 of that or 156.6 high, gets 78.3. The clipping set in setupViews is
// what cuts the contents to these radii.
void SignalView::roundCorners() {
    layer()->setCornerRadius(bounds().height() / 2);
    previewImageView->layer()->setCornerRadius(previewImageView->bounds().height() / 2);
}

void SignalView::layoutSubviews() {
    AppSubView::layoutSubviews();
    roundCorners();
}

void SignalView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    roundCorners();
}

} // namespace MeasurePrepare
