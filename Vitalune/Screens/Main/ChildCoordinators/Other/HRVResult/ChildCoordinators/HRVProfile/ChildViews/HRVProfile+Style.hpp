#pragma once
// The profile screen's resource look-ups: named colours and fonts (black and the system font when
// a name is missing), hex colours, and a view held weakly as its own type.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace HRVProfileStyle {

[[nodiscard]] inline UIColor color(std::string_view name) {
    return UIColor::named(std::string(name)).value_or(UIColor::blackColor());
}

[[nodiscard]] inline UIColor hex(std::string_view text, CGFloat alpha = 1) {
    return UIColor::make(text, alpha).value_or(UIColor::blackColor());
}

[[nodiscard]] inline UIFont font(std::string_view name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

template <class View> [[nodiscard]] std::weak_ptr<View> weakOf(View* view) {
    return std::static_pointer_cast<View>(view->shared_from_this());
}

} // namespace HRVProfileStyle
