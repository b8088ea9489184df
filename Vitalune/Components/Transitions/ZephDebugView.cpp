#include "Vitalune/Components/Transitions/ZephDebugView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIPinchGestureRecognizer.hpp"
#include "UIKit/UISlider.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr CGFloat pi = std::numbers::pi;

std::shared_ptr<UIButton> systemButton(const std::string& title) {
    auto button = Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    button->setTitle(title);
    return button;
}

} // namespace

ZephDebugView::ZephDebugView() : UIView(CGRect::zero()) {}

std::shared_ptr<ZephDebugView> ZephDebugView::make(float initialProgress, bool showArcButton,
                                                   bool showOnTop) {
    auto view = Foundation::makeShared<ZephDebugView>();
    view->showOnTop_ = showOnTop;
    view->build(initialProgress, showArcButton);
    return view;
}

void ZephDebugView::build(float initialProgress, bool showArcButton) {
    std::weak_ptr<ZephDebugView> weak =
        std::static_pointer_cast<ZephDebugView>(shared_from_this());
    const auto act = [weak](void (ZephDebugView::*action)()) {
        return [weak, action] {
            if (const auto self = weak.lock()) ((*self).*action)();
        };
    };
    backgroundView_ = Foundation::makeShared<UIView>();
    backgroundView_->setBackgroundColor(UIColor(1, 1, 1, 0.95));
    const auto& layer = backgroundView_->layer();
    layer->setShadowColor(UIColor::darkGrayColor().cgColor());
    layer->setShadowOpacity(0.3);
    layer->setShadowRadius(5);
    layer->setShadowOffset({0, 0});
    addSubview(backgroundView_);

    doneButton_ = systemButton("Done");
    doneButton_->addTarget(UIControlEvents::touchUpInside, act(&ZephDebugView::onDone));
    backgroundView_->addSubview(doneButton_);
    perspectiveButton_ = systemButton("3D View");
    perspectiveButton_->addTarget(UIControlEvents::touchUpInside, act(&ZephDebugView::onPerspective));
    backgroundView_->addSubview(perspectiveButton_);
    if (showArcButton) {
        arcCurveButton_ = systemButton("Show Arcs");
        arcCurveButton_->addTarget(UIControlEvents::touchUpInside,
                                   act(&ZephDebugView::onDisplayArcCurve));
        backgroundView_->addSubview(arcCurveButton_);
    }
    debugSlider_ = Foundation::makeShared<UISlider>();
    debugSlider_->layer()->setZPosition(1000);
    debugSlider_->setMinimumValue(0);
    debugSlider_->setMaximumValue(1);
    debugSlider_->addTarget(UIControlEvents::valueChanged, act(&ZephDebugView::onSlide));
    debugSlider_->setUserInteractionEnabled(true);
    debugSlider_->setValue(initialProgress);
    backgroundView_->addSubview(debugSlider_);

    std::weak_ptr<UIGestureRecognizerDelegate> asDelegate =
        std::static_pointer_cast<ZephDebugView>(shared_from_this());
    panGR_ = Foundation::makeShared<UIPanGestureRecognizer>();
    panGR_->addTarget([weak](UIGestureRecognizer& r) {
        if (const auto self = weak.lock()) self->pan(r);
    });
    panGR_->setDelegate(asDelegate);
    panGR_->setMaximumNumberOfTouches(1);
    pinchGR_ = Foundation::makeShared<UIPinchGestureRecognizer>();
    pinchGR_->addTarget([weak](UIGestureRecognizer& r) {
        if (const auto self = weak.lock()) self->pinch(r);
    });
    pinchGR_->setDelegate(asDelegate);
    addGestureRecognizer(panGR_);
    addGestureRecognizer(pinchGR_);
}

void ZephDebugView::layoutSubviews() {
    UIView::layoutSubviews();
    const auto b = bounds();
    const CGFloat inset = showOnTop_ ? safeAreaInsets().top : safeAreaInsets().bottom;
    const CGFloat y = showOnTop_ ? (showControls_ ? 0 : -80)
                                 : (showControls_ ? b.maxY() - (inset + 72) : b.maxY() + 8);
    backgroundView_->setFrame({b.minX(), y, b.width(), inset + 72});
    debugSlider_->setFrame({b.minX() + 10, showOnTop_ ? inset + 28 : 28, b.width() - 20, 44});
    const CGFloat buttonY = showOnTop_ ? inset + 4 : 4;
    perspectiveButton_->sizeToFit();
    const auto perspectiveSize = perspectiveButton_->bounds().size;
    perspectiveButton_->setFrame(
        {{b.maxX() - perspectiveSize.width - 10, buttonY}, perspectiveSize});
    doneButton_->sizeToFit();
    doneButton_->setFrame({{10, buttonY}, doneButton_->bounds().size});
    if (arcCurveButton_) {
        arcCurveButton_->sizeToFit();
        arcCurveButton_->setCenter({center().x, doneButton_->center().y});
    }
}

bool ZephDebugView::gestureRecognizerShouldBegin(UIGestureRecognizer&) {
    return perspectiveButton_->isSelected();
}

void ZephDebugView::reportViewpoint() {
    if (const auto d = delegate()) d->viewpointChanged(translation_, rotation_, scale_);
}

void ZephDebugView::pan(UIGestureRecognizer& recognizer) {
    if (recognizer.state() == UIGestureRecognizer::State::began) startRotation_ = rotation_;
    const auto& panning = static_cast<UIPanGestureRecognizer&>(recognizer);
    rotation_ = startRotation_ + panning.translation(nullptr).x / 150;
    if (rotation_ > pi)
        rotation_ -= 2 * pi;
    else if (rotation_ < -pi)
        rotation_ += 2 * pi;
    reportViewpoint();
}

void ZephDebugView::pinch(UIGestureRecognizer& recognizer) {
    const auto state = recognizer.state();
    if (state != UIGestureRecognizer::State::began && state != UIGestureRecognizer::State::changed)
        return;
    const auto& pinching = static_cast<UIPinchGestureRecognizer&>(recognizer);
    if (state == UIGestureRecognizer::State::began) {
        startLocation_ = pinching.location(nullptr);
        startTranslation_ = translation_;
        startScale_ = scale_;
    }
    if (pinching.numberOfTouches() < 2) return;
    scale_ = std::min<CGFloat>(std::max<CGFloat>(startScale_ * pinching.scale(), 0.2), 1);
    const auto location = pinching.location(nullptr);
    translation_ = {startTranslation_.x + location.x - startLocation_.x,
                    startTranslation_.y + location.y - startLocation_.y};
    reportViewpoint();
}

void ZephDebugView::onPerspective() {
    perspectiveButton_->setSelected(!perspectiveButton_->isSelected());
    if (const auto d = delegate()) d->perspectiveToggled(perspectiveButton_->isSelected());
}

void ZephDebugView::onDisplayArcCurve() {
    arcCurveButton_->setSelected(!arcCurveButton_->isSelected());
    if (const auto d = delegate()) d->arcDisplayToggled(arcCurveButton_->isSelected());
}

void ZephDebugView::onSlide() {
    if (const auto d = delegate()) d->onProcessSliderChanged(debugSlider_->value());
}

void ZephDebugView::onDone() {
    if (const auto d = delegate()) d->onDone();
}
