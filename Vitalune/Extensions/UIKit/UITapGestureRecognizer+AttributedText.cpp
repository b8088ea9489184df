/*
 * Maps the tap to a character index in the label's layout and tests it against the range; a tap
 * that hits no character gives false.
 */
#include "Vitalune/Extensions/UIKit/UITapGestureRecognizer+AttributedText.hpp"

#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"

bool didTapAttributedText(const UITapGestureRecognizer& gesture, const UILabel& in, NSRange range) {
    const auto layout = in.currentLayout();
    const auto point = gesture.location(&in);
    // A 60-point label with 20 points of text starts it at 20, so a tap at y 30 becomes 10.
    const CGFloat top = (in.bounds().size.height - layout.usedSize().height) / 2;
    const auto index = layout.characterIndex({point.x, point.y - top});
    return index && range.contains(*index);
}
