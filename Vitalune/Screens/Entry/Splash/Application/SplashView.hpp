#pragma once
// The splash's root view: the heart-loading frames (played once, from the first drawing pass on,
// resting on the last frame), the bottom image and a hidden, spinning activity indicator, on the
// "onboarding_bg" colour. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIActivityIndicatorView.hpp"
#include "UIKit/UIImageView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/AnimatedImageView.hpp"

#include <memory>

class SplashView : public AppView {
public:
    using AppView::AppView;

    static constexpr int frameCount = 59;

    const std::shared_ptr<AnimatedImageView> animationImageView =
        Foundation::makeShared<AnimatedImageView>();
    const std::shared_ptr<UIImageView> poweredByImage = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIActivityIndicatorView> spinner =
        Foundation::makeShared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::medium);
    bool didOnce = false;

    void draw(const CGRect& rect) override;

protected:
    void setup() override;
};
