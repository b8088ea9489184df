// The progress bar: its two sublayers (track across the bounds, the filled part from the left),
// progress kept within 0 ... 1, the tints, and corner rounding that reaches the sublayers.

#include "ControlsFixture.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIProgressView.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include <cmath>

namespace {

class UIProgressViewTest : public ControlsTest {};

// Each case runs setProgress, then a layout pass, and reads the stored value and both layer
// frames. On a 200-point bar 0.33 gives a fill 66 points wide, while 1.5 is kept as 1 and fills
// all 200.
TEST_F(UIProgressViewTest, FilledPartCoversProgressOfTheWidth) {
    auto bar = Foundation::makeShared<UIProgressView>(UIProgressView::Style::bar);
    bar->setFrame({10, 10, 200, 4});
    window->addSubview(bar);
    struct Case {
        float progress;
        float kept;
        CGFloat width;
    };
    // NAN compares false with everything, so a plain range check could let it through. Here it has
    // to read back as 0, and EXPECT_EQ would fail if NAN were kept, since NAN is not equal to
    // itself.
    const Case cases[] = {{0.33f, 0.33f, 200 * 0.33f}, {0, 0, 0}, {1, 1, 200},
                          {1.5f, 1, 200}, {-0.2f, 0, 0}, {NAN, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        bar->setProgress(c.progress);
        window->layoutIfNeeded();
        EXPECT_EQ(bar->progress(), c.kept);
        EXPECT_EQ(bar->trackLayer()->frame(), (CGRect{0, 0, 200, 4}));
        EXPECT_NEAR(bar->progressLayer()->frame().size.width, c.width, 1e-4);
        EXPECT_EQ(bar->progressLayer()->frame().origin.x, 0);
    }
    // This stops the test when the count is wrong, because the next lines index both entries. The
    // order matters: a later sublayer draws over an earlier one, so the fill covers the track.
    ASSERT_EQ(bar->layer()->sublayers().size(), 2u);
    EXPECT_EQ(bar->layer()->sublayers()[0], bar->trackLayer());
    EXPECT_EQ(bar->layer()->sublayers()[1], bar->progressLayer());
}

TEST_F(UIProgressViewTest, TintsColourTheTrackAndTheFilledPart) {
    auto plain = Foundation::makeShared<UIProgressView>();
    auto bar = Foundation::makeShared<UIProgressView>(UIProgressView::Style::bar);
    EXPECT_EQ(plain->progressLayer()->backgroundColor(), UIColor::systemBlueColor().cgColor());
    EXPECT_TRUE(plain->trackLayer()->backgroundColor().has_value());
    // Clear means that the layer holds no colour at all, not a colour with zero alpha.
    EXPECT_FALSE(bar->trackLayer()->backgroundColor().has_value()) << "a bar's track is clear";
    bar->setTrackTintColor(UIColor::redColor());
    bar->setProgressTintColor(UIColor::greenColor());
    EXPECT_EQ(bar->trackLayer()->backgroundColor(), UIColor::redColor().cgColor());
    EXPECT_EQ(bar->progressLayer()->backgroundColor(), UIColor::greenColor().cgColor());
    EXPECT_EQ(bar->intrinsicContentSize().width, UIViewNoIntrinsicMetric);
}

TEST_F(UIProgressViewTest, RoundedSublayersDrawRoundedParts) {
    auto bar = Foundation::makeShared<UIProgressView>(UIProgressView::Style::bar);
    bar->setFrame({0, 0, 100, 20});
    bar->setTrackTintColor(UIColor::blueColor());
    bar->setProgressTintColor(UIColor::redColor());
    bar->setProgress(0.5f);
    bar->layer()->setCornerRadius(10);
    bar->layer()->setMasksToBounds(true);
    for (const auto& sublayer : bar->layer()->sublayers()) {
        // The radius is half the height of 20, so each part ends in a semicircle. At 0.5 the fill
        // spans x from 0 to 50 and has its own right end inside the track.
        sublayer->setCornerRadius(10);
        sublayer->setMasksToBounds(true);
    }
    window->setBackgroundColor(UIColor::whiteColor());
    window->addSubview(bar);
    window->layoutIfNeeded();
    const auto image = UIViewRendering::image(*bar);
    const auto colorAt = [&](CGPoint p) { return *image->pixelColor(p); };
    EXPECT_GT(colorAt({25, 10}).red(), 0.9) << "filled half";
    EXPECT_GT(colorAt({75, 10}).blue(), 0.9) << "track half";
    // The fill's upper right corner circle is centred at (40, 10). The point (49, 1) is about 12.7
    // from it, beyond the radius of 10, so the blue track shows there.
    EXPECT_LT(colorAt({49, 1}).red(), 0.9) << "the filled part's own right corner is rounded";
    // The image is drawn from the bar alone, so a clipped corner comes out transparent and not in
    // the window's white.
    EXPECT_LT(colorAt({1, 1}).alpha(), 0.5) << "the bar's corner is clipped";
}

} // namespace
