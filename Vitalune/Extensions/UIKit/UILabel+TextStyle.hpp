#pragma once
// Restyling a label's text: a text style over all of it, a colour or a font on pieces of it, and
// the app's three fixed label styles. Each of these (but the fixed styles) sets the label's
// attributed text afresh from its plain text, so attributes set before are dropped. Main thread.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The style (fixed size) with the label's alignment and line-break mode over the whole text; no
// style clears the attributed text.
void setParagraphStyle(UILabel& label, std::optional<TextStyle> style);
// The first occurrence of the piece gets the colour; nothing happens to a label without text.
void setTextColor(UILabel& label, const UIColor& color, std::string_view forSubstring);
// The first occurrence of each piece gets the font; nothing happens to a label without text.
void setFont(UILabel& label, const UIFont& font, const std::vector<std::string>& forSubstrings);
// The first occurrence of piece i gets colors[i] and fonts[i]; pieces past the end of either list
// are left as they are.
void setAttributes(UILabel& label, const std::vector<UIColor>& colors,
                   const std::vector<UIFont>& fonts, const std::vector<std::string>& forSubstrings);

// Text colour from the named colour and the font at its fixed size (each only when it loads):
// "primary_gray" with "SFProDisplay-Regular" 15, "primary_medium_gray" with "SFProDisplay-Medium"
// 13, "primary_medium_black" with "SFProDisplay-Semibold" 15.
void applyPrimaryGrayRegular(UILabel& label);
void applyPrimaryMediumGrayMedium(UILabel& label);
void applyPrimaryMediumBlackSemibold(UILabel& label);
// The dark title of the device-information sheets: "#293F53", "SFProDisplay-Semibold" 17, the
// font shrinking to fit the label's width down to half its size.
void styleDarkTitleLabel(UILabel& label);
