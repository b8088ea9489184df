// The segmented control: segments and selector colour from the data source, the delegate told when
// an animated move (a tap beside the selector, or one made in code) or a drag comes to rest, plain
// moves kept silent, the selector's travel in its scroll view (deceleration, snapping, outline,
// gradient and shadow following the offset), the segment transitions, the data source's defaults
// and a single segment.

#include "Vitalune/Reusable/QWFluidSegmentedControl.hpp"
#include "Foundation/Shared.hpp"
#include "Support/TestPaths.hpp"
#include "ToolkitTestSupport.hpp"

#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Reusable/QWFluidSegmentedControl+Selector.hpp"

#include <cmath>

namespace {

// Drives QWFluidSegmentedControl with simulated touches, moves made in code and run-loop time.
// Small structs answer as its data source and, where needed, record what the delegate hears. The
// fixtures place a control in the window, hand over both and lay out, since layout is what puts
// the selector on its segment. A test starts a move, advances time into or past it, and compares
// the selector, gradient strip, masks, shadow and recorded calls with figures worked out from the
// segment width w. The geometry functions of QWFluidSelector are also checked directly.
struct Segments : QWFluidSegmentedControlDataSource, QWFluidSegmentedControlDelegate {
    int numberOfSegmentsInSegmentedControl(QWFluidSegmentedControl&) override { return count; }
    // Two titles for up to three segments: index 2 gets no answer, which its label shows as an
    // empty text.
    std::optional<std::string> titleForSegmentAtIndex(QWFluidSegmentedControl&,
                                                      int index) override {
        return index < 2 ? std::optional<std::string>(index == 0 ? "One" : "Two") : std::nullopt;
    }
    std::optional<std::vector<UIColor>>
    gradientColorsForSelectedSegmentAtIndex(QWFluidSegmentedControl&, int index) override {
        // Two colours a segment put two stops for it on the strip; green is shared, and the first
        // colour tells segment 0 from the others.
        return std::vector<UIColor>{index == 0 ? UIColor::redColor() : UIColor::blueColor(),
                                    UIColor::greenColor()};
    }
    std::optional<std::vector<UIColor>> gradientColorsForBounce(QWFluidSegmentedControl&,
                                                                Bounce) override {
        // An empty list is an answer without colours: the two bounce groups keep their width on
        // the strip but add no stops.
        return std::vector<UIColor>{};
    }
    void didChangeFromSegmentAtIndex(QWFluidSegmentedControl&, int from, int to) override {
        changes.emplace_back(from, to);
    }
    // Tests change the count and then set the same data source again to rebuild the control.
    int count = 3;
    std::vector<std::pair<int, int>> changes;
};

// The label a segment shows, normal or selected.
UILabel& label(const QWFluidSegmentedControl& control, int index, bool selected = false) {
    const auto& views = selected ? control.selectedSegmentViews() : control.segmentViews();
    // at() checks the index and the reference cast checks the view's type, so a wrong index or a
    // segment with a view of its own throws here.
    return dynamic_cast<UILabel&>(*views.at(static_cast<std::size_t>(index)));
}

// The selector's frame in the control's coordinates (it lives in the scroll view's content).
CGRect selectorFrame(const QWFluidSegmentedControl& control) {
    const auto& selector = control.selectorView();
    // Converting the selector's own bounds takes in the scroll offset, so the result follows the
    // selector as the content scrolls.
    return selector->convert(selector->bounds(), &control);
}

class QWFluidSegmentedControlTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        // The origin differs from the window's, so touches have to be converted; 300 points over
        // three segments give w = 100.
        control = place(Foundation::makeShared<QWFluidSegmentedControl>(), {30, 100, 300, 36});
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
        // Half a second lets the slide come to rest, so the caller finds the new segment and the
        // delegate's notice.
        Foundation::RunLoop::main().advance(0.5);
    }
    std::shared_ptr<Segments> segments = Foundation::makeShared<Segments>();
    std::shared_ptr<QWFluidSegmentedControl> control;
};

TEST_F(QWFluidSegmentedControlTest, TheDataSourceGivesTheSegmentsAndTheSelectorsGradient) {
    ASSERT_EQ(control->numberOfSegments(), 3);
    EXPECT_EQ(label(*control, 0).text(), "One");
    EXPECT_EQ(label(*control, 0, true).text(), "One") << "the selected look, same title";
    EXPECT_EQ(label(*control, 2).text(), "") << "no title";
    // 300 / 3 = 100, so segment 1 starts at 100, while the selector begins on segment 0.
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
    // Three segments with two colours each make the six stops.
    ASSERT_EQ(strip.colors().size(), 6u);
    ASSERT_TRUE(strip.locations());
    // The strip has n + 2 groups of one selector width with a gap of one width between neighbours:
    // 5 + 4 = 9 for n = 3. The left bounce spans 0 to 1, so segment 0's group runs from 2 to 3 and
    // segment 2's from 6 to 7, which gives 2/9 for the first stop and 7/9 for the last.
    EXPECT_NEAR((*strip.locations())[0], 2.0 / 9, 1e-9) << "segment 0's group starts 2 widths in";
    EXPECT_NEAR((*strip.locations())[5], 7.0 / 9, 1e-9);
    EXPECT_EQ(control->gradientView()->frame().width(), 900) << "9 selector widths";
    control->setCornerRadius(17.5);
    EXPECT_EQ(control->layer()->cornerRadius(), 17.5);
    segments->count = 2;
    // The object is the one already set; handing it over again is enough to have the new count
    // read.
    control->setDataSource(segments);
    EXPECT_EQ(control->numberOfSegments(), 2) << "a new data source reloads";
    control->setTextFont(UIFont::boldSystemFont(20));
    // The labels are looked up again after the font change, because the rebuild may have replaced
    // the views an earlier reference named.
    EXPECT_EQ(label(*control, 1).font(), UIFont::boldSystemFont(20)) << "rebuilt at once";
    EXPECT_EQ(label(*control, 1, true).font(), UIFont::boldSystemFont(20));
    EXPECT_EQ(control->segmentViewContainers()[1]->alpha(), 1) << "in the states it had";
    EXPECT_EQ(control->selectedSegmentViewContainers()[1]->alpha(), 0);
}

TEST_F(QWFluidSegmentedControlTest,
       ATapTellsTheDelegateOnlyOnceTheSelectorRestsAndTakesNoTouchesMeanwhile) {
    using Changes = std::vector<std::pair<int, int>>;
    const auto frame = control->segmentFrame(2);
    // Tapped here without tapSegment, whose half second would run past the slide this test looks
    // into.
    UIInput::tap(window, control->convert(CGPoint{frame.midX(), frame.midY()}, window.get()));
    Foundation::RunLoop::main().advance(0.1);
    EXPECT_TRUE(segments->changes.empty()) << "still sliding";
    EXPECT_EQ(control->currentSegment(), 0) << "chosen only at rest";
    EXPECT_FALSE(control->isUserInteractionEnabled());
    // Segment 1 is neither the start nor the target of the slide, so a second tap that got through
    // would show in the notices or the final segment.
    const auto first = control->segmentFrame(1);
    UIInput::tap(window, control->convert(CGPoint{first.midX(), first.midY()}, window.get()));
    Foundation::RunLoop::main().advance(0.5);
    EXPECT_EQ(segments->changes, (Changes{{0, 2}})) << "the tap during the slide was refused";
    EXPECT_EQ(control->currentSegment(), 2);
    EXPECT_TRUE(control->isUserInteractionEnabled()) << "touches again at rest";
    EXPECT_EQ(selectorFrame(*control), control->segmentFrame(2)) << "slid there";
    // This must not add {2, 2}, although a drag that ends where it began does give such a notice.
    tapSegment(2);
    EXPECT_EQ(segments->changes.size(), 1u) << "a tap on the selector itself is no change";
}

