// The segmented control: segments and selector colour from the data source, the delegate told when
// an animated move (a tap beside the selector, or one made in code) or a drag comes to rest, plain
// moves kept silent, the selector's travel in its scroll view (deceleration, snapping, outline,
// gradient and shadow following the offset), the segment transitions, the data source's defaults
// and a single segment.

#include "Vitalune/Reusable/QWFluidSegmentedControl.hpp"
#include "ToolkitTestSupport.hpp"

#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Reusable/QWFluidSegmentedControl+Selector.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "UIKit/NSAttributedString.hpp"

#include <cmath>

namespace {

struct Segments : QWFluidSegmentedControlDataSource, QWFluidSegmentedControlDelegate {
    int numberOfSegmentsInSegmentedControl(QWFluidSegmentedControl&) override { return count; }
    std::optional<std::string> titleForSegmentAtIndex(QWFluidSegmentedControl&, int index) override {
        return index < 2 ? std::optional<std::string>(index == 0 ? "One" : "Two") : std::nullopt;
    }
    std::optional<std::vector<UIColor>> gradientColorsForSelectedSegmentAtIndex(QWFluidSegmentedControl&,
                                                                                int index) override {
        return std::vector<UIColor>{index == 0 ? UIColor::redColor() : UIColor::blueColor(),
                                    UIColor::greenColor()};
    }
    std::optional<std::vector<UIColor>> gradientColorsForBounce(QWFluidSegmentedControl&,
                                                                Bounce) override {
        return std::vector<UIColor>{};
    }
    void didChangeFromSegmentAtIndex(QWFluidSegmentedControl&, int from, int to) override {
        changes.emplace_back(from, to);
    }
    int count = 3;
    std::vector<std::pair<int, int>> changes;
};

// The label a segment shows, normal or selected.
UILabel& label(const QWFluidSegmentedControl& control, int index, bool selected = false) {
    const auto& views = selected ? control.selectedSegmentViews() : control.segmentViews();
    return dynamic_cast<UILabel&>(*views.at(static_cast<std::size_t>(index)));
}

// The selector's frame in the control's coordinates (it lives in the scroll view's content).
CGRect selectorFrame(const QWFluidSegmentedControl& control) {
    const auto& selector = control.selectorView();
    return selector->convert(selector->bounds(), &control);
}

class QWFluidSegmentedControlTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        control = place(std::make_shared<QWFluidSegmentedControl>(), {30, 100, 300, 36});
        control->setTextColor(UIColor::blackColor());
        control->setSelectedSegmentTextColor(UIColor::whiteColor());
        control->setDataSource(segments);
        control->setDelegate(segments);
        window->layoutIfNeeded();
    }
    // A finger on the middle of segment `index`.
    void tapSegment(int index) const {
        const auto frame = control->segmentFrame(index);
        UIInput::tap(window, control->convert(CGPoint{frame.midX(), frame.midY()}, window.get()));
        Foundation::RunLoop::main().advance(0.5);
    }
    std::shared_ptr<Segments> segments = std::make_shared<Segments>();
    std::shared_ptr<QWFluidSegmentedControl> control;
};

