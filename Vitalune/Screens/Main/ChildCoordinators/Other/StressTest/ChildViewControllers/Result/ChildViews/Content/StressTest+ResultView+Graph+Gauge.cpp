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
    marksLayer->setStrokeColor(StressTestStyle::color("primary_gray").withAlphaComponent(0.2).cgColor());
    marksLayer->setFillColor(StressTestStyle::color("primary_gray").withAlphaComponent(0.2).cgColor());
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
        label->setFont(StressTestStyle::font("Poppins-Medium", Device::isCompactLayout() ? 10 : 12));
        addSubview(label);
        labels.push_back(label);
    }
}

void StressTestResultGaugeView::layoutSubviews() {
    UIView::layoutSubviews();
    const auto size = bounds().size;
    const CGPoint centre{size.width / 2, size.height - 14};
    const CGFloat outer = std::min(centre.y, size.width / 2) - 18;
    const CGFloat ring = outer - 6 - markLength;
    const CGFloat radius = ring - gaugeLineWidth / 2;
    const auto arc = UIBezierPath::make(centre, std::max<CGFloat>(radius, 1), M_PI, 2 * M_PI, true);
    trackLayer->setPath(arc->cgPath());
    progressLayer->setPath(arc->cgPath());
    CGMutablePath marks;
    for (int k = 0; k <= 60; k += 5) {
        const double angle = k * M_PI / 60;
        const CGFloat raise = (k == 0 || k == 60) ? 5 : 0;
        const CGPoint from{centre.x + outer * std::cos(angle), centre.y - outer * std::sin(angle) - raise};
        const CGPoint dot{centre.x + (outer - markLength) * std::cos(angle),
                          centre.y - (outer - markLength) * std::sin(angle) - raise};
        marks.move(from);
        marks.addLine({dot.x + 1.5, dot.y});
        marks.addEllipse({dot.x - 1.5, dot.y - 1.5, 3, 3});
    }
    marksLayer->setPath(marks);
    for (std::size_t j = 0; j < labels.size(); ++j) {
        const double angle = (4.0 - static_cast<double>(j)) * M_PI / 4;
        labels[j]->sizeToFit();
        const auto labelSize = labels[j]->bounds().size;
        const CGFloat at = outer + 10;
        labels[j]->setCenter({centre.x + (at + labelSize.width / 2) * std::cos(angle),
                              centre.y - (at + labelSize.height / 2) * std::sin(angle)});
    }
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
