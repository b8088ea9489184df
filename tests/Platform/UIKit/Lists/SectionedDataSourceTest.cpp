// The animated sectioned data source: lists of sections diffed by identity into one batch update,
// model selection, and the list views' streams (scroll events, the highlight setter).

#include "ListsFixture.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/BehaviorSubject.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/RxCollectionViewSectionedAnimatedDataSource.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIScrollView+Rx.hpp"

#include <gtest/gtest.h>

namespace SectionedDataSourceTestFile {

// Two posts are the same item when `identity()` matches, while the defaulted `==` compares `id`
// and `text`. The two answers differ for {"c", "C"} and {"c", "C2"}: one item with changed
// content, so it is reloaded rather than deleted and inserted.
struct Post {
    std::string id;
    std::string text;
    [[nodiscard]] const std::string& identity() const { return id; }
    bool operator==(const Post&) const = default;
};
using Section = AnimatableSectionModel<Post>;
using DataSource = RxCollectionViewSectionedAnimatedDataSource<Section>;

class SectionedDataSourceTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
        // Items as wide as the 390-point view give one column. With no line spacing, 440 / 20 = 22
        // rows fit, so the short lists below are wholly visible and `visibleTexts()` returns every
        // item.
        layout->setItemSize({390, 20});
        layout->setMinimumLineSpacing(0);
        collection = Foundation::makeShared<UICollectionView>(CGRect{0, 100, 390, 440}, layout);
        collection->registerClass<TextCell>("TextCell");
        // The cast to `TextCell` is unchecked and relies on the class registered just above under
        // the same identifier. Change both together.
        dataSource = Foundation::makeShared<DataSource>(
            [](DataSource&, UICollectionView& view, const IndexPath& at, const Post& post) {
                auto cell = std::static_pointer_cast<TextCell>(view.dequeueReusableCell("TextCell", at));
                cell->text = post.text;
                return cell;
            });
        window->addSubview(collection);
    }
    std::shared_ptr<DataSource> dataSource;
};

