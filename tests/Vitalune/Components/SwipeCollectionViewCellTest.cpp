// A list of swipe cells on the simulated clock with the app's configuration (one destructive
// right-hand action on a colour, border layout, a long swipe that fills but deletes nothing by
// itself): opening and closing by the finger, the expansion with its haptic and fill, the
// confirmation reached by the button and by accessibility, touches and scrolls that close, and
// the controller's thresholds.

#include "Vitalune/Components/SwipeCells/SwipeCollectionViewCell.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Components/SwipeCells/SwipeActionsView.hpp"

#include "../Reusable/ToolkitTestSupport.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIAccessibility.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIEvent.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace swipe_cell_test {

// Puts a three-row list of swipe cells in a window, moves a simulated finger over it and checks
// offsets, states and the actions that ran. Rows feeds the list and answers the cells' questions
// about their actions. Tests steer it through its public fields, which must be set before the
// swipe that reads them, and handlers append to asked. Animations move on when a test advances the
// clock, so a settled position is checked after an advance. The last two tests need no list and
// examine the action strip and the option values directly.
class Rows : public UICollectionViewDataSource, public SwipeCollectionViewCellDelegate {
public:
    // The list's row count comes from here. No handler touches it, so a test that expects a
    // deletion must shrink it itself.
    std::vector<std::string> items{"a", "b", "c"};
    // Index paths whose action ran, in order.
    std::vector<IndexPath> asked;
    // Read whenever the options are asked for, so a test can flip it on a cell that already
    // exists.
    bool automaticDelete = false;
    // Without an expansion style the side only opens (and rubber-bands past its width).
    bool expands = true;
    std::shared_ptr<SwipeActionTransitioning> transition;
    // Titles of extra actions on each side, after the app's one on the right.
    std::vector<std::string> left, moreRight;

    int numberOfItemsInSection(UICollectionView&, int) override {
        return static_cast<int>(items.size());
    }
    // The static cast relies on SetUp registering SwipeCollectionViewCell under "Cell"; another
    // class under that name would make it undefined behaviour.
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& at) override {
        auto cell = std::static_pointer_cast<SwipeCollectionViewCell>(
            view.dequeueReusableCell("Cell", at));
        cell->delegate = self;
        return cell;
    }
    // Builds fresh actions on each call, so a change to left, moreRight or transition shows at the
    // next request and not in a strip already open. The delete action comes first on the right,
    // followed by the titles of moreRight in order.
    std::optional<std::vector<std::shared_ptr<SwipeAction>>>
    editActionsForItemAt(UICollectionView&, const IndexPath&,
                         SwipeActionsOrientation orientation) override {
        const auto titled = [this](const std::string& title) {
            return Foundation::makeShared<SwipeAction>(
                SwipeActionStyle::defaultStyle, title,
                [this](SwipeAction&, const IndexPath& at) { asked.push_back(at); });
        };
        if (orientation == SwipeActionsOrientation::left) {
            std::vector<std::shared_ptr<SwipeAction>> actions;
            for (const auto& title : left) actions.push_back(titled(title));
            return actions;
        }
        auto action = Foundation::makeShared<SwipeAction>(
            SwipeActionStyle::destructive, std::nullopt,
            [this](SwipeAction&, const IndexPath& at) { asked.push_back(at); });
        action->backgroundColor = UIColor::make("#F25568");
        action->identifier = "swipe.delete";
        // The action has no title, so this label is where the custom action's name, "Delete",
        // comes from.
        action->accessibilityLabel = "Delete";
        action->transitionDelegate = transition;
        std::vector actions{action};
        for (const auto& title : moreRight) actions.push_back(titled(title));
        return actions;
    }
    SwipeOptions editActionsOptionsForItemAt(UICollectionView&, const IndexPath&,
                                             SwipeActionsOrientation) override {
        SwipeOptions options;
        // Default options carry no expansion style, which leaves the side able to open but not to
        // fill.
        if (!expands) return options;
        // With this timing the handler runs as the fill starts, so a test can find the path in
        // asked before it advances the clock.
        options.expansionStyle = SwipeExpansionStyle::destructive(
            automaticDelete, SwipeExpansionStyle::FillOptions::HandlerInvocationTiming::with);
        return options;
    }
    // Lets cellForItemAt hand out a shared pointer to this object. It is weak because a strong one
    // would make Rows own itself and never be freed.
    std::weak_ptr<Rows> self;
};

