#include "Vitalune/Components/Transitions/ZephDebugPlugin.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "UIKit/UISlider.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Components/Transitions/ZephContext.hpp"
#include "Vitalune/Components/Transitions/ZephTransition.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

struct DebugPluginSettings {
    bool showOnTop = false;
};

constexpr double panelSeconds = 0.4;

// The scene's turn for the 3D view: perspective, then the viewpoint's shift, zoom and turn.
CATransform3D sceneTransform(CGPoint translation, CGFloat rotation, CGFloat scale) {
    CATransform3D t = CATransform3DIdentity;
    t.m34 = -1.0 / 4000;
    t = CATransform3DTranslate(t, translation.x, translation.y, 0);
    t = CATransform3DScale(t, scale, scale, 1);
    return CATransform3DRotate(t, rotation, 0, 1, 0);
}

std::shared_ptr<CABasicAnimation> easedFromCurrent(const CALayer& layer, const std::string& key,
                                                   CAValue to) {
    auto animation = Foundation::makeShared<CABasicAnimation>(key);
    animation->setFromValue(layer.presentationOrSelf()->value(key));
    animation->setToValue(std::move(to));
    animation->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut));
    animation->setDuration(panelSeconds);
    return animation;
}

void animateZPosition(UIView& view, CGFloat to) {
    const auto& layer = view.layer();
    layer->add(easedFromCurrent(*layer, "zPosition", CAValue(to)), "zPosition");
    layer->setZPosition(to);
}

// The polyline through an arc move's key frames, when the animation is one.
std::optional<CGPath> arcPath(const CAAnimation& animation) {
    const auto* keyframes = dynamic_cast<const CAKeyframeAnimation*>(&animation);
    if (!keyframes || keyframes->keyPath() != "position" || keyframes->values().size() < 2)
        return std::nullopt;
    std::vector<CGPoint> points;
    for (const auto& value : keyframes->values()) {
        const auto* point = std::get_if<CGPoint>(&value);
        if (!point) return std::nullopt;
        points.push_back(*point);
    }
    CGMutablePath path;
    path.addLines(points);
    return CGPath(path);
}

} // namespace

bool ZephDebugPlugin::showOnTop() {
    return Foundation::Process::current().shared<DebugPluginSettings>()->showOnTop;
}

void ZephDebugPlugin::setShowOnTop(bool onTop) {
    Foundation::Process::current().shared<DebugPluginSettings>()->showOnTop = onTop;
}

double ZephDebugPlugin::progressOf(float value) const {
    const auto transition = zeph();
    return transition && !transition->isPresenting() ? 1.0 - value : double(value);
}

double ZephDebugPlugin::animate(const std::vector<std::shared_ptr<UIView>>&,
                                const std::vector<std::shared_ptr<UIView>>&) {
    const auto transition = zeph();
    if (!transition || transition->forceNotInteractive()) return 0;
    const auto context = transition->context();
    bool hasArc = false;
    for (const auto* side : {&context->fromViews(), &context->toViews()}) {
        for (const auto& view : *side) {
            const auto state = context->targetState(*view);
            hasArc = state && state->arc && state->position;
            if (hasArc) break;
        }
        if (hasArc) break;
    }
    const auto& container = transition->container();
    debugView_ = ZephDebugView::make(transition->isPresenting() ? 0 : 1, hasArc, showOnTop());
    debugView_->setFrame(container->bounds());
    debugView_->setDelegate(weak_from_this());
    if (const auto window = container->window()) window->addSubview(debugView_);
    debugView_->layoutIfNeeded();
    UIView::animate(panelSeconds, [panel = debugView_] {
        panel->setShowControls(true);
        panel->setNeedsLayout();
        panel->layoutIfNeeded();
    });
    return std::numeric_limits<double>::infinity();
}

void ZephDebugPlugin::onProcessSliderChanged(float progress) {
    if (const auto transition = zeph()) transition->update(progressOf(progress));
}

