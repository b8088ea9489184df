#pragma once
// The splash's root view: the heart-loading frames (played once, from the first drawing pass on,
// resting on the last frame), the bottom image and a hidden, spinning activity indicator, on the
// "onboarding_bg" colour. Main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/AnimatedImageView.hpp"
#include "UIKit/UIActivityIndicatorView.hpp"
#include "UIKit/UIImageView.hpp"

#include <memory>

class SplashView : public AppView {
public:
    using AppView::AppView;

    static constexpr int frameCount = 59;

    const std::shared_ptr<AnimatedImageView> animationImageView =
        std::make_shared<AnimatedImageView>();
    const std::shared_ptr<UIImageView> poweredByImage = std::make_shared<UIImageView>();
    const std::shared_ptr<UIActivityIndicatorView> spinner =
        std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::medium);
    bool didOnce = false;

    void draw(const CGRect& rect) override;

protected:
    void setup() override;
};