TEST_F(QWFluidSegmentedControlTest, AnAnimatedMoveInCodeTellsTheDelegateOnceAndAPlainOneNever) {
    using Changes = std::vector<std::pair<int, int>>;
    auto& loop = Foundation::RunLoop::main();
    control->setCurrentSegmentIndex(1, true);
    loop.advance(0.1);
    // The position counts in segments, so a value strictly between 0 and 1 shows the move on its
    // way from segment 0 to segment 1.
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
    // The move towards 0 was replaced before it came to rest, so there is no {1, 0}, and the
    // second notice starts from segment 1, where the selector last rested.
    EXPECT_EQ(segments->changes, (Changes{{0, 1}, {1, 2}}));
    EXPECT_EQ(control->currentSegment(), 2);

    // A plain move ends one in flight silently, also a tap's pause in touches.
    const auto frame = control->segmentFrame(0);
    UIInput::tap(window, control->convert(CGPoint{frame.midX(), frame.midY()}, window.get()));
    loop.advance(0.1);
    // The tap must really have switched touches off, or the check after the plain move would prove
    // nothing.
    ASSERT_FALSE(control->isUserInteractionEnabled());
    control->setCurrentSegmentIndex(1, false);
    EXPECT_EQ(control->currentSegment(), 1) << "at once";
    EXPECT_TRUE(control->isUserInteractionEnabled());
    loop.advance(0.5);
    EXPECT_EQ(selectorFrame(*control), control->segmentFrame(1));
    // Valid indices here are 0 to 2. One is tried beyond each end, one by a plain move and one by
    // an animated move.
    control->setCurrentSegmentIndex(7, false);
    control->setCurrentSegmentIndex(-1, true);
    loop.advance(0.5);
    EXPECT_EQ(control->currentSegment(), 1) << "outside the segments: ignored";

    // The setter acts like a plain move: index and frame are right before any time passes.
    control->setCurrentSegment(2);
    EXPECT_EQ(control->selectorIndex(), 2);
    EXPECT_EQ(selectorFrame(*control), control->segmentFrame(2)) << "moved at once";
    EXPECT_EQ(segments->changes, (Changes{{0, 1}, {1, 2}})) << "plain moves are silent";
}

TEST_F(QWFluidSegmentedControlTest, ATapSelectsTheSegmentUnderItAndOneSegmentBuilds) {
    // floor(t / w) with w = 100: 199.5 is still segment 1, 200 is segment 2.
    struct Case {
        const char* name;
        CGFloat x;
        int segment;
    };
    // Each tap starts from the segment the case before left, 0 to 1, 1 to 2 and 2 to 0, so none
    // falls on the selector itself, where a tap changes nothing.
    const Case cases[] = {{"just inside the second", 199.5, 1},
                          {"the third's edge", 200, 2},
                          {"the first's edge", 0.5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIInput::tap(window, control->convert(CGPoint{c.x, 18}, window.get()));
        Foundation::RunLoop::main().advance(0.5);
        EXPECT_EQ(control->currentSegment(), c.segment);
    }

    // With n = 1 the travel L = (n - 1) w is 0, and a ratio such as x / L would be 0 / 0. The
    // finite checks below would catch a NaN that reached the selector's frame or the strip's
    // offset.
    segments->count = 1;
    control->setDataSource(segments);
    window->layoutIfNeeded();
    ASSERT_EQ(control->numberOfSegments(), 1);
    EXPECT_EQ(selectorFrame(*control), (CGRect{0, 0, 300, 36})) << "the whole width";
    // Compared by count, since the taps above have already left their notices in the list.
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
    // Two segments on a control 300 wide give w = 150, the width behind the figures of the look
    // tests.
    Plain() { count = 2; }
    std::optional<std::vector<UIColor>>
    gradientColorsForSelectedSegmentAtIndex(QWFluidSegmentedControl&, int index) override {
        // A single colour becomes a stop at the group's start and one at its end, so the selector
        // at rest is one flat colour.
        return std::vector<UIColor>{index == 0 ? UIColor::redColor() : UIColor::blueColor()};
    }
    std::optional<std::vector<UIColor>> gradientColorsForBounce(QWFluidSegmentedControl&,
                                                                Bounce bounce) override {
        // Different colours at the two ends show which bounce group the selector has moved
        // towards.
        return std::vector<UIColor>{bounce == Bounce::left ? UIColor::greenColor()
                                                           : UIColor::yellowColor()};
    }
};

// These functions are static and take plain numbers, so the test needs no window and no control.
TEST(QWFluidSelectorTest, TheOutlineTheStripAndTheRounding) {
    EXPECT_EQ(QWFluidSelector::liquidEdgeCurve(0), 0);
    // This is the E(0.5) used below: for a height of 40 the edge sinks 40 × 0.1826 ≈ 7.30, and 4
    // more make 11.30.
    EXPECT_NEAR(QWFluidSelector::liquidEdgeCurve(0.5), 0.1826, 5e-4);
    // Half-way, 40 high: A = B = 40 E(0.5) and the inner points sink 4 more.
    const auto path = QWFluidSelector::liquidSelectorPath(0.5, 150, 40);
    // The checks after this pick points by element index, so the test stops here if the path has
    // another shape.
    ASSERT_EQ(path.elements().size(), 11u);
    EXPECT_NEAR(path.elements()[1].points[2].y, 7.30, 0.02) << "A";
    EXPECT_NEAR(path.elements()[2].points[0].y, 11.30, 0.02) << "e1";
    // The cap radius 40 / 2 = 20 plus a quarter of the straight part, 150 - 2 × 20 = 110, gives
    // 47.5.
    EXPECT_EQ(path.elements()[2].points[0].x, 20 + 110.0 / 4) << "c";
    // At rest it is the plain capsule: the ends at mid-height, the edges flat.
    const auto capsule = QWFluidSelector::liquidSelectorPath(0, 150, 40).boundingBoxOfPath();
    EXPECT_NEAR(capsule.minY(), 0, 0.2);
    EXPECT_NEAR(capsule.maxY(), 40, 0.2);
    EXPECT_NEAR(capsule.width(), 150, 1e-9);
    // 0.2 of the way: the right end sinks about 0.216 H, the left about 0.047 H.
    const auto travelling = QWFluidSelector::liquidSelectorPath(0.2, 100, 40);
    // The tolerance is a share of the height, 0.05 × 40 × 0.1 = 0.2 points; on the right it is 5 %
    // of the sink of 8.64, about 0.43.
    EXPECT_NEAR(travelling.elements()[1].points[2].y, 0.047 * 40, 0.05 * 40 * 0.1);
    EXPECT_NEAR(travelling.elements()[4].points[0].y, 0.216 * 40, 0.216 * 40 * 0.05);
    // A position before segment 0 and a size of zero together must still give finite points.
    const auto empty = QWFluidSelector::liquidSelectorPath(-0.3, 0, 0);
    for (const auto& element : empty.elements())
        for (const auto& point : element.points)
            EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y))
                << "a zero-sized selector";

    // Two segments, one colour a group: 3.5 control widths, stops 0, 1/7 … 1.
    EXPECT_EQ(QWFluidSelector::stripWidth(2), 7);
    const auto red = UIColor::redColor();
    // Group k runs from 2k to 2k + 1 of the 7 units, and one colour gives a stop at both ends, so
    // the stops fall on 0, 1, 2 … 7.
    const auto strip = QWFluidSelector::gradient({{red}, {red}, {red}, {red}});
    ASSERT_EQ(strip.locations.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(strip.locations[i], static_cast<double>(i) / 7, 1e-12) << i;
    // The empty groups still take up width: 3 groups and 2 gaps are 5 units, and the middle group
    // spans 2 to 3 with its stops at 2, 2.5 and 3.
    const auto three = QWFluidSelector::gradient({{}, {red, red, red}, {}});
    EXPECT_NEAR(three.locations[1] - three.locations[0], 0.5 / 5, 1e-12) << "start, middle, end";
    // w p - (1 + p)(1 + v) w with p = 1, v = 1 and w = 50 is 50 - 2 × 2 × 50 = -150.
    EXPECT_EQ(QWFluidSelector::stripOffset(1, 50), -150) << "-3w on segment 1";

    struct Case {
        double position;
        int segments;
        int segment;
    };
    // Halves go to the lower segment (0.5 to 0, 1.5 to 1), a position past an end goes to the end
    // segment, and a count of 1 or 0 gives segment 0.
    const Case cases[] = {{0.5, 2, 0}, {0.49, 2, 0}, {0.51, 2, 1}, {-0.4, 2, 0},
                          {1.3, 2, 1}, {1.5, 3, 1},  {0.5, 3, 0},  {1.51, 3, 2},
                          {2.6, 3, 2}, {-3, 3, 0},   {0.7, 1, 0},  {5, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(QWFluidSelector::nearestSegment(c.position, c.segments), c.segment)
            << c.position << " of " << c.segments;
}

class QWFluidSegmentedControlLookTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        // Starting at x = 0 the control shares its x coordinates with the window. It spans y = 100
        // to 140, so its middle line is 120.
        control = place(Foundation::makeShared<QWFluidSegmentedControl>(), {0, 100, 300, 40});
        control->setDataSource(segments);
        control->setDelegate(segments);
        window->layoutIfNeeded();
    }
    // The pixel at `x` on the control's middle line, in window coordinates.
    UIColor pixel(CGFloat x) const {
        // The window is rendered afresh at each call, so the pixel belongs to the current state; a
        // point outside the picture reads as clear.
        const auto image = UIViewRendering::image(*window);
        return image->pixelColor({x, 120}).value_or(UIColor::clearColor());
    }
    std::shared_ptr<Plain> segments = Foundation::makeShared<Plain>();
    std::shared_ptr<QWFluidSegmentedControl> control;
};

