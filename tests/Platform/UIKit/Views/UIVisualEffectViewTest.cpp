#include "UIKit/UIVisualEffectView.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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

// What a Gaussian blur of standard deviation `sigma` makes of an edge from white (left of
// `edge`) to black, `x` points along.
double blurredEdge(double x, double edge, double sigma) {
    return 0.5 * std::erfc((x - edge) / (sigma * std::sqrt(2.0)));
}

// A 100 × 60 backdrop, white left of x 50 and black right of it, with an effect view over its top
// half blurring by 10 points (a Gaussian of 5) under a clear tint: the backdrop is blurred, then
// lightened by white at 0.3; below the view the edge stays sharp. Fading the effect or the view
// mixes the blurred backdrop with the plain one.
TEST_F(UIVisualEffectViewTest, TheBackdropIsBlurredUnderTheViewAndFadesWithIt) {
    // The colour expected from the blurred and the drawn backdrop's.
    using Expected = std::function<double(double blurred, double drawn)>;
    struct Case {
        const char* what;
        std::function<void(UIVisualEffectView&)> fade;
        Expected expected;
    };
    const auto veiled = [](double under, double veil) { return under * (1 - veil) + veil; };
    const Case cases[] = {
        {"shown", [](UIVisualEffectView&) {},
         [&](double blurred, double) { return veiled(blurred, 0.3); }},
        // Half of the blur, and the veil at half its alpha over that.
        {"its effect half faded out",
         [](UIVisualEffectView& view) {
             UIView::animate(1, 0, UIViewAnimationOptions::curveLinear, [&] { view.setEffect({}); });
             advance(0.5);
         },
         [&](double blurred, double drawn) { return veiled((blurred + drawn) / 2, 0.15); }},
        // The whole view, blur and veil, at half over what is drawn.
        {"the view at half alpha", [](UIVisualEffectView& view) { view.setAlpha(0.5); },
         [&](double blurred, double drawn) { return (veiled(blurred, 0.3) + drawn) / 2; }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto backdrop = Foundation::makeShared<UIView>(CGRect{0, 0, 100, 60});
        backdrop->setBackgroundColor(UIColor(1, 1, 1, 1));
        const auto black = Foundation::makeShared<UIView>(CGRect{50, 0, 50, 60});
        black->setBackgroundColor(UIColor(0, 0, 0, 1));
        backdrop->addSubview(black);
        UIBlurEffect clear;
        clear.colorTint = UIColor(0, 0, 0, 1);
        clear.colorTintAlpha = 0;
        clear.blurRadius = 10;
        const auto view = Foundation::makeShared<UIVisualEffectView>(clear);
        view->setFrame({0, 0, 100, 30});
        backdrop->addSubview(view);
        c.fade(*view);
        const auto image = UIViewRendering::image(*backdrop, 2);
        for (const double x : {40.0, 47.0, 50.0, 53.0, 60.0}) {
            SCOPED_TRACE(x);
            // Pixel centres a quarter point along at 2x.
            const double drawn = x < 50 ? 1 : 0;
            EXPECT_NEAR(image->cgImage()->colorAt(std::size_t(x * 2), 30)->red,
                        c.expected(blurredEdge(x + 0.25, 50, 5), drawn), 0.03);
            EXPECT_EQ(image->cgImage()->colorAt(std::size_t(x * 2), 90)->red, drawn)
                << "below the view";
        }
    }
}

// The veil over a mid-grey backdrop in the look of each style: a dark look is its dark tint
// alone (not lightened first), a light one the lightening veil and its tint, whether the dark
// look comes from the style or from the interface style the view is shown in.
TEST_F(UIVisualEffectViewTest, TheVeilTakesTheLookOfItsStyleInTheInterfaceStyleShown) {
    using Style = UIBlurEffect::Style;
    struct Case {
        Style style;
        UIUserInterfaceStyle shownIn;
        double red;
    };
    const double lightened = 0.5 * 0.7 + 0.3;
    const double dark = 0.5 * 0.27 + 0.11 * 0.73;
    const Case cases[] = {
        {Style::dark, UIUserInterfaceStyle::light, dark},
        {Style::regular, UIUserInterfaceStyle::dark, dark},
        {Style::prominent, UIUserInterfaceStyle::dark, dark},
        {Style::regular, UIUserInterfaceStyle::light, lightened * 0.5 + 0.97 * 0.5},
        {Style::light, UIUserInterfaceStyle::dark, lightened * 0.7 + 0.3},
        {Style::extraLight, UIUserInterfaceStyle::dark, lightened * 0.3 + 0.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        SCOPED_TRACE(static_cast<int>(c.shownIn));
        const auto backdrop = Foundation::makeShared<UIView>(CGRect{0, 0, 40, 40});
        backdrop->setBackgroundColor(UIColor(0.5, 0.5, 0.5, 1));
        backdrop->setOverrideUserInterfaceStyle(c.shownIn);
        UIBlurEffect blur;
        blur.style = c.style;
        const auto view = Foundation::makeShared<UIVisualEffectView>(blur);
        view->setFrame({0, 0, 40, 40});
        backdrop->addSubview(view);
        const auto pixel = *UIViewRendering::image(*backdrop)->cgImage()->colorAt(20, 20);
        EXPECT_NEAR(pixel.red, c.red, 0.02);
    }
}

} // namespace
