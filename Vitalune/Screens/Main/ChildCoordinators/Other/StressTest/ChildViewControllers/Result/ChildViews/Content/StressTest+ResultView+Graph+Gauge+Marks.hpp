#pragma once
// The gauge's thirteen dot marks, every 15 degrees of the half circle that stands on the view's
// bottom edge; the marks at 0, 60, 120 and 180 degrees are in one layer, the others in another,
// and the two end marks stand 5 pt higher. Owned by the gauge; main queue only.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIView.hpp"

#include <memory>

class CAShapeLayer;

class StressTestResultGaugeMarksView : public UIView {
public:
    StressTestResultGaugeMarksView();

    const UIColor lineColor;
    // From a mark's outer end to its dot's centre (points).
    const CGFloat lineLength = 3;
    // Steps of the half circle; every fifth gets a mark.
    const int dashesCount = 60;
    const std::shared_ptr<CAShapeLayer> longMarksLayer;
    const std::shared_ptr<CAShapeLayer> mediumMarksLayer;

    void layoutSubviews() override;
};