TEST_F(QWFluidSegmentedControlTest, TheDataSourceGivesTheSegmentsAndTheSelectorsGradient) {
    ASSERT_EQ(control->numberOfSegments(), 3);
    EXPECT_EQ(label(*control, 0).text(), "One");
    EXPECT_EQ(label(*control, 0, true).text(), "One") << "the selected look, same title";
    EXPECT_EQ(label(*control, 2).text(), "") << "no title";
    EXPECT_EQ(control->segmentFrame(1), (CGRect{100, 0, 100, 36}));
    EXPECT_EQ(selectorFrame(*control), (CGRect{0, 0, 100, 36}));
    EXPECT_EQ(label(*control, 0, true).textColor(), UIColor::whiteColor());
    EXPECT_EQ(label(*control, 0).textColor(), UIColor::blackColor());
    // Cross-faded: segment 0 shows its selected look, the others their normal one.
    EXPECT_EQ(control->selectedSegmentViewContainers()[0]->alpha(), 1);
    EXPECT_EQ(control->segmentViewContainers()[0]->alpha(), 0);
    EXPECT_EQ(control->selectedSegmentViewContainers()[1]->alpha(), 0);
    EXPECT_EQ(control->segmentViewContainers()[1]->alpha(), 1);
    // Groups: no bounce colours, then (red, green), (blue, green), (blue, green), no bounce.
    const auto& strip = static_cast<CAGradientLayer&>(*control->gradientView()->layer());
    ASSERT_EQ(strip.colors().size(), 6u);
    ASSERT_TRUE(strip.locations());
    EXPECT_NEAR((*strip.locations())[0], 2.0 / 9, 1e-9) << "segment 0's group starts 2 widths in";
    EXPECT_NEAR((*strip.locations())[5], 7.0 / 9, 1e-9);
    EXPECT_EQ(control->gradientView()->frame().width(), 900) << "9 selector widths";
    control->setCornerRadius(17.5);
    EXPECT_EQ(control->layer()->cornerRadius(), 17.5);
    segments->count = 2;
    control->setDataSource(segments);
    EXPECT_EQ(control->numberOfSegments(), 2) << "a new data source reloads";
    control->setTextFont(UIFont::boldSystemFont(20));
    EXPECT_EQ(label(*control, 1).font(), UIFont::boldSystemFont(20)) << "rebuilt at once";
    EXPECT_EQ(label(*control, 1, true).font(), UIFont::boldSystemFont(20));
    EXPECT_EQ(control->segmentViewContainers()[1]->alpha(), 1) << "in the states it had";
    EXPECT_EQ(control->selectedSegmentViewContainers()[1]->alpha(), 0);
}

TEST_F(QWFluidSegmentedControlTest, ATapTellsTheDelegateOnlyOnceTheSelectorRestsAndTakesNoTouchesMeanwhile) {
    using Changes = std::vector<std::pair<int, int>>;
    const auto frame = control->segmentFrame(2);
    UIInput::tap(window, control->convert(CGPoint{frame.midX(), frame.midY()}, window.get()));
    Foundation::RunLoop::main().advance(0.1);
    EXPECT_TRUE(segments->changes.empty()) << "still sliding";
    EXPECT_EQ(control->currentSegment(), 0) << "chosen only at rest";
    EXPECT_FALSE(control->isUserInteractionEnabled());
    const auto first = control->segmentFrame(1);
    UIInput::tap(window, control->convert(CGPoint{first.midX(), first.midY()}, window.get()));
    Foundation::RunLoop::main().advance(0.5);
    EXPECT_EQ(segments->changes, (Changes{{0, 2}})) << "the tap during the slide was refused";
    EXPECT_EQ(control->currentSegment(), 2);
    EXPECT_TRUE(control->isUserInteractionEnabled()) << "touches again at rest";
    EXPECT_EQ(selectorFrame(*control), control->segmentFrame(2)) << "slid there";
    tapSegment(2);
    EXPECT_EQ(segments->changes.size(), 1u) << "a tap on the selector itself is no change";
}

