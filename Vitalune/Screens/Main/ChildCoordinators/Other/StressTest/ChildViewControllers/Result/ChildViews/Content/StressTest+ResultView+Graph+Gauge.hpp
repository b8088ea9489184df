#pragma once
// The result's half-circle gauge of the active heart rate: a grey track over the top from 0 on
// the left to 185 on the right, with tick marks (the two end marks raised 5 pt) and the labels
// 0, 46, 93, 139, 185, and the red arc that grows once, over 1 s, to the rate's share of 185 on
// the first draw. Main queue only.

#include "UIKit/UILabel.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <vector>

class CAShapeLayer;

class StressTestResultGaugeView : public UIView {
public:
    static constexpr double maximumValue = 185;
    // Between a label and the marks' outer radius (points).
    static constexpr CGFloat labelPadding = 5;
    // The reserve at the gauge's bottom: 15 pt on a compact device, 19 otherwise.
    [[nodiscard]] static CGFloat arrowAxisSize();

    StressTestResultGaugeView();
    // Adds the labels; call once after construction.
    void attach();

    const std::shared_ptr<CAShapeLayer> trackLayer;
    const std::shared_ptr<CAShapeLayer> progressLayer;
    const std::shared_ptr<CAShapeLayer> marksLayer;
    std::vector<std::shared_ptr<UILabel>> labels;
    double targetValue = 0; // 0…1
    bool didOnce = false;

    // The labels' texts: the range 0…185 in quarters, rounded half away from zero.
    [[nodiscard]] static std::vector<std::string> labelTexts();
    void layoutSubviews() override;
    void draw(const CGRect& rect) override;
};
