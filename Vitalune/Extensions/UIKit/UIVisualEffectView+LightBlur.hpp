#pragma once

#include <memory>

class UIColor;
class UIVisualEffectView;

// The soft white blur laid over a screen behind a pop-up: white tint at 0.2, radius 10, scale 1.
[[nodiscard]] std::shared_ptr<UIVisualEffectView> makeLightBlurView();
// The same blur with `tint` at `tintAlpha` over it.
[[nodiscard]] std::shared_ptr<UIVisualEffectView> makeTintedBlurView(const UIColor& tint,
                                                                 double tintAlpha = 0.2);