TEST_F(QWFluidSegmentedControlLookTest,
       TheSelectorShowsItsSegmentsColourInItsOutlineAndCastsItsShadow) {
    // Beside the titles: x = 30 in segment 0, 180 in segment 1.
    EXPECT_TRUE(colorNear(pixel(30), UIColor::redColor())) << pixel(30);
    EXPECT_TRUE(colorNear(pixel(180), UIColor::whiteColor())) << "the other segment is bare";
    const auto image = UIViewRendering::image(*window);
    EXPECT_TRUE(pixelIs(*image, {1, 101}, UIColor::whiteColor())) << "a capsule, corners cut";
    EXPECT_EQ(control->shadowView()->layer()->shadowOpacity(), 0.7);
    EXPECT_EQ(control->shadowView()->layer()->shadowColor(), UIColor::redColor().cgColor());

    control->setCurrentSegmentIndex(1, false);
    EXPECT_TRUE(colorNear(pixel(180), UIColor::blueColor())) << pixel(180);
    // With p = 1, v = 1 and w = 150 this is 150 - 2 × 2 × 150 = -450. The mask opens 600 into the
    // strip, where segment 1's group begins, and 600 - 450 = 150 is where segment 1 lies in the
    // control.
    EXPECT_EQ(control->gradientView()->frame().minX(), -450) << "w p - (1 + p)(1 + v) w = -3 w";
    EXPECT_EQ(control->gradientViewLeftConstant(), -450);
    const auto& stripMask =
        static_cast<const CAShapeLayer&>(*control->gradientView()->layer()->mask());
    EXPECT_NEAR(stripMask.path()->boundingBoxOfPath().minX(), 600, 1e-9) << "the mask 4 w in";
    EXPECT_EQ(control->shadowView()->layer()->shadowColor(), UIColor::blueColor().cgColor());
    EXPECT_NEAR(control->shadowView()->layer()->shadowPath()->boundingBoxOfPath().minX(), 150, 0.5);

    // The next outline built (here by the next move) takes the new shape.
    control->setShapeStyle(QWFluidSegmentedControlShapeStyle::roundedRect);
    // The first move leaves segment 1 and the second comes back, so the outline looked at is built
    // after the style change and under segment 1 again.
    control->setCurrentSegmentIndex(0, false);
    control->setCurrentSegmentIndex(1, false);
    // One point in and one down from segment 1's corner at (150, 100): covered by a square corner,
    // left bare by a capsule.
    EXPECT_TRUE(pixelIs(*UIViewRendering::image(*window), {151, 101}, UIColor::blueColor()))
        << "square corners without a radius";
    control->setCurrentSegmentIndex(0, true);
    advance(0.1);
    EXPECT_EQ(control->shadowView()->layer()->shadowOpacity(), 0) << "hidden between segments";
    advance(0.5);
    EXPECT_EQ(control->shadowView()->layer()->shadowOpacity(), 0.7);
}

