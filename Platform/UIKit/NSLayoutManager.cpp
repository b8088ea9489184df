/*
 * Lays a storage's text out in a container anew on each query; no layout is kept here. Both
 * queries go through layout(), which works inside the side padding, and convert between its
 * coordinates and the container's.
 */
#include "UIKit/NSLayoutManager.hpp"

#include "UIKit/NSStringDrawing.hpp"

#include <algorithm>

NSTextStorage::NSTextStorage(std::shared_ptr<const NSAttributedString> string)
    : string_(string ? std::move(string) : NSAttributedString::make("")) {}

void NSTextStorage::addLayoutManager(const std::shared_ptr<NSLayoutManager>& layoutManager) {
    if (!layoutManager) return;
    // Layout reads the text through this back pointer; a manager without one lays out an empty
    // string.
    layoutManager->storage_ = this;
    layoutManagers_.push_back(layoutManager);
}

void NSLayoutManager::addTextContainer(std::shared_ptr<NSTextContainer> container) {
    if (container) containers_.push_back(std::move(container));
}

NSTextLayout NSLayoutManager::layout(const NSTextContainer& container) const {
    NSTextLayoutOptions options;
    // Zero or negative means no limit.
    const auto bound = [](CGFloat length) {
        return length > 0 ? length : NSTextLayoutOptions::unbounded;
    };
    const CGFloat padding = std::max<CGFloat>(container.lineFragmentPadding, 0);
    const CGFloat width = bound(container.size.width);
    // Padding comes off both sides: 100 with padding 5 leaves 90, and 8 leaves 0, not -2. An
    // unbounded width stays as it is.
    options.size = {width < NSTextLayoutOptions::unbounded ? std::max<CGFloat>(width - 2 * padding, 0)
                                                           : width,
                    bound(container.size.height)};
    options.numberOfLines = container.maximumNumberOfLines;
    options.lineBreakMode = container.lineBreakMode;
    return NSTextLayout(storage_ ? storage_->string() : *NSAttributedString::make(""), options);
}

CGRect NSLayoutManager::usedRect(const NSTextContainer& container) const {
    const auto laidOut = layout(container);
    const auto& lines = laidOut.lines();
    if (lines.empty()) return CGRect{};
    CGRect used = lines.front().frame;
    for (const auto& line : lines) used = used.unionWith(line.frame);
    const CGFloat padding = std::max<CGFloat>(container.lineFragmentPadding, 0);
    // Back to container coordinates: a left edge at 0 with padding 5 becomes 5.
    return {{used.minX() + padding, used.minY()}, used.size};
}

std::size_t NSLayoutManager::characterIndex(CGPoint point, const NSTextContainer& in) const {
    const CGFloat padding = std::max<CGFloat>(in.lineFragmentPadding, 0);
    // The opposite shift: with padding 5, x 25 becomes 20. Where the layout finds no character the
    // result is 0.
    return layout(in).characterIndex({point.x - padding, point.y}).value_or(0);
}
