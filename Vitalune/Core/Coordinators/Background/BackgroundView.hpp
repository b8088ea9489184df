#pragma once
// The full-screen backdrop behind every flow (and the loading layer of the result screen): the
// "onboarding_bg" colour with the beating-heart image view, 68 × 68 points, centred
// horizontally, its centre 40 points above the view's vertical centre. The heart starts playing
// whenever the view draws. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

class BackgroundView : public AppView {
public:
    using AppView::AppView;

    // Plays the heart animation.
    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();

    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
    void setup() override;
};
