// Table views on the collection view's machinery: row and header heights by style and by
// constraints (a wrapping label measured at the table's width), header and footer reuse,
// selection, and a row insert or delete batched with a reload of its section.

#include "ListsFixture.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UITableView.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace UITableViewTestFile {

// A row whose height comes from its content: a block of `blockHeight` with 10 points around it.
class BlockCell : public UITableViewCell {
public:
    // The block exists from the start but joins the content view only when a height is first set.
    BlockCell() : block(Foundation::makeShared<UIView>()) {}
    // Runs each time a cell is configured, including reused ones, so it must work repeatedly on
    // the same cell.
    void setBlockHeight(CGFloat height) {
        // The block needs a superview before `equalToSuperview()` can refer to one, and must be
        // added only once.
        if (!block->superview()) contentView()->addSubview(block);
        // Remaking replaces the constraints of an earlier row; adding to them would leave two
        // heights in conflict. With all four edges pinned, the height pushes the content view to
        // height + 20, so a block of 20 gives a row of 40.
        block->remakeConstraints([&](ConstraintMaker& make) {
            make.edges().equalToSuperview().inset(UIEdgeInsets::all(10));
            make.height().equalTo(height);
        });
    }
    std::shared_ptr<UIView> block;
};

class Rows : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::vector<std::vector<CGFloat>> heights; // block heights per row
    std::vector<std::string> titles;
    std::vector<IndexPath> selected;

    int numberOfSections(UITableView&) override { return static_cast<int>(heights.size()); }
    int numberOfRowsInSection(UITableView&, int section) override {
        return static_cast<int>(heights[static_cast<std::size_t>(section)].size());
    }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& at) override {
        auto cell = std::static_pointer_cast<BlockCell>(table.dequeueReusableCell("BlockCell", at));
        cell->setBlockHeight(heights[static_cast<std::size_t>(at.section)][static_cast<std::size_t>(at.row())]);
        return cell;
    }
    std::optional<std::string> titleForHeaderInSection(UITableView&, int section) override {
        // Titles may be fewer than sections. With one title, section 1 has 1 >= 1 and gets an
        // empty optional, which means no header.
        if (static_cast<std::size_t>(section) >= titles.size()) return std::nullopt;
        return titles[static_cast<std::size_t>(section)];
    }
    void didSelectRowAt(UITableView&, const IndexPath& at) override { selected.push_back(at); }
};

class UITableViewTest : public ListsTest {
protected:
    // Ends with a layout pass, so a test fills `rows` before calling it and can read frames
    // straight after.
    std::shared_ptr<UITableView> makeTable(UITableView::Style style) {
        auto table = Foundation::makeShared<UITableView>(CGRect{0, 100, 390, 600}, style);
        // Keeps safe-area insets from being added to the content inset, so that only the table's
        // own content decides what is visible.
        table->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
        table->registerClass<BlockCell>("BlockCell");
        // One object answers both as data source and delegate. The fixture holds it for the whole
        // test, so tests can change `rows` later and the table sees it.
        table->setDataSource(rows);
        table->setDelegate(rows);
        window->addSubview(table);
        window->layoutIfNeeded();
        return table;
    }
    // Covers visible rows only, in index path order. The tests keep their content under the
    // table's 600 points so that no row is missing.
    [[nodiscard]] static std::vector<CGRect> rowFrames(UITableView& table) {
        std::vector<CGRect> frames;
        for (const auto& path : table.indexPathsForVisibleRows()) frames.push_back(table.cellForRow(path)->frame());
        return frames;
    }

    // Google Test builds a new fixture for each test, so heights, titles and selections start
    // empty.
    std::shared_ptr<Rows> rows = Foundation::makeShared<Rows>();
};

TEST_F(UITableViewTest, RowHeightsComeFromConstraintsOrTheFixedHeight) {
    rows->heights = {{20, 40}, {10}};
    rows->titles = {"First"};
    const auto table = makeTable(UITableView::Style::plain);
    // Title header 28; rows 20 + 2 × 10 and 40 + 2 × 10; no header for the untitled section.
    EXPECT_EQ(rowFrames(*table),
              (std::vector<CGRect>{{0, 28, 390, 40}, {0, 68, 390, 60}, {0, 128, 390, 30}}));
    // 28 for the header and 40 + 60 + 30 for the rows.
    EXPECT_EQ(table->contentSize(), (CGSize{390, 158}));
    const auto header = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(table->headerView(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->textLabel()->text(), "First");
    EXPECT_EQ(header->frame(), (CGRect{0, 0, 390, 28}));

    // A fixed height takes over from the constraints for every row, while the header keeps its 28.
    // No reload is needed, only a layout pass.
    table->setRowHeight(50);
    window->layoutIfNeeded();
    EXPECT_EQ(rowFrames(*table),
              (std::vector<CGRect>{{0, 28, 390, 50}, {0, 78, 390, 50}, {0, 128, 390, 50}}));
}

TEST_F(UITableViewTest, GroupedSectionsLeaveSpaceAroundThemselves) {
    rows->heights = {{20}, {20}};
    const auto table = makeTable(UITableView::Style::grouped);
    // Each section has 18 points above and below, even without a title. The first row ends at 18 +
    // 40 = 58, and two gaps of 18 put the second at 94.
    EXPECT_EQ(rowFrames(*table), (std::vector<CGRect>{{0, 18, 390, 40}, {0, 94, 390, 40}}));
    EXPECT_EQ(table->contentSize().height, 18 + 40 + 18 + 18 + 40 + 18);
}

TEST_F(UITableViewTest, HeaderFooterViewsAreDequeuedOnlyWhenRegistered) {
    rows->heights = {{20}};
    const auto table = makeTable(UITableView::Style::plain);
    // An unregistered header identifier gives null, where a collection view's cell dequeue stops
    // the program.
    EXPECT_FALSE(table->dequeueReusableHeaderFooterView("SectionHeader"));
    table->registerHeaderFooter<UITableViewHeaderFooterView>("SectionHeader");
    const auto view = table->dequeueReusableHeaderFooterView("SectionHeader");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->reuseIdentifier(), "SectionHeader");
}

