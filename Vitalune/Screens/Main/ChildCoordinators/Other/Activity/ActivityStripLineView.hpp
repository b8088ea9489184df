#pragma once
// One colour of a chart's strip: a rectangle over the whole height for each point, all filled at
// once with the non-zero winding rule, on no background of its own. The subclass says which
// stretch of the width a point paints; a point whose numbers are not finite paints nothing.
// Points and colour are given when the view is made and never change. Main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <optional>
#include <vector>

class ActivityStripLineView : public AppSubView {
public:
    void draw(const CGRect& rect) override;

    const std::vector<CGPoint> points;
    const UIColor color;

protected:
    ActivityStripLineView(std::vector<CGPoint> points, UIColor color);

    // The stretch (left edge, width) of a strip `width` wide that a finite `point` paints, if any.
    [[nodiscard]] virtual std::optional<std::pair<CGFloat, CGFloat>>
    stretch(CGPoint point, CGFloat width) const = 0;
};
