#include "UIKit/UIVisualEffectView.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

namespace {

class UIVisualEffectViewTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
};

TEST_F(UIVisualEffectViewTest, APropertyAnimatorFadesTheBlurInAndScrubsIt) {
    const auto view = Foundation::makeShared<UIVisualEffectView>();
    EXPECT_EQ(view->shownEffectAmount(), 0);
    UIBlurEffect blur;
    blur.style = UIBlurEffect::Style::dark;
    const auto animator = Foundation::makeShared<UIViewPropertyAnimator>(
        1.0, UIViewAnimationCurve::linear, [&] { view->setEffect(blur); });
    animator->startAnimation();
    EXPECT_EQ(view->effect(), blur);
    advance(0.25);
    EXPECT_NEAR(view->shownEffectAmount(), 0.25, 1e-9);
    animator->pauseAnimation();
    animator->setFractionComplete(0.6);
    advance(1);
    EXPECT_NEAR(view->shownEffectAmount(), 0.6, 1e-9);
    animator->startAnimation();
    advance(0.5);
    EXPECT_EQ(view->shownEffectAmount(), 1);
}

TEST_F(UIVisualEffectViewTest, ABlockFadesTheBlurOutAndOutsideOneItGoesAtOnce) {
    const auto view = Foundation::makeShared<UIVisualEffectView>(UIBlurEffect{});
    EXPECT_EQ(view->shownEffectAmount(), 1);
    UIView::animate(0.4, 0, UIViewAnimationOptions::curveLinear, [&] { view->setEffect({}); });
    EXPECT_FALSE(view->effect());
    advance(0.2);
    EXPECT_NEAR(view->shownEffectAmount(), 0.5, 1e-9);
    advance(0.3);
    EXPECT_EQ(view->shownEffectAmount(), 0);
    view->setEffect(UIBlurEffect{});
    EXPECT_EQ(view->shownEffectAmount(), 1);
}

TEST_F(UIVisualEffectViewTest, TheVeilAndTintShowInProportionToTheFade) {
    const auto backdrop = Foundation::makeShared<UIView>(CGRect{0, 0, 40, 40});
    backdrop->setBackgroundColor(UIColor(1, 0, 0, 1));
    UIBlurEffect blue;
    blue.colorTint = UIColor(0, 0, 1, 1);
    blue.colorTintAlpha = 0.5;
    const auto view = Foundation::makeShared<UIVisualEffectView>(blue);
    view->setFrame({0, 0, 40, 40});
    backdrop->addSubview(view);
    const auto pixel = [&] {
        return *UIViewRendering::image(*backdrop)->cgImage()->colorAt(20, 20);
    };
    // Red, lightened by white at 0.3, then half covered by blue.
    const auto full = pixel();
    EXPECT_NEAR(full.red, 0.5, 0.02);
    EXPECT_NEAR(full.green, 0.15, 0.02);
    EXPECT_NEAR(full.blue, 0.65, 0.02);
    UIView::animate(1, 0, UIViewAnimationOptions::curveLinear, [&] { view->setEffect({}); });
    advance(0.5);
    const auto half = pixel();
    EXPECT_NEAR(half.red, 0.75, 0.02);
    EXPECT_NEAR(half.blue, 0.325, 0.02);
    UIViewRendering::writePNG(*backdrop, TestPaths::picture("blur-half-faded.png"), 4);
    advance(0.6);
    EXPECT_NEAR(pixel().red, 1, 0.01);
    EXPECT_NEAR(pixel().blue, 0, 0.01);
}

} // namespace
