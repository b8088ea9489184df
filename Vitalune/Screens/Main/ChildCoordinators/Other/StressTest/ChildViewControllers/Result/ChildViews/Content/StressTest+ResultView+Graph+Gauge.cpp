#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph+Gauge.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "CoreGraphics/CGPath.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "UIKit/UIBezierPath.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr CGFloat gaugeLineWidth = 15;
constexpr CGFloat markLength = 3;

void styleGaugeLayer(CAShapeLayer& layer, const UIColor& color) {
    layer.setStrokeColor(color.cgColor());
    layer.setFillColor(UIColor::clearColor().cgColor());
    layer.setLineWidth(gaugeLineWidth);
    layer.setLineCap(CAShapeLayerLineCap::round);
}

} // namespace

std::vector<std::string> StressTestResultGaugeView::labelTexts() {
    std::vector<std::string> texts;
    for (int quarter = 0; quarter <= 4; ++quarter)
        texts.push_back(std::to_string(roundedInt(maximumValue * quarter / 4.0)));
    return texts;
}

StressTestResultGaugeView::StressTestResultGaugeView()
    : trackLayer(std::make_shared<CAShapeLayer>()), progressLayer(std::make_shared<CAShapeLayer>()),
      marksLayer(std::make_shared<CAShapeLayer>()) {
    styleGaugeLayer(*trackLayer, StressTestStyle::color("primary_gray").withAlphaComponent(0.2));
    styleGaugeLayer(*progressLayer, StressTestStyle::color("#FF0E4A"));
    progressLayer->setStrokeEnd(0);
    marksLayer->setStrokeColor(
        StressTestStyle::color("primary_gray").withAlphaComponent(0.2).cgColor());
    marksLayer->setFillColor(
        StressTestStyle::color("primary_gray").withAlphaComponent(0.2).cgColor());
    marksLayer->setLineWidth(1);
    layer()->addSublayer(marksLayer);
    layer()->addSublayer(trackLayer);
    layer()->addSublayer(progressLayer);
}

void StressTestResultGaugeView::attach() {
    for (const auto& text : labelTexts()) {
        const auto label = std::make_shared<UILabel>();
        label->setText(text);
        label->setTextColor(StressTestStyle::color("primary_gray"));
        label->setFont(
            StressTestStyle::font("Poppins-Medium", Device::isCompactLayout() ? 10 : 12));
        addSubview(label);
        labels.push_back(label);
    }
}

void StressTestResultGaugeView::layoutSubviews() {
    UIView::layoutSubviews();
    const bool compact = Device::isCompactLayout();
    const auto size = bounds().size;
    for (const auto& label : labels)
        label->sizeToFit();
    // The marks' box: inside the outer labels' widths, under the top label, above the bottom
    // reserve; the ring stands on its bottom edge, centred.
    const CGFloat side =
        std::max(labels.front()->bounds().width(), labels.back()->bounds().width()) + labelPadding;
    const CGFloat top = labelPadding + labels[2]->bounds().height();
    const CGFloat marksWidth = size.width - 2 * side;
    const CGFloat marksHeight = size.height - top - arrowAxisSize() / 2;
    const CGPoint centre{side + marksWidth / 2, top + marksHeight};
    const CGFloat outer = std::max<CGFloat>(std::min(marksHeight, marksWidth / 2), 1);
    const CGFloat ring = outer - (compact ? 5 : 6) - markLength;
    // The stroke's round caps end exactly on the horizontal through the centre.
    const CGFloat radius = std::max<CGFloat>(ring - gaugeLineWidth / 2, 1);
    const CGFloat cap = (gaugeLineWidth / 2) / radius;
    const auto arc = UIBezierPath::make(centre, radius, M_PI + cap, 2 * M_PI - cap, true);
    trackLayer->setPath(arc->cgPath());
    progressLayer->setPath(arc->cgPath());
    CGMutablePath marks;
    for (int k = 0; k <= 60; k += 5) {
        const double angle = k * M_PI / 60;
        const CGFloat raise = (k == 0 || k == 60) ? 5 : 0;
        const CGPoint from{centre.x + outer * std::cos(angle),
                           centre.y - outer * std::sin(angle) - raise};
        const CGPoint dot{centre.x + (outer - markLength) * std::cos(angle),
                          centre.y - (outer - markLength) * std::sin(angle) - raise};
        marks.move(from);
        marks.addLine({dot.x + 1.5, dot.y});
        marks.addEllipse({dot.x - 1.5, dot.y - 1.5, 3, 3});
    }
    marksLayer->setPath(marks);
    // Label j on the radius R + 5 at (4 - j) quarters of the half circle from the right; the
    // outer ones stand clear of the ring's ends with their baselines on its centre line.
    for (std::size_t j = 0; j < labels.size(); ++j) {
        const int k = 4 - static_cast<int>(j);
        const double angle = k * M_PI / 4;
        const auto labelSize = labels[j]->bounds().size;
        const CGFloat shift = k <= 1 ? labelSize.width / 2 : k == 2 ? 0 : -labelSize.width / 2;
        const CGFloat at = outer + labelPadding;
        labels[j]->setCenter({centre.x + at * std::cos(angle) + shift,
                              centre.y - at * std::sin(angle) - labelSize.height / 2 -
                                  labels[j]->font().descender()});
    }
}

CGFloat StressTestResultGaugeView::arrowAxisSize() {
    return Device::isCompactLayout() ? 15 : 19;
}

void StressTestResultGaugeView::draw(const CGRect& rect) {
    UIView::draw(rect);
    if (didOnce) return;
    didOnce = true;
    const auto animation = std::make_shared<CABasicAnimation>("strokeEnd");
    animation->setFromValue(CAValue(CGFloat(0)));
    animation->setToValue(CAValue(CGFloat(targetValue)));
    animation->setDuration(1.0);
    animation->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut));
    animation->setFillMode(CAMediaTimingFillMode::forwards);
    animation->setRemovedOnCompletion(false);
    progressLayer->setStrokeEnd(targetValue);
    progressLayer->add(animation, "strokeEnd");
}
