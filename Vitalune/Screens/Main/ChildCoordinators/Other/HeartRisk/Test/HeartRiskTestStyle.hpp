#pragma once
// The heart-risk test's colours, fonts and tip texts: a colour by catalogue name or hex text
// ("#RRGGBB"), black when neither gives one; a font by name and size, the system font when it is
// missing; the tip symbol that starts the tips and the disclaimer. Main queue only.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <string>
#include <string_view>

class UILabel;

namespace HeartRiskTest {

// The private-use symbol (U+100175) that starts the tips, in UTF-8.
inline constexpr std::string_view tipSymbol = "\xF4\x80\x85\xB5";

[[nodiscard]] UIColor color(std::string_view nameOrHex);
[[nodiscard]] UIFont font(std::string_view name, CGFloat size);
// The symbol, a space and the localised text of `key`, with only the symbol in
// "secondary_orange" over the label's own colour.
void setTipText(UILabel& label, std::string_view key);

} // namespace HeartRiskTest
