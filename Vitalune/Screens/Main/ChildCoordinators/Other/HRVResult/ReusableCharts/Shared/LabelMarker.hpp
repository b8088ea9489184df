#pragma once
// The line chart's marker: a vertical line over the whole plot through the selected point, the
// value label at its top (right of the line, or left of it in the plot's right half) and a dot in
// the point's colour on the point.

#include "Charts/MarkerView.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIViewController+Construction.hpp"

#include <memory>
#include <string>

class LabelMarker : public MarkerView {
public:
    // Made with make<LabelMarker>(): the parts are added once it is built.
    using TwoPhaseRoot = LabelMarker;

    LabelMarker();
    [[nodiscard]] std::string className() const override { return "LabelMarker"; }

    void refreshContent(const ChartDataEntry& entry, const Highlight& highlight) override;

    std::string labelText;
    CGFloat labelSideSpacing = 8;
    CGFloat lineIndicatorWidth = 1;
    std::shared_ptr<UILabel> label = Foundation::makeShared<UILabel>();
    std::shared_ptr<UIView> lineIndicatorView = Foundation::makeShared<UIView>();
    std::shared_ptr<UIView> circleView = Foundation::makeShared<UIView>();

private:
    friend struct TwoPhaseConstruction;
    void didConstruct();
};
