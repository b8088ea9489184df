#pragma once
// Whether a tap on a label fell on a stretch of its text. Main queue only.

#include "UIKit/NSRange.hpp"

class UILabel;
class UITapGestureRecognizer;

// `UITapGestureRecognizer.didTapAttributedText(in:range:)`: the character under the tap (laid
// out as the label draws it, the text centred vertically) lies inside `range` (UTF-16).
[[nodiscard]] bool didTapAttributedText(const UITapGestureRecognizer& gesture, const UILabel& in,
                                        NSRange range);
