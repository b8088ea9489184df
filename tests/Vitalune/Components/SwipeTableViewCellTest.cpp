// A table of swipe rows on the simulated clock: the row slides as a whole beside its action,
// keeps its place and margins across the table's layout while open, takes touches anywhere on its
// height, closes when another row is touched, gives the selection back, lets only a sideways pan
// begin, and deletes by accessibility only when its side deletes by itself.

#include "Vitalune/Components/SwipeCells/SwipeTableViewCell.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Components/SwipeCells/SwipeActionsView.hpp"

#include "../Reusable/ToolkitTestSupport.hpp"

#include "UIKit/UIDevice.hpp"
#include "UIKit/UIEvent.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UITableView.hpp"

#include <string>
#include <vector>

namespace swipe_table_test {

// Drives a three-row table on a simulated clock and reads back how a swiped row behaves. Rows
// hands the table its cells and makes itself their swipe delegate, so the cells ask it for actions
// and options, and the action's handler does no more than note the index path in asked. The tests
// open a row by panning it and letting the clock run, then look the cell up again through the
// table. They steer the outcome through the fields of Rows, which the table and the cells consult
// when they ask.
class Rows : public UITableViewDataSource, public SwipeTableViewCellDelegate {
public:
    std::vector<std::string> items{"a", "b", "c"};
    std::vector<IndexPath> asked;
    bool automaticDelete = false;
    // Weak, because a strong pointer to itself would keep the object alive for good. It stays
    // empty until SetUp fills it, and cells handed out before that would get no delegate.
    std::weak_ptr<Rows> self;

    int numberOfRowsInSection(UITableView&, int) override { return static_cast<int>(items.size()); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& view, const IndexPath& at) override {
        auto cell = std::static_pointer_cast<SwipeTableViewCell>(view.dequeueReusableCell("Row", at));
        cell->delegate = self;
        return cell;
    }
    std::optional<std::vector<std::shared_ptr<SwipeAction>>>
    editActionsForRowAt(UITableView&, const IndexPath&, SwipeActionsOrientation orientation) override {
        // Without a value the left side has no actions, so a row yields a single action over both
        // sides.
        if (orientation != SwipeActionsOrientation::right) return std::nullopt;
        // The handler captures this without owning it, so it may run only while Rows lives. It
        // records the request and leaves items alone: removing the row is up to the test or the
        // table.
        auto action = Foundation::makeShared<SwipeAction>(
            SwipeActionStyle::destructive, std::nullopt,
            [this](SwipeAction&, const IndexPath& at) { asked.push_back(at); });
        action->backgroundColor = UIColor::make("#F25568");
        action->accessibilityLabel = "Delete";
        return std::vector{action};
    }
    SwipeOptions editActionsOptionsForRowAt(UITableView&, const IndexPath&,
                                            SwipeActionsOrientation) override {
        SwipeOptions options;
        // The flag is read on each call, so a test can flip automaticDelete later and the next
        // request for options follows it, with no reload.
        options.expansionStyle = SwipeExpansionStyle::destructive(
            automaticDelete, SwipeExpansionStyle::FillOptions::HandlerInvocationTiming::with);
        return options;
    }
};

class SwipeTableViewCellTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        window->setFrame({0, 0, 375, 667});
        rows = Foundation::makeShared<Rows>();
        // Has to come before the table asks for cells, since cellForRowAt passes this pointer on
        // as their delegate.
        rows->self = rows;
        table = Foundation::makeShared<UITableView>(CGRect{0, 0, 375, 667});
        table->registerClass<SwipeTableViewCell>("Row");
        // The touch tests rest on this height: y 63.5 still belongs to a row and y 64 does not.
        table->setRowHeight(64);
        table->setDataSource(rows);
        place(table, {0, 0, 375, 667});
    }
    // Gives null when the table has no cell at that row or the cell is of another type, which is
    // why the first test asserts it before use.
    std::shared_ptr<SwipeTableViewCell> row(int item) {
        return std::dynamic_pointer_cast<SwipeTableViewCell>(table->cellForRow({0, item}));
    }
    // Drags 100 points to the left at half the row's height, then lets a second pass so that the
    // row settles. It comes to rest at -74, not at the 100 points the finger travelled.
    void open(int item) {
        UIInput::pan(row(item), {300, 32}, {200, 32}, 0.3);
        advance(1);
    }

    std::shared_ptr<Rows> rows;
    std::shared_ptr<UITableView> table;
};

TEST_F(SwipeTableViewCellTest, TheRowSlidesAsAWholeAndKeepsItsPlaceAcrossLayout) {
    ASSERT_TRUE(row(0));
    EXPECT_EQ(visibleSwipeCells(*table).size(), 3u);
    row(0)->setLayoutMargins(UIEdgeInsets::all(8));
    open(0);
    const auto cell = row(0);
    EXPECT_EQ(cell->state, SwipeState::right);
    EXPECT_DOUBLE_EQ(cell->swipeOffset(), -74);
    EXPECT_DOUBLE_EQ(cell->frame().minX(), -74) << "the cell itself moves";
    ASSERT_TRUE(cell->actionsView);
    EXPECT_EQ(cell->actionsView->superview().get(), cell.get()) << "beside it, inside it";
    // Margins set on an open row are held back: reading them still gives 8, and the 20 appears
    // once the row has closed.
    cell->setLayoutMargins(UIEdgeInsets::all(20));
    EXPECT_EQ(cell->layoutMargins(), UIEdgeInsets::all(8)) << "the margins saved when it opened";

    // A table layout places its rows at x 0, which would shut the open row visually while its
    // state still said right.
    table->setNeedsLayout();
    show();
    EXPECT_DOUBLE_EQ(cell->frame().minX(), -74) << "the table's layout does not move it back";
    EXPECT_DOUBLE_EQ(cell->frame().minY(), 0);

    // Without animation the row is back at once, so the checks follow with no advance of the
    // clock.
    cell->hideSwipe(false);
    EXPECT_EQ(cell->swipeOffset(), 0);
    EXPECT_EQ(cell->layoutMargins(), UIEdgeInsets::all(20));
}

