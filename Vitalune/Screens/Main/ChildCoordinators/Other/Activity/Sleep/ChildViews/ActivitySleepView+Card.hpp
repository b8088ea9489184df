#pragma once
// The look shared by the white cards of the activity screens: fonts and colours by name with a
// fallback, and the card's header row (an icon, an upper-cased grey title and a separator under
// them). Main queue only.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <memory>
#include <string>

class UIImageView;
class UILabel;
class UIView;

namespace ActivitySleepView {

// The font of that name and size, or the system font of the size.
[[nodiscard]] UIFont cardFont(const char* name, CGFloat size);
// A colour of the catalogue ("primary_gray") or a "#RRGGBB" text; grey when neither.
[[nodiscard]] UIColor cardColor(const char* nameOrHex);

// Styles and places a card's header: `icon` 24 × 24 at `iconTop` from the card's top and 16 pt
// from its left edge,
// `title` (upper-cased, "primary_gray" Semibold 14) centred on it 10 pt to its right, `line`
// ("#DBE1E9", 1 pt) 16 pt under the icon and 16 pt in from both sides. All three are added to
// `card`.
void layoutCardHeader(const std::shared_ptr<UIView>& card, const std::shared_ptr<UIImageView>& icon,
                      const std::shared_ptr<UILabel>& title, const std::shared_ptr<UIView>& line,
                      const std::string& titleText, CGFloat iconTop = 16);

} // namespace ActivitySleepView
