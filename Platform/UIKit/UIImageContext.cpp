/*
 * Keeps a stack of bitmaps for each thread, on which begin pushes an entry, get reads the top and
 * end pops it. An entry that has a bitmap is also pushed on the current-context stack, so the two
 * stacks must be unwound together, innermost first.
 */
#include "UIKit/UIImageContext.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIScreen.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

struct ImageContext {
    std::shared_ptr<CGContext> context; // none: no bitmap could be made
    CGFloat scale = 1;
};

// Like the current-context stack, one per drawing thread and empty between drawing blocks.
thread_local std::vector<ImageContext> imageContexts;

std::size_t pixels(CGFloat points, CGFloat scale) {
    // The small subtraction stops a rounding error just above a whole number from adding a pixel;
    // 10.5 points at scale 3 give 31.5, so 32 pixels. A negative or NaN size fails the test below
    // and yields 0.
    const CGFloat value = std::ceil(points * scale - 1e-9);
    constexpr CGFloat cap = 1e9;
    return value > 0 ? static_cast<std::size_t>(std::min(value, cap)) : 0;
}

} // namespace

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale) {
    if (!(scale > 0)) scale = UIScreen::mainScreen()->scale();
    ImageContext entry{nullptr, scale};
    const auto width = pixels(size.width, scale);
    const auto height = pixels(size.height, scale);
    if (width > 0 && height > 0) {
        try {
            entry.context = CGContext::makeBitmap(width, height);
        } catch (const std::exception&) {
            entry.context = nullptr;
        }
    }
    if (entry.context) {
        // Scaling first lets callers draw in points, and the opaque fill below relies on it to
        // cover the whole bitmap.
        entry.context->scaleBy(scale, scale);
        if (opaque) {
            entry.context->setFillColor(CGColor::black());
            entry.context->fill(CGRect{0, 0, size.width, size.height});
        }
        UIGraphicsPushContext(entry.context);
    }
    // The entry is pushed even without a bitmap, so every begin has its own end and an outer
    // context is not popped by mistake.
    imageContexts.push_back(std::move(entry));
}

std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
    if (imageContexts.empty() || !imageContexts.back().context) return nullptr;
    const auto& entry = imageContexts.back();
    return Foundation::makeShared<UIImage>(entry.context->makeImage(), entry.scale);
}

void UIGraphicsEndImageContext() {
    if (imageContexts.empty()) return;
    if (imageContexts.back().context) UIGraphicsPopContext();
    imageContexts.pop_back();
}
