// Collection views with a flow layout: frames, the visible window with reuse, taps, dequeue
// contracts, batch updates and programmatic scrolling.

#include "ListsFixture.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIInput.hpp"

#include <gtest/gtest.h>

namespace UICollectionViewTestFile {

using Attributes = UICollectionViewLayoutAttributes;
using Category = UICollectionViewLayoutAttributes::Category;

// In a 320-point view the insets leave 310 points. Three items take 3 × 90 + 2 × 10 = 290 and a
// fourth would need 390, so rows hold three. The header's zero width is not used when scrolling
// vertically: headers span the view.
std::shared_ptr<UICollectionViewFlowLayout> listLayout() {
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setItemSize({90, 50});
    layout->setMinimumLineSpacing(10);
    layout->setMinimumInteritemSpacing(10);
    layout->setSectionInset({10, 5, 10, 5});
    layout->setHeaderReferenceSize({0, 30});
    return layout;
}

Attributes cellAt(int section, int item, CGRect frame) {
    return {Category::cell, "", {section, item}, frame};
}
// Headers are addressed by section with item 0, and carry a kind where cells have an empty string.
Attributes headerAt(int section, CGRect frame) {
    return {Category::supplementaryView, UICollectionElementKind::sectionHeader, {section, 0}, frame};
}

class TallSecondItemSource : public TextDataSource {
public:
    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                        const IndexPath& path) override {
        // Only the second item of the second section gets its own size. For the others the empty
        // optional falls back to the layout's 90 × 50.
        if (path == IndexPath{1, 1}) return CGSize{90, 70};
        return std::nullopt;
    }
};

TEST_F(ListsTest, FlowLayoutPlacesSectionsRowsHeadersAndPerItemSizes) {
    // The source is replaced first, so that the sections set next go into the new one.
    source = Foundation::makeShared<TallSecondItemSource>();
    source->sections = {numbered("a", 5), numbered("b", 2)};
    const auto layout = listLayout();
    makeCollection({0, 100, 320, 480}, layout);

    // Rows of three 90-point items fit in 320 - 2 × 5; the taller item makes its row 70 deep and
    // its neighbour sits in the row's middle.
    const std::vector<Attributes> expected = {
        cellAt(0, 0, {5, 40, 90, 50}),   cellAt(0, 1, {105, 40, 90, 50}),
        cellAt(0, 2, {205, 40, 90, 50}), cellAt(0, 3, {5, 100, 90, 50}),
        cellAt(0, 4, {105, 100, 90, 50}), headerAt(0, {0, 0, 320, 30}),
        cellAt(1, 0, {5, 210, 90, 50}),  cellAt(1, 1, {105, 200, 90, 70}),
        headerAt(1, {0, 160, 320, 30}),
    };
    // The comparison includes order: each section's cells, then its header.
    EXPECT_EQ(layout->layoutAttributesForElements({0, 0, 320, 1000}), expected);
    // Section 0 takes 30 for the header, 10 inset, two rows of 50 with 10 between and 10 inset,
    // 160 in all. Section 1 takes 30 + 10 + 70 + 10 = 120. Its shorter item sits at 200 + (70 -
    // 50) / 2 = 210.
    EXPECT_EQ(layout->collectionViewContentSize(), (CGSize{320, 280}));
    EXPECT_EQ(collection->contentSize(), (CGSize{320, 280}));
    EXPECT_EQ(collection->visibleCells().size(), 7u);
    const auto header = std::static_pointer_cast<HeaderView>(
        collection->supplementaryView(UICollectionElementKind::sectionHeader, {1, 0}));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->title, "Section 1");
    EXPECT_EQ(header->frame(), (CGRect{0, 160, 320, 30}));
}

