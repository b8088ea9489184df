/*
 * Wraps the font and colour factories so that callers get a usable value even when a lookup fails.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"

namespace CommunityStyle {

UIFont font(std::string_view name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

UIColor hex(std::string_view text, CGFloat alpha) {
    return UIColor::make(text, alpha).value_or(UIColor::blackColor());
}

} // namespace CommunityStyle