TEST_F(SectionedDataSourceTest, ChangesBecomeOneBatchUpdateEqualToAReload) {
    const std::vector<Section> before = {
        {"today", {{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}}},
        {"yesterday", {{"e", "E"}, {"f", "F"}}},
    };
    // a deleted, c's text changed (reload), n inserted, d moved to the front, f moved across.
    const std::vector<Section> after = {
        {"today", {{"d", "D"}, {"n", "N"}, {"b", "B"}, {"c", "C2"}, {"f", "F"}}},
        {"yesterday", {{"e", "E"}}},
    };
    // Turns sections into the integer identities that `difference` works on. An item's number is
    // the first character of its id, so ids within these lists must differ in that character.
    const auto numbered = [](const std::vector<Section>& list) {
        std::map<std::string, int> table;
        SectionedIdentities result;
        for (const auto& s : list) {
            // The table is new on each call and numbers models in order of first appearance.
            // "today" is 0 and "yesterday" 1 on both sides only because both lists name them in
            // that order.
            result.sections.push_back(table.emplace("s" + s.model, static_cast<int>(table.size())).first->second);
            auto& items = result.items.emplace_back();
            for (const auto& p : s.items) items.push_back(p.id[0]);
        }
        return result;
    };
    // `from` indexes the old list and `to` the new one. For c it compares {0, 2} "C" with {0, 3}
    // "C2", and the inequality makes the item a reload.
    const auto updates = difference(numbered(before), numbered(after), [&](const IndexPath& from, const IndexPath& to) {
        return before[static_cast<std::size_t>(from.section)].items[static_cast<std::size_t>(from.item)] ==
               after[static_cast<std::size_t>(to.section)].items[static_cast<std::size_t>(to.item)];
    });
    UICollectionViewUpdates expected;
    // Deletes, reloads and the first half of a move use positions in the old list; inserts and the
    // second half of a move use the new one. So c is reloaded at {0, 2} although it ends at {0,
    // 3}. b also shifts, from 1 to 2, but needs no entry because the changes around it account for
    // that.
    expected.deletedItems = {{0, 0}};
    expected.insertedItems = {{0, 1}};
    expected.reloadedItems = {{0, 2}};
    expected.movedItems = {{{1, 1}, {0, 4}}, {{0, 3}, {0, 0}}};
    EXPECT_EQ(updates.deletedItems, expected.deletedItems);
    EXPECT_EQ(updates.insertedItems, expected.insertedItems);
    EXPECT_EQ(updates.reloadedItems, expected.reloadedItems);
    EXPECT_EQ(updates.movedItems, expected.movedItems);
    EXPECT_TRUE(updates.insertedSections.empty() && updates.deletedSections.empty() &&
                updates.movedSections.empty());

    Rx::BehaviorSubject<std::vector<Section>> sections(before);
    // Declared after the subject, so it is destroyed first and ends the subscription while the
    // subject still exists.
    Rx::DisposeBag bag;
    // A behavior subject replays its current value to a new subscriber, so `before` arrives during
    // this call.
    bindItems(sections.asObservable(), collection, dataSource).disposed(bag);
    window->layoutIfNeeded();
    EXPECT_EQ(visibleTexts(), (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
    // Cells are kept as pointers to compare after the update: b goes from {0, 1} to {0, 2} and d
    // from {0, 3} to {0, 0}.
    const auto cellB = collection->cellForItem({0, 1});
    const auto cellD = collection->cellForItem({0, 3});
    // No layout pass is requested before the next check, so the update has to place its cells
    // within this call.
    sections.onNext(after);
    EXPECT_EQ(visibleTexts(), (std::vector<std::string>{"D", "N", "B", "C2", "F", "E"}));
    EXPECT_EQ(collection->cellForItem({0, 2}), cellB) << "an unchanged item keeps its cell";
    EXPECT_EQ(collection->cellForItem({0, 0}), cellD) << "a moved item keeps its cell";
    const auto updated = visibleTexts();
    // A full reload asks the data source for everything again. Equal texts show that the batch
    // update left nothing out of place.
    collection->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(visibleTexts(), updated);

    // Sections come and go by identity too.
    sections.onNext({{"later", {{"z", "Z"}}}, {"today", {{"b", "B"}}}});
    // "later" is new, "yesterday" is gone, and "today" keeps only b while moving from index 0 to
    // 1.
    EXPECT_EQ(visibleTexts(), (std::vector<std::string>{"Z", "B"}));
}

TEST_F(SectionedDataSourceTest, ListsWithAnIdentityTwiceAreReloaded) {
    // b appears twice with different texts, so its identity cannot say which old row matches a new
    // one.
    Rx::BehaviorSubject<std::vector<Section>> sections({{"s", {{"a", "A"}, {"b", "B"}, {"b", "B2"}, {"c", "C"}}}});
    Rx::DisposeBag bag;
    bindItems(sections.asObservable(), collection, dataSource).disposed(bag);
    window->layoutIfNeeded();
    // Here the repeated identity is in the list already shown; the new list has none.
    sections.onNext({{"s", {{"a", "A"}, {"c", "C"}}}});
    window->layoutIfNeeded();
    EXPECT_EQ(collection->numberOfItems(0), 2);
    // Now the new list repeats c, and a goes to a section that did not exist before.
    sections.onNext({{"s", {{"c", "C"}, {"c", "C"}}}, {"t", {{"a", "A"}}}});
    window->layoutIfNeeded();
    // An assertion rather than an expectation, so the test ends here instead of asking for an item
    // in a missing section 1.
    ASSERT_EQ(collection->numberOfSections(), 2);
    EXPECT_EQ(std::static_pointer_cast<TextCell>(collection->cellForItem({1, 0}))->text, "A");
    sections.onNext({{"s", {{"a", "A"}}}});
    window->layoutIfNeeded();
    EXPECT_EQ(collection->numberOfSections(), 1) << "unique again: a batch update";
}

TEST_F(SectionedDataSourceTest, ModelSelectedGivesTheTappedItem) {
    Rx::BehaviorSubject<std::vector<Section>> sections({{"s", {{"a", "A"}, {"b", "B"}}}});
    Rx::DisposeBag bag;
    bindItems(sections.asObservable(), collection, dataSource).disposed(bag);
    window->layoutIfNeeded();
    std::vector<Post> picked;
    // The subscription has to exist before the tap. The tapped path {0, 1} is turned into the
    // model at that place, the post b.
    modelSelected(collection, dataSource).subscribe([&](const Post& post) { picked.push_back(post); }).disposed(bag);
    UIInput::tap(collection->cellForItem({0, 1}));
    EXPECT_EQ(picked, (std::vector<Post>{{"b", "B"}}));
}

TEST_F(SectionedDataSourceTest, ScrollEventsAndTheHighlightSetterAreStreams) {
    Rx::BehaviorSubject<std::vector<Section>> sections(std::vector<Section>{Section{"s", {}}});
    std::vector<Post> many;
    for (int i = 0; i < 100; ++i) many.push_back({std::to_string(i), std::to_string(i)});
    // Sent before anything is bound, so the binding starts with these 100 rows and never sees the
    // empty section. They make 2000 points of content in a 440-point view, leaving room for the
    // 200-point scroll.
    sections.onNext({{"s", many}});
    Rx::DisposeBag bag;
    bindItems(sections.asObservable(), collection, dataSource).disposed(bag);
    window->layoutIfNeeded();

    // Three streams write into one vector, so the check covers their order relative to each other
    // as well as their count.
    std::vector<std::string> events;
    didEndDragging(collection).subscribe([&](bool decelerate) {
        events.push_back(decelerate ? "end dragging, decelerating" : "end dragging");
    }).disposed(bag);
    didEndDecelerating(collection).subscribe([&](auto) { events.push_back("end decelerating"); }).disposed(bag);
    didEndScrollingAnimation(collection).subscribe([&](auto) { events.push_back("end animation"); }).disposed(bag);
    std::vector<CGFloat> offsets;
    contentOffset(collection).subscribe([&](const CGPoint& p) { offsets.push_back(p.y); }).disposed(bag);
    std::vector<bool> highlights;
    const auto cell = collection->cellForItem({0, 3});
    cell->highlightedSetterInvoked().subscribe([&](bool on) { highlights.push_back(on); }).disposed(bag);

    UIInput::tap(cell);
    // Checked before the scroll, so only the tap counts: true on touch down, false on lift.
    EXPECT_EQ(highlights, (std::vector<bool>{true, false}));
    UIInput::scroll(collection, 200);
    // An animated change finishes only as the clock advances, so "end animation" needs the
    // `advance` below.
    collection->setContentOffset({0, 0}, true);
    advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"end dragging, decelerating", "end decelerating",
                                                "end animation"}));
    // Guards `front()` and `back()`, which need a non-empty vector. The exact number of steps is
    // left open.
    ASSERT_GE(offsets.size(), 3u);
    EXPECT_EQ(offsets.front(), 0) << "the current offset first";
    EXPECT_EQ(offsets.back(), 0);
}

} // namespace SectionedDataSourceTestFile