TEST_F(QWFluidSegmentedControlLookTest,
       ADragMovesTheSelectorBouncesPastTheEndsAndSettlesOnASegment) {
    using Changes = std::vector<std::pair<int, int>>;
    // No shadow, which would tint the strip's colours under the selector.
    // (Between segments it hides whatever the switch says; at rest it shows only when on.)
    control->setShadowsEnabled(false);
    control->setCurrentSegmentIndex(1, true);
    advance(1);
    EXPECT_EQ(control->shadowView()->layer()->shadowOpacity(), 0);
    control->setCurrentSegmentIndex(0, true);
    advance(1);
    // Drops the notices of the two moves above, so the lists below hold those of the drags.
    segments->changes.clear();
    {
        // Past the end the selector follows the finger at half speed: 120 points are 0.4 w.
        auto finger = UIInput::touchDown(window, {75, 120});
        finger.drag({-120, 0}, 0.2, 6);
        EXPECT_LT(control->selectorPosition(), -0.3) << "past the left end";
        // At p = -0.4 the strip's gap from the left bounce (green) into segment 0 (red) lies
        // from -90 to 60: x = 10 is a third of the way back to green.
        const auto turning = pixel(10);
        // The strip stands at 150 × -0.4 - 0.6 × 2 × 150 = -240, which puts the gap from 150 to
        // 300 on the strip at -90 to 60. x = 10 is 100 of its 150 points along, so red is 2/3 and
        // green 1/3.
        EXPECT_NEAR(turning.green(), 1.0 / 3, 0.08) << turning;
        EXPECT_NEAR(turning.red(), 2.0 / 3, 0.08) << turning;
        finger.lift();
    }
    advance(0.5);
    EXPECT_EQ(control->selectorPosition(), 0) << "back on the first segment";
    EXPECT_EQ(segments->changes, (Changes{{0, 0}})) << "a drag ends in a notice, also unchanged";

    // 0.6 of a segment reaches the next; exactly half-way goes back to the lower index.
    struct Case {
        const char* name;
        CGFloat dx;
        int segment;
    };
    // With w = L = 150 a drag of 90 gives the offset 60, and 60 / 150 = 0.4 rounds to 0: segment 1
    // - 0 = 1. Going 75 back gives 75 / 150 = 0.5, which rounds to 1: segment 0.
    const Case cases[] = {{"past half", 90, 1}, {"half-way back", -75, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The middle of the segment the selector rests on, 75 for segment 0 and 225 for segment 1,
        // so the finger comes down on the selector.
        const CGFloat start = 75 + 150 * control->currentSegment();
        auto finger = UIInput::touchDown(window, {start, 120});
        finger.drag({c.dx, 0}, 0.2, 5);
        // The finger rests before it lifts, so the release has no speed and the distance alone
        // decides the segment.
        finger.hold(0.1);
        finger.lift();
        advance(0.5);
        EXPECT_EQ(control->currentSegment(), c.segment);
        EXPECT_EQ(control->selectorPosition(), c.segment);
    }
    EXPECT_EQ(segments->changes, (Changes{{0, 0}, {0, 1}, {1, 0}}));
}

TEST_F(QWFluidSegmentedControlLookTest,
       HalfWayTheDropPinchesInTheMiddleAndShowsTheBlendOfBothColours) {
    control->setShadowsEnabled(false);
    // The trip to segment 1 and back takes the shadow away: it fades out between the segments and,
    // being switched off, does not return.
    control->setCurrentSegmentIndex(1, true);
    advance(1);
    control->setCurrentSegmentIndex(0, true);
    advance(1);
    auto finger = UIInput::touchDown(window, {75, 120});
    finger.drag({75, 0}, 0.3, 5);
    // The pixel figures below hold for p = 0.5, so the test stops here if the drag came out
    // differently.
    ASSERT_EQ(control->selectorPosition(), 0.5);
    UIViewRendering::writePNG(*window, TestPaths::picture("QWFluidSegmentedControl-drag.png"), 2);
    // The selector spans 75 … 225. Its middle (x = 150) sinks by e ≈ 11.3 at top and bottom,
    // its ends only by A ≈ 7.3 beyond their caps; its colour there is half-way from red to blue.
    EXPECT_TRUE(colorNear(pixel(150), UIColor(0.5, 0, 0.5, 1))) << pixel(150);
    const auto image = UIViewRendering::image(*window);
    // The edge sinks about 11.3 points at x = 150, so 9 points in is still bare while 14 points in
    // is covered.
    EXPECT_TRUE(pixelIs(*image, {150, 100 + 9}, UIColor::whiteColor())) << "pinched at the top";
    EXPECT_TRUE(pixelIs(*image, {150, 140 - 9}, UIColor::whiteColor())) << "and at the bottom";
    EXPECT_FALSE(pixelIs(*image, {150, 100 + 14}, UIColor::whiteColor()))
        << "inside below the pinch";
    // Without speed the tie at half-way goes to the lower segment, so the sliding part below
    // starts from segment 0 again.
    finger.hold(0.2);
    finger.lift();
    advance(1);
    // Sliding: the white titles show through a mask that travels with the selector.
    control->setTransitionStyle(QWFluidSegmentedControlTransitionStyle::slide);
    auto slider = UIInput::touchDown(window, {75, 120});
    // 37.5 of 150 points is p = 0.25, where the selector and its mask lie over parts of both
    // segments.
    slider.drag({37.5, 0}, 0.3, 3);
    UIViewRendering::writePNG(*window, TestPaths::picture("QWFluidSegmentedControl-slide.png"), 2);
    slider.hold(0.2);
    slider.lift();
    advance(1);
    control->setShadowsEnabled(true);
    control->setCurrentSegmentIndex(1, true);
    advance(1);
    UIViewRendering::writePNG(*window, TestPaths::picture("QWFluidSegmentedControl-rest.png"), 2);
    EXPECT_TRUE(colorNear(pixel(180), UIColor::blueColor())) << pixel(180);
    EXPECT_TRUE(pixelIs(*UIViewRendering::image(*window), {151, 101}, UIColor::whiteColor()))
        << "a capsule at rest";
}

// Segments titled S0, S1 … in no colours of their own; records what the delegate hears.
struct Recorder : QWFluidSegmentedControlDataSource, QWFluidSegmentedControlDelegate {
    int numberOfSegmentsInSegmentedControl(QWFluidSegmentedControl&) override { return count; }
    std::optional<std::string> titleForSegmentAtIndex(QWFluidSegmentedControl&,
                                                      int index) override {
        return "S" + std::to_string(index);
    }
    void didChangeFromSegmentAtIndex(QWFluidSegmentedControl&, int from, int to) override {
        changes.emplace_back(from, to);
    }
    void willChangeFromSegment(QWFluidSegmentedControl&, int segment) override {
        // Shares one log with the setups and resets, so a test can check the order between the
        // kinds of call and not just their number.
        log.push_back("will change from " + std::to_string(segment));
    }
    void didScrollWithXOffset(QWFluidSegmentedControl&, double offset) override {
        offsets.push_back(offset);
    }
    void setupSegmentAtIndex(QWFluidSegmentedControl&, int index, UIView&, UIView&,
                             double percent) override {
        // The percent is the selector's position less the segment's index: at position 0.25
        // segment 0 hears 0.25 and segment 1 hears -0.75.
        setups.emplace_back(index, percent);
        log.push_back("setup " + std::to_string(index));
    }
    void resetSegmentAtIndex(QWFluidSegmentedControl&, int index, UIView& unselected,
                             UIView& selected) override {
        log.push_back("reset " + std::to_string(index));
        // The alphas are copied during the call, since a later setup may change them on the same
        // views.
        resetAlphas.emplace_back(unselected.alpha(), selected.alpha());
    }
    int count = 3;
    std::vector<std::pair<int, int>> changes;
    std::vector<std::string> log;
    std::vector<double> offsets;
    std::vector<std::pair<int, double>> setups;
    std::vector<std::pair<CGFloat, CGFloat>> resetAlphas;
};

class QWFluidSegmentedControlTravelTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        control = place(Foundation::makeShared<QWFluidSegmentedControl>(), {0, 100, 300, 40});
        control->setDataSource(recorder);
        control->setDelegate(recorder);
        window->layoutIfNeeded();
    }
    void use(int count) {
        recorder->count = count;
        // The recorder is already the data source, so a reload is enough to read the new count;
        // the layout after it gives the segments their new width, 300 / count.
        control->reloadData();
        window->layoutIfNeeded();
    }
    std::shared_ptr<Recorder> recorder = Foundation::makeShared<Recorder>();
    std::shared_ptr<QWFluidSegmentedControl> control;
};