TEST_F(ListsTest, HorizontalCarouselRunsItemsInColumnsAndPagesWithThePagingFlag) {
    source->sections = {numbered("card", 5)};
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
    layout->setItemSize({300, 200});
    // When scrolling horizontally a line is a column, so this is the gap between cards: each
    // starts 300 + 16 = 316 after the last.
    layout->setMinimumLineSpacing(16);
    makeCollection({0, 100, 390, 200}, layout);

    std::vector<CGRect> frames;
    for (const auto& a : layout->layoutAttributesForElements({0, 0, 5000, 200}))
        frames.push_back(a.frame);
    const std::vector<CGRect> expected = {
        {0, 0, 300, 200}, {316, 0, 300, 200}, {632, 0, 300, 200}, {948, 0, 300, 200},
        {1264, 0, 300, 200}};
    EXPECT_EQ(frames, expected);
    // Five cards and four gaps, 5 × 300 + 4 × 16 = 1564; no gap follows the last card.
    EXPECT_EQ(collection->contentSize(), (CGSize{1564, 200}));
    EXPECT_EQ(collection->indexPathsForVisibleItems(),
              (std::vector<IndexPath>{{0, 0}, {0, 1}})) << "390 points show two cards";
}

TEST_F(ListsTest, ALongListKeepsOnlyVisibleCellsAliveAndReusesThem) {
    source->sections = {numbered("row", 1000)};
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setItemSize({390, 44});
    layout->setMinimumLineSpacing(0);
    makeCollection({0, 100, 390, 440}, layout);
    // 440 / 44 shows exactly ten rows, with none partly visible.
    EXPECT_EQ(visibleTexts(), numbered("row", 10));

    // Each step is half a row, so odd steps show eleven rows, two of them cut. That is the most
    // needed at once, and the limit of 12 made cells leaves one to spare.
    for (int step = 1; step <= 200; ++step) collection->setContentOffset({0, step * 22.0});
    // 4,400 points down: rows 100 to 109 exactly.
    std::vector<std::string> expected;
    for (int i = 100; i < 110; ++i) expected.push_back("row" + std::to_string(i));
    EXPECT_EQ(visibleTexts(), expected);
    EXPECT_LE(TextCell::made, 12) << "cells are reused, not made per row";
    EXPECT_EQ(collection->createdViewCount(), static_cast<std::size_t>(TextCell::made));

    // Counts the text cells actually among the subviews. Ten means that cells waiting for reuse do
    // not stay in the view tree.
    std::size_t cellsInTree = 0;
    for (const auto& view : collection->subviews())
        if (std::dynamic_pointer_cast<TextCell>(view)) ++cellsInTree;
    EXPECT_EQ(cellsInTree, 10u);
    const auto cell = std::static_pointer_cast<TextCell>(collection->cellForItem({0, 105}));
    ASSERT_TRUE(cell);
    EXPECT_GT(cell->reuses, 0) << "prepareForReuse ran before the cell came back";
    // Frames are in content coordinates, so the row keeps y = 4620 whatever the scroll offset.
    EXPECT_EQ(cell->frame(), (CGRect{0, 105 * 44.0, 390, 44}));

    // A drag by the input driver scrolls the same way.
    UIInput::scroll(collection, 440, {.decelerate = false});
    // Without deceleration the list stops where the finger does, 440 points further on, within a
    // point.
    EXPECT_NEAR(collection->contentOffset().y, 4400 + 440, 1);
    EXPECT_LE(TextCell::made, 12);
}

