/*
 * Measures and draws label texts through one shared layout function, so both use the same
 * alignment and options.
 */
#include "Charts/detail/ChartText.hpp"

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSStringDrawing.hpp"

namespace Charts::detail {

namespace {
NSTextLayout layout(const std::string& text, const UIFont& font, const UIColor& color) {
    NSTextLayoutOptions options;
    options.font = font;
    options.textColor = color;
    options.alignment = NSTextAlignment::center;
    return NSTextLayout(*NSAttributedString::make(text), options);
}
} // namespace

CGSize measure(const std::string& text, const UIFont& font) {
    // No layout is needed here; the font's line height keeps an empty label's row from collapsing.
    if (text.empty()) return {0, font.lineHeight()};
    // Colour does not affect the size, so any would do.
    return layout(text, font, UIColor::blackColor()).usedSize();
}

void drawText(CGContext& context, const std::string& text, const UIFont& font,
              const UIColor& color, CGPoint origin) {
    if (text.empty()) return;
    layout(text, font, color).draw(context, origin);
}

} // namespace Charts::detail