TEST_F(QWFluidSegmentedControlTravelTest,
       ADragTellsItsStartReportsTheSelectorsEdgeAndAReleaseDeceleratesByItsSpeed) {
    using Changes = std::vector<std::pair<int, int>>;
    // Three segments of 100: segment 0 rests at offset L = 200, the selector's edge at 300 - x -
    // 100.
    ASSERT_EQ(control->scrollView()->contentOffset().x, 200);
    ASSERT_EQ(control->scrollView()->contentSize().width, 500) << "(2n - 1) w";
    // Emptied so that the offsets looked at below come from the drags and not from the layout.
    recorder->offsets.clear();
    {
        // 40 points slowly, then still: x = 160, (x / L)(n - 1) = 1.6 rounds to 2, back to 0.
        auto finger = UIInput::touchDown(window, {50, 120});
        finger.drag({40, 0}, 0.4, 4);
        EXPECT_EQ(std::count(recorder->log.begin(), recorder->log.end(), "will change from 0"), 1)
            << "once";
        EXPECT_EQ(recorder->log.front(), "will change from 0") << "before the first scroll";
        EXPECT_EQ(recorder->offsets.back(), 40) << "the selector's left edge";
        // The limiters fill what the selector leaves free: 0 to 40 on its left, and 40 + 100 = 140
        // to 300 on its right.
        EXPECT_EQ(control->leftLimiterView()->frame(), (CGRect{0, 0, 40, 40}));
        EXPECT_EQ(control->rightLimiterView()->frame(), (CGRect{140, 0, 160, 40}));
        finger.hold(0.2);
        // Lifted after a rest, so the release target is the offset 160 itself, without a distance
        // added for speed.
        finger.lift();
    }
    advance(1);
    EXPECT_EQ(recorder->changes, (Changes{{0, 0}}));
    EXPECT_EQ(recorder->offsets.back(), 0);
    // The same 40 points as a flick: the deceleration carries the target past offset 0, where
    // the release is snapped to the last segment.
    {
        auto finger = UIInput::touchDown(window, {50, 120});
        finger.drag({40, 0}, 0.05, 2);
        finger.lift();
    }
    // Looks into the deceleration; the notice is checked after the longer wait, when the selector
    // has come to rest.
    advance(0.05);
    EXPECT_TRUE(control->scrollView()->isDecelerating());
    advance(1);
    EXPECT_EQ(recorder->changes, (Changes{{0, 0}, {0, 2}}));
    EXPECT_EQ(control->currentSegment(), 2);
    EXPECT_EQ(control->scrollView()->contentOffset().x, 0);
    EXPECT_EQ(recorder->offsets.back(), 200);
    EXPECT_EQ(std::count(recorder->log.begin(), recorder->log.end(), "will change from 0"), 2);
    // Back exactly where it started and still: nothing to decelerate, yet the selection ends,
    // with the notice and the shadow's return.
    {
        auto finger = UIInput::touchDown(window, {250, 120});
        finger.drag({-40, 0}, 0.2, 2);
        finger.drag({40, 0}, 0.2, 2);
        finger.hold(0.2);
        EXPECT_EQ(control->shadowView()->layer()->shadowOpacity(), 0) << "hidden while away";
        finger.lift();
    }
    // Checked before time is advanced: with nothing to decelerate, the notice comes with the
    // release itself.
    EXPECT_EQ(recorder->changes.back(), (std::pair<int, int>{2, 2}));
    advance(1);
    // The shadow returns by an animation, so the presentation is read for the value on screen.
    EXPECT_EQ(control->shadowView()->layer()->presentationOrSelf()->shadowOpacity(), 0.7);
    // A tap moves without a drag's notice at its start.
    UIInput::tap(window, {50, 120});
    advance(1);
    EXPECT_EQ(recorder->changes.back(), (std::pair<int, int>{2, 0}));
    EXPECT_EQ(std::count(recorder->log.begin(), recorder->log.end(), "will change from 2"), 1)
        << "only the drag's";
}

TEST_F(QWFluidSegmentedControlTravelTest,
       TheReleaseTargetMovesToTheNearestSegmentRoundingHalvesAwayFromZero) {
    // Three segments, L = 200: R = (x / 200) · 2 rounded, target (R / 2) · 200.
    struct Case {
        CGFloat target;
        CGFloat snapped;
    };
    // 49 / 200 × 2 = 0.49 rounds to 0. 50 gives 0.5, which rounds up to 1, and the target is 1 / 2
    // × 200 = 100.
    const Case cases[] = {{0, 0}, {49, 0}, {50, 100}, {149.9, 100}, {150, 200}, {200, 200}};
    for (const auto& c : cases) {
        CGPoint target{c.target, 7};
        // The call rewrites target in place. The 7 in y shows that the vertical part is left as it
        // was.
        control->scrollViewWillEndDragging(*control->scrollView(), {0.5, 0}, target);
        EXPECT_EQ(target, (CGPoint{c.snapped, 7})) << c.target;
    }
    // Nearest segment n - 1 - R of an offset.
    struct Nearest {
        CGFloat x;
        int segment;
    };
    // The index runs against the offset: x = 50 gives R = 1 and segment 2 - 1 = 1, while x = 150
    // gives R = 2 and segment 0.
    const Nearest nearest[] = {{0, 2}, {49.9, 2}, {50, 1}, {149.9, 1}, {150, 0}, {200, 0}};
    for (const auto& c : nearest)
        EXPECT_EQ(QWFluidSelector::segmentForOffset(c.x, 3, 200), c.segment) << c.x;
    // A tap at t selects floor(t / w).
    struct Tap {
        CGFloat t;
        int segment;
    };
    // A tap is not rounded as a release is: 199.9 / 100 stays in segment 1 although segment 2 is
    // nearer.
    const Tap taps[] = {{0, 0}, {99.9, 0}, {100, 1}, {150, 1}, {199.9, 1}, {200, 2}};
    for (const auto& c : taps)
        EXPECT_EQ(QWFluidSelector::segmentForTap(c.t, 100, 3), c.segment) << c.t;
    // A segment's offset is L - i w, and the position is (L - x) / w: (200 - 50) / 100 = 1.5, and
    // x = 250, which lies beyond L, gives -0.5.
    EXPECT_EQ(QWFluidSelector::offsetForSegment(0, 3, 200), 200);
    EXPECT_EQ(QWFluidSelector::offsetForSegment(2, 3, 200), 0);
    EXPECT_EQ(QWFluidSelector::positionForOffset(50, 3, 200), 1.5);
    EXPECT_EQ(QWFluidSelector::positionForOffset(250, 3, 200), -0.5) << "past segment 0";
}

TEST_F(QWFluidSegmentedControlTravelTest,
       AnAnimatedMoveDeformsTheOutlineAndSlidesTheGradientFromTheOffset) {
    // One step between two segments, so p runs from 0 to 1 and its fractional part is the share of
    // the way.
    use(2);
    control->setCurrentSegmentIndex(1, true);
    advance(0.1);
    const double p = control->selectorPosition();
    ASSERT_GT(p, 0.05);
    ASSERT_LT(p, 0.95);
    // The fractional part of p, taken in 32-bit float.
    const float p32 = static_cast<float>(p);
    const double f = p32 - std::floor(p32);
    const auto& mask = static_cast<const CAShapeLayer&>(*control->selectorView()->layer()->mask());
    ASSERT_TRUE(mask.path());
    EXPECT_EQ(*mask.path(), QWFluidSelector::liquidSelectorPath(f, 150, 40)) << "the outline at f";
    EXPECT_NE(*mask.path(), QWFluidSelector::liquidSelectorPath(0, 150, 40)) << "not the capsule";
    // w p - (1 + p)(1 + v) w with v = 1, and the strip's mask under the selector.
    EXPECT_NEAR(control->gradientViewLeftConstant(), 150 * p - (1 + p) * 2 * 150, 1e-3);
    const auto& strip = static_cast<const CAShapeLayer&>(*control->gradientView()->layer()->mask());
    // The strip's offset and the mask's start add up to w p, so the visible piece stays on the
    // selector. At p = 0.5 that is -375 + 450 = 75.
    EXPECT_NEAR(strip.path()->boundingBoxOfPath().minX(), (1 + p) * 2 * 150, 1e-3);
    EXPECT_NEAR(control->leftLimiterView()->frame().width(), 150 * p, 1e-3);
    advance(0.5);
    EXPECT_EQ(*mask.path(), QWFluidSelector::liquidSelectorPath(0, 150, 40)) << "at rest";
}