TEST_F(ListsTest, TapHighlightsThenSelectsAndADragCancelsTheHighlight) {
    source->sections = {numbered("row", 20)};
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setItemSize({390, 44});
    layout->setMinimumLineSpacing(0);
    makeCollection({0, 100, 390, 440}, layout);

    // The finger stays down until `lift()`, which lets the highlight be checked before there is a
    // selection.
    auto finger = UIInput::touchDown(collection->cellForItem({0, 2}));
    EXPECT_TRUE(collection->cellForItem({0, 2})->isHighlighted());
    EXPECT_EQ(source->highlightedPaths, (std::vector<IndexPath>{{0, 2}}));
    finger.lift();
    EXPECT_FALSE(collection->cellForItem({0, 2})->isHighlighted());
    EXPECT_TRUE(collection->cellForItem({0, 2})->isSelected());
    EXPECT_EQ(source->selectedPaths, (std::vector<IndexPath>{{0, 2}}));

    UIInput::tap(collection->cellForItem({0, 4}));
    EXPECT_EQ(collection->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 4}}));
    EXPECT_FALSE(collection->cellForItem({0, 2})->isSelected()) << "single selection";

    auto dragging = UIInput::touchDown(collection->cellForItem({0, 6}));
    // Moving far enough turns the touch into a scroll, which takes the highlight away while the
    // finger is still down.
    dragging.drag({0, -100}, 0.2, 10);
    EXPECT_FALSE(collection->cellForItem({0, 6})->isHighlighted());
    dragging.lift();
    // Lets any motion left after the lift run out, so that a late selection would also be caught.
    advance(1);
    EXPECT_EQ(source->selectedPaths.size(), 2u) << "a scroll selects nothing";
}

TEST_F(ListsTest, ReusedCellsComeBackWithoutSelection) {
    source->sections = {numbered("row", 100)};
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setItemSize({390, 44});
    layout->setMinimumLineSpacing(0);
    makeCollection({0, 100, 390, 440}, layout);
    collection->selectItem(IndexPath{0, 1}, false, UICollectionViewScrollPosition::none);
    // 880 points is 20 rows, so row 1 has left the screen and its cell is free to show another
    // row.
    collection->setContentOffset({0, 880});
    for (const auto& cell : collection->visibleCells()) EXPECT_FALSE(cell->isSelected());
    collection->setContentOffset({0, 0});
    // The state has to come from the collection's record for the item, since row 1 may now have a
    // different cell.
    EXPECT_TRUE(collection->cellForItem({0, 1})->isSelected()) << "selection belongs to the item";
}

using ListsDeathTest = ListsTest;

TEST_F(ListsDeathTest, DequeuingAnUnregisteredIdentifierStopsNamingIt) {
    source->sections = {numbered("row", 3)};
    makeCollection({0, 100, 390, 440}, listLayout());
    // The statement runs in a child process and the text is matched against its error output. The
    // cast discards the returned cell.
    EXPECT_DEATH(static_cast<void>(collection->dequeueReusableCell("PostCell", {0, 0})),
                 "identifier PostCell");
}

TEST_F(ListsTest, BatchUpdatesKeepSurvivingCellsAndEqualAReload) {
    source->sections = {{"a", "b", "c", "d", "e"}, {"x", "y"}};
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setItemSize({390, 20});
    layout->setMinimumLineSpacing(0);
    makeCollection({0, 100, 390, 440}, layout);
    const auto cellB = collection->cellForItem({0, 1});
    const auto cellD = collection->cellForItem({0, 3});
    const auto cellE = collection->cellForItem({0, 4});
    const auto cellY = collection->cellForItem({1, 1});

    bool finished = false;
    // The block changes the model and reports the same change. Section 0 goes from 5 to 5 - 1 + 1
    // - 1 = 4 items and section 1 from 2 to 3, which must match what the source then returns.
    collection->performBatchUpdates(
        [&] {
            // a deleted, "c" reloaded as "C", "n" inserted first, e moved to the second section.
            source->sections = {{"n", "b", "C", "d"}, {"x", "e", "y"}};
            // Deletes, reloads and move origins are old positions; inserts and move targets are
            // new ones. The order of the calls therefore does not shift the indexes: e is {0, 4}
            // although a is deleted before it.
            collection->deleteItems({{0, 0}});
            collection->reloadItems({{0, 2}});
            collection->insertItems({{0, 0}});
            collection->moveItem({0, 4}, {1, 1});
        },
        [&](bool done) { finished = done; });
    EXPECT_EQ(visibleTexts(), (std::vector<std::string>{"n", "b", "C", "d", "x", "e", "y"}));
    EXPECT_EQ(collection->cellForItem({0, 1}), cellB);
    EXPECT_EQ(collection->cellForItem({0, 3}), cellD);
    EXPECT_EQ(collection->cellForItem({1, 1}), cellE) << "a moved item keeps its cell";
    EXPECT_EQ(collection->cellForItem({1, 2}), cellY);
    // y shifts from {1, 1} to {1, 2} without a call of its own. It is the seventh row, so it sits
    // at 6 × 20 = 120.
    EXPECT_EQ(collection->cellForItem({1, 2})->frame(), (CGRect{0, 120, 390, 20}));
    EXPECT_FALSE(finished) << "the completion comes in a later turn";
    // Runs the pending turn without moving the time forward.
    advance(0);
    EXPECT_TRUE(finished);

    const auto afterUpdates = visibleTexts();
    collection->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(visibleTexts(), afterUpdates);
}

