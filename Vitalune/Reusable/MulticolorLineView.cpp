/*
 * Lays out and paints a row of coloured segments from lists kept by the setters, each of which
 * asks for a redraw. Drawing takes its rectangles from segmentRects, fills them in order and then
 * calls the owner's hook. The share list alone fixes how many segments there are.
 */
#include "Vitalune/Reusable/MulticolorLineView.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "UIKit/UIGraphics.hpp"

#include <algorithm>
#include <utility>

void MulticolorLineView::setColors(std::vector<UIColor> colors) {
    colors_ = std::move(colors);
    // Equal shares are filled in only while none are set: four colours get 0.25 each. A later call
    // with a different number of colours leaves the shares as they are.
    if (colorPercents_.empty() && !colors_.empty()) {
        const auto share = 1.0 / static_cast<CGFloat>(colors_.size());
        colorPercents_.assign(colors_.size(), share);
        valuePercents_ = colorPercents_;
    }
    setNeedsDisplay();
}

void MulticolorLineView::setColorPercents(std::vector<CGFloat> percents) {
    colorPercents_ = std::move(percents);
    setNeedsDisplay();
}

void MulticolorLineView::setColorLabels(std::vector<std::string> labels) {
    colorLabels_ = std::move(labels);
    setNeedsDisplay();
}

void MulticolorLineView::setValuePercents(std::vector<CGFloat> percents) {
    valuePercents_ = std::move(percents);
    setNeedsDisplay();
}

void MulticolorLineView::setSpacing(CGFloat spacing) {
    spacing_ = spacing;
    setNeedsDisplay();
}

std::vector<CGRect> MulticolorLineView::segmentRects(const CGRect& rect) const {
    std::vector<CGRect> rects;
    CGRect previous = CGRect::zero();
    for (std::size_t i = 0; i < colorPercents_.size(); ++i) {
        const bool isLast = i + 1 == colorPercents_.size();
        // With width 100, shares 0.5, 0.3, 0.2 and spacing 2, the widths are 48, 28 and 20 at x 0,
        // 50 and 80, ending at 100.
        const CGFloat width = rect.size.width * colorPercents_[i] - (isLast ? 0 : spacing_);
        const CGFloat x = previous.origin.x + previous.size.width + (i > 0 ? spacing_ : 0);
        previous = CGRect{std::max<CGFloat>(x, 0), rect.origin.y + verticalInset_,
                          std::max<CGFloat>(width, 0), rect.size.height - 2 * verticalInset_};
        rects.push_back(previous);
    }
    return rects;
}

void MulticolorLineView::draw(const CGRect& rect) {
    const auto context = UIGraphicsGetCurrentContext();
    if (!context) {
        return;
    }
    const auto rects = segmentRects(rect);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // Segments beyond the colour list take the background colour, or clear when there is none.
        const UIColor color = i < colors_.size() ? colors_[i]
                                                 : backgroundColor().value_or(UIColor::clearColor());
        context->beginPath();
        context->addRect(rects[i]);
        context->setFillColor(color.cgColor());
        context->fillPath();
    }
    if (viewIsRedraw) {
        viewIsRedraw();
    }
}