TEST_F(QWFluidSegmentedControlTravelTest,
       TheShadowFadesOutBetweenSegmentsAndInAtRestByItsOwnAnimation) {
    use(2);
    const auto& layer = *control->shadowView()->layer();
    // This is the value on screen; during a fade the layer's own shadowOpacity may already stand
    // at the end value.
    const auto shown = [&] { return layer.presentationOrSelf()->shadowOpacity(); };
    EXPECT_EQ(layer.animation(QWFluidSegmentedControl::shadowOpacityAnimationKey), nullptr)
        << "at rest after the layout it shows at once";
    EXPECT_EQ(shown(), 0.7);
    // Looked up again at each call, because a later fade takes the place of the earlier one under
    // the same key.
    const auto fade = [&] {
        return std::dynamic_pointer_cast<CABasicAnimation>(
            layer.animation(QWFluidSegmentedControl::shadowOpacityAnimationKey));
    };

    UIInput::tap(window, {225, 120});
    advance(0.1);
    ASSERT_NE(fade(), nullptr);
    EXPECT_EQ(fade()->keyPath(), "shadowOpacity");
    EXPECT_EQ(fade()->toValue(), std::optional<CAValue>(CGFloat{0}));
    EXPECT_EQ(fade()->duration(), 0.8);
    // Filling forwards and not removed at its end, a finished fade goes on showing its end value
    // until it is replaced or taken away.
    EXPECT_EQ(fade()->fillMode(), CAMediaTimingFillMode::forwards);
    EXPECT_FALSE(fade()->isRemovedOnCompletion());
    EXPECT_LT(shown(), 0.7) << "fading out between segments";
    // 0.1 + 0.25 = 0.35 s after the tap the selector rests, but the fade-out lasts 0.8 s, so the
    // fade-in takes over from one that is still running.
    advance(0.25);
    ASSERT_EQ(control->currentSegment(), 1) << "at rest";
    ASSERT_NE(fade(), nullptr);
    EXPECT_EQ(fade()->toValue(), std::optional<CAValue>(CGFloat{0.7}));
    EXPECT_EQ(fade()->duration(), 0.5);
    const auto start = shown();
    EXPECT_LT(start, 0.7);
    advance(0.2);
    EXPECT_GT(shown(), start);
    EXPECT_LT(shown(), 0.7) << "still fading in";
    // 0.2 + 0.5 = 0.7 s is past the fade-in's 0.5 s, so the value read is the one it holds.
    advance(0.5);
    EXPECT_NEAR(shown(), 0.7, 1e-9) << "held at its end";
    EXPECT_NEAR(layer.shadowPath()->boundingBoxOfPath().minX(), 150, 1e-9) << "under segment 1";

    // A plain move shows it at once, also over a fade held at 0.
    UIInput::tap(window, {75, 120});
    advance(0.1);
    control->setCurrentSegmentIndex(0, false);
    // The plain move takes the animation away; left on the layer it would go on covering the
    // layer's own value.
    EXPECT_EQ(fade(), nullptr);
    EXPECT_EQ(shown(), 0.7);

    // Switched off it still fades out between segments but does not come back.
    control->setShadowsEnabled(false);
    control->setCurrentSegmentIndex(1, true);
    advance(2);
    EXPECT_EQ(shown(), 0);
    // Set before the move starts, so the fade-in made when the selector comes to rest takes this
    // duration.
    control->setShadowShowDuration(2);
    control->setShadowsEnabled(true);
    control->setCurrentSegmentIndex(0, true);
    // By 0.35 s the move is at rest, as after the tap above, so the fade found is the one back in
    // and not the one out.
    advance(0.35);
    ASSERT_NE(fade(), nullptr);
    EXPECT_EQ(fade()->duration(), 2);
}