// The window and the list are both 375 wide, so a row at rest has its centre at 187.5 and an open
// one at 187.5 − 74 = 113.5. These numbers recur throughout the tests.
class SwipeCollectionViewCellTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        window->setFrame({0, 0, 375, 667});
        rows = Foundation::makeShared<Rows>();
        // Must come before the list is placed: cells made during layout take their delegate from
        // self, and an empty one would leave them without actions.
        rows->self = rows;
        auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
        // Rows are 64 high with no gap between them, so row n starts at y = 64n and y = 32 is the
        // middle of a row.
        layout->setItemSize({375, 64});
        layout->setMinimumLineSpacing(0);
        list = Foundation::makeShared<UICollectionView>(CGRect{0, 0, 375, 667}, layout);
        list->registerClass<SwipeCollectionViewCell>("Cell");
        list->setDataSource(rows);
        place(list, {0, 0, 375, 667});
        // The haptic log is shared by the whole process. Clearing it here makes impacts() count
        // from zero in each test.
        UIImpactFeedbackGenerator::clearLog();
    }
    // Gives null when the list has no cell for the item or the cell is of another class, so
    // callers must ask for a row that is on screen.
    std::shared_ptr<SwipeCollectionViewCell> cell(int item) {
        return std::dynamic_pointer_cast<SwipeCollectionViewCell>(list->cellForItem({0, item}));
    }
    // A finger from `fromX` to `toX` across row `item`, over `seconds` in ten moves.
    void drag(int item, CGFloat fromX, CGFloat toX, double seconds = 0.3) {
        const auto row = cell(item);
        UIInput::pan(row, {fromX, 32}, {toX, 32}, seconds);
    }
    static int impacts() { return static_cast<int>(UIImpactFeedbackGenerator::log().size()); }

    std::shared_ptr<Rows> rows;
    std::shared_ptr<UICollectionView> list;
};

TEST_F(SwipeCollectionViewCellTest, AShortLeftSwipeOpensTheActionAndItsButtonAsksOnce) {
    drag(0, 300, 200);
    // A second is longer than the settling animation, so the row is at rest when it is measured.
    advance(1);
    show();
    const auto row = cell(0);
    EXPECT_EQ(row->state, SwipeState::right);
    // A negative offset means the content has moved left and uncovered the right side. The button
    // then starts at 375 − 74 = 301, as checked below.
    EXPECT_DOUBLE_EQ(row->swipeOffset(), -74) << "open to the button's width";
    ASSERT_EQ(row->actionButtons().size(), 1u);
    const auto& button = row->actionButtons().front();
    EXPECT_EQ(button->accessibilityIdentifier(), "swipe.delete");
    EXPECT_EQ(button->convert(button->bounds(), nullptr), (CGRect{301, 0, 74, 64}));
    const auto picture = UIViewRendering::image(*window);
    ASSERT_TRUE(picture);
    // x = 338 is the middle of the button, 301 + 37.
    EXPECT_TRUE(pixelIs(*picture, {338, 10}, *UIColor::make("#F25568")));
    UIViewRendering::writePNG(*window, "swipe-open.png", 2);
    EXPECT_EQ(impacts(), 0) << "nothing expanded";

    UIInput::tap(button);
    EXPECT_EQ(rows->asked, (std::vector<IndexPath>{IndexPath{0, 0}}));
    // Running the action is not what closes the row in this test; the animated offset of 0 is.
    row->setSwipeOffset(0, true);
    // Reads the presentation layer because the view's own centre takes its final value as soon as
    // the animation starts. Only the presented position shows that the slide is still under way at
    // 0.3 seconds and done at 0.36.
    const auto shown = [&] { return row->contentView()->layer()->presentationOrSelf()->position().x; };
    advance(0.3);
    EXPECT_LT(shown(), 187.5) << "still sliding back";
    advance(0.06);
    EXPECT_EQ(shown(), 187.5);
    EXPECT_EQ(row->swipeOffset(), 0);
    EXPECT_EQ(row->state, SwipeState::center);
    EXPECT_FALSE(row->actionsView);
    EXPECT_EQ(rows->items.size(), 3u);
}

