/*
 * Renders a drawing block into a bitmap and returns it as an image or PNG bytes. Each call makes
 * its own context, scales it to points, makes it current while the block runs, and then takes the
 * image from it.
 */
#include "UIKit/UIGraphicsImageRenderer.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

// The small subtraction keeps rounding noise from adding a pixel: 30.0000000001 gives 30, while
// 10.5 points at scale 3 is 31.5 and gives 32.
std::size_t pixels(CGFloat points, CGFloat scale) {
    const CGFloat value = std::ceil(points * scale - 1e-9);
    // Written as a negation so that NaN also gives 0.
    if (!(value > 0)) return 0;
    // Anything this large is refused by the bitmap context; the cap keeps the conversion defined.
    constexpr CGFloat cap = 1e9;
    return static_cast<std::size_t>(std::min(value, cap));
}

// Pops the pushed context however the block leaves.
class PushedContext {
public:
    explicit PushedContext(std::shared_ptr<CGContext> context) {
        UIGraphicsPushContext(std::move(context));
    }
    ~PushedContext() { UIGraphicsPopContext(); }
    // A copy would pop a context that it never pushed.
    PushedContext(const PushedContext&) = delete;
    PushedContext& operator=(const PushedContext&) = delete;
};

} // namespace

void UIGraphicsImageRendererContext::fill(CGRect rect) const {
    cgContext_->fill(rect);
}

void UIGraphicsImageRendererContext::stroke(CGRect rect) const {
    cgContext_->stroke(rect);
}

std::shared_ptr<UIImage> UIGraphicsImageRendererContext::currentImage() const {
    return Foundation::makeShared<UIImage>(cgContext_->makeImage(), format_.scale);
}

UIGraphicsImageRenderer::UIGraphicsImageRenderer(CGSize size, UIGraphicsImageRendererFormat format)
    : size_(size), format_(format) {
    assert(format_.scale > 0 && "a renderer's scale must be positive");
}

std::shared_ptr<UIImage> UIGraphicsImageRenderer::image(const Actions& actions) const {
    const auto cgContext = CGContext::makeBitmap(pixels(size_.width, format_.scale),
                                                 pixels(size_.height, format_.scale));
    // Lets the block draw in points: at scale 2, a 10-point side covers 20 pixels.
    cgContext->scaleBy(format_.scale, format_.scale);
    UIGraphicsImageRendererContext context(cgContext, format_);
    {
        const PushedContext pushed(cgContext);
        // An empty function is skipped, and the untouched bitmap still becomes an image.
        if (actions) actions(context);
    }
    return Foundation::makeShared<UIImage>(cgContext->makeImage(), format_.scale);
}

std::vector<std::uint8_t> UIGraphicsImageRenderer::pngData(const Actions& actions) const {
    // An image that gives no PNG data becomes an empty vector.
    return image(actions)->pngData().value_or(std::vector<std::uint8_t>{});
}
