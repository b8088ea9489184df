#pragma once
// The entry screens' colours and fonts: a colour by catalogue name or hex text ("#RRGGBB"), black
// when neither gives one, and a font by resource name and size, the system font when it is
// missing. Main queue only.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <string>
#include <string_view>

namespace EntryStyle {

[[nodiscard]] inline UIColor color(std::string_view nameOrHex) {
    if (!nameOrHex.empty() && nameOrHex.front() == '#')
        return UIColor::make(nameOrHex).value_or(UIColor::blackColor());
    return UIColor::named(std::string(nameOrHex)).value_or(UIColor::blackColor());
}

[[nodiscard]] inline UIFont font(std::string_view name, CGFloat size) {
    return UIFont::make(std::string(name), size).value_or(UIFont::systemFont(size));
}

} // namespace EntryStyle
