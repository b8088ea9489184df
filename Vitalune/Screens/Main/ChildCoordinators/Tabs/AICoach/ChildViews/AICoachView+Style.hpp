#pragma once
// What the coach screen's views share: its named colours and fonts with their fallbacks, and the
// bubble text style (the regular display font at 17 points on 22-point lines, not scaled). Main
// queue only.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class UIImage;

namespace AICoachView {

[[nodiscard]] UIColor color(std::string_view name);
[[nodiscard]] UIFont font(std::string_view name, CGFloat size);
// Sets `text` on the label in the bubble text style, keeping its alignment and line breaking.
void setBubbleText(UILabel& label, const std::string& text);
// The frames of a 120-frame sequence: `prefix` + "00" + n + "_optimized", n = 1 to 120.
[[nodiscard]] std::vector<std::shared_ptr<UIImage>> frameSequence(std::string_view prefix);
// The name of frame n of such a sequence.
[[nodiscard]] std::string frameName(std::string_view prefix, int n);

// A weak handle on a view of the coach screen, typed as the view (made after construction only).
template <class T> [[nodiscard]] std::weak_ptr<T> weakView(T* view) {
    return std::static_pointer_cast<T>(view->shared_from_this());
}

} // namespace AICoachView
