#pragma once
// Label texts of the charts: measured and drawn with one font and colour, lines centred on each
// other.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <string>

class CGContext;

namespace Charts::detail {

// The text's size; an empty text is one line high and 0 wide.
[[nodiscard]] CGSize measure(const std::string& text, const UIFont& font);
// Draws the text with its box's top-left at `origin`.
void drawText(CGContext& context, const std::string& text, const UIFont& font,
              const UIColor& color, CGPoint origin);

} // namespace Charts::detail