TEST_F(SwipeTableViewCellTest, TouchesBelongByHeightAndCloseOtherRows) {
    open(0);
    // The event carries no touches; pointInside tells a touch from a probe by whether it is given
    // an event at all.
    const UIEvent touch({}, 0);
    EXPECT_TRUE(row(0)->pointInside({360, 32}, &touch)) << "anywhere on its height";
    EXPECT_EQ(row(0)->state, SwipeState::right);
    EXPECT_TRUE(row(1)->pointInside({100, 32}, nullptr)) << "a probe without a touch";
    advance(1);
    EXPECT_EQ(row(0)->state, SwipeState::right);
    // The refusal is also what closes the open row 0: the touch is swallowed here, and a second
    // later row 0 is back at the centre.
    EXPECT_FALSE(row(1)->pointInside({100, 32}, &touch));
    advance(1);
    EXPECT_EQ(row(0)->state, SwipeState::center);
    EXPECT_EQ(row(0)->swipeOffset(), 0);
    EXPECT_TRUE(row(0)->pointInside({-50, 63.5}, &touch)) << "x does not matter";
    EXPECT_FALSE(row(0)->pointInside({100, 64}, &touch)) << "the edge is not strictly inside";
}

TEST_F(SwipeTableViewCellTest, SelectionComesBackAndOnlyASidewaysPanBegins) {
    table->selectRow(IndexPath{0, 1}, false, 0);
    open(1);
    EXPECT_TRUE(row(1)->isPreviouslySelected);
    EXPECT_FALSE(table->indexPathForSelectedRow()) << "deselected while it shows its actions";
    row(1)->hideSwipe(true);
    // The closing is animated, so the selection is read after it has had time to finish.
    advance(1);
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 1}));
    EXPECT_FALSE(row(1)->isPreviouslySelected);

    // A mostly vertical drag leaves the row closed: its pan may not begin.
    UIInput::pan(row(2), {300, 20}, {290, 60}, 0.3);
    // The drag went 10 points left and 40 down. The second gives a wrongly begun swipe time to
    // show itself.
    advance(1);
    EXPECT_EQ(row(2)->state, SwipeState::center);
    EXPECT_EQ(row(2)->swipeOffset(), 0);
}

TEST_F(SwipeTableViewCellTest, ATraitChangePutsAnOpenRowBackAtItsOpenOffset) {
    open(0);
    const auto cell = row(0);
    ASSERT_EQ(cell->state, SwipeState::right);
    // The row is its own container: moved back to rest behind the controller's back.
    cell->setCenter({187.5, cell->center().y});
    // The strip of actions is collapsed as well, so the restore has to bring back both the row's
    // offset and the visible width of 74.
    cell->actionsView->setVisibleWidth(0);
    cell->swipeController()->restoreOffsetAfterTraitChange(std::nullopt);
    EXPECT_DOUBLE_EQ(cell->frame().minX(), 0) << "no previous traits: nothing to restore";
    auto profile = UIDevice::current()->profile();
    profile.userInterfaceStyle = UIUserInterfaceStyle::dark;
    // Switching the device to dark is a real trait change that reaches the open row by itself. The
    // checks follow at once, so the offset must return without animation.
    UIDevice::current()->setProfile(profile);
    EXPECT_EQ(cell->state, SwipeState::right);
    EXPECT_DOUBLE_EQ(cell->swipeOffset(), -74);
    EXPECT_DOUBLE_EQ(cell->frame().minX(), -74);
    EXPECT_DOUBLE_EQ(cell->actionsView->visibleWidth(), 74);
    // Closed rows go through the same trait change and must neither move nor gain an actions view.
    EXPECT_EQ(row(1)->state, SwipeState::center);
    EXPECT_EQ(row(1)->swipeOffset(), 0);
    EXPECT_FALSE(row(1)->actionsView);
}

TEST_F(SwipeTableViewCellTest, AccessibilityDeletesOnlyWhereTheSideDeletesByItself) {
    const auto customs = row(1)->swipeCustomActions();
    ASSERT_EQ(customs.size(), 1u);
    EXPECT_TRUE(row(1)->performAccessibilityCustomAction(customs.front()));
    EXPECT_EQ(rows->asked, (std::vector<IndexPath>{IndexPath{0, 1}}));
    // With automaticDelete false the action counts as performed although the table keeps its three
    // rows.
    EXPECT_EQ(table->numberOfRows(0), 3) << "the screen deletes after its confirmation";

    rows->automaticDelete = true;
    // The item goes first, because the table asks for the row count again when it deletes the row
    // and must then hear 2.
    rows->items.erase(rows->items.begin() + 1);
    EXPECT_TRUE(row(1)->performAccessibilityCustomAction(row(1)->swipeCustomActions().front()));
    run();
    EXPECT_EQ(table->numberOfRows(0), 2);
}

} // namespace swipe_table_test
