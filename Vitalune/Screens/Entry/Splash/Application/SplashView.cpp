/*
 * Lays out the splash and starts its animation with the first drawing pass. setup() loads the
 * frames without playing them and ends by asking for a redraw; draw() then starts them, and
 * didOnce keeps later passes from starting them again.
 */
#include "Vitalune/Screens/Entry/Splash/Application/SplashView.hpp"

#include "Vitalune/Extensions/UIKit/UIImageView+HeartLoading.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"

#include <string>
#include <vector>

void SplashView::setup() {
    setBackgroundColor(UIColor::named("onboarding_bg"));
    setFrameAnimation(*animationImageView, "Splash/Loader/img_heart_loading_", frameCount, 2.0);
    poweredByImage->setImage(UIImage::named("Splash/img_powered_by"));
    spinner->setTransform(CGAffineTransform::scale(1.5, 1.5));
    spinner->startAnimating();
    // Hidden after startAnimating(), since UIKit's indicator by default shows itself when it
    // starts.
    spinner->setHidden(true);

    addSubview(animationImageView);
    addSubview(poweredByImage);
    addSubview(spinner);
    animationImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.centerY().equalToSuperview().offset(-40);
        make.height().equalTo(90);
    });
    poweredByImage->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-14);
    });
    spinner->makeConstraints([](ConstraintMaker& make) { make.center().equalToSuperview(); });
    setNeedsDisplay();
}

void SplashView::draw(const CGRect& rect) {
    AppView::draw(rect);
    // The base class still draws on each pass; only the start of the animation is skipped.
    if (didOnce) return;
    didOnce = true;
    animationImageView->startAnimating();
}