TEST_F(QWFluidSegmentedControlTest, AnAnimatedMoveInCodeTellsTheDelegateOnceAndAPlainOneNever) {
    using Changes = std::vector<std::pair<int, int>>;
    auto& loop = Foundation::RunLoop::main();
    control->setCurrentSegmentIndex(1, true);
    loop.advance(0.1);
    EXPECT_GT(control->selectorPosition(), 0) << "still moving";
    EXPECT_LT(control->selectorPosition(), 1);
    EXPECT_TRUE(segments->changes.empty());
    loop.advance(0.5);
    EXPECT_EQ(selectorFrame(*control), control->segmentFrame(1));
    EXPECT_EQ(segments->changes, (Changes{{0, 1}}));
    EXPECT_TRUE(control->isUserInteractionEnabled()) << "a move in code leaves touches on";

    control->setCurrentSegmentIndex(1, true);
    loop.advance(0.5);
    EXPECT_EQ(segments->changes.size(), 1u) << "already resting there: no move, no notice";

    // Overlapping moves: only the last one comes to rest, and it tells once.
    control->setCurrentSegmentIndex(0, true);
    loop.advance(0.1);
    control->setCurrentSegmentIndex(2, true);
    loop.advance(0.5);
    EXPECT_EQ(segments->changes, (Changes{{0, 1}, {1, 2}}));
    EXPECT_EQ(control->currentSegment(), 2);

    // A plain move ends one in flight silently, also a tap's pause in touches.
    const auto frame = control->segmentFrame(0);
    UIInput::tap(window, control->convert(CGPoint{frame.midX(), frame.midY()}, window.get()));
    loop.advance(0.1);
    ASSERT_FALSE(control->isUserInteractionEnabled());
    control->setCurrentSegmentIndex(1, false);
    EXPECT_EQ(control->currentSegment(), 1) << "at once";
    EXPECT_TRUE(control->isUserInteractionEnabled());
    loop.advance(0.5);
    EXPECT_EQ(selectorFrame(*control), control->segmentFrame(1));
    control->setCurrentSegmentIndex(7, false);
    control->setCurrentSegmentIndex(-1, true);
    loop.advance(0.5);
    EXPECT_EQ(control->currentSegment(), 1) << "outside the segments: ignored";

    control->setCurrentSegment(2);
    EXPECT_EQ(control->selectorIndex(), 2);
    EXPECT_EQ(selectorFrame(*control), control->segmentFrame(2)) << "moved at once";
    EXPECT_EQ(segments->changes, (Changes{{0, 1}, {1, 2}})) << "plain moves are silent";
}

