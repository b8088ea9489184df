/*
 * Keeps the gradient's properties in the view and writes them to its backing layer. Each setter
 * stores its value and then runs updateGradient(), which copies the whole set rather than the
 * changed part, so the layer follows the stored values.
 */
#include "Vitalune/Reusable/GradientView.hpp"

#include "Foundation/Shared.hpp"

#include <memory>
#include <utility>

GradientView::GradientView() : GradientView(CGRect::zero()) {}

// Hands the base a gradient layer as the backing layer; the unchecked cast in gradientLayer()
// relies on this.
GradientView::GradientView(const CGRect& frame)
    : AppSubView(frame, Foundation::makeShared<CAGradientLayer>()) {}

CAGradientLayer& GradientView::gradientLayer() const {
    return static_cast<CAGradientLayer&>(*layer());
}

void GradientView::setStartPoint(CGPoint point) {
    startPoint_ = point;
    updateGradient();
}

void GradientView::setEndPoint(CGPoint point) {
    endPoint_ = point;
    updateGradient();
}

void GradientView::setLocations(std::optional<std::vector<float>> locations) {
    locations_ = std::move(locations);
    updateGradient();
}

void GradientView::setColors(std::vector<std::optional<UIColor>> colors) {
    colors_ = std::move(colors);
    updateGradient();
}

void GradientView::updateGradient() {
    auto& gradient = gradientLayer();
    gradient.setType(gradientType_);
    gradient.setStartPoint(startPoint_);
    gradient.setEndPoint(endPoint_);
    std::vector<CGColor> cgColors;
    // Absent colours are dropped, not replaced: {red, none, blue} gives the layer two colours,
    // while the locations are passed on uncut.
    for (const auto& color : colors_) {
        if (color) {
            cgColors.push_back(color->cgColor());
        }
    }
    gradient.setColors(std::move(cgColors));
    if (locations_) {
        gradient.setLocations(std::vector<CGFloat>(locations_->begin(), locations_->end()));
    } else {
        gradient.setLocations(std::nullopt);
    }
    setNeedsDisplay();
}
