// The drawn toolkit views: the segment ring, the progress ring, the multicolour bar and the
// gradient view, checked by their layers and by pixels of their pictures.

#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "ToolkitTestSupport.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Reusable/Circular.hpp"
#include "Vitalune/Reusable/CircularProgressView.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/MulticolorLineView.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using Style = Circular::AnimationStyle;
using Labels = Circular::PercentageStyle;

// Each test builds a drawn view, places it in the window and compares layers, angles or sampled
// pixels with values worked out by hand. polar() turns an angle on a ring into the point to
// sample, and the three colours below serve both as drawing colours and as expected pixels, white
// being the bare window. Views that animate are moved on with run() and advance() before they are
// read, because their layers change during the reveal.
const UIColor red = UIColor::redColor();
const UIColor blue = UIColor::blueColor();
const UIColor white = UIColor::whiteColor();

// The point at `degrees` (clockwise from three o'clock) and `radius` around `centre`.
CGPoint polar(CGPoint centre, double radius, double degrees) {
    // The y axis points down, so growing angles run clockwise: -90 is the top of the ring, 0 the
    // right and 90 the foot.
    const double a = degrees * std::numbers::pi / 180;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

class ChartViewsTest : public ToolkitViewTest {};

TEST_F(ChartViewsTest, CircularLaysSegmentsRoundTheRingWithGaps) {
    // The shares are percentages of 360 degrees: 25 takes 90 and 75 takes 270, and each segment
    // gives up its last 4 degrees to the gap.
    auto chart = Foundation::makeShared<Circular>(
        std::vector<CGFloat>{25, 75}, std::vector<UIColor>{red, blue}, Style::none, Labels::none);
    place(chart, {100, 100, 100, 100});
    ASSERT_EQ(chart->segmentLayers().size(), 2u);
    // 270 is the top, the same direction as -90. It is read again after the redraw below, because
    // a start angle left where the last segment ended would turn the next drawing.
    EXPECT_DOUBLE_EQ(chart->startAngle, 270);

    // The default ring runs from 40 to 50 points around the centre; segment 1 covers -90..-4°,
    // the gap -4..0° (narrowed at mid-ring by the bulging end), segment 2 0..266°.
    const auto image = UIViewRendering::image(*window);
    const CGPoint centre{150, 150};
    struct Case {
        double degrees;
        UIColor color;
    };
    // Radius 45 is the middle of the ring. The samples at -10 and 260 lie 6 degrees short of the
    // segment ends at -4 and 266, so they stay on colour.
    const Case cases[] = {{-45, red}, {-10, red}, {1, white}, {45, blue},
                          {180, blue}, {260, blue}, {0, white} /* centre of the ring below */};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_TRUE(pixelIs(*image, polar(centre, 45, c.degrees), c.color));
    }
    EXPECT_TRUE(pixelIs(*image, centre, white)) << "the ring is hollow";

    chart->setNeedsDisplay();
    // The new width asks for a drawing of its own. The old segment layers have to go when the new
    // ones come, or the count below would grow past 2.
    chart->setLineWidth(20);
    show();
    EXPECT_EQ(chart->layer()->sublayers().size(), 2u) << "a redraw adds nothing";
    EXPECT_DOUBLE_EQ(chart->startAngle, 270);
}

TEST_F(ChartViewsTest, CircularWithFewerColoursDrawsOnlyTheColouredSegments) {
    auto chart = Foundation::makeShared<Circular>(
        std::vector<CGFloat>{25, 75}, std::vector<UIColor>{red}, Style::none, Labels::over);
    place(chart, {100, 100, 100, 100});
    EXPECT_EQ(chart->segmentLayers().size(), 1u);
    EXPECT_DOUBLE_EQ(chart->startAngle, 270);
    EXPECT_EQ(chart->subviews().size(), 1u) << "one label, for the drawn segment";
    const auto image = UIViewRendering::image(*window);
    EXPECT_TRUE(pixelIs(*image, polar({150, 150}, 45, 90), white));
}