TEST_F(QWFluidSegmentedControlTest, ATapSelectsTheSegmentUnderItAndOneSegmentBuilds) {
    // floor(t / w) with w = 100: 199.5 is still segment 1, 200 is segment 2.
    struct Case { const char* name; CGFloat x; int segment; };
    const Case cases[] = {{"just inside the second", 199.5, 1}, {"the third's edge", 200, 2},
                          {"the first's edge", 0.5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIInput::tap(window, control->convert(CGPoint{c.x, 18}, window.get()));
        Foundation::RunLoop::main().advance(0.5);
        EXPECT_EQ(control->currentSegment(), c.segment);
    }

    segments->count = 1;
    control->setDataSource(segments);
    window->layoutIfNeeded();
    ASSERT_EQ(control->numberOfSegments(), 1);
    EXPECT_EQ(selectorFrame(*control), (CGRect{0, 0, 300, 36})) << "the whole width";
    const auto before = segments->changes.size();
    UIInput::tap(window, control->convert(CGPoint{250, 18}, window.get()));
    Foundation::RunLoop::main().advance(0.5);
    EXPECT_EQ(control->currentSegment(), 0);
    EXPECT_EQ(segments->changes.size(), before);
    const auto frame = selectorFrame(*control);
    EXPECT_TRUE(std::isfinite(frame.minX()) && std::isfinite(frame.width()));
    EXPECT_TRUE(std::isfinite(control->gradientViewLeftConstant()));
    EXPECT_EQ(control->selectorPosition(), 0);
}

// Two segments in one colour each (red, blue), green past the left end and yellow past the right.
struct Plain : Segments {
    Plain() { count = 2; }
    std::optional<std::vector<UIColor>> gradientColorsForSelectedSegmentAtIndex(QWFluidSegmentedControl&,
                                                                                int index) override {
        return std::vector<UIColor>{index == 0 ? UIColor::redColor() : UIColor::blueColor()};
    }
    std::optional<std::vector<UIColor>> gradientColorsForBounce(QWFluidSegmentedControl&,
                                                                Bounce bounce) override {
        return std::vector<UIColor>{bounce == Bounce::left ? UIColor::greenColor()
                                                           : UIColor::yellowColor()};
    }
};

TEST(QWFluidSelectorTest, TheOutlineTheStripAndTheRounding) {
    EXPECT_EQ(QWFluidSelector::liquidEdgeCurve(0), 0);
    EXPECT_NEAR(QWFluidSelector::liquidEdgeCurve(0.5), 0.1826, 5e-4);
    // Half-way, 40 high: A = B = 40 E(0.5) and the inner points sink 4 more.
    const auto path = QWFluidSelector::liquidSelectorPath(0.5, 150, 40);
    ASSERT_EQ(path.elements().size(), 11u);
    EXPECT_NEAR(path.elements()[1].points[2].y, 7.30, 0.02) << "A";
    EXPECT_NEAR(path.elements()[2].points[0].y, 11.30, 0.02) << "e1";
    EXPECT_EQ(path.elements()[2].points[0].x, 20 + 110.0 / 4) << "c";
    // At rest it is the plain capsule: the ends at mid-height, the edges flat.
    const auto capsule = QWFluidSelector::liquidSelectorPath(0, 150, 40).boundingBoxOfPath();
    EXPECT_NEAR(capsule.minY(), 0, 0.2);
    EXPECT_NEAR(capsule.maxY(), 40, 0.2);
    EXPECT_NEAR(capsule.width(), 150, 1e-9);
    // 0.2 of the way: the right end sinks about 0.216 H, the left about 0.047 H.
    const auto travelling = QWFluidSelector::liquidSelectorPath(0.2, 100, 40);
    EXPECT_NEAR(travelling.elements()[1].points[2].y, 0.047 * 40, 0.05 * 40 * 0.1);
    EXPECT_NEAR(travelling.elements()[4].points[0].y, 0.216 * 40, 0.216 * 40 * 0.05);
    const auto empty = QWFluidSelector::liquidSelectorPath(-0.3, 0, 0);
    for (const auto& element : empty.elements())
        for (const auto& point : element.points)
            EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y)) << "a zero-sized selector";

    // Two segments, one colour a group: 3.5 control widths, stops 0, 1/7 … 1.
    EXPECT_EQ(QWFluidSelector::stripWidth(2), 7);
    const auto red = UIColor::redColor();
    const auto strip = QWFluidSelector::gradient({{red}, {red}, {red}, {red}});
    ASSERT_EQ(strip.locations.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(strip.locations[i], static_cast<double>(i) / 7, 1e-12) << i;
    const auto three = QWFluidSelector::gradient({{}, {red, red, red}, {}});
    EXPECT_NEAR(three.locations[1] - three.locations[0], 0.5 / 5, 1e-12) << "start, middle, end";
    EXPECT_EQ(QWFluidSelector::stripOffset(1, 50), -150) << "-3w on segment 1";

    struct Case { double position; int segments; int segment; };
    const Case cases[] = {{0.5, 2, 0},  {0.49, 2, 0}, {0.51, 2, 1}, {-0.4, 2, 0}, {1.3, 2, 1},
                          {1.5, 3, 1},  {0.5, 3, 0},  {1.51, 3, 2}, {2.6, 3, 2},  {-3, 3, 0},
                          {0.7, 1, 0},  {5, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(QWFluidSelector::nearestSegment(c.position, c.segments), c.segment)
            << c.position << " of " << c.segments;
}

class QWFluidSegmentedControlLookTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        control = place(std::make_shared<QWFluidSegmentedControl>(), {0, 100, 300, 40});
        control->setDataSource(segments);
        control->setDelegate(segments);
        window->layoutIfNeeded();
    }
    // The pixel at `x` on the control's middle line, in window coordinates.
    UIColor pixel(CGFloat x) const {
        const auto image = UIViewRendering::image(*window);
        return image->pixelColor({x, 120}).value_or(UIColor::clearColor());
    }
    std::shared_ptr<Plain> segments = std::make_shared<Plain>();
    std::shared_ptr<QWFluidSegmentedControl> control;
};