void ZephDebugPlugin::onDone() {
    const auto transition = zeph();
    if (!debugView_ || !transition) return;
    if (progressOf(debugView_->debugSlider()->value()) > 0.5)
        transition->finish(true);
    else
        transition->cancel(true);
}

double ZephDebugPlugin::resume(double, bool) {
    if (!debugView_) return panelSeconds;
    debugView_->setDelegate({});
    UIView::animate(panelSeconds, [panel = debugView_] {
        panel->setShowControls(false);
        panel->setNeedsLayout();
        panel->layoutIfNeeded();
        const auto& slider = panel->debugSlider();
        slider->setValue(std::round(slider->value()), true);
    });
    perspectiveToggled(false);
    return panelSeconds;
}

void ZephDebugPlugin::perspectiveToggled(bool enabled) {
    const auto transition = zeph();
    if (!transition || !transition->container()) return;
    const auto& container = transition->container();
    CATransform3D t = CATransform3DIdentity;
    if (enabled) {
        std::vector<std::shared_ptr<UIView>> flat;
        std::vector<std::shared_ptr<UIView>> raised;
        for (const auto& view : container->subviews()) {
            const CGFloat z = view->layer()->zPosition();
            if (z == 0) {
                flat.push_back(view);
                continue;
            }
            zPositionMap_.emplace_back(view, z);
            if (z > 0) raised.push_back(view);
        }
        for (std::size_t i = 0; i < flat.size(); ++i) animateZPosition(*flat[i], 10.0 * i);
        for (const auto& view : raised)
            animateZPosition(*view, view->layer()->zPosition() + 10.0 * flat.size());
        t = sceneTransform(debugView_ ? debugView_->translation() : CGPoint{},
                           debugView_ ? debugView_->rotation() : 0,
                           debugView_ ? debugView_->scale() : 1);
    } else {
        for (const auto& view : container->subviews()) {
            const auto stored = std::find_if(zPositionMap_.begin(), zPositionMap_.end(),
                                             [&](const auto& entry) { return entry.first == view; });
            animateZPosition(*view, stored == zPositionMap_.end() ? 0 : stored->second);
        }
        zPositionMap_.clear();
    }
    const auto& layer = container->layer();
    const auto turn = easedFromCurrent(*layer, "sublayerTransform", CAValue(t));
    UIView::animate(panelSeconds, [context = transition->context()] {
        if (context) context->container()->setBackgroundColor(UIColor(0.85, 0.85, 0.85, 1));
    });
    layer->add(turn, "debug");
    layer->setSublayerTransform(t);
}

void ZephDebugPlugin::viewpointChanged(CGPoint translation, CGFloat rotation, CGFloat scale) {
    const auto transition = zeph();
    if (!transition || !transition->container()) return;
    transition->container()->layer()->setSublayerTransform(
        sceneTransform(translation, rotation, scale));
}

void ZephDebugPlugin::arcDisplayToggled(bool enabled) {
    for (const auto& layer : addedLayers_) layer->removeFromSuperlayer();
    addedLayers_.clear();
    const auto transition = zeph();
    if (!enabled || !transition || !transition->container()) return;
    const auto& containerLayer = transition->container()->layer();
    const auto sublayers = containerLayer->sublayers();
    for (const auto& sublayer : sublayers) {
        for (const auto& key : sublayer->animationKeys()) {
            const auto animation = sublayer->animation(key);
            const auto path = animation ? arcPath(*animation) : std::nullopt;
            if (!path) continue;
            auto shape = Foundation::makeShared<CAShapeLayer>();
            shape->setZPosition(sublayer->zPosition() + 10);
            shape->setPath(*path);
            shape->setStrokeColor(CGColor{0, 0, 1, 1});
            shape->setFillColor(CGColor::clear());
            containerLayer->addSublayer(shape);
            addedLayers_.push_back(std::move(shape));
        }
    }
}

void ZephDebugPlugin::clean() {
    if (debugView_) debugView_->removeFromSuperview();
    debugView_.reset();
}
