#include "Vitalune/Extensions/UIKit/UIVisualEffectView+LightBlur.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIBlurEffect.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIVisualEffectView.hpp"

std::shared_ptr<UIVisualEffectView> makeLightBlurView() {
    return makeTintedBlurView(UIColor::whiteColor());
}

std::shared_ptr<UIVisualEffectView> makeTintedBlurView(const UIColor& tint, double tintAlpha) {
    UIBlurEffect blur;
    blur.colorTint = tint;
    blur.colorTintAlpha = tintAlpha;
    blur.blurRadius = 10;
    blur.scale = 1;
    return Foundation::makeShared<UIVisualEffectView>(blur);
}
