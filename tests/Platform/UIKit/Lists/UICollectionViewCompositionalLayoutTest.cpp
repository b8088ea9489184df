// The compositional layout: a section provider per section index, groups repeated down a section
// with their items sharing the group's width, fractional, absolute and estimated dimensions,
// inter-group spacing and section insets.

#include "ListsFixture.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UICollectionViewCompositionalLayout.hpp"

#include <gtest/gtest.h>

namespace UICollectionViewCompositionalLayoutTestFile {

using Dimension = NSCollectionLayoutDimension;
using Attributes = UICollectionViewLayoutAttributes;

Attributes cellAt(int section, int item, CGRect frame) {
    return {Attributes::Category::cell, "", {section, item}, frame};
}

// A title row, a grid of two a row 0.4 of the inner width high, and full-width rows of 48:
// the sections of the device-choice list.
NSCollectionLayoutSection gridSection(int section, const NSCollectionLayoutEnvironment&) {
    const NSCollectionLayoutItem fill{
        {Dimension::fractionalWidth(1), Dimension::fractionalHeight(1)}};
    if (section == 0) {
        const NSCollectionLayoutSize size{Dimension::fractionalWidth(1), Dimension::estimated(32)};
        NSCollectionLayoutSection title(NSCollectionLayoutGroup::horizontal(size, {size}));
        title.contentInsets = {0, 32, 0, 32};
        return title;
    }
    if (section == 1) {
        auto group = NSCollectionLayoutGroup::horizontal(
            {Dimension::fractionalWidth(1), Dimension::fractionalWidth(0.4)}, fill, 2);
        group.interItemSpacing = 12;
        NSCollectionLayoutSection grid(group);
        grid.interGroupSpacing = 12;
        grid.contentInsets = {24, 32, 0, 32};
        return grid;
    }
    const NSCollectionLayoutSize row{Dimension::fractionalWidth(1), Dimension::absolute(48)};
    NSCollectionLayoutSection rows(NSCollectionLayoutGroup::horizontal(row, {row}));
    rows.interGroupSpacing = 12;
    rows.contentInsets = {12, 32, 0, 32};
    return rows;
}

TEST_F(ListsTest, CompositionalLayoutRepeatsGroupsWithSharedWidthsSpacingsAndInsets) {
    source->sections = {numbered("t", 1), numbered("d", 5), numbered("o", 2)};
    const auto layout = Foundation::makeShared<UICollectionViewCompositionalLayout>(&gridSection);
    makeCollection({0, 0, 375, 700}, layout);

    // Inner width 375 - 64 = 311; grid items (311 - 12) / 2 = 149.5 wide, 0.4 × 311 = 124.4 high;
    // the odd fifth item starts a row of its own.
    const CGFloat row2 = 32 + 24 + 124.4 + 12;
    const CGFloat row3 = row2 + 124.4 + 12;
    const CGFloat options = row3 + 124.4 + 12;
    const std::vector<Attributes> expected = {
        cellAt(0, 0, {32, 0, 311, 32}),
        cellAt(1, 0, {32, 56, 149.5, 124.4}),
        cellAt(1, 1, {193.5, 56, 149.5, 124.4}),
        cellAt(1, 2, {32, row2, 149.5, 124.4}),
        cellAt(1, 3, {193.5, row2, 149.5, 124.4}),
        cellAt(1, 4, {32, row3, 149.5, 124.4}),
        cellAt(2, 0, {32, options, 311, 48}),
        cellAt(2, 1, {32, options + 60, 311, 48}),
    };
    const auto placed = layout->layoutAttributesForElements({0, 0, 375, 2000});
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(placed[i].indexPath, expected[i].indexPath);
        EXPECT_NEAR(placed[i].frame.origin.x, expected[i].frame.origin.x, 1e-9);
        EXPECT_NEAR(placed[i].frame.origin.y, expected[i].frame.origin.y, 1e-9);
        EXPECT_NEAR(placed[i].frame.size.width, expected[i].frame.size.width, 1e-9);
        EXPECT_NEAR(placed[i].frame.size.height, expected[i].frame.size.height, 1e-9);
    }
    EXPECT_NEAR(layout->collectionViewContentSize().height, options + 108, 1e-9);
    EXPECT_EQ(layout->layoutAttributesForItem({1, 3})->frame.origin.x, 193.5);
    EXPECT_FALSE(layout->layoutAttributesForItem({1, 5}));

    // A narrower list lays the sections out again for its width.
    collection->setFrame({0, 0, 320, 700});
    window->layoutIfNeeded();
    EXPECT_NEAR(layout->layoutAttributesForItem({1, 0})->frame.size.height, 0.4 * 256, 1e-9);
}

} // namespace UICollectionViewCompositionalLayoutTestFile