#include "UIKit/UICollectionViewDiffableDataSource.hpp"

namespace SectionedDataSourceTestDiffable {

using Diffable = UICollectionViewDiffableDataSource<int, std::string>;

TEST_F(ListsTest, DiffableSnapshotsApplyAsBatchUpdates) {
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setItemSize({390, 20});
    collection = Foundation::makeShared<UICollectionView>(CGRect{0, 100, 390, 440}, layout);
    collection->registerClass<TextCell>("TextCell");
    int configured = 0;
    auto dataSource = Foundation::makeShared<Diffable>(
        [&](UICollectionView& view, const IndexPath& at, const std::string& item) {
            // Counts how often the data source asks for a cell, which tells reconfigured items
            // from cells merely moved.
            ++configured;
            auto cell = std::static_pointer_cast<TextCell>(view.dequeueReusableCell("TextCell", at));
            cell->text = item;
            return cell;
        });
    collection->setDataSource(dataSource);
    window->addSubview(collection);

    Diffable::Snapshot first;
    first.appendSections({1, 2});
    // The second argument is a section identifier, not an index. Sections are appended before the
    // items that name them.
    first.appendItems({"a", "b"}, 1);
    first.appendItems({"c"}, 2);
    dataSource->apply(*collection, first);
    window->layoutIfNeeded();
    EXPECT_EQ(visibleTexts(), (std::vector<std::string>{"a", "b", "c"}));
    const auto cellB = collection->cellForItem({0, 1});

    Diffable::Snapshot second;
    // Swapping the sections puts identifier 2 at index 0, so b goes from path {0, 1} to {1, 0}.
    second.appendSections({2, 1});
    second.appendItems({"c", "d"}, 2);
    second.appendItems({"b", "a"}, 1);
    // The identifier "a" is unchanged, so its cell is asked for again only because of this
    // request.
    second.reloadItems({"a"});
    // Drops the calls made for the first snapshot; the count below then covers d and a alone.
    configured = 0;
    dataSource->apply(*collection, second);
    EXPECT_EQ(visibleTexts(), (std::vector<std::string>{"c", "d", "b", "a"}));
    EXPECT_EQ(collection->cellForItem({1, 0}), cellB);
    EXPECT_EQ(configured, 2) << "only the new item and the reloaded one are asked for";
    EXPECT_EQ(dataSource->itemIdentifier({0, 1}), "d");
}

} // namespace SectionedDataSourceTestDiffable