TEST_F(QWFluidSegmentedControlLookTest, TheSelectorShowsItsSegmentsColourInItsOutlineAndCastsItsShadow) {
    // Beside the titles: x = 30 in segment 0, 180 in segment 1.
    EXPECT_TRUE(colorNear(pixel(30), UIColor::redColor())) << pixel(30);
    EXPECT_TRUE(colorNear(pixel(180), UIColor::whiteColor())) << "the other segment is bare";
    const auto image = UIViewRendering::image(*window);
    EXPECT_TRUE(pixelIs(*image, {1, 101}, UIColor::whiteColor())) << "a capsule, corners cut";
    EXPECT_EQ(control->shadowView()->layer()->shadowOpacity(), 0.7);
    EXPECT_EQ(control->shadowView()->layer()->shadowColor(), UIColor::redColor().cgColor());

    control->setCurrentSegmentIndex(1, false);
    EXPECT_TRUE(colorNear(pixel(180), UIColor::blueColor())) << pixel(180);
    EXPECT_EQ(control->gradientView()->frame().minX(), -450) << "w p - (1 + p)(1 + v) w = -3 w";
    EXPECT_EQ(control->gradientViewLeftConstant(), -450);
    const auto& stripMask = static_cast<const CAShapeLayer&>(*control->gradientView()->layer()->mask());
    EXPECT_NEAR(stripMask.path()->boundingBoxOfPath().minX(), 600, 1e-9) << "the mask 4 w in";
    EXPECT_EQ(control->shadowView()->layer()->shadowColor(), UIColor::blueColor().cgColor());
    EXPECT_NEAR(control->shadowView()->layer()->shadowPath()->boundingBoxOfPath().minX(), 150, 0.5);

    // The next outline built (here by the next move) takes the new shape.
    control->setShapeStyle(QWFluidSegmentedControlShapeStyle::roundedRect);
    control->setCurrentSegmentIndex(0, false);
    control->setCurrentSegmentIndex(1, false);
    EXPECT_TRUE(pixelIs(*UIViewRendering::image(*window), {151, 101}, UIColor::blueColor()))
        << "square corners without a radius";
    control->setCurrentSegmentIndex(0, true);
    advance(0.1);
    EXPECT_EQ(control->shadowView()->layer()->shadowOpacity(), 0) << "hidden between segments";
    advance(0.5);
    EXPECT_EQ(control->shadowView()->layer()->shadowOpacity(), 0.7);
}

TEST_F(QWFluidSegmentedControlLookTest, ADragMovesTheSelectorBouncesPastTheEndsAndSettlesOnASegment) {
    using Changes = std::vector<std::pair<int, int>>;
    // No shadow, which would tint the strip's colours under the selector.
    // (Between segments it hides whatever the switch says; at rest it shows only when on.)
    control->setShadowsEnabled(false);
    control->setCurrentSegmentIndex(1, true);
    advance(1);
    EXPECT_EQ(control->shadowView()->layer()->shadowOpacity(), 0);
    control->setCurrentSegmentIndex(0, true);
    advance(1);
    segments->changes.clear();
    {
        // Past the end the selector follows the finger at half speed: 120 points are 0.4 w.
        auto finger = UIInput::touchDown(window, {75, 120});
        finger.drag({-120, 0}, 0.2, 6);
        EXPECT_LT(control->selectorPosition(), -0.3) << "past the left end";
        // At p = -0.4 the strip's gap from the left bounce (green) into segment 0 (red) lies
        // from -90 to 60: x = 10 is a third of the way back to green.
        const auto turning = pixel(10);
        EXPECT_NEAR(turning.green(), 1.0 / 3, 0.08) << turning;
        EXPECT_NEAR(turning.red(), 2.0 / 3, 0.08) << turning;
        finger.lift();
    }
    advance(0.5);
    EXPECT_EQ(control->selectorPosition(), 0) << "back on the first segment";
    EXPECT_EQ(segments->changes, (Changes{{0, 0}})) << "a drag ends in a notice, also unchanged";

    // 0.6 of a segment reaches the next; exactly half-way goes back to the lower index.
    struct Case { const char* name; CGFloat dx; int segment; };
    const Case cases[] = {{"past half", 90, 1}, {"half-way back", -75, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CGFloat start = 75 + 150 * control->currentSegment();
        auto finger = UIInput::touchDown(window, {start, 120});
        finger.drag({c.dx, 0}, 0.2, 5);
        finger.hold(0.1);
        finger.lift();
        advance(0.5);
        EXPECT_EQ(control->currentSegment(), c.segment);
        EXPECT_EQ(control->selectorPosition(), c.segment);
    }
    EXPECT_EQ(segments->changes, (Changes{{0, 0}, {0, 1}, {1, 0}}));
}

} // namespace