TEST_F(UITableViewTest, ATapSelectsTheRowAndTellsTheDelegate) {
    rows->heights = {{20, 20, 20}};
    const auto table = makeTable(UITableView::Style::plain);
    std::vector<IndexPath> streamed;
    auto subscription = table->itemSelected().subscribe([&](const IndexPath& at) { streamed.push_back(at); });
    // `forRow` takes the row first and the section second, so this is {0, 1} in the section-first
    // form used below.
    UIInput::tap(table->cellForRow(IndexPath::forRow(1, 0)));
    EXPECT_EQ(rows->selected, (std::vector<IndexPath>{{0, 1}}));
    // The tap must reach the delegate and the stream alike, once each.
    EXPECT_EQ(streamed, rows->selected);
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 1}));
    subscription.dispose();
}

// A row holding a wrapping label, 10 points in from each side.
class TextCell : public UITableViewCell {
public:
    void setText(const std::string& text) {
        // The superview test makes this a one-time setup. A reused cell keeps its constraints and
        // only changes its text.
        if (!label->superview()) {
            contentView()->addSubview(label);
            // Zero means no limit on lines; otherwise the label would not wrap to its full height.
            label->setNumberOfLines(0);
            label->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview().inset(UIEdgeInsets::all(10)); });
        }
        label->setText(text);
    }
    const std::shared_ptr<UILabel> label = Foundation::makeShared<UILabel>();
};

// Leaves the number of sections to the base class; the test uses only row 0 of section 0.
class TextRows : public UITableViewDataSource {
public:
    std::vector<std::string> texts;
    int numberOfRowsInSection(UITableView&, int) override { return static_cast<int>(texts.size()); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& at) override {
        auto cell = std::static_pointer_cast<TextCell>(table.dequeueReusableCell("TextCell", at));
        cell->setText(texts[static_cast<std::size_t>(at.row())]);
        return cell;
    }
};

TEST_F(UITableViewTest, AWrappingLabelIsMeasuredAtTheTablesWidth) {
    const auto source = Foundation::makeShared<TextRows>();
    // The 400 letters have no space to break at, so they are wider than any line and must be split
    // inside the word; the words after them wrap normally.
    source->texts = {std::string(400, 'w') + " and then some more words to wrap over several lines"};
    auto table =
        Foundation::makeShared<UITableView>(CGRect{0, 100, 200, 600}, UITableView::Style::plain);
    table->registerClass<TextCell>("TextCell");
    table->setDataSource(source);
    window->addSubview(table);
    window->layoutIfNeeded();
    const auto cell = std::static_pointer_cast<TextCell>(table->cellForRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell);
    // The label keeps the whole height its lines need at 180 points wide.
    EXPECT_EQ(cell->frame().size.width, 200);
    // 200 points less 10 on each side leaves 180 for the label. A row measured at another width
    // would give a different number of lines and so a different height.
    EXPECT_EQ(cell->label->frame().size.height, cell->label->sizeThatFits({180, 0}).height);
    // Rules out a label of a single line, for which the equality above could also hold.
    EXPECT_GT(cell->label->frame().size.height, 40);
}

TEST_F(UITableViewTest, ARowChangeBatchedWithAReloadOfItsSectionAddsUp) {
    rows->heights = {{20}, {20, 20}};
    const auto table = makeTable(UITableView::Style::plain);
    // Insert and reload in one batch: the section's rows come from the data source afterwards.
    table->performBatchUpdates([&] {
        // The new height goes at the end while the insert below names row 0. Only the count has to
        // agree, 2 + 1 = 3, because the reload reads the section's rows again.
        rows->heights[1].push_back(30);
        table->insertRows({IndexPath::forRow(0, 1)}, UITableView::RowAnimation::automatic);
        table->reloadSections({1});
    });
    window->layoutIfNeeded();
    EXPECT_EQ(table->numberOfRows(1), 3);
    // One row in the first section and three in the second.
    EXPECT_EQ(rowFrames(*table).size(), 4u);
    // A delete followed at once by a full reload.
    rows->heights[1].pop_back();
    // Names row 2 by its old position, after the model has already dropped it. The full reload
    // follows before any layout pass, and the two together must still leave two rows.
    table->deleteRows({IndexPath::forRow(2, 1)}, UITableView::RowAnimation::automatic);
    table->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(table->numberOfRows(1), 2);
}

using UITableViewDeathTest = UITableViewTest;

TEST_F(UITableViewDeathTest, ARowChangeInAReloadedSectionThatDoesNotAddUpStops) {
    rows->heights = {{20}, {20, 20}};
    const auto table = makeTable(UITableView::Style::plain);
    // Two heights are added but one insert is reported, so 2 + 1 = 3 does not match the 4 rows
    // returned. Reloading the section does not excuse it from the count.
    EXPECT_DEATH(table->performBatchUpdates([&] {
        rows->heights[1].push_back(30);
        rows->heights[1].push_back(30);
        table->insertRows({IndexPath::forRow(0, 1)}, UITableView::RowAnimation::automatic);
        table->reloadSections({1});
    }),
                 "Invalid update: invalid number of items in reloaded section 1");
}

} // namespace UITableViewTestFile