TEST_F(SwipeCollectionViewCellTest, AnOpenRowTakesItsOpenOffsetAgainWhenTheTraitsChange) {
    drag(0, 300, 200);
    advance(1);
    show();
    const auto open = cell(0);
    const auto closed = cell(1);
    ASSERT_EQ(open->state, SwipeState::right);
    ASSERT_TRUE(open->actionsView);
    // Copies the current profile and changes one field, so the interface style is the sole
    // difference the cells can react to.
    const auto style = [](UIUserInterfaceStyle value) {
        auto profile = UIDevice::current()->profile();
        profile.userInterfaceStyle = value;
        UIDevice::current()->setProfile(profile);
    };

    style(UIUserInterfaceStyle::dark);
    EXPECT_EQ(open->state, SwipeState::right);
    EXPECT_DOUBLE_EQ(open->swipeOffset(), -74) << "open by the button's width";
    EXPECT_DOUBLE_EQ(open->actionsView->visibleWidth(), 74);

    // Content pushed back to rest behind the controller's back, as a relayout under new traits
    // would: the next change puts it where an open row belongs.
    open->contentView()->setCenter({187.5, open->contentView()->center().y});
    // The centre and the strip's width are both wrong now while the state still says right. The
    // next trait change must restore the two from the state, not from where the views happen to
    // be.
    open->actionsView->setVisibleWidth(0);
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The order counts: the style was set to dark above, so going back to light is a real change.
    const Case cases[] = {
        {"back to light", [&] { style(UIUserInterfaceStyle::light); }},
        {"another scale",
         [] {
             auto profile = UIDevice::current()->profile();
             profile.scale = 2;
             UIDevice::current()->setProfile(profile);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(open->state, SwipeState::right);
        EXPECT_DOUBLE_EQ(open->contentView()->center().x, 187.5 - 74);
        EXPECT_DOUBLE_EQ(open->actionsView->visibleWidth(), 74);
        EXPECT_EQ(closed->state, SwipeState::center) << "a closed row stays closed";
        EXPECT_EQ(closed->swipeOffset(), 0);
        EXPECT_FALSE(closed->actionsView);
        // Displaces the content again for the next case, which would otherwise start at 113.5 and
        // pass without anything being restored.
        open->contentView()->setCenter({187.5, open->contentView()->center().y});
    }

    // Equal traits are no change: a stray move stays.
    open->contentView()->setCenter({150, open->contentView()->center().y});
    // The device name is part of the profile but not of the traits, so this set must not trigger a
    // correction. 150 is neither the resting 187.5 nor the open 113.5, so a move to either would
    // show.
    auto same = UIDevice::current()->profile();
    same.name = "Another name";
    UIDevice::current()->setProfile(same);
    EXPECT_DOUBLE_EQ(open->contentView()->center().x, 150);
    EXPECT_EQ(rows->asked.size(), 0u) << "no action runs";
}

TEST_F(SwipeCollectionViewCellTest, ASwipePastTheTriggerExpandsOnceFillsAndAsks) {
    // From the middle to within the leftmost fifth: the touch threshold fires.
    drag(0, 300, 40);
    const auto row = cell(0);
    // Checked without advancing the clock: the haptic and the handler belong to the gesture
    // itself. The finger ends at 40, inside the leftmost fifth, which reaches to 375 / 5 = 75.
    EXPECT_EQ(impacts(), 1) << "one light haptic";
    EXPECT_EQ(UIImpactFeedbackGenerator::log().front().style,
              UIImpactFeedbackGenerator::FeedbackStyle::light);
    ASSERT_EQ(rows->asked.size(), 1u) << "the handler runs as the fill starts";
    EXPECT_TRUE(row->actionsView->expanded());
    advance(0.3);
    show();
    // The centre goes to 0.3 × (187.5 − 375 − 74).
    EXPECT_NEAR(row->contentView()->center().x, 0.3 * -261.5, 1e-9);
    EXPECT_EQ(rows->items.size(), 3u) << "no automatic deletion";
    EXPECT_EQ(list->numberOfItems(0), 3);
}

TEST_F(SwipeCollectionViewCellTest, VoiceOverAsksThroughTheCustomActionAndDeletesNothingItself) {
    UIAccessibility::setVoiceOverRunning(true);
    const auto customs = cell(1)->swipeCustomActions();
    ASSERT_EQ(customs.size(), 1u);
    EXPECT_EQ(customs.front().name, "Delete");
    EXPECT_TRUE(cell(1)->performAccessibilityCustomAction(customs.front()));
    EXPECT_EQ(rows->asked, (std::vector<IndexPath>{IndexPath{0, 1}}));
    EXPECT_EQ(list->numberOfItems(0), 3) << "the screen deletes after its confirmation";
    EXPECT_EQ(rows->items.size(), 3u);

    rows->automaticDelete = true;
    // The source shrinks before the list deletes, because a collection view compares the two: 3
    // rows less 1 deleted must equal the 2 that Rows then reports.
    rows->items.erase(rows->items.begin() + 1);
    EXPECT_TRUE(cell(1)->performAccessibilityCustomAction(cell(1)->swipeCustomActions().front()));
    // Lets the queued work finish before the rows are counted.
    run();
    EXPECT_EQ(list->numberOfItems(0), 2) << "a side that deletes by itself removes the item";
}

TEST_F(SwipeCollectionViewCellTest, ATouchOnAnotherRowClosesTheOpenOneAndIsRefused) {
    drag(0, 300, 200);
    advance(1);
    ASSERT_EQ(cell(0)->state, SwipeState::right);
    // A hit test without an event only asks what lies there (the driver's reachability check,
    // say): the open row stays open.
    const auto probed = window->hitTest(cell(1)->convert(CGPoint{100, 32}, nullptr), nullptr);
    EXPECT_TRUE(probed && probed->isDescendant(*cell(1)));
    advance(1);
    EXPECT_EQ(cell(0)->state, SwipeState::right);
    EXPECT_DOUBLE_EQ(cell(0)->swipeOffset(), -74);

    // What matters is that the event is not null: that turns the question into a real touch, which
    // may close an open row.
    const UIEvent touch({}, 0);
    // One call does two things: it refuses the point, so the touch can't also select row 1, and it
    // starts closing row 0. Once that has finished, the same point is accepted.
    EXPECT_FALSE(cell(1)->pointInside({100, 32}, &touch));
    advance(1);
    EXPECT_EQ(cell(0)->state, SwipeState::center);
    EXPECT_EQ(cell(0)->swipeOffset(), 0);
    EXPECT_TRUE(cell(1)->pointInside({100, 32}, &touch)) << "the next touch is taken";

    drag(0, 300, 200);
    advance(1);
    ASSERT_EQ(cell(0)->state, SwipeState::right);
    // x = 330 lies on the button, which spans 301 to 375. Closing on this touch would keep the
    // action from ever being tapped.
    EXPECT_TRUE(cell(0)->pointInside({330, 32}, &touch)) << "its own button's place";
    UIInput::scroll(list, 100);
    advance(1);
    EXPECT_EQ(cell(0)->state, SwipeState::center) << "a scroll closes every row";
}

TEST_F(SwipeCollectionViewCellTest, ExpansionThresholdsAndReleaseRules) {
    drag(0, 300, 200);
    advance(1);
    const auto row = cell(0);
    const auto& style = *row->actionsView->options().expansionStyle;
    EXPECT_EQ(row->actionsView->minimumButtonWidth(), 74);
    EXPECT_EQ(style.expansionTargetOffset(*row), 345) << "max(375 − 30, 74 + 20)";
    const auto controller = row->swipeController();
    // The argument is a horizontal velocity, positive to the right. For a row open on the right,
    // standing still or moving further left keeps it open, and moving right closes it.
    EXPECT_EQ(controller->settleState(0), SwipeState::right) << "velocity 0 keeps it open";
    EXPECT_EQ(controller->settleState(-50), SwipeState::right);
    EXPECT_EQ(controller->settleState(50), SwipeState::center) << "a flick back closes";
    EXPECT_EQ(controller->settleCenter(true), 187.5 - 74);

    // A release exactly at the open place animates without a non-finite velocity.
    const auto release = [&] {
        // Goes 20 left and 20 back, then holds so that the velocity dies out. The content is
        // already at its target with no distance left, the case where velocity divided by distance
        // has no finite value.
        auto finger = UIInput::touchDown(window, cell(0)->convert(CGPoint{250, 32}, nullptr));
        finger.drag({-20, 0}, 0.1, 2);
        finger.drag({20, 0}, 0.1, 2);
        finger.hold(0.2);
        finger.lift();
    };
    release();
    advance(0.36);
    EXPECT_TRUE(std::isfinite(row->contentView()->center().x));
    EXPECT_DOUBLE_EQ(row->swipeOffset(), -74);
}

TEST_F(SwipeCollectionViewCellTest, ATranslationOfExactlyEightNeverExpands) {
    drag(0, 300, 200);
    advance(1);
    const auto row = cell(0);
    ASSERT_EQ(row->state, SwipeState::right);
    // On the open row, within the leftmost fifth and more than the button's width open: only
    // the pan's own distance decides.
    struct Case { const char* name; CGFloat translation; bool expands; };
    const Case cases[] = {{"exactly 8", -8, false}, {"just past 8", -9, true}};
    auto finger = UIInput::touchDown(window, row->convert(CGPoint{80, 32}, nullptr));
    // Twelve points of travel begin the pan. The moves that follow go to x = 72 and x = 71, both
    // left of the 75 that bounds the leftmost fifth, and they open the row by 82 and 83, more than
    // 74. The two cases thus differ only in the pan's distance from 80.
    finger.moveTo(row->convert(CGPoint{68, 32}, nullptr));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        finger.moveTo(row->convert(CGPoint{80 + c.translation, 32}, nullptr));
        EXPECT_EQ(row->actionsView->expanded(), c.expands);
    }
    EXPECT_EQ(impacts(), 1) << "one haptic for the one change";
    // Cancelling ends the touch without a release, so no settling or fill follows from it.
    finger.cancel();
}

TEST_F(SwipeCollectionViewCellTest, OverdragRubberBandAndReleaseWithoutVelocity) {
    rows->expands = false;
    const auto row = cell(0);
    // Open 74, then 100 further: beyond the button's width the content follows at 0.4.
    auto finger = UIInput::touchDown(window, row->convert(CGPoint{300, 32}, nullptr));
    // The row starts closed, so the finger's 174 points are the 74 that open it plus 100 beyond.
    // The expected offset is −(74 + 40) = −114.
    finger.drag({-174, 0}, 0.5, 10);
    EXPECT_NEAR(row->swipeOffset(), -(74 + 0.4 * 100), 1e-9);
    // Back past rest towards the other side: 50 beyond rest follows at 0.2.
    finger.drag({224, 0}, 0.5, 10);
    // The finger is now at −174 + 224 = +50 from its start. This side has no actions, so the
    // content follows by 10 points.
    EXPECT_NEAR(row->swipeOffset(), 0.2 * 50, 1e-9);
    // Brings the finger to 50 − 60 = −10, just on the right-hand side of rest. The hold removes
    // the velocity, so the release opens the row fully although only 10 points were uncovered.
    finger.drag({-60, 0}, 0.2, 4);
    finger.hold(0.2);
    finger.lift();
    advance(0.36);
    EXPECT_EQ(row->state, SwipeState::right) << "a release without velocity keeps it open";
    EXPECT_DOUBLE_EQ(row->swipeOffset(), -74);
}

TEST_F(SwipeCollectionViewCellTest, ButtonWidthsOffsetsAndCustomActionOrder) {
    rows->moreRight = {"B2", "B3"};
    rows->left = {"A1", "A2"};
    const auto row = cell(0);
    // Without animation the strip and the offset are final on return, so no advance is needed.
    row->showSwipe(SwipeActionsOrientation::right, false);
    ASSERT_TRUE(row->actionsView);
    // Three right actions in a 375-point cell: at most (375 − 30) / 3 = 115, at least 74.
    EXPECT_EQ(row->actionsView->minimumButtonWidth(), 74);
    EXPECT_DOUBLE_EQ(row->swipeOffset(), -3 * 74) << "the greatest offset opens to the width";
    row->setSwipeOffset(0, false);
    EXPECT_EQ(row->swipeOffset(), 0);
    EXPECT_EQ(row->state, SwipeState::center) << "offset 0 closes at once";
    // A positive offset uncovers the left side. 500 is past the cell's width of 375 and is cut to
    // it.
    row->setSwipeOffset(500, false);
    EXPECT_DOUBLE_EQ(row->swipeOffset(), 375) << "clamped to the cell's width";

    rows->moreRight = {"A title far too long to fit in a button of any width here"};
    // Closing drops the strip, and the next opening builds a new one with the long title. There
    // are now two right-hand actions, so the cap is 172.5 instead of 115.
    row->setSwipeOffset(0, false);
    row->showSwipe(SwipeActionsOrientation::right, false);
    EXPECT_EQ(row->actionsView->minimumButtonWidth(), 172.5) << "(375 − 30) / 2 caps a title";

    std::vector<std::string> names;
    rows->moreRight = {"B2", "B3"};
    // The open strip still holds the long title, yet the names come from the lists just set. The
    // order is the first action of the right side, the first of the left, then the rest of the
    // right and the rest of the left.
    for (const auto& custom : row->swipeCustomActions()) names.push_back(custom.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Delete", "A1", "B2", "B3", "A2"}));
}

TEST_F(SwipeCollectionViewCellTest, AccessibilityElementsAndLeavingTheWindow) {
    const auto row = cell(0);
    // A closed row offers its subviews as they stand; once open, it offers the actions view alone.
    EXPECT_EQ(row->accessibilityElementCount(), static_cast<int>(row->subviews().size()));
    EXPECT_EQ(row->accessibilityElement(0), row->subviews().front());
    drag(0, 300, 200);
    advance(1);
    EXPECT_EQ(row->accessibilityElementCount(), 1);
    // The index is ignored while the row is open, so even 3 answers with the one element. The
    // content view is no longer among the elements and gets −1.
    EXPECT_EQ(row->accessibilityElement(3), row->actionsView);
    EXPECT_EQ(row->indexOfAccessibilityElement(*row->actionsView), 0);
    EXPECT_EQ(row->indexOfAccessibilityElement(*row->contentView()), -1);

    // The local pointer keeps the cell alive after the list has left the window, so its state can
    // still be read. No advance follows, so the reset must happen at once.
    list->removeFromSuperview();
    EXPECT_EQ(row->state, SwipeState::center) << "reset without animation";
    EXPECT_FALSE(row->actionsView);
}

// Records each report, then scales as the default transition does.
class RecordingTransition : public ScaleTransition {
public:
    // 0.8 is the scale the button has while less than half is shown, and 0.5 is the share at which
    // it grows back.
    RecordingTransition() : ScaleTransition(0.15, 0.8, 0.5) {}
    void didTransition(const SwipeActionTransitioningContext& context) override {
        // Stores the old and new share as a pair, so a test can check that each report starts
        // where the previous one ended.
        shares.emplace_back(context.oldPercentVisible, context.newPercentVisible);
        ScaleTransition::didTransition(context);
    }
    std::vector<std::pair<CGFloat, CGFloat>> shares;
};

TEST_F(SwipeCollectionViewCellTest, TheScaleTransitionGrowsTheButtonPastHalfShown) {
    const auto transition = Foundation::makeShared<RecordingTransition>();
    // Must be set before the touch, since the action picks up its transition when the cell asks
    // for its actions.
    rows->transition = transition;
    const auto row = cell(0);
    auto finger = UIInput::touchDown(window, row->convert(CGPoint{300, 32}, nullptr));
    // The pan begins 10 points out; the next move uncovers 18 of the button's 74.
    finger.moveTo(row->convert(CGPoint{290, 32}, nullptr));
    finger.moveTo(row->convert(CGPoint{282, 32}, nullptr));
    EXPECT_TRUE(transition->shares.empty()) << "reported in a later turn";
    run();
    ASSERT_FALSE(row->actionButtons().empty());
    const auto button = row->actionButtons().front();
    // Two moves gave one report: the one that merely began the pan uncovered nothing.
    ASSERT_EQ(transition->shares.size(), 1u);
    EXPECT_EQ(transition->shares[0].first, 0);
    EXPECT_NEAR(transition->shares[0].second, 18.0 / 74, 1e-9);
    EXPECT_EQ(button->transform(), CGAffineTransform::scale(0.8, 0.8)) << "below half";
    // 50 of 74 points is about 0.68, past the half. The later move back to 280 leaves 20 of 74,
    // about 0.27, and shrinks the button again.
    finger.moveTo(row->convert(CGPoint{250, 32}, nullptr));
    run();
    ASSERT_EQ(transition->shares.size(), 2u);
    EXPECT_NEAR(transition->shares[1].first, 18.0 / 74, 1e-9);
    EXPECT_NEAR(transition->shares[1].second, 50.0 / 74, 1e-9);
    advance(0.2);
    EXPECT_EQ(button->transform(), CGAffineTransform::identity()) << "grown back past half";
    finger.moveTo(row->convert(CGPoint{280, 32}, nullptr));
    advance(0.2);
    EXPECT_EQ(button->transform(), CGAffineTransform::scale(0.8, 0.8)) << "shrunk below half";
    finger.cancel();
}

TEST_F(SwipeCollectionViewCellTest, ASwipeOnAnEmptyListDoesNothing) {
    rows->items.clear();
    list->reloadData();
    show();
    EXPECT_TRUE(list->visibleCells().empty());
    // With no cell to convert from, the pan goes to the list itself, along the path that would
    // make row 0 expand if it were there.
    UIInput::pan(list, {300, 32}, {40, 32}, 0.3);
    advance(1);
    EXPECT_TRUE(rows->asked.empty());
    EXPECT_EQ(impacts(), 0);
}

// Runs without the fixture, so it launches and terminates the process itself. The inner block
// makes the views go away before the process does.
TEST(SwipeActionsViewTest, LayoutsWidthsAndColours) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    {
        const auto plain = [](SwipeActionStyle style, std::optional<UIColor> colour) {
            auto action =
                Foundation::makeShared<SwipeAction>(style, std::nullopt, SwipeAction::Handler{});
            action->backgroundColor = colour;
            return action;
        };
        const std::vector actions{plain(SwipeActionStyle::destructive, std::nullopt),
                                  plain(SwipeActionStyle::defaultStyle, UIColor::clearColor()),
                                  plain(SwipeActionStyle::defaultStyle, std::nullopt)};
        const auto list = Foundation::makeShared<UIView>(CGRect{0, 0, 375, 667});
        struct Case { const char* name; SwipeTransitionStyle style; CGFloat boundsX; std::vector<CGFloat> xs; };
        // s = +1 (right side), three 74-point buttons, 100 points showing (so the content width
        // is 100 too: the drag strip's bounds stay at 0, the reveal strip's move to 3 × 74 − 100).
        const Case cases[] = {
            {"reveal", SwipeTransitionStyle::reveal, 3 * 74 - 100, {0, 74, 148}},
            {"drag", SwipeTransitionStyle::drag, 0, {0, 74, 148}},
            {"border", SwipeTransitionStyle::border, 0, {0, 100.0 / 3, 200.0 / 3}}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SwipeOptions options;
            options.transitionStyle = c.style;
            const auto strip = SwipeActionsView::make({}, {375, 64}, list, options,
                                                      SwipeActionsOrientation::right, actions);
            // Starts at the cell's right edge, where the strip of a right-hand side waits.
            strip->setFrame({375, 0, 750, 64});
            EXPECT_EQ(strip->minimumButtonWidth(), 74) << "(375 − 30) / 3 = 115 at most, 74 at least";
            strip->setVisibleWidth(100);
            const auto& wrappers = strip->subviews();
            ASSERT_EQ(wrappers.size(), 3u);
            EXPECT_NEAR(strip->bounds().minX(), c.boundsX, 1e-9);
            // Reveal and drag keep the wrappers a full 74 apart and differ in the bounds origin.
            // Border shares out the visible width instead: 100 / 3 for each step.
            for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(wrappers[i]->frame().minX(), c.xs[i], 1e-9);
        }
        SwipeOptions options;
        const auto strip = SwipeActionsView::make({}, {375, 64}, list, options,
                                                  SwipeActionsOrientation::right, actions);
        // In reverse: the last action given is the first wrapper.
        const auto& wrappers = strip->subviews();
        EXPECT_EQ(wrappers[2]->backgroundColor(), UIColor::systemRedColor()) << "destructive";
        // Of three actions the middle one keeps its place when the order is reversed, so this is
        // the clear-coloured one.
        EXPECT_FALSE(wrappers[1]->isOpaque()) << "a clear colour paints nothing";
        EXPECT_NE(wrappers[1]->backgroundColor(), UIColor::systemRedColor());
        EXPECT_EQ(wrappers[0]->backgroundColor(), UIColor::systemGray3Color()) << "default";
    }
    Foundation::Process::terminate();
}

TEST(SwipeExpansionStyleTest, PresetsAndValues) {
    const SwipeOptions options;
    EXPECT_EQ(options.transitionStyle, SwipeTransitionStyle::border);
    EXPECT_FALSE(options.expansionStyle);
    EXPECT_FALSE(options.minimumButtonWidth);
    EXPECT_EQ(options.buttonVerticalAlignment, SwipeVerticalAlignment::centerFirstBaseline);
    using Timing = SwipeExpansionStyle::FillOptions::HandlerInvocationTiming;
    EXPECT_EQ(SwipeExpansionStyle::destructive().completionAnimation,
              SwipeExpansionStyle::fillStyle().completionAnimation);
    EXPECT_FALSE(SwipeExpansionStyle::selection().completionAnimation ==
                 SwipeExpansionStyle::destructive(false, Timing::after).completionAnimation);
    EXPECT_EQ(swipeActionsOrientation(-1), SwipeActionsOrientation::left);
    // Zero has no side, so the result is an empty optional, as it is for a number that matches no
    // state.
    EXPECT_FALSE(swipeActionsOrientation(0));
    EXPECT_FALSE(swipeState(5));
    SwipeAction clear(SwipeActionStyle::defaultStyle, std::nullopt, {});
    EXPECT_TRUE(clear.usesBackgroundColor()) << "no colour at all counts";
    clear.backgroundColor = UIColor::clearColor();
    EXPECT_FALSE(clear.usesBackgroundColor());
    const auto scaleAlpha = ScaleAndAlphaExpansion::defaultExpansion();
    // The flag picks the delay: 0.1 when it is true and none when it is false.
    EXPECT_EQ(scaleAlpha.animationTimingParameters({}, true).delay, 0.1);
    EXPECT_EQ(scaleAlpha.animationTimingParameters({}, false).delay, 0);
    EXPECT_EQ(scaleAlpha.animationTimingParameters({}, false).duration, 0.6);
}

} // namespace swipe_cell_test
