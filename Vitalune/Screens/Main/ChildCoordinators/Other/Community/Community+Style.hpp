#pragma once
// The community screens' fonts and colours: a named font at a size (the system font of that size
// when the name is unknown) and a colour from a hex text (black when the text is not one); and a
// weak handle of a view's own type for the closures it hands out.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <memory>
#include <string_view>

namespace CommunityStyle {

[[nodiscard]] UIFont font(std::string_view name, CGFloat size);
[[nodiscard]] UIColor hex(std::string_view text, CGFloat alpha = 1);

// `self` is owned by a shared pointer (every view is).
template <class T> [[nodiscard]] std::weak_ptr<T> weakOf(T* self) {
    return std::static_pointer_cast<T>(self->shared_from_this());
}

} // namespace CommunityStyle
