#pragma once
// The controller on top of what a controller shows: from it, follows any presented controller
// first, else a navigation controller's visible controller or a tab-bar controller's selected
// controller, as long as one of them leads further. None for none. Main queue only.

#include <memory>

class UIViewController;

[[nodiscard]] std::shared_ptr<UIViewController>
topMostViewController(std::shared_ptr<UIViewController> from);
