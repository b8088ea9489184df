/*
 * Fills in evenly spread locations when a gradient is built without any.
 */
#include "CoreGraphics/CGGradient.hpp"

#include <cassert>

CGGradient::CGGradient(std::vector<CGColor> colors, std::vector<CGFloat> locations)
    : colors_(std::move(colors)), locations_(std::move(locations)) {
    assert((locations_.empty() || locations_.size() == colors_.size()) &&
           "a gradient needs one location per colour");
    if (!locations_.empty()) return;
    const std::size_t n = colors_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Three colours get 0, 0.5 and 1; a single colour gets 0, avoiding a division by zero.
        locations_.push_back(n == 1 ? 0 : static_cast<CGFloat>(i) / static_cast<CGFloat>(n - 1));
    }
}
