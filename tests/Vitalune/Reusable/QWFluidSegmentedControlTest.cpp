// The segmented control: segments and selector colour from the data source, the delegate told when
// an animated move (a tap beside the selector, or one made in code) comes to rest, plain moves kept
// silent, and a single segment.

#include "Vitalune/Reusable/QWFluidSegmentedControl.hpp"
#include "ToolkitTestSupport.hpp"

#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIWindow.hpp"

#include <cmath>

namespace {

struct Segments : QWFluidSegmentedControlDataSource, QWFluidSegmentedControlDelegate {
    int numberOfSegmentsInSegmentedControl(QWFluidSegmentedControl&) override { return count; }
    std::optional<std::string> titleForSegmentAtIndex(QWFluidSegmentedControl&, int index) override {
        return index < 2 ? std::optional<std::string>(index == 0 ? "One" : "Two") : std::nullopt;
    }
    std::vector<UIColor> gradientColorsForSelectedSegmentAtIndex(QWFluidSegmentedControl&,
                                                                 int index) override {
        return {index == 0 ? UIColor::redColor() : UIColor::blueColor(), UIColor::greenColor()};
    }
    std::vector<UIColor> gradientColorsForBounce(QWFluidSegmentedControl&, Bounce) override {
        return {};
    }
    void didChangeFromSegmentAtIndex(QWFluidSegmentedControl&, int from, int to) override {
        changes.emplace_back(from, to);
    }
    int count = 3;
    std::vector<std::pair<int, int>> changes;
};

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

TEST_F(QWFluidSegmentedControlTest, TheDataSourceGivesTheSegmentsAndThePlainSelectorsColour) {
    ASSERT_EQ(control->numberOfSegments(), 3);
    EXPECT_EQ(control->segmentLabels()[0]->text(), "One");
    EXPECT_EQ(control->segmentLabels()[2]->text(), "") << "no title";
    EXPECT_EQ(control->segmentFrame(1), (CGRect{100, 0, 100, 36}));
    EXPECT_EQ(control->selectorView()->frame(), (CGRect{0, 0, 100, 36}));
    EXPECT_EQ(control->selectorView()->backgroundColor(), UIColor::redColor()) << "the first colour";
    EXPECT_EQ(control->segmentLabels()[0]->textColor(), UIColor::whiteColor());
    EXPECT_EQ(control->segmentLabels()[1]->textColor(), UIColor::blackColor());
    control->setCornerRadius(17.5);
    EXPECT_EQ(control->layer()->cornerRadius(), 17.5);
    EXPECT_EQ(control->selectorView()->layer()->cornerRadius(), 17.5);
    segments->count = 2;
    control->setDataSource(segments);
    EXPECT_EQ(control->numberOfSegments(), 2) << "a new data source reloads";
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
    EXPECT_EQ(control->selectorView()->frame(), control->segmentFrame(2)) << "slid there";
    EXPECT_EQ(control->selectorView()->backgroundColor(), UIColor::blueColor());
    tapSegment(2);
    EXPECT_EQ(segments->changes.size(), 1u) << "a tap on the selector itself is no change";
}

TEST_F(QWFluidSegmentedControlTest, AnAnimatedMoveInCodeTellsTheDelegateOnceAndAPlainOneNever) {
    using Changes = std::vector<std::pair<int, int>>;
    auto& loop = Foundation::RunLoop::main();
    control->setCurrentSegmentIndex(1, true);
    loop.advance(0.1);
    EXPECT_NE(control->selectorView()->layer()->presentationOrSelf()->frame(), control->segmentFrame(1))
        << "still moving";
    EXPECT_TRUE(segments->changes.empty());
    loop.advance(0.5);
    EXPECT_EQ(control->selectorView()->frame(), control->segmentFrame(1));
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
    EXPECT_EQ(control->selectorView()->frame(), control->segmentFrame(1));
    control->setCurrentSegmentIndex(7, false);
    control->setCurrentSegmentIndex(-1, true);
    loop.advance(0.5);
    EXPECT_EQ(control->currentSegment(), 1) << "outside the segments: ignored";

    control->setCurrentSegment(2);
    EXPECT_EQ(control->selectorIndex(), 2);
    EXPECT_EQ(control->selectorView()->frame(), control->segmentFrame(2)) << "moved at once";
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
    EXPECT_EQ(control->selectorView()->frame(), (CGRect{0, 0, 300, 36})) << "the whole width";
    const auto before = segments->changes.size();
    UIInput::tap(window, control->convert(CGPoint{250, 18}, window.get()));
    Foundation::RunLoop::main().advance(0.5);
    EXPECT_EQ(control->currentSegment(), 0);
    EXPECT_EQ(segments->changes.size(), before);
    const auto frame = control->selectorView()->frame();
    EXPECT_TRUE(std::isfinite(frame.minX()) && std::isfinite(frame.width()));
}

} // namespace