TEST_F(ChartViewsTest, CircularSkipsSegmentsOfNoLengthAndKeepsTheNextOnesPlace) {
    // 1 % is 3.6 degrees, less than the 4-degree gap: it draws nothing, and the blue segment
    // still starts 3.6 degrees after the start (-90 + 3.6).
    const UIColor green = UIColor::greenColor();
    // The segments start at -90, -86.4 and 93.6 degrees: 1 % is 3.6 degrees and 50 % is 180. With
    // the gap taken off, blue ends at 89.6 and green at 266, so the samples at -88, -80 and 180
    // meet nothing, blue and green.
    auto chart = Foundation::makeShared<Circular>(std::vector<CGFloat>{1, 50, 49},
                                                  std::vector<UIColor>{red, blue, green},
                                                  Style::none, Labels::none);
    place(chart, {100, 100, 100, 100});
    // Three shares but two layers: the skipped one leaves no empty layer behind, so an index into
    // segmentLayers() need not match the index of the share.
    ASSERT_EQ(chart->segmentLayers().size(), 2u);
    const auto image = UIViewRendering::image(*window);
    EXPECT_TRUE(pixelIs(*image, polar({150, 150}, 45, -88), white)) << "no red sliver";
    EXPECT_TRUE(pixelIs(*image, polar({150, 150}, 45, -80), blue));
    EXPECT_TRUE(pixelIs(*image, polar({150, 150}, 45, 180), green));

    // A share that is not a number draws nothing, neither does what follows it.
    auto broken = Foundation::makeShared<Circular>(
        std::vector<CGFloat>{std::numeric_limits<CGFloat>::quiet_NaN(), 50},
        std::vector<UIColor>{red, blue}, Style::none, Labels::none);
    place(broken, {100, 300, 100, 100});
    EXPECT_TRUE(broken->segmentLayers().empty());
}

TEST_F(ChartViewsTest, CircularLabelsSitOnTheStylesRadius) {
    struct Case {
        Labels style;
        double radius;
    };
    // A 100-point view with the default line width 10.
    const Case cases[] = {{Labels::inward, 100.0 / 3 - 10}, {Labels::outward, 65}, {Labels::over, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        auto chart = Foundation::makeShared<Circular>(
            std::vector<CGFloat>{25, 75}, std::vector<UIColor>{red, blue}, Style::none, c.style);
        // At the window's origin the view's centre is (50, 50), which the distance and the angle
        // below are measured from.
        place(chart, {0, 0, 100, 100});
        ASSERT_EQ(chart->subviews().size(), 2u);
        const auto label = std::dynamic_pointer_cast<UILabel>(chart->subviews()[0]);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), "25.0");
        const auto at = label->center();
        // Distance and angle are checked apart, so a failure tells a wrong radius from a wrong
        // middle angle.
        EXPECT_NEAR(std::hypot(at.x - 50, at.y - 50), c.radius, 1e-9);
        // The middle of segment 1 (-90..-4°) is at -47°.
        EXPECT_NEAR(std::atan2(at.y - 50, at.x - 50) * 180 / std::numbers::pi, -47, 1e-9);
        // Clears the window for the next style's chart.
        chart->removeFromSuperview();
    }
    // A number that stands for no style gives an empty optional instead of a default style.
    EXPECT_FALSE(Circular::percentageStyle(4));
    EXPECT_EQ(Circular::percentageStyle(2), Labels::outward);
    // One decimal is kept even for whole shares, so 100 reads "100.0".
    EXPECT_EQ(Circular::percentageText(33.5), "33.5");
    EXPECT_EQ(Circular::percentageText(100), "100.0");
}

// The three reveal styles differ in what hides the segments at first: their opacity, one mask on
// the whole chart, or a mask on each segment.
TEST_F(ChartViewsTest, CircularRevealStyles) {
    const std::vector<CGFloat> thirds{30, 30, 40};
    const std::vector<UIColor> colors{red, blue, red};
    {
        SCOPED_TRACE("fade in: one segment every 0.4 s");
        auto chart =
            Foundation::makeShared<Circular>(thirds, colors, Style::animationFadeIn, Labels::none);
        place(chart, {0, 0, 100, 100});
        // Reads the opacities afresh at each call, since the reveal changes them between the
        // checks.
        auto opacities = [&] {
            std::vector<CGFloat> values;
            for (const auto& segment : chart->segmentLayers()) values.push_back(segment->opacity());
            return values;
        };
        EXPECT_EQ(opacities(), (std::vector<CGFloat>{0, 0, 0}));
        // The first segment needs no time to pass, only a run. The other two follow at 0.4 and 0.8
        // s.
        run();
        EXPECT_EQ(opacities(), (std::vector<CGFloat>{1, 0, 0}));
        advance(0.4);
        EXPECT_EQ(opacities(), (std::vector<CGFloat>{1, 1, 0}));
        advance(0.4);
        EXPECT_EQ(opacities(), (std::vector<CGFloat>{1, 1, 1}));
        // The segment's opacity already reads 1, yet its fade is still attached: the value is set
        // at once and the animation plays over it.
        EXPECT_TRUE(chart->segmentLayers()[2]->animation("opacity"));
        chart->removeFromSuperview();
    }
    {
        SCOPED_TRACE("fan: one sweep of the whole view");
        auto chart =
            Foundation::makeShared<Circular>(thirds, colors, Style::animationFan, Labels::none);
        place(chart, {0, 0, 100, 100});
        ASSERT_TRUE(chart->layer()->mask());
        EXPECT_TRUE(chart->layer()->mask()->animation("line"));
        // One mask covers the whole chart, so a mask on a segment as well would hide it twice.
        for (const auto& segment : chart->segmentLayers()) EXPECT_FALSE(segment->mask());
        // Long enough for the sweep to end. A mask left in place would go on clipping the chart.
        advance(1.4);
        EXPECT_FALSE(chart->layer()->mask()) << "removed once the sweep has run";
        chart->removeFromSuperview();
    }
    {
        SCOPED_TRACE("fan all: each segment sweeps itself");
        auto chart =
            Foundation::makeShared<Circular>(thirds, colors, Style::animationFanAll, Labels::none);
        place(chart, {0, 0, 100, 100});
        // The reverse of the fan style: the chart itself is unmasked and each segment carries its
        // own mask.
        EXPECT_FALSE(chart->layer()->mask());
        for (const auto& segment : chart->segmentLayers()) EXPECT_TRUE(segment->mask());
        advance(1.4);
        for (const auto& segment : chart->segmentLayers()) EXPECT_FALSE(segment->mask());
    }
}

