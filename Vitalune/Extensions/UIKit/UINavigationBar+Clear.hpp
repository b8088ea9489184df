#pragma once
// The screens' own header bars: a navigation bar that shows only its title view and bar buttons
// (no background, no shadow line, clear title texts) at the bottom of a header of 90 points on a
// notched device and 64 otherwise, over a 1-point separator line. Main queue only.

#include "UIKit/UIColor.hpp"

#include <memory>
#include <vector>

class UIBarButtonItem;
class UINavigationBar;
class UIView;

[[nodiscard]] std::shared_ptr<UINavigationBar>
makeClearNavigationBar(std::shared_ptr<UIView> titleView,
                       std::vector<std::shared_ptr<UIBarButtonItem>> rightItems,
                       const UIColor& tintColor);
// The header's height (90 or 64), the bar (44 high) along its bottom and the separator (1 high)
// along its bottom edge over the bar.
void layoutHeaderBar(UIView& header, UIView& navBar, UIView& separator);