TEST_F(QWFluidSegmentedControlTravelTest,
       SegmentsCrossFadeSlideUnderATravellingMaskOrStayByTheirStyle) {
    using Style = QWFluidSegmentedControlTransitionStyle;
    use(2);
    struct Case {
        const char* name;
        Style style;
        // Under the fade style the selected look gets 1 - |percent| and the normal one |percent|:
        // segment 1 at -0.75 has 0.25 and 0.75. The other two styles leave the alphas at 1.
        CGFloat alphas[4];
        bool masks;
    };
    // Selector at p = 0.25: segment 0 at percent 0.25, segment 1 at -0.75. Alphas: selected 0,
    // normal 0, selected 1, normal 1.
    const Case cases[] = {{"fade", Style::fade, {0.75, 0.25, 0.25, 0.75}, false},
                          {"slide", Style::slide, {1, 1, 1, 1}, true},
                          {"none", Style::none, {1, 1, 1, 1}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->log.clear();
        control->setTransitionStyle(c.style);
        // Setting a style resets and sets up the segments in turn; one more setup follows for
        // segment 0, on which the selector rests.
        EXPECT_EQ(recorder->log, (std::vector<std::string>{"reset 0", "setup 0", "reset 1",
                                                           "setup 1", "setup 0"}));
        // A reset hands over both looks at alpha 1; values of the style's own come with the setup
        // after it.
        for (const auto& [normal, selected] : recorder->resetAlphas) {
            EXPECT_EQ(normal, 1);
            EXPECT_EQ(selected, 1);
        }
        // Emptied so that the next case sees its own resets, and the setups read below are those
        // of the drag.
        recorder->resetAlphas.clear();
        recorder->setups.clear();
        auto finger = UIInput::touchDown(window, {75, 120});
        finger.drag({37.5, 0}, 0.3, 3);
        ASSERT_EQ(control->selectorPosition(), 0.25);
        // A move between two segments sets up both, the lower one first, so the last two records
        // belong to segments 0 and 1.
        EXPECT_EQ(recorder->setups.back(), (std::pair<int, double>{1, -0.75}));
        EXPECT_EQ(recorder->setups[recorder->setups.size() - 2], (std::pair<int, double>{0, 0.25}));
        const auto& selected = control->selectedSegmentViewContainers();
        const auto& normal = control->segmentViewContainers();
        EXPECT_EQ(selected[0]->alpha(), c.alphas[0]);
        EXPECT_EQ(normal[0]->alpha(), c.alphas[1]);
        EXPECT_EQ(selected[1]->alpha(), c.alphas[2]);
        EXPECT_EQ(normal[1]->alpha(), c.alphas[3]);
        if (c.masks) {
            // The selector's outline, moved by the container's width times the percent.
            const auto& first = static_cast<const CAShapeLayer&>(*selected[0]->layer()->mask());
            EXPECT_NEAR(first.path()->boundingBoxOfPath().minX(), 37.5, 1e-9);
            EXPECT_EQ(*first.path(), QWFluidSelector::liquidSelectorPath(0.25, 150, 40)
                                         .copy(CGAffineTransform::translation(37.5, 0)));
            const auto& second = static_cast<const CAShapeLayer&>(*selected[1]->layer()->mask());
            // 150 × -0.75 = -112.5 counts from segment 1's own left edge. In the control that is
            // 150 - 112.5 = 37.5, the same place as the first mask, so the two segments show parts
            // of one outline.
            EXPECT_NEAR(second.path()->boundingBoxOfPath().minX(), -112.5, 1e-9);
        } else {
            // The case without a transition runs after the sliding one, so this also shows that
            // the slide's mask was taken off.
            EXPECT_EQ(selected[0]->layer()->mask(), nullptr);
        }
        // Still before the release, so that it returns to segment 0.
        finger.hold(0.2);
        finger.lift();
        advance(1);
        // The touch and the figures of the next case start from segment 0.
        ASSERT_EQ(control->currentSegment(), 0);
    }
}

TEST_F(QWFluidSegmentedControlTravelTest, PastEitherEndOnlyTheEndSegmentIsUpdated) {
    use(3);
    struct Case {
        const char* name;
        int from;
        CGFloat dx;
        int segment;
        bool positive;
    };
    // The sign tells the side: past the last segment the percent is 2.4 - 2 = 0.4, past the first
    // it is -0.4 - 0 = -0.4.
    const Case cases[] = {{"left of the first", 0, -80, 0, false},
                          {"right of the last", 2, 80, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control->setCurrentSegmentIndex(c.from, false);
        // The plain move may have set up other segments, whose records would spoil the check on
        // the index.
        recorder->setups.clear();
        // The middle of the starting segment, with w = 300 / 3 = 100.
        auto finger = UIInput::touchDown(window, {50 + 100.0 * c.from, 120});
        finger.drag({c.dx, 0}, 0.2, 4);
        // Rubber-banded: half of the 80 points beyond the end, 0.4 of a segment.
        EXPECT_NEAR(control->selectorPosition(), c.from + (c.positive ? 0.4 : -0.4), 1e-9);
        // Every event of this drag lies past the end: only the end segment hears of it.
        ASSERT_FALSE(recorder->setups.empty());
        for (const auto& [index, percent] : recorder->setups) {
            EXPECT_EQ(index, c.segment);
            EXPECT_EQ(percent > 0, c.positive) << percent;
        }
        EXPECT_NEAR(recorder->setups.back().second, c.positive ? 0.4 : -0.4, 1e-6);
        finger.lift();
        advance(1);
        EXPECT_EQ(control->currentSegment(), c.segment) << "bounced back";
    }
}

TEST_F(QWFluidSegmentedControlTravelTest,
       TheFirstLayoutPlacesTheChosenSegmentAndLaterOnesMoveNothing) {
    // Chosen before the control has a size: the first layout puts the selector there, by way of
    // segment 0, with every state set up.
    auto later = Foundation::makeShared<QWFluidSegmentedControl>();
    const auto source = Foundation::makeShared<Recorder>();
    later->setDataSource(source);
    later->setDelegate(source);
    later->setCurrentSegment(2);
    EXPECT_EQ(later->selectorIndex(), 2) << "before any layout";
    // Without a size there is no offset to scroll to, so the choice is held as an index and no
    // offset is reported.
    EXPECT_TRUE(source->offsets.empty());
    later->setFrame({0, 300, 300, 40});
    window->addSubview(later);
    window->layoutIfNeeded();
    EXPECT_EQ(later->scrollView()->contentOffset().x, 0) << "the last segment at offset 0";
    EXPECT_EQ(source->offsets.front(), 0) << "the detour over segment 0";
    // The selector's left edge on segment 2, 2 × 100. Reported offsets grow to the right, against
    // the scroll view's own.
    EXPECT_EQ(source->offsets.back(), 200);
    EXPECT_EQ(later->selectedSegmentViewContainers()[2]->alpha(), 1);
    EXPECT_EQ(later->selectedSegmentViewContainers()[0]->alpha(), 0);
    // With p = 2, v = 1 and w = 100 this comes to 200 - 600 = -400.
    EXPECT_EQ(later->gradientViewLeftConstant(), 100 * 2 - 3 * 2 * 100) << "w p - (1 + p)(1 + v) w";
    EXPECT_TRUE(source->changes.empty()) << "placing tells no change";
    // Emptied so that even one offset reported by the next layout would show.
    source->offsets.clear();
    later->setNeedsLayout();
    window->layoutIfNeeded();
    EXPECT_TRUE(source->offsets.empty()) << "a later layout moves nothing";
    // A reload keeps the chosen segment and puts the selector back on it at once.
    later->reloadData();
    EXPECT_EQ(later->currentSegment(), 2);
    EXPECT_EQ(later->scrollView()->contentOffset().x, 0);
    EXPECT_EQ(later->selectedSegmentViewContainers()[2]->alpha(), 1);
    // A new width keeps the selector on its segment.
    later->setFrame({0, 300, 360, 40});
    window->layoutIfNeeded();
    // 360 / 3 = 120 is the new segment width, and segment 2 starts at 2 × 120 = 240.
    EXPECT_EQ(selectorFrame(*later), (CGRect{240, 0, 120, 40}));
    EXPECT_EQ(later->currentSegment(), 2);
}

// Only the count: every other answer left to the control's defaults.
struct CountOnly : QWFluidSegmentedControlDataSource {
    int numberOfSegmentsInSegmentedControl(QWFluidSegmentedControl&) override { return 2; }
};

TEST_F(QWFluidSegmentedControlTravelTest, ADataSourceOfOnlyTheCountGetsTheDefaults) {
    const auto source = Foundation::makeShared<CountOnly>();
    control->setDataSource(source);
    window->layoutIfNeeded();
    // Reads the layer at each call, because the colours change with the reload further down.
    const auto colorsOfStrip = [&] {
        const auto& layer = static_cast<const CAGradientLayer&>(*control->gradientView()->layer());
        return layer.colors();
    };
    const auto red = UIColor::redColor().cgColor(), clear = UIColor::clearColor().cgColor();
    // Four groups of two stops each: left bounce, segment 0, segment 1, right bounce. Red is the
    // bounce colour and clear the selector colour when none has been set.
    EXPECT_EQ(colorsOfStrip(),
              (std::vector<CGColor>{red, red, clear, clear, clear, clear, red, red}))
        << "two stops of the bounce colour at the ends, of the selector colour between";
    const auto& locations =
        *static_cast<const CAGradientLayer&>(*control->gradientView()->layer()).locations();
    ASSERT_EQ(locations.size(), 8u);
    // No group is empty here, so the eight stops are evenly spread over the 7 units.
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(locations[i], static_cast<double>(i) / 7, 1e-12);
    EXPECT_EQ(label(*control, 0).text(), "");
    EXPECT_EQ(label(*control, 1, true).textColor(), UIColor::whiteColor());
    EXPECT_EQ(control->shadowView()->layer()->shadowColor(), clear);

    control->setSelectorViewColor(UIColor::blueColor());
    control->setGradientBounceColor(UIColor::greenColor());
    // The reload builds the strip again, and the groups the data source does not answer for take
    // the colours set just before.
    control->reloadData();
    const auto blue = UIColor::blueColor().cgColor(), green = UIColor::greenColor().cgColor();
    EXPECT_EQ(colorsOfStrip(),
              (std::vector<CGColor>{green, green, blue, blue, blue, blue, green, green}));
    EXPECT_EQ(control->selectorView()->backgroundColor(), UIColor::blueColor());
    EXPECT_EQ(control->shadowView()->layer()->shadowColor(), blue) << "the selector colour";
}

// Titles and views by case.
struct Titles : QWFluidSegmentedControlDataSource {
    int numberOfSegmentsInSegmentedControl(QWFluidSegmentedControl&) override { return 2; }
    std::optional<std::string> titleForSegmentAtIndex(QWFluidSegmentedControl&, int) override {
        return "Plain";
    }
    std::optional<std::string> titleForSelectedSegmentAtIndex(QWFluidSegmentedControl&,
                                                              int) override {
        return selectedTitle;
    }
    std::shared_ptr<NSAttributedString>
    attributedTitleForSelectedSegmentAtIndex(QWFluidSegmentedControl&, int) override {
        return selectedAttributed ? NSAttributedString::make(*selectedAttributed) : nullptr;
    }
    // The two optionals hold three answers: the outer one empty is no answer, the inner one empty
    // is an answer without a colour, and otherwise there is a colour.
    std::optional<std::optional<UIColor>>
    titleColorForSelectedSegmentAtIndex(QWFluidSegmentedControl&, int) override {
        return titleColor;
    }
    std::shared_ptr<UIView> viewForSegmentAtIndex(QWFluidSegmentedControl&, int) override {
        ++viewsAsked;
        // A new view at each call, so the normal look and the selected look can be told apart by
        // address.
        return views ? Foundation::makeShared<UIView>() : nullptr;
    }
    std::shared_ptr<UIView> viewForSelectedSegmentAtIndex(QWFluidSegmentedControl&, int) override {
        return selectedView;
    }
    std::optional<std::string> selectedTitle;
    std::optional<std::string> selectedAttributed;
    std::optional<std::optional<UIColor>> titleColor;
    bool views = false;
    std::shared_ptr<UIView> selectedView;
    int viewsAsked = 0;
};

TEST_F(QWFluidSegmentedControlTravelTest,
       SelectedTitlesNeedBothAnswersAndTheirColourFollowsTheAnswer) {
    const auto green = UIColor::greenColor();
    struct Case {
        const char* name;
        std::optional<std::string> title, attributed;
        // std::optional<UIColor>() in the last case fills the outer optional with an empty inner
        // one, whereas std::nullopt leaves the outer one empty.
        std::optional<std::optional<UIColor>> color;
        const char* shown;
        UIColor textColor;
    };
    // The selected titles count as a pair: with both given the attributed one is shown, with one
    // missing the label takes the normal title. The colour does not depend on that: no answer
    // gives white, an answer without a colour gives black.
    const Case cases[] = {
        {"both selected titles", "Chosen", "Chosen!", std::nullopt, "Chosen!",
         UIColor::whiteColor()},
        {"only the plain one", "Chosen", std::nullopt, std::nullopt, "Plain",
         UIColor::whiteColor()},
        {"only the attributed one", std::nullopt, "Chosen!", std::nullopt, "Plain",
         UIColor::whiteColor()},
        {"a colour answered", std::nullopt, std::nullopt, std::optional<UIColor>(green), "Plain",
         green},
        {"no colour answered", "Chosen", "Chosen!", std::optional<UIColor>(), "Chosen!",
         UIColor::blackColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = Foundation::makeShared<Titles>();
        source->selectedTitle = c.title;
        source->selectedAttributed = c.attributed;
        source->titleColor = c.color;
        // Set ahead of the data source, so the labels built for this case have the font that is
        // checked below.
        control->setTextFont(UIFont::boldSystemFont(15));
        control->setDataSource(source);
        const auto& chosen = label(*control, 1, true);
        EXPECT_EQ(chosen.text(), c.shown);
        EXPECT_EQ(chosen.textColor(), c.textColor);
        EXPECT_EQ(label(*control, 1).text(), "Plain");
        EXPECT_EQ(label(*control, 1).textColor(), UIColor::blackColor()) << "the normal colour";
        if (c.attributed && c.title) {
            // The font and colour set after the attributed title cover all of it.
            const auto text = chosen.attributedText();
            ASSERT_NE(text, nullptr);
            // "Chosen!" has indices 0 to 6; one inside and the last one stand for the whole text.
            EXPECT_EQ(text->attribute<UIFont>(NSAttributedString::Key::font, 3),
                      UIFont::boldSystemFont(15));
            EXPECT_EQ(text->attribute<UIColor>(NSAttributedString::Key::foregroundColor, 6),
                      c.textColor);
        }
    }
    // Views: the selected look falls back to a second normal view, then takes its own.
    const auto source = Foundation::makeShared<Titles>();
    source->views = true;
    control->setDataSource(source);
    // Each of the two segments is asked once for its normal look and once more for the selected
    // one, because the selected view is still null.
    EXPECT_EQ(source->viewsAsked, 4) << "twice a segment";
    EXPECT_EQ(dynamic_cast<UILabel*>(control->selectedSegmentViews()[0].get()), nullptr);
    EXPECT_NE(control->selectedSegmentViews()[0], control->segmentViews()[0]);
    // From now on there is an answer for the selected look, so a reload must use this very object
    // and not a second normal view.
    source->selectedView = Foundation::makeShared<UIView>();
    control->reloadData();
    EXPECT_EQ(control->selectedSegmentViews()[1], source->selectedView);
}

TEST_F(QWFluidSegmentedControlTravelTest, LoadingCornersAndTheOrderOfTheViews) {
    auto fresh = Foundation::makeShared<QWFluidSegmentedControl>(CGRect{0, 200, 300, 40});
    window->addSubview(fresh);
    // Cleared so that the message found below comes from this reload.
    Foundation::Console::shared().clear();
    fresh->reloadData();
    EXPECT_TRUE(Foundation::Console::shared().contains(
        "Cannot reload segmented control without specified data source."));
    // Without a data source the count is 1 although no segment view is built, so the count cannot
    // be used as the size of the view lists.
    EXPECT_EQ(fresh->segmentsCount(), 1);
    EXPECT_TRUE(fresh->segmentViews().empty());
    EXPECT_FALSE(fresh->layer()->masksToBounds()) << "no clipping before a corner radius";

    fresh->setCornerRadius(6);
    // The switch is read when a radius is set, so turning it on does not round the selector by
    // itself; setting the same radius again does.
    fresh->setApplyCornerRadiusToSelectorView(true);
    EXPECT_TRUE(fresh->layer()->masksToBounds());
    EXPECT_EQ(fresh->scrollView()->layer()->cornerRadius(), 6);
    EXPECT_EQ(fresh->gradientViewContainer()->layer()->cornerRadius(), 6);
    EXPECT_EQ(fresh->selectorView()->layer()->cornerRadius(), 0) << "switched on after the radius";
    fresh->setCornerRadius(6);
    EXPECT_EQ(fresh->selectorView()->layer()->cornerRadius(), 6);

    // Back to front: gradient container, scroll view, right limiter, left limiter, shadow, then
    // each segment's normal container with its selected one directly above.
    const auto source = Foundation::makeShared<CountOnly>();
    fresh->setDataSource(source);
    // These pointers keep the subviews alive to the end of the test, so the weak pointer below can
    // expire only if none of them holds the control strongly.
    const std::vector<std::shared_ptr<UIView>> expected{fresh->gradientViewContainer(),
                                                        fresh->scrollView(),
                                                        fresh->rightLimiterView(),
                                                        fresh->leftLimiterView(),
                                                        fresh->shadowView(),
                                                        fresh->segmentViewContainers()[0],
                                                        fresh->selectedSegmentViewContainers()[0],
                                                        fresh->segmentViewContainers()[1],
                                                        fresh->selectedSegmentViewContainers()[1]};
    EXPECT_EQ(fresh->subviews(), expected);
    EXPECT_FALSE(fresh->shadowView()->isUserInteractionEnabled());

    // The control is its scroll view's delegate and its tap areas' target, all held weakly: once
    // let go (after a tap and a drag) it is gone.
    UIInput::tap(window, {225, 220});
    advance(1);
    EXPECT_EQ(fresh->currentSegment(), 1);
    const std::weak_ptr<QWFluidSegmentedControl> weak = fresh;
    // The window's hold on the control has to end as well as the local one before it can be freed.
    fresh->removeFromSuperview();
    fresh.reset();
    // Lets work still queued on the main loop finish, since a closure waiting there could keep the
    // control alive.
    run();
    EXPECT_TRUE(weak.expired());

    // These functions turn a raw number into a value and return an empty result for a number that
    // has none, here 3, 2 and -1, so a caller has to check before using it.
    EXPECT_FALSE(makeQWFluidSegmentedControlTransitionStyle(3));
    EXPECT_EQ(makeQWFluidSegmentedControlTransitionStyle(1),
              QWFluidSegmentedControlTransitionStyle::slide);
    EXPECT_FALSE(makeQWFluidSegmentedControlShapeStyle(2));
    EXPECT_EQ(makeQWFluidSegmentedControlBounce(1), QWFluidSegmentedControlBounce::right);
    EXPECT_FALSE(makeQWFluidSegmentedControlBounce(-1));
}

} // namespace