TEST_F(ChartViewsTest, CircularProgressAnimatesFromWhereItIs) {
    auto ring = Foundation::makeShared<CircularProgressView>();
    ring->lineWidth = 6;
    place(ring, {0, 0, 100, 100});
    ring->setProgress(0.3);
    // No time passes between the two calls, so the second animation starts from 0.3, the value
    // last set, and not from what had been drawn by then.
    ring->setProgress(0.8);
    const auto animation =
        std::dynamic_pointer_cast<CABasicAnimation>(ring->progressLayer()->animation("animationProgress"));
    ASSERT_TRUE(animation);
    EXPECT_EQ(std::get<CGFloat>(*animation->fromValue()), 0.3);
    EXPECT_EQ(std::get<CGFloat>(*animation->toValue()), 0.8);
    EXPECT_EQ(animation->duration(), 1.0);
    // The layer holds the end value at once. An animation affects only what is displayed, so
    // without this the arc would fall back when the animation is removed.
    EXPECT_EQ(ring->progressLayer()->strokeEnd(), 0.8);

    // The whole circle runs from the top round to the top again, -90 to 270 degrees.
    const auto [start, end] = ring->angles();
    EXPECT_DOUBLE_EQ(start, -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(end, 3 * std::numbers::pi / 2);
    // Half the circle spans 180 degrees, from 0 to 180. Both ranges have their middle at 90
    // degrees, the foot, so a partial ring opens evenly at the top.
    ring->cirlePartToDraw = 0.5;
    const auto [halfStart, halfEnd] = ring->angles();
    EXPECT_DOUBLE_EQ(halfStart, 0);
    EXPECT_DOUBLE_EQ(halfEnd, std::numbers::pi);
}

TEST_F(ChartViewsTest, CircularProgressPicturesRingAndPie) {
    struct Case {
        const char* name;
        std::optional<CGFloat> lineWidth;
        UIColor atCentre;
    };
    // With a width of 6 the middle stays open and shows the window. With no width the shape is a
    // filled pie, and the progress colour reaches the centre.
    const Case cases[] = {{"ring", 6, white}, {"pie", std::nullopt, red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto ring = Foundation::makeShared<CircularProgressView>();
        ring->lineWidth = c.lineWidth;
        ring->trackColor = blue;
        ring->progressColor = red;
        // No fill time, so the picture shows the end value and not a moment of the animation.
        ring->timeToFill = 0;
        // Set before the view has its size: the progress must still be there when place() lays the
        // view out.
        ring->setProgress(0.5);
        place(ring, {100, 100, 100, 100});
        advance(1);
        const auto image = UIViewRendering::image(*window);
        EXPECT_TRUE(pixelIs(*image, {150, 150}, c.atCentre));
        // 47 points from the centre, the middle of a 6-point ring between 44 and 50. Half the
        // progress runs clockwise from the top, which fills the right side and leaves the left one
        // as track.
        EXPECT_TRUE(pixelIs(*image, {197, 150}, red)) << "the right half is filled";
        EXPECT_TRUE(pixelIs(*image, {103, 150}, blue)) << "the left half is track";
        // The picture stays inside the view: a stroke as wide as the view would paint twice its size.
        EXPECT_TRUE(pixelIs(*image, {95, 150}, white));
        EXPECT_TRUE(pixelIs(*image, {150, 95}, white));
        ring->removeFromSuperview();
    }
}

TEST_F(ChartViewsTest, MulticolorLineCutsTheGapsOutOfTheSegments) {
    auto line = Foundation::makeShared<MulticolorLineView>();
    line->setSpacing(1);
    // With no shares given, four colours get a quarter each, and the value shares start out equal
    // to the colour shares.
    line->setColors({red, blue, red, blue});
    EXPECT_EQ(line->colorPercents(), (std::vector<CGFloat>{0.25, 0.25, 0.25, 0.25}));
    EXPECT_EQ(line->valuePercents(), line->colorPercents());
    int redraws = 0;
    line->viewIsRedraw = [&] { ++redraws; };
    place(line, {0, 0, 300, 10});
    EXPECT_EQ(redraws, 1);
    const auto rects = line->segmentRects(line->bounds());
    // A quarter of 300 is 75, and each segment but the last gives 1 point to the gap after it. The
    // starts stay at multiples of 75, so the gaps do not push later segments along.
    const std::vector<CGRect> expected{{0, 0, 74, 10}, {75, 0, 74, 10}, {150, 0, 74, 10},
                                       {225, 0, 75, 10}};
    EXPECT_EQ(rects, expected);
    const auto image = UIViewRendering::image(*window);
    EXPECT_TRUE(pixelIs(*image, {73.5, 5}, red));
    EXPECT_TRUE(pixelIs(*image, {74.5, 5}, white)) << "the gap";
    EXPECT_TRUE(pixelIs(*image, {75.5, 5}, blue));
    EXPECT_TRUE(pixelIs(*image, {299.5, 5}, blue));

    line->setColorPercents({0.5, 0.5});
    line->setValuePercents({0.3, 1});
    // Fewer colours than shares: explicit shares are not spread anew, and the second one is left
    // without a colour.
    line->setColors({red});
    EXPECT_EQ(line->colorPercents(), (std::vector<CGFloat>{0.5, 0.5})) << "shares kept";
    EXPECT_EQ(line->valuePercents(), (std::vector<CGFloat>{0.3, 1}));
    line->setBackgroundColor(UIColor::greenColor());
    show();
    // The four setters since the first drawing lead to one redraw, at show().
    EXPECT_EQ(redraws, 2);
    const auto second = UIViewRendering::image(*window);
    // The uncoloured second share covers 150 to 300, so x = 200 lies inside it.
    EXPECT_TRUE(pixelIs(*second, {200, 5}, UIColor::greenColor())) << "no colour: the background";
}

TEST_F(ChartViewsTest, GradientViewCopiesItsPropertiesToTheLayer) {
    auto gradient = make<GradientView>();
    // A reference to the view's own layer, so the later checks see each change without fetching it
    // again.
    auto& layer = gradient->gradientLayer();
    EXPECT_EQ(layer.startPoint(), (CGPoint{0.5, 0}));
    EXPECT_EQ(layer.endPoint(), (CGPoint{0.5, 1}));
    EXPECT_TRUE(layer.colors().empty());

    // An empty entry is dropped and the order of the others is kept, so the layer gets two
    // colours.
    gradient->setColors({red, std::nullopt, blue});
    EXPECT_EQ(layer.colors(), (std::vector<CGColor>{red.cgColor(), blue.cgColor()}));
    // Both values are exact in binary, so the change from float to CGFloat keeps them equal; 0.1f
    // would not compare equal to 0.1.
    gradient->setLocations(std::vector<float>{0.25f, 0.75f});
    EXPECT_EQ(layer.locations(), (std::vector<CGFloat>{0.25, 0.75}));
    gradient->setLocations(std::nullopt);
    // Empty locations clear the layer's own, and the colours then spread evenly from start to end.
    EXPECT_FALSE(layer.locations());

    place(gradient, {0, 0, 100, 100});
    auto image = UIViewRendering::image(*gradient);
    EXPECT_TRUE(pixelIs(*image, {50, 1}, red));
    EXPECT_TRUE(pixelIs(*image, {50, 99}, blue));
    // Turns the axis from vertical to horizontal. The second picture has to follow with no new
    // layout.
    gradient->setStartPoint({0, 0.5});
    gradient->setEndPoint({1, 0.5});
    image = UIViewRendering::image(*gradient);
    EXPECT_TRUE(pixelIs(*image, {1, 50}, red));
    EXPECT_TRUE(pixelIs(*image, {99, 50}, blue));
}

} // namespace