TEST_F(ListsTest, SectionUpdatesMoveWholeSections) {
    source->sections = {{"a"}, {"b", "c"}, {"d"}};
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setItemSize({390, 20});
    makeCollection({0, 100, 390, 440}, layout);
    const auto cellC = collection->cellForItem({1, 1});
    collection->performBatchUpdates([&] {
        source->sections = {{"b", "c"}, {"new"}, {"d"}};
        // Index 0 is the old position of {"a"}, while the inserted 1 is a new position. The old
        // section 1 thus becomes 0 and {"d"} stays at 2, with no item calls needed.
        collection->deleteSections({0});
        collection->insertSections({1});
    });
    EXPECT_EQ(visibleTexts(), (std::vector<std::string>{"b", "c", "new", "d"}));
    // The cell follows its section from {1, 1} to {0, 1}.
    EXPECT_EQ(collection->cellForItem({0, 1}), cellC);
}

TEST_F(ListsDeathTest, BatchUpdatesWhoseCountsDoNotAddUpStop) {
    source->sections = {{"a", "b"}};
    makeCollection({0, 100, 390, 440}, listLayout());
    // The source grows from two items to three with no insert reported, so 2 + 0 - 0 does not
    // equal 3 and the update stops. This happens in the child process, so the parent's source is
    // unchanged.
    EXPECT_DEATH(collection->performBatchUpdates([&] {
        source->sections = {{"a", "b", "c"}};
    }),
                 "Invalid update: invalid number of items in section 0");
}

TEST_F(ListsTest, ScrollToItemPlacesItWithinTheContent) {
    source->sections = {numbered("row", 100)};
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setItemSize({390, 44});
    layout->setMinimumLineSpacing(0);
    makeCollection({0, 100, 390, 440}, layout);
    struct Case {
        const char* name;
        IndexPath item;
        unsigned position;
        CGFloat offset;
    };
    using P = UICollectionViewScrollPosition;
    // Row 50 spans 2200 to 2244. Centring puts its middle, 2222, at half of 440, giving 2002;
    // bottom gives 1804. Row 99 at the top would be 4356 but is held to the largest offset, 3960.
    // Row 0 at the bottom would be -396 and is held to 0.
    const Case cases[] = {
        {"top", {0, 50}, P::top, 2200},
        {"centred", {0, 50}, P::centeredVertically, 2200 + 22 - 220},
        {"bottom", {0, 50}, P::bottom, 2244 - 440},
        {"kept within the content", {0, 99}, P::top, 4400 - 440},
        {"first", {0, 0}, P::bottom, 0},
    };
    // The cases share one collection, each starting where the previous one ended. The last must
    // leave the offset at 0, because the animated scroll below is checked from there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        collection->scrollToItem(c.item, c.position, false);
        EXPECT_DOUBLE_EQ(collection->contentOffset().y, c.offset);
        EXPECT_TRUE(collection->cellForItem(c.item));
    }
    collection->scrollToItem({0, 30}, P::top, true);
    EXPECT_DOUBLE_EQ(collection->contentOffset().y, 0) << "an animated scroll moves on the clock";
    advance(1);
    EXPECT_DOUBLE_EQ(collection->contentOffset().y, 30 * 44.0);
}

} // namespace UICollectionViewTestFile
