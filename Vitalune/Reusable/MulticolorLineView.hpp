#pragma once
// A horizontal bar cut into coloured segments of given width shares, with `spacing` points between
// neighbours taken out of the segments' own widths (so shares summing to 1 span the full width).
// Owners place markers on it from `viewIsRedraw`, called after every draw; `valuePercents` (the
// upper value bound of each segment) and `colorLabels` are read by owners. Main queue only.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIView.hpp"

#include <functional>
#include <string>
#include <vector>

class MulticolorLineView : public UIView {
public:
    using UIView::UIView;

    [[nodiscard]] std::string className() const override { return "MulticolorLineView"; }

    std::function<void()> viewIsRedraw;

    [[nodiscard]] const std::vector<UIColor>& colors() const { return colors_; }
    // Without shares yet, the colours get equal shares (and the same value bounds).
    void setColors(std::vector<UIColor> colors);
    [[nodiscard]] const std::vector<CGFloat>& colorPercents() const { return colorPercents_; }
    void setColorPercents(std::vector<CGFloat> percents);
    [[nodiscard]] const std::vector<std::string>& colorLabels() const { return colorLabels_; }
    void setColorLabels(std::vector<std::string> labels);
    [[nodiscard]] const std::vector<CGFloat>& valuePercents() const { return valuePercents_; }
    void setValuePercents(std::vector<CGFloat> percents);
    [[nodiscard]] CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing);
    [[nodiscard]] CGFloat verticalInset() const { return verticalInset_; }

    // The segments' rectangles in `rect`, left to right.
    [[nodiscard]] std::vector<CGRect> segmentRects(const CGRect& rect) const;

    void draw(const CGRect& rect) override;

private:
    std::vector<UIColor> colors_;
    std::vector<CGFloat> colorPercents_;
    std::vector<std::string> colorLabels_;
    std::vector<CGFloat> valuePercents_;
    CGFloat spacing_ = 0;
    CGFloat verticalInset_ = 0;
};
